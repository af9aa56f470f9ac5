// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the AUtil line-end helpers: detection, normalising, conversion and the preference.
#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceSettings.h"

#include <gtest/gtest.h>

TEST(AUtilLineEndsTest, NormalizeTurnsEveryKindIntoSingleLineFeeds)
{
    CString text("a\r\nb\rc");
    AUtil().NormalizeLineEnds(text);
    EXPECT_EQ(text, CString("a\nb\nc"));
}

TEST(AUtilLineEndsTest, ConvertReplacesEachLineEndOnce)
{
    struct Case
    {
        const char* id;
        int nStyle;
        const char* in;
        const char* out;
    } cases[] = {
        {"cr to crlf", 1, "a\rb\rc", "a\r\nb\r\nc"},
        {"crlf to lf", 2, "a\r\nb\r\n", "a\nb\n"},
        {"mixed to cr", 3, "a\r\nb\nc\rd", "a\rb\rc\rd"},
        {"lf lf stays two", 1, "a\n\nb", "a\r\n\r\nb"},
        {"unknown style", 5, "a\r\nb\n", "a\r\nb\n"},
        {"marker byte survives", 2,
         "a\x01"
         "b\r\n",
         "a\x01"
         "b\n"},
    };
    for (const Case& c : cases)
    {
        CString text(c.in);
        AUtil().ConvertLineEnds(c.nStyle, text);
        EXPECT_EQ(text, CString(c.out)) << c.id;
    }
}

TEST(AUtilLineEndsTest, DetectPrefersCrLfThenCrThenLf)
{
    AUtil util;
    EXPECT_EQ(util.DetectLineEndStyle("a\nb\r\nc"), 1);
    EXPECT_EQ(util.DetectLineEndStyle("a\nb\rc"), 3);
    EXPECT_EQ(util.DetectLineEndStyle("a\nb"), 2);
    EXPECT_EQ(util.DetectLineEndStyle("abc"), -1);
}

TEST(AUtilLineEndsTest, PreferenceFlagsDecideInOrder)
{
    APreferenceSettings settings;
    settings.m_sEndOfLineAuto = "0";
    settings.m_sEndOfLineDOS = "0";
    settings.m_sEndOfLineUNIX = "1";
    settings.m_sEndOfLineMAC = "1";
    EXPECT_EQ(AUtil().GetLineEnd(settings), CString("\n"));
    settings.m_sEndOfLineAuto = "1";
    EXPECT_EQ(AUtil().GetLineEnd(settings), CString("\r\n"));
    settings.m_sEndOfLineAuto = settings.m_sEndOfLineUNIX = settings.m_sEndOfLineMAC = "0";
    EXPECT_EQ(AUtil().GetLineEnd(settings), CString());
}

TEST(AUtilLineEndsTest, RemoveLineBreaksStripsTheMessageEnd)
{
    CString text("Access denied.\r\n");
    AUtil().RemoveLineBreaks(text);
    EXPECT_EQ(text, CString("Access denied."));
}
