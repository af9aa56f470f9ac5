// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the engine's growable text: its capacities (growth by 32, exact sizes on whole
// assignments), the edits at a position, trimming and case, and the number texts and readings
// the whole engine converts with.
#include "basic/BasicString.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

TEST(BasicStringTest, GrowsByStepsWhenAppendingAndToTheExactSizeOnWholeTexts)
{
    BasicString text;
    EXPECT_EQ(text.GetCapacity(), 0);
    EXPECT_STREQ(text.GetText(), "") << "no buffer yet reads as the empty text";

    for (int i = 0; i < 40; ++i)
        text.Append('x');
    EXPECT_EQ(text.GetLength(), 40);
    EXPECT_EQ(text.GetCapacity(), 64) << "two growth steps";

    const std::string hundred(100, 'h');
    text = hundred.c_str();
    EXPECT_EQ(text.GetCapacity(), 100);
    BasicString fresh;
    fresh = hundred.c_str();
    EXPECT_EQ(fresh.GetCapacity(), 100);

    text = "short";
    EXPECT_EQ(text.GetCapacity(), 100) << "a shorter text keeps the buffer";
    text.Empty();
    EXPECT_EQ(text.GetLength(), 0);
    EXPECT_EQ(text.GetCapacity(), 100);
    EXPECT_STREQ(text.GetText(), "");

    BasicString copy(fresh);
    EXPECT_EQ(copy.GetCapacity(), 100);
    EXPECT_EQ(std::string(copy.GetText()), hundred);
    const BasicString emptyCopy(text);
    EXPECT_EQ(emptyCopy.GetCapacity(), 0) << "a copy of an empty string has no buffer";

    BasicString joined;
    joined = "abc";
    joined.Append("defg");
    EXPECT_EQ(joined.GetCapacity(), 7) << "whole texts append to the exact sum";
    joined.Append(joined);
    EXPECT_STREQ(joined.GetText(), "abcdefgabcdefg");
    joined.Append(joined.GetText() + 7); // a text from its own buffer survives the buffer's move
    EXPECT_STREQ(joined.GetText(), "abcdefgabcdefgabcdefg");
    joined = joined.GetText() + 3;
    EXPECT_STREQ(joined.GetText(), "defgabcdefgabcdefg");
}

TEST(BasicStringTest, SwapAndGrowthKeepTextsWhetherShortOrLong)
{
    // Short texts live inside the string and long ones on the heap: every pairing swaps whole.
    const std::string longText(40, 'L');
    const char* texts[] = {"", "abc", longText.c_str()};
    for (const char* pszFirst : texts)
        for (const char* pszSecond : texts)
        {
            const std::string id = std::string("[") + pszFirst + "] with [" + pszSecond + "]";
            BasicString first;
            BasicString second;
            first = pszFirst;
            second = pszSecond;
            const int32_t nFirstCapacity = first.GetCapacity();
            const int32_t nSecondCapacity = second.GetCapacity();
            first.Swap(second);
            EXPECT_STREQ(first.GetText(), pszSecond) << id;
            EXPECT_STREQ(second.GetText(), pszFirst) << id;
            EXPECT_EQ(first.GetCapacity(), nSecondCapacity) << id;
            EXPECT_EQ(second.GetCapacity(), nFirstCapacity) << id;
            first.Append("+");
            second.Append(longText.c_str());
            EXPECT_EQ(std::string(first.GetText()), std::string(pszSecond) + "+") << id;
            EXPECT_EQ(std::string(second.GetText()), std::string(pszFirst) + longText) << id;
        }

    BasicString grown;
    for (int i = 0; i < 32; ++i)
        grown.Append(static_cast<char>('a' + i % 26));
    EXPECT_EQ(grown.GetCapacity(), 32);
    grown.Append('!');
    EXPECT_EQ(grown.GetCapacity(), 64) << "past the first step the text moves to a larger buffer";
    EXPECT_EQ(std::string(grown.GetText()), "abcdefghijklmnopqrstuvwxyzabcdef!");
}

TEST(BasicStringTest, NumbersGetRoomOfTheirOwn)
{
    BasicString text;
    text.SetInteger(-42);
    EXPECT_STREQ(text.GetText(), "-42");
    EXPECT_EQ(text.GetCapacity(), 32);
    text.SetFloating(0.1);
    EXPECT_STREQ(text.GetText(), "0.10000000000000000555");
    EXPECT_EQ(text.GetCapacity(), 32) << "the value's own buffer is reused";

    text.AppendInteger(7); // 22 of 32 used: fewer than 32 free, so one step more
    EXPECT_EQ(text.GetCapacity(), 64);
    EXPECT_STREQ(text.GetText(), "0.100000000000000005557");
    text.AppendFloating(1.5); // 41 free: room enough
    EXPECT_EQ(text.GetCapacity(), 64);
    EXPECT_STREQ(text.GetText(), "0.1000000000000000055571.5");

    BasicString assigned;
    assigned.Assign("abcdef", 3);
    EXPECT_STREQ(assigned.GetText(), "abc");
    EXPECT_EQ(assigned.GetCapacity(), 3);
    assigned.Assign("xy", 10);
    EXPECT_STREQ(assigned.GetText(), "xy");
    assigned.Assign("xy", 0);
    EXPECT_STREQ(assigned.GetText(), "");
    assigned = static_cast<const char*>(nullptr);
    EXPECT_STREQ(assigned.GetText(), "");
}

