// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view for DB2 and NORQ in a browse window's document (the SQL editor first,
// the result view second), through Db2Gate and NorqGate over unixODBC and the PostgreSQL driver:
// the rows arrive through the editor's column buffers, the statement runs once, an error reaches
// the output bar, a fetch failing part-way ends the result with its text, and Stop breaks off a
// statement the driver holds. Part of the DB2 and NORQ
// tests (one process per case).
#include "ADB2/Db2NorqTest.h"

#include "GridCtrl/CGridCtrl.h"
#include "ResultView/CMyGridView.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <string>
#include <vector>

namespace
{
class CGateGridView : public CMyGridView
{
public:
    CGateGridView() = default;
    void PostNcDestroy() override {} // owned by the test
};

class CMyGridViewGatesTest : public Db2NorqTest
{
protected:
    void TearDown() override
    {
        if (m_pView)
        {
            if (m_pView->GetSafeHwnd())
                m_pView->DestroyWindow();
            delete m_pView;
        }
        m_connection.reset();
        Db2NorqTest::TearDown();
    }
    // The result view after the editor in the editor's document, on the kind's connection.
    void Open(std::unique_ptr<AConnection> connection, int nKind)
    {
        m_connection = std::move(connection);
        CSampleView* pEditor = Editor();
        m_pView = new CGateGridView;
        pEditor->GetDocument()->AddView(m_pView);
        ASSERT_TRUE(m_pView->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200),
                                    &m_editorParent, 1202));
        m_pView->OpenOwnConnection(m_connection.get(), nKind);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        Main()->ShowOutputBar(TRUE);
    }
    void Run(const char* pszSql)
    {
        m_pApp->SetPendingSql(pszSql);
        m_pView->Execute(TRUE, nullptr);
        if (CUIThreadBrowse* pThread = m_pView->GetBrowseThread())
        {
            ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, INFINITE), WAIT_OBJECT_0);
        }
        AfxPumpTestEvents(1);
        ASSERT_EQ(m_pView->GetBrowseThread(), nullptr);
    }
    std::string Text(int row, int col) { return m_pView->GetGridCtrl()->GetItemText(row, col).GetString(); }

    std::unique_ptr<AConnection> m_connection;
    CGateGridView* m_pView = nullptr;
};

// The driver reads results 100 rows at a time, so that a later row's error comes at a fetch.
class CMyGridViewGatesRowsTest : public CMyGridViewGatesTest
{
protected:
    CMyGridViewGatesRowsTest() { m_nRowsAtATime = 100; }
    // The division by zero at row 250, in the driver's third block: the first block shows, Jump to
    // end keeps the rows of the second and ends the result with the server's text in the status
    // pane.
    void ExpectRunEndedByFetchError()
    {
        Run("SELECT x FROM generate_series(1, 300) x WHERE 1 / (x - 250) > -1");
        CGridCtrl* pGrid = m_pView->GetGridCtrl();
        ASSERT_EQ(pGrid->GetRowCount(), 101);
        EXPECT_FALSE(m_pView->IsStatusError());
        m_pView->OnGridScroll(0, 0, TRUE);
        EXPECT_EQ(pGrid->GetRowCount(), 201) << "the rows read stay";
        EXPECT_FALSE(m_pView->HasMoreRows());
        EXPECT_TRUE(m_pView->IsStatusError());
        EXPECT_NE(m_pView->GetRunError().Find("division by zero"), -1) << m_pView->GetRunError().GetString();
    }
};

// Both sources through the holding driver.
class CMyGridViewGatesStopTest : public CMyGridViewGatesTest
{
protected:
    CMyGridViewGatesStopTest() { m_bHoldingSources = true; }
};
} // namespace

TEST_F(CMyGridViewGatesTest, Db2RowsComeThroughTheEditorsBuffersInBlocks)
{
    Sql("CREATE TABLE item (id INTEGER, name VARCHAR(20));"
        "INSERT INTO item SELECT i, 'n' || i FROM generate_series(1, 130) AS i");
    Open(Db2(), DBKIND_DB2);
    Run("SELECT id, name FROM item ORDER BY id");
    CGridCtrl* pGrid = m_pView->GetGridCtrl();
    ASSERT_EQ(pGrid->GetColumnCount(), 3);
    EXPECT_EQ(Text(0, 1), "id");
    EXPECT_EQ(Text(0, 2), "name");
    ASSERT_EQ(pGrid->GetRowCount(), 101);
    EXPECT_EQ(Text(1, 2), "n1");
    EXPECT_EQ(Text(100, 1), "100");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("DB2 statement processed ..."), std::string::npos) << Output();
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(pGrid->GetRowCount(), 131);
    EXPECT_EQ(Text(130, 2), "n130");

    // Commit and rollback go through the DB2 helper on the result view's connection.
    Main()->ClearOutput();
    Editor()->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
    Editor()->SendMessage(WM_COMMAND, CSampleView::kRollbackCommand);
    EXPECT_NE(Output().find("DB2 transaction committed ..."), std::string::npos) << Output();
    EXPECT_NE(Output().find("DB2 transaction rollbacked ..."), std::string::npos) << Output();
}

