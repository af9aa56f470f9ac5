// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the PL/SQL outline examiner: the fixture units with their items in order (lines,
// columns, kinds, names), examinations running on several threads at once, a name longer than
// the value limit and than the scanner's buffer, a scanner out of memory, and the item record.
#include "Grammars/AOracleStoredUnitClass.h"
#include "Grammars/GrammarTestHooks.h"
#include "Grammars/OracleOutline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
struct OutlineCase
{
    std::string id;
    std::string text;
    std::vector<std::string> items;
};

std::vector<OutlineCase> readCases(const std::string& path)
{
    std::ifstream in(path);
    std::vector<OutlineCase> cases;
    std::string line;
    bool bInItems = false;
    while (std::getline(in, line))
    {
        if (line.rfind("@@ case ", 0) == 0)
        {
            cases.push_back({line.substr(8), "", {}});
            bInItems = false;
        }
        else if (line == "@@ items")
            bInItems = true;
        else if (cases.empty())
            continue; // the file's own comment
        else if (bInItems)
        {
            if (!line.empty())
                cases.back().items.push_back(line);
        }
        else
            cases.back().text += line + "\n";
    }
    return cases;
}

// "line:column kind name", or "end" for an end marker.
std::vector<std::string> describe(const std::vector<AOracleStoredUnitClass>& items)
{
    std::vector<std::string> out;
    for (const AOracleStoredUnitClass& item : items)
    {
        if (item.GetKind() == -1 && item.GetName().IsEmpty() && item.GetLine() == -1 &&
            item.GetColumn() == -1)
            out.emplace_back("end");
        else
            out.push_back(std::to_string(item.GetLine()) + ":" + std::to_string(item.GetColumn()) + " " +
                          std::to_string(item.GetKind()) + " " + static_cast<LPCTSTR>(item.GetName()));
    }
    return out;
}

std::vector<std::string> examine(const std::string& text)
{
    return describe(ExamineOracleOutline(CString(text.c_str()), "anonymous block"));
}

const std::string kCasesPath = TARVIK_TEST_DATA_DIR "/grammars/oracleoutline/cases.txt";
} // namespace

TEST(OracleOutlineTest, FixtureUnitsGiveTheirItemsInOrder)
{
    const std::vector<OutlineCase> cases = readCases(kCasesPath);
    ASSERT_GE(cases.size(), 15u) << kCasesPath;
    for (const OutlineCase& c : cases)
        EXPECT_EQ(examine(c.text), c.items) << c.id;
}

TEST(OracleOutlineTest, ExaminationsOnSeveralThreadsAtOnceDoNotMeet)
{
    // Each thread examines every unit many times; shared state would mix their items.
    const std::vector<OutlineCase> cases = readCases(kCasesPath);
    ASSERT_FALSE(cases.empty());
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < failures.size(); ++t)
        threads.emplace_back(
            [&, t]
            {
                for (int nRound = 0; nRound < 25; ++nRound)
                    for (size_t i = 0; i < cases.size(); ++i)
                    {
                        const OutlineCase& c = cases[(i + t) % cases.size()];
                        if (examine(c.text) != c.items)
                            ++failures[t];
                    }
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(OracleOutlineTest, LongNamesKeepTheirFirst3999CharactersAndTheRestOfTheUnitIsRead)
{
    // Longer than the scanner's first buffer too, which has to grow for the token.
    const std::string name(20000, 'n');
    const std::vector<AOracleStoredUnitClass> items =
        ExamineOracleOutline(CString(("PROCEDURE " + name + " IS\n  x NUMBER;\nEND;\n").c_str()), "block");
    ASSERT_EQ(describe(items).size(), 4u);
    EXPECT_EQ(items[1].GetName().GetLength(), 3999);
    EXPECT_EQ(std::string(items[1].GetName()), name.substr(0, 3999));
    EXPECT_EQ(describe(items)[2], "2:3 0 x");
}

TEST(OracleOutlineTest, AScannerOutOfMemoryKeepsTheItemsFoundSoFar)
{
    SetGrammarAllocationLimit(20000);
    const std::vector<std::string> items =
        examine("PROCEDURE p IS\n  " + std::string(30000, 'v') + " NUMBER;\n  w NUMBER;\nEND;\n");
    SetGrammarAllocationLimit(0);
    EXPECT_EQ(items, (std::vector<std::string>{"end", "1:11 2 p"}));
    // The next examination is not affected.
    EXPECT_EQ(examine("PROCEDURE q IS\nEND;\n"), (std::vector<std::string>{"end", "1:11 2 q", "end"}));
}

TEST(OracleOutlineTest, ANewRecordAndItsNameCopy)
{
    AOracleStoredUnitClass record;
    EXPECT_EQ(record.GetLine(), -1);
    EXPECT_EQ(record.GetColumn(), -1);
    EXPECT_TRUE(record.GetName().IsEmpty());
    EXPECT_EQ(record.GetKind(), -1);
    EXPECT_EQ(record.GetTreeItem(), nullptr);
    EXPECT_TRUE(record.IsExpanded());

    record.SetName("pkg_proc");
    CString copy = record.GetName();
    copy.MakeUpper();
    EXPECT_STREQ(record.GetName(), "pkg_proc");
    record.SetLine(12);
    record.SetColumn(11);
    EXPECT_EQ(record.GetPosition(), 12011);
}
