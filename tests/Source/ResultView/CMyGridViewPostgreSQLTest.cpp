// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the run's PostgreSQL test server: a view in a child frame of
// the started program runs a statement through its browse thread; the header, typed alignment,
// the first block, scrolling, Jump to end, empty results, statements without a result, errors,
// cut values, cancelling and the frame's close lock.
#include "AChildFrm.h"
#include "AGridCell.h"
#include "CGridCtrl.h"
#include "CMainFrame.h"
#include "CMyGridView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AOutputBar.h"
#include "Kernel/APostgreSQLClient.h"
#include "Kernel/APostgreSQLConnection.h"
#include "PostgreSQLTestDatabase.h"
#include "Thread/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/WinGdi.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class CTestChildFrm : public AChildFrm
{
public:
    CTestChildFrm() = default;
};

class CTestGridView : public CMyGridView
{
public:
    CTestGridView() = default;
    void PostNcDestroy() override {} // owned by the test
};

class CMyGridViewPostgreSQLTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(db.IsValid()) << db.Error();
        ASSERT_TRUE(db.Exec("CREATE TABLE item (id int, amount numeric(10,2), day date, name text);"
                            "INSERT INTO item SELECT g, g * 1.5, DATE '2026-01-01' + g, 'n' || g "
                            "FROM generate_series(1, 250) g"));
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        m_pMain->ShowOutputBar(TRUE);
        m_pFrame = new CTestChildFrm;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "result", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CRect(10, 10, 600, 400), m_pMain));
        m_pView = new CTestGridView;
        ASSERT_TRUE(m_pView->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), m_pFrame,
                                    AFX_IDW_PANE_FIRST));
        CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
            database(db.Name().c_str());
        ASSERT_EQ(m_source.connect(&user, &password, &host, &port, &database), 0);
        m_pView->OpenOwnConnection(&m_source, DBKIND_POSTGRESQL);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
    }
    void TearDown() override
    {
        if (m_pView)
        {
            if (m_pView->GetSafeHwnd())
                m_pView->DestroyWindow();
            delete m_pView;
        }
        if (m_pMain)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }

    // Starts the statement and waits for its browse thread, serving the steps it carries here.
    void Run(const char* pszSql)
    {
        m_app.SetPendingSql(pszSql);
        m_pView->Execute(TRUE, nullptr);
        Finish();
    }
    void Finish()
    {
        if (CUIThreadBrowse* pThread = m_pView->GetBrowseThread())
        {
            ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, INFINITE), WAIT_OBJECT_0);
        }
        AfxPumpTestEvents(1);
        ASSERT_EQ(m_pView->GetBrowseThread(), nullptr);
    }
    CGridCtrl& Grid() { return *m_pView->GetGridCtrl(); }
    std::string Text(int row, int col) { return Grid().GetItemText(row, col).GetString(); }
    std::string Output() { return m_pMain->GetOutputBar()->GetMessageText().GetString(); }

    tarvik::test::PostgreSQLTestDatabase db;
    APostgreSQLConnection m_source;
    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    CTestChildFrm* m_pFrame = nullptr;
    CTestGridView* m_pView = nullptr;
};
} // namespace

TEST_F(CMyGridViewPostgreSQLTest, SelectShowsTypedHeaderAndTheFirstBlockThenMoreOnScrollAndAllOnJumpToEnd)
{
    const char* sql = "SELECT id, amount, day, name FROM item ORDER BY id";
    Run(sql);
    ASSERT_EQ(Grid().GetColumnCount(), 5);
    EXPECT_EQ(Text(0, 0), std::string(14, ' '));
    EXPECT_EQ(Text(0, 1), "id");
    EXPECT_EQ(Text(0, 4), "name");
    struct Column
    {
        int col;
        UINT align;
        BOOL numeric;
    };
    for (const Column& c : {Column{1, DT_RIGHT, TRUE}, Column{2, DT_RIGHT, TRUE}, Column{3, DT_CENTER, FALSE},
                            Column{4, DT_LEFT, FALSE}})
    {
        AGridItem header;
        header.row = 0;
        header.col = c.col;
        header.mask = GVIF_FORMAT;
        ASSERT_TRUE(Grid().GetItem(&header));
        EXPECT_EQ(header.bNumeric, c.numeric) << c.col;
        AGridItem cell;
        cell.row = 1;
        cell.col = c.col;
        cell.mask = GVIF_FORMAT;
        ASSERT_TRUE(Grid().GetItem(&cell));
        EXPECT_EQ(cell.nFormat & (DT_CENTER | DT_RIGHT), c.align) << c.col;
    }
    ASSERT_EQ(Grid().GetRowCount(), 101) << "the header and the first block";
    EXPECT_EQ(Text(1, 0), "01");
    EXPECT_EQ(Text(9, 0), "09");
    EXPECT_EQ(Text(100, 0), "100");
    EXPECT_EQ(Text(1, 1), "1");
    EXPECT_EQ(Text(1, 2), "1.50");
    EXPECT_EQ(Text(1, 3), "2026-01-02");
    EXPECT_EQ(Text(100, 4), "n100");
    EXPECT_TRUE(m_pView->HasMoreRows()) << "\" Partial\" pending";
    EXPECT_TRUE(Grid().GetMoreRowsPending());
    EXPECT_FALSE(m_pView->IsEmptyResult());
    EXPECT_NE(Output().find("PostgreSQL statement processed ..."), std::string::npos) << Output();
    ASSERT_GT(AUtil::GetSqlHistory().GetSize(), 0);
    EXPECT_NE(std::string(AUtil::GetSqlHistory()[0].GetString()).find(sql), std::string::npos);
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 0u) << "closing is allowed again";

    m_pView->OnGridScroll(40, 101, FALSE); // far from the end: nothing
    EXPECT_EQ(Grid().GetRowCount(), 101);
    m_pView->OnGridScroll(60, 101, FALSE);
    ASSERT_EQ(Grid().GetRowCount(), 201);
    EXPECT_EQ(Text(101, 0), "101");
    EXPECT_EQ(Text(101, 1), "101");
    EXPECT_EQ(Text(200, 1), "200");

    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 251);
    EXPECT_EQ(Text(250, 0), "250");
    EXPECT_EQ(Text(250, 4), "n250");
    EXPECT_FALSE(m_pView->HasMoreRows());
    EXPECT_FALSE(Grid().GetMoreRowsPending());
}