TEST(BasicStringTest, EditsAtAPositionStayInsideTheText)
{
    BasicString text;
    text = "abc";
    struct Case
    {
        const char* id;
        bool insert;
        int32_t index;
        const char* expected;
    };
    const Case cases[] = {
        {"remove the middle", false, 1, "ac"},         {"remove before the start", false, -1, "ac"},
        {"remove at the length", false, 2, "ac"},      {"insert at the start", true, 0, "Xac"},
        {"insert at the end", true, 3, "XacX"},        {"insert past the end", true, 5, "XacX"},
        {"insert before the start", true, -1, "XacX"}, {"remove the last", false, 3, "Xac"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        if (c.insert)
            text.InsertAt(c.index, 'X');
        else
            text.RemoveAt(c.index);
        EXPECT_STREQ(text.GetText(), c.expected);
    }
    BasicString full;
    full.Assign("abc", 3); // capacity 3, full
    full.InsertAt(1, '-');
    EXPECT_STREQ(full.GetText(), "a-bc");
    EXPECT_EQ(full.GetCapacity(), 35);
}

TEST(BasicStringTest, TrimsOnlySpacesAndFoldsOnlyAsciiLetters)
{
    BasicString text;
    text = "\t  a b  ";
    text.TrimLeft();
    EXPECT_STREQ(text.GetText(), "\t  a b  ") << "a leading tab stops the trim";
    text.TrimRight();
    EXPECT_STREQ(text.GetText(), "\t  a b");
    text = "   x";
    text.TrimLeft();
    EXPECT_STREQ(text.GetText(), "x");
    text = "    ";
    text.TrimRight();
    EXPECT_EQ(text.GetLength(), 0);

    text = "Grüße aus Köln";
    text.MakeUpper();
    EXPECT_STREQ(text.GetText(), "GRüßE AUS KöLN");
    text.MakeLower();
    EXPECT_STREQ(text.GetText(), "grüße aus köln");
    EXPECT_EQ(BasicString::CompareNoCase("PRINT", "print"), 0);
    EXPECT_NE(BasicString::CompareNoCase("Ä", "ä"), 0) << "only ASCII letters fold";
    EXPECT_LT(BasicString::CompareNoCase("a", "B"), 0);
    EXPECT_EQ(BasicString::CompareNoCase(nullptr, ""), 0);
}

TEST(BasicStringTest, FloatingTextIsPrintfsPercentTwentyG)
{
    const double values[] = {0.1,
                             1.5,
                             2.0,
                             -0.0,
                             1e21,
                             1e-7,
                             123456789012345678.0,
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             4.9e-324,
                             -2.2250738585072014e-308,
                             1.0 / 3.0};
    for (double value : values)
    {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.20g", value); // the test runs in the C locale
        char buffer[BasicString::kMaxNumberText + 1];
        const int nLength = BasicString::FloatingText(value, buffer);
        EXPECT_STREQ(buffer, expected);
        EXPECT_EQ(nLength, static_cast<int>(std::string(expected).size()));
    }
    const struct
    {
        double value;
        const char* text;
    } special[] = {
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
    };
    for (const auto& c : special)
    {
        char buffer[BasicString::kMaxNumberText + 1];
        BasicString::FloatingText(c.value, buffer);
        EXPECT_STREQ(buffer, c.text);
    }
    char buffer[BasicString::kMaxNumberText + 1];
    BasicString::IntegerText(INT32_MIN, buffer);
    EXPECT_STREQ(buffer, "-2147483648");
}

TEST(BasicStringTest, TextsReadAsAtoiAndAtofRead)
{
    const struct
    {
        const char* text;
        int32_t integer;
        double floating;
    } cases[] = {
        {"42", 42, 42},
        {"  -12abc", -12, -12},
        {"+7", 7, 7},
        {"abc", 0, 0},
        {"", 0, 0},
        {"0x10", 0, 16}, // atof reads hexadecimal, atoi stops at the x
        {"1e5", 1, 1e5},
        {".5", 0, 0.5},
        {"1,5", 1, 1},                       // a comma is never a decimal point
        {"4294967297", 1, 4294967297.0},     // strtol's value, its low 32 bits
        {"99999999999999999999", -1, 1e20},  // strtol stops at LONG_MAX
        {"-99999999999999999999", 0, -1e20}, // and at LONG_MIN
        {"2147483648", INT32_MIN, 2147483648.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BasicString::TextToInteger(c.text), c.integer);
        EXPECT_EQ(BasicString::TextToFloating(c.text), c.floating);
    }
    EXPECT_EQ(BasicString::TextToInteger(nullptr), 0);
}
