// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Differential test of the line comparison engine against the system's diff: thousands of random
// pairs of up to 50 lines drawn from a few line texts (CR LF lines, empty lines, a missing final
// line feed), fixed seed; each edit script, written as normal-format hunk headers, must equal the
// headers diff prints for the same pair. One "diff -r" over two folders of all the pairs compares
// them in one run.
#include "Source/Merge/LineCompareTestSupport.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>

using tarvik::test::CompareFiles;
using tarvik::test::HunkHeaders;

namespace
{
constexpr int kPairs = 3000;

std::string PairName(int index)
{
    char name[16];
    std::snprintf(name, sizeof name, "%05d", index);
    return name;
}

// diff's hunk headers by pair name: the lines that start with a digit, under the "diff -r ..."
// line that names the pair. Pairs diff finds equal are not listed.
std::map<std::string, std::string> DiffHunkHeaders(const std::string& left, const std::string& right)
{
    std::map<std::string, std::string> headers;
    const std::string command = "LC_ALL=C diff -r -- '" + left + "' '" + right + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return headers;
    std::string* current = nullptr;
    std::string line;
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, pipe))
    {
        line += chunk;
        if (line.back() != '\n')
            continue; // a longer line goes on
        if (line.rfind("diff ", 0) == 0)
            current = &headers[line.substr(line.size() - 6, 5)]; // "... right/NNNNN\n"
        else if (current && line[0] >= '0' && line[0] <= '9')
            *current += line;
        line.clear();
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
    const std::string left = tarvik::test::MakeTempFolder("left");
    const std::string right = tarvik::test::MakeTempFolder("right");
    const std::vector<std::vector<std::string>> pools = {
        {"a\n", "b\n", "c\n"},
        {"x\n", "\n", "x\r\n", "y\n"},
        {"int i;\n", "\n", "}\n", "return 0;\r\n"},
    };
    std::mt19937 random(20260101);
    std::vector<std::string> texts[2];
    for (int pair = 0; pair < kPairs; ++pair)
    {
        const auto& pool = pools[static_cast<size_t>(pair) % pools.size()];
        std::string a = RandomText(random, pool);
        std::string b = RandomText(random, pool);
        // Every other pair shares most lines, as edited files do.
        if (pair % 2 == 1 && !a.empty())
        {
            b = a;
            const size_t at = std::uniform_int_distribution<size_t>(0, b.size() - 1)(random);
            b.insert(at, pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)]);
        }
        ASSERT_TRUE(tarvik::test::WriteFile(left + "/" + PairName(pair), a));
        ASSERT_TRUE(tarvik::test::WriteFile(right + "/" + PairName(pair), b));
        texts[0].push_back(a);
        texts[1].push_back(b);
    }
    const std::map<std::string, std::string> expected = DiffHunkHeaders(left, right);
    ASSERT_FALSE(expected.empty());
    int differing = 0;
    for (int pair = 0; pair < kPairs; ++pair)
    {
        const std::string name = PairName(pair);
        const auto outcome = CompareFiles(left + "/" + name, right + "/" + name);
        ASSERT_EQ(outcome.failed, 0);
        // Up to 50 lines a side the cost stays far below the cut-off of 256, so every script is
        // the shortest and must be diff's own.
        const auto it = expected.find(name);
        const std::string theirs = it == expected.end() ? std::string() : it->second;
        ASSERT_EQ(HunkHeaders(outcome), theirs) << "pair " << name << "\nleft:\n"
                                                << texts[0][pair] << "\nright:\n"
                                                << texts[1][pair];
        differing += theirs.empty() ? 0 : 1;
    }
    EXPECT_GT(differing, kPairs / 2);
}
