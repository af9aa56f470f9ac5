// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the word-completion worker: one pass per thread message 1077 fills "wc" with the
// keywords longer than three characters and the words of the text; two passes leave each word
// once; an empty text inserts only keywords; the table outlives its workers; a keyword with a
// quote harms nothing; the file is its owner's alone; no view, no pass; a pass that finds the table
// held by another writer gives up once, not once per word; fed texts wait for a pass that has
// the table.
#include "AConnectionServicesRecorder.h"
#include "Source/Thread/WordTableTestSupport.h"
#include "support/TestSupport.h"

#include "Editor/Parsers/ADynamicLineParser.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"
#include "SqlEditor/AUIThreadWordCompletion.h"

#include "core/CStringArray.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <sys/stat.h>

namespace
{
class AUIThreadWordCompletionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // No SQLEngine folder yet: the first pass makes it.
        m_folder = tarvik::test::MakeTempFolder("data");
        services.SetXMLPath(m_folder.c_str());
        SetKeywords({"SELECT", "FROM", "AND", "O'NEIL'); DROP TABLE \"wc\"; --"});
    }
    void TearDown() override { ADynamicLineParser::ResetKeywordTable(); }

    static void SetKeywords(std::initializer_list<const char*> words)
    {
        CStringArray keywords, enables;
        for (const char* word : words)
        {
            keywords.Add(word);
            enables.Add("1");
        }
        ADynamicLineParser::FillKeywordTable(keywords, enables, false);
    }
    // One worker, one pass over the text, ended as the editor ends it.
    void Pass(const CString& text, bool bView = true)
    {
        AUIThreadWordCompletion worker;
        worker.SetView(bView ? reinterpret_cast<CSampleView*>(this) : nullptr); // only tested for null
        worker.SetText(text);
        ASSERT_TRUE(worker.CreateThread());
        ASSERT_TRUE(worker.PostThreadMessage(AUIThreadWordCompletion::kFillMessage, 0, 0));
        worker.WaitUntilDone();
        EXPECT_EQ(worker.IsDone(), 1);
        EXPECT_EQ(worker.IsBusy(), 0);
    }
    // One pass while another editor's pass holds the table for writing.
    void PassWhileTheTableIsHeld(const CString& text)
    {
        CString name("wc"), none;
        ASQLEngineConnection connection;
        connection.connect(&name, 0);
        ASQLEngineCursor other(&connection, &none, 0);
        ASSERT_EQ(other.ExecDML("BEGIN IMMEDIATE TRANSACTION"), 0);
        Pass(text);
        other.ExecDML("ROLLBACK");
    }
    std::multiset<std::string> Rows()
    {
        CString name("wc");
        ASQLEngineConnection connection;
        connection.connect(&name, 0);
        return WordTableRows(connection);
    }

    AConnectionServicesRecorder services;
    std::string m_folder;
};
} // namespace

TEST_F(AUIThreadWordCompletionTest, AnEmptyEditorInsertsOnlyTheLongerKeywords)
{
    Pass("");
    EXPECT_EQ(Rows(), (std::multiset<std::string>{"SELECT", "FROM", "O'NEIL'); DROP TABLE \"wc\"; --"}))
        << "AND has three characters; the quote went in as text";
    struct stat status = {};
    ASSERT_EQ(::stat((m_folder + "/SQLEngine/wc").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(services.OutputLines().empty());
}

TEST_F(AUIThreadWordCompletionTest, TwoPassesLeaveEachWordOnceAndTheTableOutlivesItsWorkers)
{
    const CString text("select ename, empno from emp\nwhere ename like 'S%'\n");
    Pass(text);
    Pass(text);
    const std::multiset<std::string> rows = Rows();
    for (const char* word : {"select", "ename", "empno", "from", "emp", "where", "like", "SELECT", "FROM"})
        EXPECT_EQ(rows.count(word), 1u) << word;
    EXPECT_TRUE(services.OutputLines().empty()) << "duplicates are no errors to show";

    // A later worker (a later run of the program) finds the words and adds its own.
    ADynamicLineParser::ResetKeywordTable();
    Pass("commit work");
    const std::multiset<std::string> later = Rows();
    EXPECT_EQ(later.count("ename"), 1u);
    EXPECT_EQ(later.count("commit"), 1u);
    EXPECT_EQ(later.size(), rows.size() + 2);
}

TEST_F(AUIThreadWordCompletionTest, WithoutAViewThePassEndsAtOnce)
{
    AUIThreadWordCompletion worker;
    EXPECT_EQ(worker.FillTable(), 1);
    EXPECT_EQ(worker.IsDone(), 1);
    EXPECT_EQ(worker.IsBusy(), 0);
    Pass("some words", false);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(AUIThreadWordCompletionTest, APassWhileAnotherWritesGivesUpAndTheNextOneCatchesUp)
{
    Pass(""); // the table exists
    PassWhileTheTableIsHeld("update salaries set amount = 1");
    EXPECT_EQ(Rows().count("salaries"), 0u);
    Pass("update salaries set amount = 1");
    EXPECT_EQ(Rows().count("salaries"), 1u);
    EXPECT_TRUE(services.OutputLines().empty());
}

TEST_F(AUIThreadWordCompletionTest, FedTextsWaitForTheNextPassThatHasTheTable)
{
    Pass(""); // the table exists
    AUIThreadWordCompletion::FeedText("select hiredate from payroll\r\nconnect scott/tiger@orcl");
    AUIThreadWordCompletion::FeedText("");
    EXPECT_EQ(AUIThreadWordCompletion::PeekFedText(),
              "select hiredate from payroll\r\nconnect scott/tiger@orcl");
    // While another writer holds the table the pass gives up and the fed text waits.
    PassWhileTheTableIsHeld("");
    EXPECT_EQ(Rows().count("payroll"), 0u);
    EXPECT_FALSE(AUIThreadWordCompletion::PeekFedText().IsEmpty());
    Pass("");
    const std::multiset<std::string> rows = Rows();
    EXPECT_EQ(rows.count("hiredate"), 1u);
    EXPECT_EQ(rows.count("payroll"), 1u);
    EXPECT_EQ(rows.count("tiger"), 0u) << "a line with a login is left out";
    EXPECT_TRUE(AUIThreadWordCompletion::PeekFedText().IsEmpty()) << "entered once";

    // What does not fit any more is dropped; the rest waits.
    AUIThreadWordCompletion::FeedText(CString(' ', AUIThreadWordCompletion::kMaxFedText - 10));
    AUIThreadWordCompletion::FeedText("dropped words here");
    EXPECT_EQ(AUIThreadWordCompletion::PeekFedText().GetLength(), AUIThreadWordCompletion::kMaxFedText - 10);
    Pass("");
    EXPECT_EQ(Rows().count("dropped"), 0u);
    EXPECT_TRUE(AUIThreadWordCompletion::PeekFedText().IsEmpty());
}
