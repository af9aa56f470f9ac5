// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view's stop and record count against the run's PostgreSQL test server: the
// count statement of each server kind, the count of DISTINCT and UNION results on the server, the
// count of a result held whole in the grid without a statement, statements that cannot be
// counted (FOR UPDATE), a failing count (the server's text), and Stop (the editor's Cancel SQL)
// breaking off a statement waiting in pg_sleep.
#include "ResultViewTestSupport.h"

#include "Kernel/APostgreSQLConnection.h"
#include "PostgreSQLTestDatabase.h"
#include "Source/CStateCmdUI.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <vector>

namespace
{
class CMyGridViewStopPostgreSQLTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(db.IsValid()) << db.Error();
        ASSERT_TRUE(db.Exec("CREATE TABLE item (id int, name text);"
                            "INSERT INTO item SELECT g, 'n' || (g % 7) FROM generate_series(1, 250) g"));
        StartProgram();
        CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
            database(db.Name().c_str());
        ASSERT_EQ(m_source.connect(&user, &password, &host, &port, &database), 0);
        m_pView->OpenOwnConnection(&m_source, DBKIND_POSTGRESQL);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                m_boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        ResultViewTest::TearDown();
    }
    // Count records; the one box it showed ("" when none).
    std::string Count()
    {
        m_boxes.clear();
        m_pView->OnCountRecords();
        EXPECT_LE(m_boxes.size(), 1u);
        return m_boxes.empty() ? std::string() : m_boxes.back();
    }

    tarvik::test::PostgreSQLTestDatabase db;
    APostgreSQLConnection m_source;
    std::vector<std::string> m_boxes;
};
} // namespace

TEST(CMyGridViewCountStatementTest, DerivedTableWhereTheKindHasOneElseTheRowsFromFrom)
{
    struct Case
    {
        const char* id;
        int kind;
        const char* sql;
        const char* expected; // "" not countable
        BOOL serverCount;
        int columns = 1;
    };
    const Case cases[] = {
        {"postgresql", DBKIND_POSTGRESQL, "SELECT DISTINCT a FROM t",
         "SELECT COUNT(*) FROM (\nSELECT DISTINCT a FROM t\n) tarvik_count", TRUE},
        {"trailing semicolons and blanks go", DBKIND_MYSQL, "select a from t ; ;\n",
         "SELECT COUNT(*) FROM (\nselect a from t\n) tarvik_count", TRUE},
        {"a closing line comment stays on its line", DBKIND_ORACLE, "SELECT a FROM t -- all",
         "SELECT COUNT(*) FROM (\nSELECT a FROM t -- all\n) tarvik_count", TRUE},
        {"interbase names the columns", DBKIND_INTERBASE,
         "SELECT a, MOD(b, 2) FROM t UNION SELECT b, 1 FROM u",
         "SELECT COUNT(*) FROM (\nSELECT a, MOD(b, 2) FROM t UNION SELECT b, 1 FROM u\n) tarvik_count (c1, "
         "c2)",
         TRUE, 2},
        {"sql server names the columns", DBKIND_MSSQL, "SELECT a, a FROM t",
         "SELECT COUNT(*) FROM (\nSELECT a, a FROM t\n) tarvik_count (c1, c2)", TRUE, 2},
        {"db2 names the columns", DBKIND_DB2, "SELECT a FROM t",
         "SELECT COUNT(*) FROM (\nSELECT a FROM t\n) tarvik_count (c1)", TRUE},
        {"columns not known", DBKIND_DB2, "SELECT a FROM t",
         "SELECT COUNT(*) FROM (\nSELECT a FROM t\n) tarvik_count", TRUE, 0},
        {"ingres keeps the text from FROM as written", DBKIND_INGRES, "select A from T where x = 'Ab'",
         "SELECT 1 from T where x = 'Ab'", FALSE},
        {"norq", DBKIND_NORQ, "SELECT a FROM t", "SELECT 1 FROM t", FALSE},
        {"sand", DBKIND_ANALYTIC, "SELECT a FROM t", "SELECT 1 FROM t", FALSE},
        {"no FROM", DBKIND_POSTGRESQL, "SELECT 1", "", FALSE},
        {"FROM before SELECT", DBKIND_MYSQL, "DELETE FROM t WHERE a IN (SELECT 1)", "", FALSE},
        {"no SELECT", DBKIND_VELOCIS, "UPDATE t SET a = 1", "", FALSE},
        // The count's second session would wait for ever on the row locks of the view's own.
        {"FOR UPDATE", DBKIND_POSTGRESQL, "select a from t for\n  Update", "", FALSE},
        {"FOR UPDATE in the row-by-row kinds", DBKIND_INGRES, "SELECT a FROM t FOR UPDATE OF a", "", FALSE},
        {"FOR NO KEY UPDATE", DBKIND_POSTGRESQL, "SELECT a FROM t FOR NO KEY UPDATE", "", FALSE},
        {"FOR UPDATE after a comment with an apostrophe", DBKIND_POSTGRESQL,
         "SELECT a FROM t -- don't wait\nFOR /* rows */ UPDATE", "", FALSE},
        {"FOR UPDATE in a comment is text", DBKIND_POSTGRESQL, "SELECT a FROM t /* for update */",
         "SELECT COUNT(*) FROM (\nSELECT a FROM t /* for update */\n) tarvik_count", TRUE},
        {"FOR UPDATE quoted is text", DBKIND_MYSQL, "SELECT 'for update', \"FOR\" update FROM t",
         "SELECT COUNT(*) FROM (\nSELECT 'for update', \"FOR\" update FROM t\n) tarvik_count", TRUE},
        {"words that only hold for and update", DBKIND_ORACLE,
         "SELECT before, update_at FROM t WHERE x_for = 1",
         "SELECT COUNT(*) FROM (\nSELECT before, update_at FROM t WHERE x_for = 1\n) tarvik_count", TRUE},
    };
    for (const Case& c : cases)
    {
        BOOL serverCount = -1;
        const CString statement = CMyGridView::BuildCountStatement(c.kind, c.sql, c.columns, serverCount);
        EXPECT_EQ(std::string(statement.GetString()), c.expected) << c.id;
        EXPECT_EQ(serverCount, c.serverCount) << c.id;
    }
}