TEST_F(CMyGridViewGatesTest, NorqStatementWithoutResultRunsOnceAndAnErrorIsReported)
{
    Sql("CREATE TABLE item (id INTEGER)");
    Open(Norq(), DBKIND_NORQ);
    Run("INSERT INTO item VALUES (1)");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    EXPECT_EQ(db.Query("SELECT COUNT(*) FROM item"), "1");
    // With the editor's NORQ engine on, every statement gets the result pane.
    m_pView->ReleaseCursors(FALSE);
    Editor()->SetNorqEngineOn(TRUE);
    Run("INSERT INTO item VALUES (2)");
    EXPECT_FALSE(m_pView->HasNoResultPane());
    EXPECT_EQ(db.Query("SELECT COUNT(*) FROM item"), "2");
    Editor()->SetNorqEngineOn(FALSE);
    m_pView->ReleaseCursors(FALSE);
    Main()->ClearOutput();
    Run("SELECT nope FROM item");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_TRUE(Editor()->IsResultFailed());
    EXPECT_FALSE(Output().empty());
    EXPECT_EQ(Output().find("NORQ statement processed"), std::string::npos) << Output();
}

TEST_F(CMyGridViewGatesStopTest, StopAsksAndBreaksOffAStatementTheServerHoldsForEachKind)
{
    Sql("CREATE TABLE item (id INTEGER, name VARCHAR(20));"
        "INSERT INTO item SELECT i, 'n' || i FROM generate_series(1, 10) AS i");
    struct Case
    {
        int nKind;
        const char* pszQuestion;
        const char* pszStopped;
    };
    const Case cases[] = {
        {DBKIND_DB2, "Are you sure, you want to stop the running DB2 query ?",
         "DB2 query has been stopped. You are no longer able to scroll in the query."},
        {DBKIND_NORQ, "Are you sure, you want to stop the running NORQ query ?",
         "NORQ query has been stopped. You are no longer able to scroll in the query."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nKind);
        if (m_pView)
        {
            m_pView->DestroyWindow();
            delete m_pView;
            m_pView = nullptr;
        }
        if (c.nKind == DBKIND_DB2)
            Open(Db2(), c.nKind);
        else
            Open(Norq(), c.nKind);
        Main()->ClearOutput();
        const int nHeldBefore = tarvik::test::OdbcTestSources::HeldStatements();
        m_pApp->SetPendingSql("SELECT /*hold*/ id, name FROM item ORDER BY id");
        m_pView->Execute(TRUE, nullptr);
        ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
        ASSERT_TRUE(AfxPumpTestEventsUntil(
            [nHeldBefore] { return tarvik::test::OdbcTestSources::HeldStatements() > nHeldBefore; }, 60000));
        std::vector<std::string> boxes;
        AfxSetMessageBoxHook(
            [&boxes](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return IDYES;
            });
        m_pView->SendMessage(WM_COMMAND, 32908);
        AfxSetMessageBoxHook({});
        EXPECT_EQ(m_pView->GetBrowseThread(), nullptr) << "the stop returns once the run has ended";
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0], c.pszQuestion);
        AfxPumpTestEvents(1);
        EXPECT_NE(Output().find(c.pszStopped), std::string::npos) << Output();
    }
}

TEST_F(CMyGridViewGatesRowsTest, Db2FetchFailingPartWayEndsTheResultWithTheServersText)
{
    // The error of a later block of rows ended the result as its end does: "Ready", no error.
    Open(Db2(), DBKIND_DB2);
    ExpectRunEndedByFetchError();
}

TEST_F(CMyGridViewGatesRowsTest, NorqFetchFailingPartWayEndsTheResultWithTheServersText)
{
    Open(Norq(), DBKIND_NORQ);
    ExpectRunEndedByFetchError();
}
