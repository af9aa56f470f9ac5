// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the AUtil EBCDIC conversion: exact bytes both ways and the characters that do not
// survive a round trip.
#include "DBUtilities/AUtil.h"

#include <gtest/gtest.h>

namespace
{
// Appends byte by byte, so a 0x00 in the list becomes part of the string instead of ending it as
// it would in a literal.
CString Bytes(std::initializer_list<unsigned char> bytes)
{
    CString s;
    for (unsigned char b : bytes)
        s.AppendChar(static_cast<char>(b));
    return s;
}
} // namespace

TEST(AUtilEbcdicTest, LettersDigitsAndBlankRoundTrip)
{
    AUtil util;
    const CString text("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789");
    EXPECT_EQ(util.ToAscii(util.ToEbcdic(text)), text);
    EXPECT_EQ(util.ToEbcdic("A a 0"), Bytes({0xC1, 0x40, 0x81, 0x40, 0xF0}));
    EXPECT_EQ(util.ToAscii(Bytes({0x40})), CString(" "));
}

TEST(AUtilEbcdicTest, ExactBytesOfControlAndSpecialCharacters)
{
    AUtil util;
    EXPECT_EQ(util.ToEbcdic(Bytes({0x0A, 0x0D, 0x60, 0x7F, 0x00})), Bytes({0x25, 0x0D, 0xB9, 0x07, 0x00}));
    EXPECT_EQ(util.ToAscii(Bytes({0x25, 0x0D, 0xB9, 0x00})), Bytes({0x0A, 0x0D, 0x60, 0x00}));
}

TEST(AUtilEbcdicTest, HighBytesPassToEbcdicUnchanged)
{
    CString high;
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // not end.
    for (int b = 0x80; b <= 0xFF; ++b)
        high.AppendChar(static_cast<char>(b));
    EXPECT_EQ(AUtil().ToEbcdic(high), high);
}

TEST(AUtilEbcdicTest, BracketsAndBracesDoNotSurviveTheRoundTrip)
{
    AUtil util;
    const CString special("[\\]^{|}~");
    const CString ebcdic = util.ToEbcdic(special);
    EXPECT_EQ(ebcdic, special);
    const CString back = util.ToAscii(ebcdic);
    // ToEbcdic leaves these eight characters at their ASCII codes, and ToAscii then reads those
    // codes as EBCDIC: '[' stays 0x5B, which is '$' there, and '~' stays 0x7E, which is '='. So
    // the loss happens on the way back.
    EXPECT_EQ(back, CString("$*);#@'="));
}

TEST(AUtilEbcdicTest, EmptyTextAndFullTables)
{
    AUtil util;
    EXPECT_TRUE(util.ToAscii(CString()).IsEmpty());
    EXPECT_EQ(util.GetEbcdicToAsciiTable().GetLength(), 256);
    EXPECT_EQ(util.GetAsciiToEbcdicTable().GetLength(), 256);
}
