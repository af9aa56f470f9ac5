// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the run's PostgreSQL test server: a view in a child frame of
// the started program runs a statement through its browse thread; the header, typed alignment,
// the first block, scrolling, Jump to end, empty results, statements without a result, errors (a
// fetch failing part-way among them), cut values, cancelling and the frame's close lock.
#include "ResultViewTestSupport.h"

#include "Kernel/APostgreSQLClient.h"
#include "Kernel/APostgreSQLConnection.h"
#include "PostgreSQLTestDatabase.h"

namespace
{
class CMyGridViewPostgreSQLTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(db.IsValid()) << db.Error();
        ASSERT_TRUE(db.Exec("CREATE TABLE item (id int, amount numeric(10,2), day date, name text);"
                            "INSERT INTO item SELECT g, g * 1.5, DATE '2026-01-01' + g, 'n' || g "
                            "FROM generate_series(1, 250) g"));
        StartProgram();
        ASSERT_EQ(Connect(m_source), 0);
        m_pView->OpenOwnConnection(&m_source, DBKIND_POSTGRESQL);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
    }
    int Connect(APostgreSQLConnection& target)
    {
        CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
            database(db.Name().c_str());
        return target.connect(&user, &password, &host, &port, &database);
    }

    tarvik::test::PostgreSQLTestDatabase db;
    APostgreSQLConnection m_source;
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
        EXPECT_EQ(Numeric(c.col), c.numeric) << c.col;
        EXPECT_EQ(Align(1, c.col), c.align) << c.col;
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

TEST_F(CMyGridViewPostgreSQLTest, AFetchFailingPartWayEndsTheResultWithTheServersTextAndKeepsTheRows)
{
    // The error of the second block of rows ended the result as its end does: "Ready", no error.
    // (No ORDER BY: a sort would meet the error before the first row.)
    Run("SELECT id FROM item WHERE 1 / (id - 150) > -1");
    ASSERT_EQ(Grid().GetRowCount(), 101);
    m_pView->OnGridScroll(0, 0, TRUE);
    // The row read ahead with the first block still comes.
    ExpectResultEndedByFetchError(101, "division by zero", false);
    m_pView->ReleaseCursors(FALSE);

    // The first block failing: nothing to show but the failure.
    m_pView->SetStatusError(FALSE);
    Run("SELECT id, 1 / (id - 3) FROM item ORDER BY id");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_NE(m_pView->GetRunError().Find("division by zero"), -1) << m_pView->GetRunError();
    EXPECT_EQ(Grid().GetRowCount(), 1);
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
    ASSERT_EQ(Connect(locker), 0);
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

TEST_F(CMyGridViewPostgreSQLTest, RowsFetchedWithTheFilterRowShownGoBelowTheLastDataRow)
{
    Run("SELECT id FROM item ORDER BY id");
    ASSERT_EQ(Grid().GetRowCount(), 101);
    // The auto filter's row stands below the header and moves the data rows down by one.
    Grid().InsertRow("", 1);
    Grid().SetAutoFilter(TRUE);
    EXPECT_EQ(Text(101, 1), "100");
    m_pView->OnGridScroll(60, 102, FALSE);
    ASSERT_EQ(Grid().GetRowCount(), 202);
    EXPECT_EQ(Text(101, 1), "100") << "the last row of the first block is kept";
    EXPECT_EQ(Text(102, 1), "101");
    EXPECT_EQ(Text(201, 1), "200");
}