TEST_F(CMyGridViewStopPostgreSQLTest, DistinctAndUnionCountOnTheServerWhileRowsArePending)
{
    // Counting the rows of "SELECT 1 FROM item" gave 250 for both.
    struct Case
    {
        const char* sql;
        const char* expected;
    };
    for (const Case& c : {Case{"select distinct id % 150 from item;", "Record Count = 150"},
                          Case{"SELECT id FROM item UNION SELECT id + 100 FROM item", "Record Count = 350"}})
    {
        Run(c.sql);
        ASSERT_TRUE(m_pView->HasMoreRows()) << c.sql;
        EXPECT_EQ(Count(), c.expected) << c.sql;
    }
    EXPECT_EQ(m_pView->GetGridCtrl()->GetRowCount(), 101) << "the grid is not touched";
}

TEST_F(CMyGridViewStopPostgreSQLTest, AResultHeldWholeIsCountedInTheGridWithoutAStatement)
{
    Run("SELECT DISTINCT name FROM item");
    ASSERT_FALSE(m_pView->HasMoreRows());
    // As the filter row does: a second fixed row below the header.
    Grid().SetAutoFilter(TRUE);
    Grid().InsertRow("Autofilter", 1);
    const size_t logged = db.LoggedStatements().size();
    EXPECT_EQ(Count(), "Record Count = 7") << "neither the header nor the filter row is a record";
    EXPECT_EQ(db.LoggedStatements().size(), logged) << "no statement reached the server";
}

TEST_F(CMyGridViewStopPostgreSQLTest, StatementsThatCannotBeCountedShow1545)
{
    const std::string notCountable = "Current statement is not a countable SQL statement.";
    Run("UPDATE item SET name = name WHERE id = 1");
    EXPECT_EQ(Count(), notCountable) << "no result columns";

    // Rows pending, but no FROM to count from: refused before a second connection is made.
    Run("SELECT generate_series(1, 150)");
    ASSERT_TRUE(m_pView->HasMoreRows());
    const size_t logged = db.LoggedStatements().size();
    EXPECT_EQ(Count(), notCountable);
    EXPECT_EQ(db.LoggedStatements().size(), logged);
}

