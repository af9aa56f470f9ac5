// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the offline PL/SQL checker: the fixture cases of tests/data/grammars/plsqlcheck (exact
// output entries and result codes, each text checked twice), the parser stack limit, names and
// lines longer than fixed buffers would hold, a scanner that runs out of memory, a NUL byte in the
// text, and runs from two threads at once.
#include "Grammars/GrammarTestHooks.h"
#include "Grammars/PlSqlChecker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
struct CheckCase
{
    std::string id;
    std::string text;
    int nResult = -1;
    std::vector<std::string> entries;
};

// "\n" in an entry line of the fixture stands for a line feed.
std::string unescape(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n')
        {
            out += '\n';
            ++i;
        }
        else
            out += line[i];
    }
    return out;
}

std::vector<CheckCase> readCases(const std::string& path)
{
    std::ifstream in(path);
    std::vector<CheckCase> cases;
    std::vector<std::string> textLines;
    enum
    {
        kNone,
        kText,
        kEntries
    } part = kNone;
    std::string line;
    auto finishText = [&]
    {
        std::string text;
        for (size_t i = 0; i < textLines.size(); ++i)
            text += (i ? "\n" : "") + textLines[i];
        cases.back().text = text;
    };
    while (std::getline(in, line))
    {
        if (line.rfind("@@ case ", 0) == 0)
        {
            cases.push_back(CheckCase{line.substr(8)});
            textLines.clear();
            part = kText;
        }
        else if (line.rfind("@@ result ", 0) == 0 && part == kText)
        {
            finishText();
            cases.back().nResult = std::stoi(line.substr(10));
            part = kEntries;
        }
        else if (part == kText)
            textLines.push_back(line);
        else if (part == kEntries && !line.empty())
            cases.back().entries.push_back(unescape(line));
    }
    return cases;
}

struct Checked
{
    int nResult;
    std::vector<std::string> entries;
};

Checked check(const std::string& text)
{
    Checked checked{};
    checked.nResult =
        CheckPlSqlText(CString(text), [&](const CString& entry) { checked.entries.push_back(entry.str()); });
    return checked;
}

std::string describe(const std::vector<std::string>& entries)
{
    std::string out;
    for (const std::string& entry : entries)
    {
        for (char c : entry)
            out += c == '\n' ? std::string("\\n") : std::string(1, c);
        out += "\n";
    }
    return out;
}

TEST(PlSqlCheckerTest, FixtureCasesGiveTheirEntriesAndResultEveryTime)
{
    const std::string path = TARVIK_TEST_DATA_DIR "/grammars/plsqlcheck/cases.txt";
    const std::vector<CheckCase> cases = readCases(path);
    ASSERT_GE(cases.size(), 20u) << path;
    for (const CheckCase& c : cases)
    {
        // A second run of the same text (a package included) starts from scratch: same entries.
        for (int nRun = 1; nRun <= 2; ++nRun)
        {
            const Checked checked = check(c.text);
            EXPECT_EQ(checked.nResult, c.nResult) << c.id << " run " << nRun;
            EXPECT_EQ(describe(checked.entries), describe(c.entries)) << c.id << " run " << nRun;
        }
    }
}

TEST(PlSqlCheckerTest, ParserStacksBeyondTheirLimitEndTheRunWithResultTwo)
{
    // Every "(" holds one more state; 10000 of them exceed the stacks' 10000 entries. One "(" a
    // line: the report names the line of the "(" that no longer fits.
    std::string open;
    std::string close;
    for (int i = 0; i < 10000; ++i)
    {
        open += "(\n";
        close += ")";
    }
    const Checked checked = check("DECLARE\n  x NUMBER;\nBEGIN\n  x :=\n" + open + "1" + close + ";\nEND;");
    EXPECT_EQ(checked.nResult, 2);
    ASSERT_EQ(checked.entries.size(), 1u) << describe(checked.entries);
    const std::string& entry = checked.entries[0];
    const std::string prefix = "(: \n\nFehler: \nZeile ";
    ASSERT_EQ(entry.rfind(prefix, 0), 0u) << entry;
    const int nLine = std::stoi(entry.substr(prefix.size()));
    EXPECT_GT(nLine, 9900);
    EXPECT_LT(nLine, 10005);
    EXPECT_EQ(entry.substr(prefix.size() + std::to_string(nLine).size()), ", \nSpalte 1 \n");

    // A nesting the stacks hold is accepted.
    EXPECT_EQ(check("DECLARE\n  x NUMBER;\nBEGIN\n  x := " + std::string(2000, '(') + "1" +
                    std::string(2000, ')') + ";\nEND;")
                  .nResult,
              0);
}

