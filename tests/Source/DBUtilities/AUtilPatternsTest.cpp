// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the AUtil name patterns and thousands-separated number texts.
#include "DBUtilities/AUtil.h"

#include <gtest/gtest.h>

TEST(AUtilPatternsTest, PatternsMatchAsTheFiltersExpect)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        int nExpected;
    } cases[] = {
        {"", "%", 0},
        {"ANYTHING", "%", 0},
        {"ABCDEF", "ABC%", 0},
        {"ABC", "ABC%", 0},
        {"AB", "ABC%", 0}, // the prefix test stops at the text's end
        {"XYZ", "ABC%", 1},
        {"QQX", "%X", 0},
        {"QXQ", "%X", 1},
        {"A_C", "A_C", 0},
        {"ABC", "A_C", 1}, // the one-character wildcard is literal in the suffix
        {"ABCDEF", "A_C%", 0},
        {"AxxBxxC", "A%B%C", 0},
        {"xxBxxC", "A%B%C", 1},
        {"AxxBxxD", "A%B%C", 1},
        {"AxxC", "A%B%C", 1},
        {"DEPT10", "EMP%||DEPT%", 0},
        {"EMP", "EMP% || DEPT%", 0},
        {"SALGRADE", "EMP%||DEPT%", 1},
        {"emp", "emp%", 1}, // the pattern is upper-cased, the text is not
    };
    for (const auto& c : cases)
        EXPECT_EQ(AUtil().MatchPattern(c.text, c.pattern, '%', '_'), c.nExpected)
            << c.text << " against " << c.pattern;
}

TEST(AUtilPatternsTest, EveryAlternativeIsTriedUntilOneMatches)
{
    // A failing last alternative must not end the search, and a failing first one must not
    // hide a matching last one; blanks around "||" are not part of an alternative.
    EXPECT_EQ(AUtil().MatchPattern("EMP", "EMP%||XYZ%", '%', '_'), 0);
    EXPECT_EQ(AUtil().MatchPattern("EMP", "XYZ% ||  EMP%", '%', '_'), 0);
    EXPECT_EQ(AUtil().MatchPattern("EMP", "XYZ%||ABC%||Q%", '%', '_'), 1);
}

TEST(AUtilPatternsTest, ThousandsAreSeparatedByCommas)
{
    struct Case
    {
        ULONGLONG n;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {4294967295u, "4,294,967,295"},
                 {5368709120ull, "5,368,709,120"},
                 {18446744073709551615ull, "18,446,744,073,709,551,615"}};
    for (const auto& c : cases)
        EXPECT_STREQ(AUtil().FormatThousands(c.n), c.text) << c.n;
}
