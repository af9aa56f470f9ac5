// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the stand-in OpenAPI library: the session's read lock before
// the statement, the statement sent once, typed columns in blocks, a failing statement, a row that
// fails part-way, and Stop, which has no cancel to send.
#include "ResultViewTestSupport.h"

#include "IiapiStandInLink.h"
#include "Kernel/AIngresConnection.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
class CMyGridViewIngresTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(standIn.IsLoaded()) << IiapiStandInLink::LibraryPath();
        CString error;
        // 150 rows are more than one block of 100 but less than two, so a first run leaves rows
        // waiting and a jump to the end has 50 left to fetch.
        ASSERT_TRUE(
            standIn.Sql("CREATE TABLE item (id INTEGER, amount FLOAT, d DATE, name VARCHAR(20));"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
                        "INSERT INTO item SELECT i, i * 1.5, '2026-01-01', 'n' || i FROM n",
                        &error))
            << error;
        m_source = std::make_unique<AIngresConnection>(IiapiStandInLink::LibraryPath());
        CString target("DEMODB"), user("ANN"), password("pw");
        ASSERT_EQ(m_source->connect(&target, &user, &password), 0);
        StartProgram();
        m_pView->OpenOwnConnection(m_source.get(), DBKIND_INGRES);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        // Cleared last, so the exact call lists and counts in the tests begin with the view's
        // first statement and leave out the calls of the set-up.
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        // The view was given a raw pointer to m_source, so the base class goes first and the
        // source is destroyed afterwards.
        ResultViewTest::TearDown();
        m_source.reset();
    }

    IiapiStandInLink standIn;
    std::unique_ptr<AIngresConnection> m_source;
};
} // namespace

TEST_F(CMyGridViewIngresTest, SelectRunsOnceAfterTheReadLockAndShowsTypedColumnsInBlocks)
{
    Run("SELECT id, amount, d, name FROM item ORDER BY id");
    // The whole list is compared, so this checks the order and the number at once: a SELECT sent
    // twice would add a third entry.
    EXPECT_EQ(standIn.Calls("IIapi_query"),
              (std::vector<CString>{"IIapi_query SET lockmode SESSION WHERE readlock = shared",
                                    "IIapi_query SELECT id, amount, d, name FROM item ORDER BY id"}));
    // Four selected columns give five, because column 0 is the grid's own; id is therefore column
    // 1 and name column 4.
    ASSERT_EQ(Grid().GetColumnCount(), 5);
    EXPECT_EQ(Text(0, 1), "id");
    EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 2), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 3), static_cast<UINT>(DT_CENTER));
    EXPECT_EQ(Align(1, 4), static_cast<UINT>(DT_LEFT));
    EXPECT_TRUE(Numeric(1));
    // 100 rows of the first block plus the heading row.
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_EQ(Text(100, 4), "n100");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("Ingres statement processed ..."), std::string::npos) << Output();
    // The run is over: the connection is free for the next statement.
    EXPECT_EQ(static_cast<AIngresConnection*>(m_pView->GetOwnConnection())->GetBusy(), 0);
    // TRUE asks for the end of the result: the remaining 50 rows bring the grid to 150 rows plus
    // the heading, 151.
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 151);
    EXPECT_EQ(Text(150, 1), "150");
}

TEST_F(CMyGridViewIngresTest, StatementWithoutResultAndFailingStatement)
{
    Run("UPDATE item SET name = 'x' WHERE id = 1");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    // The read lock statement and the UPDATE itself.
    EXPECT_EQ(standIn.Calls("IIapi_query").size(), 2u);
    m_pView->ReleaseCursors(FALSE);
    // Without this the "processed" line of the UPDATE would still be in the output and the search
    // after the failing SELECT would find it.
    m_pMain->ClearOutput();

    Run("SELECT nope FROM item");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_EQ(Output().find("Ingres statement processed"), std::string::npos) << Output();
}

TEST_F(CMyGridViewIngresTest, ARowFailingPartWayEndsTheResultWithTheServersTextAndKeepsTheRows)
{
    // A row the server could not compute ended the result as its end does: "Ready", no error.
    CString error;
    // Row 31 fails, so 30 rows arrive before it, which is the count expected below.
    ASSERT_TRUE(standIn.LoadScript("fail row 31 FROM item | 1234 arithmetic error", &error)) << error;
    m_pMain->ClearOutput();
    Run("SELECT id FROM item ORDER BY id");
    ExpectResultEndedByFetchError(30, "arithmetic error", false);
}

TEST_F(CMyGridViewIngresTest, CommitKeepsAndRollbackTakesBackWithTheirLines)
{
    CSampleView* pEditor = Editor();
    Run("UPDATE item SET name = 'kept' WHERE id = 1");
    pEditor->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
    EXPECT_NE(Output().find("Ingres transaction committed ..."), std::string::npos) << Output();
    Run("UPDATE item SET name = 'gone' WHERE id = 1");
    pEditor->SendMessage(WM_COMMAND, CSampleView::kRollbackCommand);
    EXPECT_NE(Output().find("Ingres transaction rollbacked ..."), std::string::npos) << Output();
    // The output line alone would not prove that the library was asked to roll back.
    EXPECT_FALSE(standIn.Calls("IIapi_rollback").empty());
    const auto names = standIn.Query("SELECT name FROM item WHERE id = 1");
    ASSERT_FALSE(names.empty());
    EXPECT_STREQ(names[0].GetString(), "kept");
}

TEST_F(CMyGridViewIngresTest, StopAsksReturnsAtOnceAndDisconnectsOnlyOnceTheRunHasEnded)
{
    // Stop waited for the run on the window's thread: a statement that did not end (waiting on a
    // lock another window holds) froze every window.
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook(
        [&boxes](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            boxes.emplace_back(lpszText);
            return IDYES;
        });
    m_app.SetPendingSql("SELECT id, name FROM item ORDER BY id");
    // Started directly, so that the test has control while the browse thread still exists and can
    // be stopped.
    m_pView->Execute(TRUE, nullptr);
    ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
    // SendMessage returns after the handler is done, so the question has been asked and answered
    // before the hook is taken away.
    m_pView->SendMessage(WM_COMMAND, 32908);
    AfxSetMessageBoxHook({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Are you sure, you want to stop the running Ingres query ?");
    EXPECT_NE(m_pView->GetBrowseThread(), nullptr) << "the stop does not wait for the run";
    EXPECT_TRUE(m_pView->IsStopRequested());
    EXPECT_TRUE(standIn.Calls("IIapi_abort").empty()) << "no disconnect while the run may be in the client";

    auto* pOwn = static_cast<AIngresConnection*>(m_pView->GetOwnConnection());
    // The disconnect follows the end of the run, so both are awaited while events are pumped.
    ASSERT_TRUE(AfxPumpTestEventsUntil(
        [this, pOwn] { return !m_pView->GetBrowseThread() && !pOwn->isConnected(); }, 60000));
    const std::vector<CString> record = standIn.Record();
    size_t abort = 0;
    // Without an abort in the record the index stops at its size, and the assertion below fails
    // before the loop can pass on nothing.
    while (abort < record.size() && record[abort] != "IIapi_abort")
        ++abort;
    ASSERT_LT(abort, record.size());
    // The first 16 characters are the name of the fetch call, so it is recognised whatever follows
    // it in the entry.
    for (size_t i = abort; i < record.size(); ++i)
        EXPECT_NE(record[i].Left(16), "IIapi_getColumns") << "rows read after the disconnect";
    EXPECT_NE(Output().find("Ingres query has been stopped. You are no longer able to scroll in the query."),
              std::string::npos)
        << Output();
}