TEST(PlSqlCheckerTest, LongNamesStayDistinctAndWhole)
{
    // Names that agree in their first 120 characters: as variables (declared by the first word
    // of their line), parameters, and record types. None is taken for another.
    const std::string stem(120, 'a');
    const std::string text = "PROCEDURE p(" + stem + "_p1 NUMBER, " + stem + "_p2 NUMBER) IS\n  " + stem +
                             "_v1 NUMBER;\n  " + stem + "_v2 NUMBER;\n  TYPE " + stem +
                             "_r1 IS RECORD (f NUMBER);\n" + "  TYPE " + stem +
                             "_r2 IS RECORD (f NUMBER);\nBEGIN\n  " + stem + "_v1 := " + stem + "_p1 + " +
                             stem + "_v2 + " + stem + "_p2;\nEND;";
    const Checked checked = check(text);
    EXPECT_EQ(checked.nResult, 0);
    EXPECT_EQ(describe(checked.entries), "END;: \\n\\n     Procedure ist gültig!\n");

    // A line far longer than 5000 characters is shown whole, and the column counts all of it.
    std::string sum = "  x := 1";
    while (sum.size() < 6000)
        sum += " + 1";
    const Checked longLine = check("BEGIN\n" + sum + " + y;\nEND;");
    ASSERT_EQ(longLine.entries.size(), 3u) << describe(longLine.entries);
    EXPECT_EQ(longLine.entries[1],
              sum + " + y;: \n\nFehler: \nZeile 2, \nSpalte " + std::to_string(sum.size() + 5) + " \n");

    // An undeclared long name is reported.
    const Checked undeclared = check("BEGIN\n  " + stem + "_x;\nEND;");
    ASSERT_EQ(undeclared.entries.size(), 2u) << describe(undeclared.entries);
    EXPECT_EQ(undeclared.entries[0], "  " + stem + "_x;: \n\nFehler: \nZeile 2, \nSpalte " +
                                         std::to_string(3 + stem.size() + 2) + " \n");
}

TEST(PlSqlCheckerTest, AScannerOutOfMemoryEndsTheRunWithAnEntry)
{
    // A name longer than the scanner's buffer makes it grow the buffer, which is refused here.
    SetGrammarAllocationLimit(20000);
    const Checked failed = check("BEGIN\n  " + std::string(20000, 'n') + ";\nEND;");
    SetGrammarAllocationLimit(0);
    EXPECT_EQ(failed.nResult, 1);
    EXPECT_EQ(describe(failed.entries), ": \\n\\nfatal error - scanner input buffer overflow\n");

    // The next run is not affected.
    EXPECT_EQ(check("BEGIN NULL; END;").nResult, 0);
}

TEST(PlSqlCheckerTest, ANulByteIsNotTheEndOfTheText)
{
    // A complete query followed by a NUL byte and more text: the NUL is an illegal character.
    const Checked checked = check(std::string("SELECT a FROM t\0 garbage", 24));
    EXPECT_EQ(checked.nResult, 1);
    EXPECT_EQ(describe(checked.entries), "SELECT a FROM t: \\n\\nFehler: \\nZeile 1, \\nSpalte 15 \\n\n"
                                         "SELECT a FROM t: \\n\\n        SELECT ist gültig!\n"
                                         "SELECT a FROM t: \\n\\nFehler: \\nZeile 1, \\nSpalte 15 \\n\n");
}

TEST(PlSqlCheckerTest, RunsFromTwoThreadsKeepTheirOwnEntries)
{
    const std::string first = "DECLARE\n  a NUMBER; b NUMBER;\nBEGIN\n  b := c;\nEND;";
    const std::string second = "SELECT ename FROM emp;";
    const Checked expectedFirst = check(first);
    const Checked expectedSecond = check(second);
    ASSERT_EQ(expectedFirst.entries.size(), 4u);
    ASSERT_EQ(expectedSecond.entries.size(), 2u);
    auto runMany = [](const std::string& text, const Checked& expected, int& nMismatches)
    {
        for (int i = 0; i < 200; ++i)
        {
            const Checked checked = check(text);
            if (checked.nResult != expected.nResult || checked.entries != expected.entries)
                ++nMismatches;
        }
    };
    int nFirstMismatches = 0;
    int nSecondMismatches = 0;
    std::thread worker(runMany, std::cref(first), std::cref(expectedFirst), std::ref(nFirstMismatches));
    runMany(second, expectedSecond, nSecondMismatches);
    worker.join();
    EXPECT_EQ(nFirstMismatches, 0);
    EXPECT_EQ(nSecondMismatches, 0);
}
} // namespace
