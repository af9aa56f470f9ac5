// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the word scanners: the four counts of the code metrics for a table of texts (single
// letters, digits, tabs, a missing last line feed, UTF-8, texts longer than one read portion),
// an exhausted memory, and the harvest into the local table "wc": each word once, nothing for an empty text,
// the words of an unterminated last line, no line that may hold a password.
#include "AConnectionServicesRecorder.h"
#include "Source/Thread/WordTableTestSupport.h"
#include "support/TestSupport.h"

#include "Grammars/GrammarTestHooks.h"
#include "Grammars/WordScanners.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

TEST(WordScannersTest, CodeMetricsCountCharactersBlanksWordsAndLineBreaks)
{
    struct Case
    {
        const char* id;
        std::string text;
        int nCharacters, nBlanks, nWords, nLineBreaks;
    } cases[] = {
        {"empty", "", 0, 0, 0, 0},
        {"two lines, no last line feed", "select a1\nfrom dual", 18, 2, 4, 1},
        {"two single letters", "a b", 3, 1, 0, 0},
        {"tab between words is no blank", "ab\tcd", 5, 0, 2, 0},
        {"carriage return is a character", "ab\r\ncd\r\n", 6, 0, 2, 2},
        {"digit first: no word", "1a", 2, 0, 0, 0},
        {"letter first: a word", "a1", 2, 0, 1, 0},
        {"dollar splits words here", "a$b", 3, 0, 0, 0},
        {"signs start words", "%rowtype _x .y", 14, 2, 3, 0},
        {"UTF-8 letter is one character", "\xC3\xA4x ab", 5, 1, 1, 0},
        {"only line feeds", "\n\n\n", 0, 0, 0, 3},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CountWords(nullptr, c.text.c_str()), 0) << c.id;
        EXPECT_EQ(GetCharacterCount(), c.nCharacters) << c.id;
        EXPECT_EQ(GetBlankCount(), c.nBlanks) << c.id;
        EXPECT_EQ(GetWordCount(), c.nWords) << c.id;
        EXPECT_EQ(GetLineBreakCount(), c.nLineBreaks) << c.id;
    }
}

TEST(WordScannersTest, LongTextsAndLongWordsAreCountedWhole)
{
    // Many read portions of 8192 bytes, and one word longer than the scanner's first buffer.
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "word ";
    text += "\n" + std::string(40000, 'x') + "\n";
    ASSERT_EQ(CountWords(nullptr, text.c_str()), 0);
    EXPECT_EQ(GetWordCount(), 5001);
    EXPECT_EQ(GetBlankCount(), 5000);
    EXPECT_EQ(GetCharacterCount(), 5000 * 5 + 40000);
    EXPECT_EQ(GetLineBreakCount(), 2);
}

TEST(WordScannersTest, ExhaustedMemoryEndsTheRunNotTheProgram)
{
    AConnectionServicesRecorder services;
    services.SetTraceActive(true);
    SetGrammarAllocationLimit(1024); // less than the scanner's first buffer
    const int nCount = CountWords(nullptr, "select 1 from dual");
    const int nHarvest = HarvestWords("select 1 from dual", nullptr);
    SetGrammarAllocationLimit(0);
    EXPECT_EQ(nCount, -1);
    EXPECT_EQ(nHarvest, -1);
    bool bTraced = false;
    for (const CString& line : services.TraceLines())
        bTraced = bTraced || line.Find("out of dynamic memory") >= 0;
    EXPECT_TRUE(bTraced);
    EXPECT_EQ(CountWords(nullptr, "select 1"), 0) << "the next run works";
    EXPECT_EQ(GetWordCount(), 1);
}

TEST(WordScannersTest, LinesThatMayHoldAPasswordAreRecognised)
{
    const struct
    {
        const char* line;
        BOOL bSecret;
    } cases[] = {
        {"CREATE USER bob IDENTIFIED BY s3cret;", TRUE},
        {"alter user bob identified\tby x", TRUE},
        {"-- the password is here", TRUE},
        {"connect scott/tiger@orcl", TRUE},
        {"sqlplus system/manager@//host:1521/db", TRUE},
        {"SELECT a/b FROM t WHERE c = '@'", FALSE},
        {"SELECT identified FROM by_table", FALSE},
        {"select 10/2 from dual", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineMayHoldSecret(c.line), c.bSecret) << c.line;
}

namespace
{
class WordHarvestTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = tarvik::test::MakeTempFolder("data");
        std::filesystem::create_directories(m_folder + "/SQLEngine");
        services.SetXMLPath(m_folder.c_str());
        services.SetTraceActive(true);
        CString name("wc");
        connection.connect(&name, 0);
        CString none;
        ASQLEngineCursor create(&connection, &none, 0);
        ASSERT_EQ(create.ExecDML("CREATE TABLE \"wc\" (keyword CHAR(100), PRIMARY KEY(keyword));"), 0);
    }
    // Harvests the text through the bound insert the word-completion worker uses.
    int Harvest(const CString& text, const char* pszInsert = "INSERT OR IGNORE INTO \"wc\" VALUES (?)")
    {
        CString insert(pszInsert);
        ASQLEngineCursor cursor(&connection, &insert, 0);
        return HarvestWords(text, &cursor);
    }
    std::multiset<std::string> Rows() { return WordTableRows(connection); }

    AConnectionServicesRecorder services;
    ASQLEngineConnection connection;
    std::string m_folder;
};
} // namespace

TEST_F(WordHarvestTest, EveryWordGoesInOnceWithTheWordsOfAnUnterminatedLastLine)
{
    EXPECT_EQ(Harvest("select ename from emp\nselect $pay\nwhere x = v$session"), 0);
    EXPECT_EQ(Rows(),
              (std::multiset<std::string>{"select", "ename", "from", "emp", "$pay", "where", "v$session"}));
}

TEST_F(WordHarvestTest, AnEmptyTextRunsNoStatement)
{
    // A statement that would fail shows that nothing ran: no trace of an SQLite error.
    EXPECT_EQ(Harvest("", "INSERT INTO no_such_table VALUES (?)"), 0);
    EXPECT_TRUE(Rows().empty());
    for (const CString& line : services.TraceLines())
        EXPECT_EQ(line.Find("no such table"), -1) << line;
    // The same statement with a word is tried (and fails without a word in the table).
    EXPECT_EQ(Harvest("word", "INSERT INTO no_such_table VALUES (?)"), 0);
    EXPECT_TRUE(Rows().empty());
    bool bTried = false;
    for (const CString& line : services.TraceLines())
        bTried = bTried || line.Find("no such table") >= 0;
    EXPECT_TRUE(bTried);
}

TEST_F(WordHarvestTest, PasswordLinesAreNotHarvestedAndQuotesNeedNoEscaping)
{
    EXPECT_EQ(Harvest("create user bob identified by hunter22;\nconnect scott/tiger@orcl\n"
                      "grant connect to bob;\nselect 'it''s' from dual"),
              0);
    const std::multiset<std::string> rows = Rows();
    EXPECT_EQ(rows.count("hunter22"), 0u);
    EXPECT_EQ(rows.count("tiger"), 0u);
    EXPECT_EQ(rows.count("grant"), 1u);
    EXPECT_EQ(rows.count("dual"), 1u);
}