TEST_F(CMyGridViewStopPostgreSQLTest, AFailedCountShowsTheServersTextAndAForUpdateStatement1545)
{
    const std::string notCountable = "Current statement is not a countable SQL statement.";
    // The count's fetch fails on the row with id 240 (the grid holds the first 100): this showed
    // "Record Count = 0", later 1545, which hid the server's reason.
    Run("SELECT id FROM item WHERE 1.0 / (id - 240) <> 0");
    ASSERT_TRUE(m_pView->HasMoreRows());
    const std::string failed = Count();
    EXPECT_NE(failed.find("division by zero"), std::string::npos) << failed;
    EXPECT_EQ(failed.find("Record Count"), std::string::npos) << failed;

    // The run holds the rows' locks in its open transaction: a count on a second session waited
    // on them for ever.
    Run("SELECT id FROM item FOR UPDATE");
    ASSERT_TRUE(m_pView->HasMoreRows());
    const size_t logged = db.LoggedStatements().size();
    EXPECT_EQ(Count(), notCountable);
    EXPECT_EQ(db.LoggedStatements().size(), logged) << "refused before a second connection";
}

TEST_F(CMyGridViewStopPostgreSQLTest, EditorCancelBreaksOffAStatementWaitingOnTheServer)
{
    // Stop did nothing on PostgreSQL: the window stayed busy until the statement ended by itself.
    CSampleView* pEditor = Editor();
    m_app.SetPendingSql("SELECT pg_sleep(600), name FROM item");
    m_pView->Execute(TRUE, nullptr);
    ASSERT_NE(m_pView->GetBrowseThread(), nullptr);
    // The statement is known to run once the server lists it as active.
    ASSERT_TRUE(AfxPumpTestEventsUntil(
        [this]
        {
            return db.Query("SELECT count(*) FROM pg_stat_activity WHERE state = 'active' AND "
                            "wait_event = 'PgSleep' AND datname = current_database()") != "0";
        },
        60000));
    CStateCmdUI running(CSampleView::kCancelRunningSqlCommand);
    running.DoUpdate(pEditor, FALSE);
    EXPECT_EQ(running.m_bEnabled, TRUE) << "Cancel SQL is offered while the editor runs";

    pEditor->SendMessage(WM_COMMAND, CSampleView::kCancelRunningSqlCommand);
    EXPECT_EQ(m_pView->GetBrowseThread(), nullptr) << "the stop returns once the run has ended";
    EXPECT_TRUE(m_boxes.empty()) << "PostgreSQL is stopped without a question";
    EXPECT_EQ(db.Query("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep' AND "
                       "datname = current_database()"),
              "0")
        << "the server no longer runs it";
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 0u);
    CStateCmdUI after(CSampleView::kCancelRunningSqlCommand);
    after.DoUpdate(pEditor, FALSE);
    EXPECT_EQ(after.m_bEnabled, FALSE);

    Run("SELECT name FROM item WHERE id = 7");
    EXPECT_EQ(Text(1, 1), "n0") << "the window runs the next statement";
}

TEST_F(CMyGridViewStopPostgreSQLTest, AStopDispatchedInsideTheRowLoopsCancelCheckDoesNotWaitForTheLoop)
{
    // The row loop asks this thread for a cancel once per row, and that question pumps the
    // messages: a Stop click dispatched there used to wait for the browse thread, which waited for
    // the question to return.
    m_app.SetPendingSql("SELECT name FROM item");
    m_pView->Execute(TRUE, nullptr);
    CUIThreadBrowse* pThread = m_pView->GetBrowseThread();
    ASSERT_NE(pThread, nullptr);
    const HANDLE hThread = pThread->m_hThread;
    m_pView->PostMessage(WM_COMMAND, 32908); // Stop
    // A wait that serves only the steps the run sends here: the posted Stop is dispatched by the
    // row loop's cancel check.
    ASSERT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
    ASSERT_TRUE(AfxPumpTestEventsUntil([this] { return m_pView->GetBrowseThread() == nullptr; }, 60000));
    Run("SELECT name FROM item WHERE id = 7");
    EXPECT_EQ(Text(1, 1), "n0") << "the window runs the next statement";
}

TEST_F(CMyGridViewStopPostgreSQLTest, ACancelledCountShowsNothing)
{
    Run("SELECT id FROM item");
    ASSERT_TRUE(m_pView->HasMoreRows());
    // As the progress message's Cancel answered with Yes does.
    m_app.RequestCancel();
    EXPECT_EQ(Count(), "");
    EXPECT_EQ(Count(), "Record Count = 250") << "the next count runs again";
}
