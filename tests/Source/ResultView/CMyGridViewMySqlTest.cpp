// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the run's MariaDB test server: the streamed result in blocks,
// typed alignment, Jump to end, an empty result, errors (a streamed result failing part-way among
// them), and a transaction that stays open across statements on the view's private connection.
#include "ResultViewTestSupport.h"

#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "TestServerEnv.h"

#include <unistd.h>

namespace
{
// Runs the result view against a real MariaDB server named by the test environment. Each test gets
// its own database with 250 rows, made through a source connection, and the view opens a private
// connection from that source. Run works in the view's session, while Exec and Query work on the
// source, so a test can compare what the two sessions see. The view must be gone before the
// database is dropped.
class CMyGridViewMySqlTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(env.IsValid()) << env.Error();
        CString host(env.Get("TARVIK_MARIADB_HOST").c_str()), user(env.Get("TARVIK_MARIADB_USER").c_str()),
            pass(env.Get("TARVIK_MARIADB_PASSWORD").c_str()), port(env.Get("TARVIK_MARIADB_PORT").c_str());
        ASSERT_EQ(m_source.connect(&host, &user, &pass, &port), 0) << m_source.GetError();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep test runs on the same server apart.
        m_database.Format("rv%d_%s", static_cast<int>(getpid()), info->name());
        // MariaDB allows 64 characters in a database name. The longest test name here has 66 on
        // its own, so the name has to be cut.
        m_database = m_database.Left(60);
        // Removes what an earlier run with the same process id may have left. The result is not
        // checked, since usually there is nothing to drop.
        m_source.DropDatabase(m_database);
        ASSERT_EQ(m_source.CreateDatabase(m_database), 1) << m_source.GetError();
        m_source.UseDatabase(m_database);
        Exec("CREATE TABLE item (id int, amount decimal(10,2), day date, name varchar(20)) ENGINE=InnoDB");
        // The server's sequence table supplies the numbers 1 to 250. Row 1 becomes 1.50,
        // 2026-01-02 and n1; the total makes two full blocks and a half one.
        Exec("INSERT INTO item SELECT seq, seq * 1.5, DATE '2026-01-01' + INTERVAL seq DAY, CONCAT('n', seq) "
             "FROM seq_1_to_250");
        StartProgram();
        m_pView->OpenOwnConnection(&m_source, DBKIND_MYSQL);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
    }
    void TearDown() override
    {
        // The view's session ends first: a transaction still open there could hold the table and
        // make the drop wait.
        ResultViewTest::TearDown();
        // TearDown also runs when SetUp stopped early, possibly before the connection was made.
        if (m_source.isConnected())
            m_source.DropDatabase(m_database);
    }
    void Exec(const char* sql)
    {
        CString text(sql);
        AMySqlCursor cursor(&m_source, &text, FALSE);
        // A failure is reported with the server's text but does not stop the test.
        EXPECT_EQ(cursor.execute(0), 0) << sql << ": " << m_source.GetError().GetString();
        cursor.close();
    }
    // Gives the first column of the first row, read on the source connection. An error and an
    // empty result both give an empty string.
    std::string Query(const char* sql)
    {
        CString text(sql);
        AMySqlCursor cursor(&m_source, &text, FALSE);
        // Gives the value room for 64 characters; it is bound before the statement runs, and fetch
        // fills it.
        CString value(' ', 64);
        cursor.describeSelect(&m_source, &value);
        std::string result;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            result = value.GetString();
        cursor.close();
        return result;
    }

    tarvik::test::TestServerEnv env{"mariadb"};
    AMySqlConnection m_source{nullptr};
    CString m_database;
};
} // namespace

