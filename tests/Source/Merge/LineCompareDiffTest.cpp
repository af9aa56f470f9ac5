// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Differential test of the line comparison engine against the system's diff: thousands of random
// pairs of up to 50 lines drawn from a few line texts (CR LF lines, empty lines, a missing final
// line feed), fixed seed; each edit script, written as normal-format hunk headers, must equal the
// headers diff prints for the same pair.
#include "Source/Merge/LineCompareTestSupport.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using tarvik::test::CompareFiles;
using tarvik::test::HunkHeaders;

namespace
{
// diff's hunk headers for the pair (its lines that start with a digit).
std::string DiffHunkHeaders(const std::string& left, const std::string& right)
{
    const std::string command = "diff -- '" + left + "' '" + right + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string headers;
    if (!pipe)
        return "(diff did not start)";
    char line[4096];
    bool atLineStart = true;
    bool keep = false;
    while (std::fgets(line, sizeof line, pipe))
    {
        if (atLineStart)
            keep = line[0] >= '0' && line[0] <= '9';
        if (keep)
            headers += line;
        const size_t n = std::strlen(line);
        atLineStart = n > 0 && line[n - 1] == '\n';
    }
    ::pclose(pipe);
    return headers;
}

std::string RandomText(std::mt19937& random, const std::vector<std::string>& pool)
{
    const int count = std::uniform_int_distribution<int>(0, 50)(random);
    std::string text;
    for (int i = 0; i < count; ++i)
        text += pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
    if (!text.empty() && std::uniform_int_distribution<int>(0, 3)(random) == 0)
        text.pop_back(); // no final line feed
    return text;
}
} // namespace

TEST(LineCompareDiffTest, EditScriptsEqualDiffsOnRandomPairs)
{
    const std::string folder = tarvik::test::MakeTempFolder("diff");
    const std::string left = folder + "/left";
    const std::string right = folder + "/right";
    const std::vector<std::vector<std::string>> pools = {
        {"a\n", "b\n", "c\n"},
        {"x\n", "\n", "x\r\n", "y\n"},
        {"int i;\n", "\n", "}\n", "return 0;\r\n"},
    };
    std::mt19937 random(20260101);
    int compared = 0;
    for (int round = 0; round < 3000; ++round)
    {
        const auto& pool = pools[static_cast<size_t>(round) % pools.size()];
        std::string a = RandomText(random, pool);
        std::string b = RandomText(random, pool);
        // Some pairs share most lines, as edited files do.
        if (round % 2 == 1 && !a.empty())
        {
            b = a;
            const size_t at = std::uniform_int_distribution<size_t>(0, b.size() - 1)(random);
            b.insert(at, pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)]);
        }
        ASSERT_TRUE(tarvik::test::WriteFile(left, a));
        ASSERT_TRUE(tarvik::test::WriteFile(right, b));
        const auto outcome = CompareFiles(left, right);
        ASSERT_EQ(outcome.failed, 0);
        // Up to 50 lines a side the cost stays far below the cut-off of 256, so every script is
        // the shortest and must be diff's own.
        ASSERT_EQ(HunkHeaders(outcome), DiffHunkHeaders(left, right)) << "round " << round << "\nleft:\n"
                                                                      << a << "\nright:\n"
                                                                      << b;
        ++compared;
    }
    EXPECT_EQ(compared, 3000);
}