TEST_F(CMyGridViewPostgreSQLTest, EmptyResultKeepsTheHeaderOnly)
{
    Run("SELECT id, name FROM item WHERE id > 1000");
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(Grid().GetColumnCount(), 3);
    EXPECT_EQ(Text(0, 2), "name");
    EXPECT_TRUE(m_pView->IsEmptyResult());
    EXPECT_FALSE(m_pView->HasMoreRows());
    EXPECT_FALSE(m_pView->HasNoResultPane());
}

TEST_F(CMyGridViewPostgreSQLTest, StatementWithoutResultRunsOnceAndHidesTheResultPane)
{
    Run("UPDATE item SET amount = amount + 1 WHERE id = 1");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(Grid().GetColumnCount(), 1);
    EXPECT_EQ(db.Query("SELECT amount FROM item WHERE id = 1"), "2.50") << "run exactly once";
}

TEST_F(CMyGridViewPostgreSQLTest, SelectRunsOnceOnTheServer)
{
    // The statement is classified without running it: a function with a side effect counts once.
    ASSERT_TRUE(db.Exec("CREATE TABLE calls (n int); CREATE FUNCTION touch() RETURNS int LANGUAGE sql AS "
                        "'INSERT INTO calls VALUES (1) RETURNING 1'"));
    Run("SELECT touch()");
    EXPECT_EQ(Text(1, 1), "1");
    m_pView->ReleaseCursors(TRUE); // ends the result's transaction
    EXPECT_EQ(db.Query("SELECT count(*) FROM calls"), "1");
}

TEST_F(CMyGridViewPostgreSQLTest, ErrorGoesToTheStatusPaneAndTheOutputBar)
{
    Run("SELECT * FROM missing_table");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_NE(Output().find("missing_table"), std::string::npos) << Output();
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 0u);
    // The view takes the next statement.
    Run("SELECT 7");
    EXPECT_EQ(Text(1, 1), "7");
}

TEST_F(CMyGridViewPostgreSQLTest, ValueLongerThanFourThousandCharactersIsCutAndReadOnly)
{
    Run("SELECT repeat('x', 5000), repeat('y', 4000)");
    EXPECT_EQ(Text(1, 1).size(), 4000u);
    EXPECT_NE(Grid().GetItemState(1, 1) & GVIS_READONLY, 0u) << "an edit must not write the cut text back";
    EXPECT_EQ(Text(1, 2).size(), 4000u);
    EXPECT_EQ(Grid().GetItemState(1, 2) & GVIS_READONLY, 0u) << "a value that fits whole stays editable";
}

TEST_F(CMyGridViewPostgreSQLTest, CancelBetweenRowsEndsTheFetchWithItsOutputLine)
{
    m_app.RequestCancel();
    Run("SELECT id FROM item ORDER BY id");
    EXPECT_EQ(Grid().GetRowCount(), 2) << "the row before the cancel stays";
    EXPECT_FALSE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("Fetch operation has been canceled ..."), std::string::npos) << Output();
}

TEST_F(CMyGridViewPostgreSQLTest, FrameRefusesToCloseWhileTheStatementRuns)
{
    // Another session holds the table locked, so the run waits on the server until it lets go.
    APostgreSQLConnection locker;
    CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
        database(db.Name().c_str());
    ASSERT_EQ(locker.connect(&user, &password, &host, &port, &database), 0);
    auto exec = [&locker](const char* sql) { locker.GetClient()->clear(locker.Exec(sql)); };
    exec("BEGIN");
    exec("LOCK TABLE item IN ACCESS EXCLUSIVE MODE");

    m_app.SetPendingSql("SELECT id FROM item");
    m_pView->Execute(TRUE, nullptr);
    ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 880u);

    exec("COMMIT");
    Finish();
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 0u);
    EXPECT_EQ(Grid().GetRowCount(), 101);
}