TEST_F(CMyGridViewMySqlTest, SelectShowsTypedColumnsInBlocksAndEveryRowOnJumpToEnd)
{
    Run("SELECT id, amount, day, name FROM item ORDER BY id");
    ASSERT_EQ(Grid().GetColumnCount(), 5);
    EXPECT_EQ(Text(0, 2), "amount");
    EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 2), static_cast<UINT>(DT_RIGHT)) << "DECIMAL is a number";
    EXPECT_EQ(Align(1, 3), static_cast<UINT>(DT_CENTER));
    EXPECT_EQ(Align(1, 4), static_cast<UINT>(DT_LEFT)) << "VARCHAR is text";
    EXPECT_TRUE(Numeric(2));
    EXPECT_FALSE(Numeric(4));
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_EQ(Text(100, 0), "100");
    EXPECT_EQ(Text(1, 2), "1.50");
    // The table adds seq days to 1 January, so row 1 has the second.
    EXPECT_EQ(Text(1, 3), "2026-01-02");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("MySQL statement processed ..."), std::string::npos) << Output();

    // 150 rows are left, more than one block, so the jump has to go on past the next one.
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 251);
    EXPECT_EQ(Text(250, 4), "n250");
    EXPECT_FALSE(m_pView->HasMoreRows());
}

TEST_F(CMyGridViewMySqlTest, EmptyResultAndErrors)
{
    Run("SELECT id FROM item WHERE id > 1000");
    // Just the heading row.
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_TRUE(m_pView->IsEmptyResult());

    m_pView->ReleaseCursors(FALSE);
    Run("SELECT * FROM missing_table");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_NE(Output().find("MySql 1146 - "), std::string::npos) << Output();
}

TEST_F(CMyGridViewMySqlTest, AStreamedResultFailingPartWayEndsWithTheServersTextAndKeepsTheRows)
{
    // The server's error after the first rows ended the result as its end does: "Ready", no error.
    m_pMain->ClearOutput();
    // Below 150 the inner SELECT finds no row and yields NULL. From 150 on it finds two, which a
    // scalar subquery may not return, so the server fails after 149 rows: 100 in the first block,
    // 49 on the jump.
    Run("SELECT a.seq, (SELECT b.seq FROM seq_1_to_2 b WHERE a.seq >= 150) FROM seq_1_to_250 a");
    ASSERT_EQ(Grid().GetRowCount(), 101);
    m_pView->OnGridScroll(0, 0, TRUE);
    ExpectResultEndedByFetchError(149, "more than 1 row", false);
    EXPECT_EQ(Text(149, 1), "149");
    m_pView->ReleaseCursors(FALSE);
    // The source connection still answers after the view's result has failed.
    EXPECT_EQ(Query("SELECT 42"), "42");
}

TEST_F(CMyGridViewMySqlTest, TransactionStaysOpenAcrossStatementsAndAPartlyReadResult)
{
    // The private connection is not reopened for the next statement: the user's transaction and
    // its uncommitted change survive a half-read result.
    Run("SELECT id FROM item ORDER BY id");
    // Makes sure that 150 rows are still unread, or the release below would have nothing to
    // discard.
    ASSERT_TRUE(m_pView->HasMoreRows());
    // A streamed result must be finished with before its connection can take another statement.
    m_pView->ReleaseCursors(FALSE);
    Run("START TRANSACTION");
    m_pView->ReleaseCursors(FALSE);
    Run("UPDATE item SET name = 'changed' WHERE id = 1");
    m_pView->ReleaseCursors(FALSE);
    Run("SELECT name FROM item WHERE id = 1");
    // A reopened connection would have lost the uncommitted change and shown n1.
    EXPECT_EQ(Text(1, 1), "changed") << "the session's own change";
    EXPECT_EQ(Query("SELECT name FROM item WHERE id = 1"), "n1") << "not committed";
    m_pView->ReleaseCursors(FALSE);
    Run("ROLLBACK");
    m_pView->ReleaseCursors(FALSE);
    // Had the change been committed on the way, the source would now read "changed".
    EXPECT_EQ(Query("SELECT name FROM item WHERE id = 1"), "n1");
}
