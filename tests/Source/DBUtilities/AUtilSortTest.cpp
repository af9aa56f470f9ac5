// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's line sorting: whole lines and key ranges, case, numeric and descending order.
#include "DBUtilities/AUtil.h"

#include "core/CStringArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
struct SortCase
{
    const char* pszId;
    std::vector<const char*> input;
    BOOL bDescending;
    BOOL bIgnoreCase;
    BOOL bNumeric;
    int nStart1, nEnd1, nStart2, nEnd2;
    std::vector<const char*> expected;
};

std::vector<std::string> sorted(const SortCase& test)
{
    CStringArray lines;
    for (const char* pszLine : test.input)
        lines.Add(pszLine);
    AUtil().SortLines(lines, test.bDescending, FALSE, test.bIgnoreCase, test.bNumeric, test.nStart1,
                      test.nEnd1, test.nStart2, test.nEnd2, 0, 0, 0, 0, 0, 0);
    std::vector<std::string> result;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        result.emplace_back(lines[i].GetString());
    return result;
}
} // namespace

TEST(AUtilSortTest, SortsByCaseNumbersAndKeyRanges)
{
    const SortCase cases[] = {
        {"case counts", {"apple", "Banana"}, FALSE, FALSE, FALSE, 0, 0, 0, 0, {"Banana", "apple"}},
        {"ignore case", {"Banana", "apple"}, FALSE, TRUE, FALSE, 0, 0, 0, 0, {"apple", "Banana"}},
        {"numeric", {"10 ten", "9 nine", "100"}, FALSE, FALSE, TRUE, 0, 0, 0, 0, {"9 nine", "10 ten", "100"}},
        {"numeric descending",
         {"10 ten", "9 nine", "100"},
         TRUE,
         FALSE,
         TRUE,
         0,
         0,
         0,
         0,
         {"100", "10 ten", "9 nine"}},
        {"letters against a number", {"abc", "5"}, FALSE, FALSE, TRUE, 0, 0, 0, 0, {"5", "abc"}},
        {"key range", {"zz123", "aa045"}, FALSE, FALSE, FALSE, 3, 5, 0, 0, {"aa045", "zz123"}},
        {"key range descending",
         {"aa045", "zz123", "mm999"},
         TRUE,
         FALSE,
         FALSE,
         3,
         5,
         0,
         0,
         {"mm999", "zz123", "aa045"}},
        {"numeric key range",
         {"xx10 ", "yy9  ", "zz100"},
         FALSE,
         FALSE,
         TRUE,
         3,
         5,
         0,
         0,
         {"yy9  ", "xx10 ", "zz100"}},
        {"second range breaks ties",
         {"a1z", "a1b", "b0c"},
         FALSE,
         FALSE,
         FALSE,
         2,
         2,
         3,
         3,
         {"b0c", "a1b", "a1z"}},
        {"reversed range unused", {"zb", "ya"}, FALSE, FALSE, FALSE, 2, 1, 0, 0, {"ya", "zb"}},
        {"range with zero unused", {"zb", "ya"}, FALSE, FALSE, FALSE, 0, 2, 2, 0, {"ya", "zb"}},
        {"range beyond every line", {"zb", "ya"}, FALSE, FALSE, FALSE, 5, 9, 0, 0, {"ya", "zb"}},
        {"range beyond one line, other range used",
         {"b2", "a9x", "c1"},
         FALSE,
         FALSE,
         FALSE,
         3,
         3,
         2,
         2,
         {"c1", "b2", "a9x"}},
    };
    for (const SortCase& test : cases)
    {
        const std::vector<std::string> expected(test.expected.begin(), test.expected.end());
        EXPECT_EQ(sorted(test), expected) << test.pszId;
    }
}

TEST(AUtilSortTest, EqualKeysKeepTheirOrder)
{
    const SortCase test{"equal keys", {"b1", "a1", "c0"}, FALSE, FALSE, FALSE, 2, 2, 0, 0, {}};
    EXPECT_EQ(sorted(test), (std::vector<std::string>{"c0", "b1", "a1"}));
}

TEST(AUtilSortTest, LinesOfMixedLengthsAndRangesSortConsistently)
{
    // Ranges that some lines are too short for must still give one order, so the sort neither
    // crashes nor loses lines.
    std::mt19937 random(7);
    CStringArray lines;
    std::vector<std::string> original;
    for (int i = 0; i < 2000; ++i)
    {
        std::string line(random() % 8, 'a');
        for (char& ch : line)
            ch = static_cast<char>(random() % 2 ? '0' + random() % 10 : 'a' + random() % 3);
        lines.Add(line.c_str());
        original.push_back(line);
    }
    AUtil().SortLines(lines, FALSE, FALSE, TRUE, TRUE, 2, 3, 5, 6, 1, 1, 0, 0, 0, 0);
    std::vector<std::string> result;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    {
        result.emplace_back(lines[i].GetString());
        if (i > 0)
        {
            EXPECT_LE(AUtil::CompareLinesAscending(&lines[i - 1], &lines[i]), 0) << i;
        }
    }
    std::sort(result.begin(), result.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(result, original);
}

TEST(AUtilSortTest, EmptyArrayIsLeftAlone)
{
    CStringArray lines;
    AUtil().SortLines(lines, TRUE, FALSE, FALSE, TRUE, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(lines.GetSize(), 0);
}
