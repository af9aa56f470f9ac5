// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AIngresCursor against the stand-in OpenAPI library: which transaction a close commits,
// values of every type the client hands out as text, long values in segments, buffers left alone
// by an empty result and cut to their size, describing without running, error texts (a row that
// fails part-way among them), the busy state, the buffer table's end and a failing wait.
#include "AIngresTestFixture.h"
#include "FetchFailureTestSupport.h"

#include "Kernel/AIngresClient.h"

namespace
{
class AIngresCursorTest : public AIngresTest
{
protected:
    void SetUp() override
    {
        AIngresTest::SetUp();
        Sql("CREATE TABLE t(a INTEGER, b VARCHAR(10))");
        connection = Connected();
    }

    // Every row of a query as the values of its columns joined by '|', read as a caller reads it
    // (buffers of bufferSize blanks).
    std::vector<std::string> Rows(LPCTSTR query, int nColumns, int bufferSize = 4096)
    {
        CString text(query);
        AIngresCursor cursor(connection.get(), &text, 1);
        std::vector<CString> buffers(static_cast<size_t>(nColumns), CString(' ', bufferSize));
        for (CString& buffer : buffers)
            EXPECT_EQ(cursor.describeSelect(connection.get(), &buffer), 0);
        EXPECT_EQ(cursor.execute(0), 0) << *cursor.GetErrorText();
        std::vector<std::string> rows;
        while (cursor.fetch() == 0)
        {
            std::string row;
            for (size_t i = 0; i < buffers.size(); ++i)
                row += (i ? "|" : "") + std::string(buffers[i].GetString());
            rows.push_back(row);
        }
        cursor.close();
        return rows;
    }

    std::unique_ptr<AIngresConnection> connection;
};

const char kBusy[] =
    "The Ingres connection is busy. Please stop the running process or open a new connection.";
} // namespace

TEST_F(AIngresCursorTest, ClosingASelectCommitsOnlyATransactionItBeganAndNeverTheUsersInsert)
{
    // A lone SELECT began the transaction: its close ends it.
    EXPECT_EQ(Rows("SELECT a FROM t", 1), std::vector<std::string>{});
    EXPECT_EQ(connection->GetTransactionHandle(), nullptr);
    EXPECT_EQ(standIn.Calls("IIapi_commit").size(), 1u);

    // Closing a SELECT committed the user's pending INSERT; it now waits for the rollback.
    standIn.ClearRecord();
    ASSERT_EQ(Run(connection.get(), "INSERT INTO t VALUES(1, 'x')"), 0);
    EXPECT_NE(connection->GetTransactionHandle(), nullptr);
    EXPECT_EQ(Rows("SELECT a, b FROM t", 2), std::vector<std::string>{"1|x"});
    EXPECT_NE(connection->GetTransactionHandle(), nullptr);
    EXPECT_TRUE(standIn.Calls("IIapi_commit").empty());
    EXPECT_TRUE(standIn.Query("SELECT a FROM t").empty()) << "nothing committed";
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(Rows("SELECT a FROM t", 1), std::vector<std::string>{});

    // The same when the SELECT began the transaction and the user's DELETE joined it.
    Sql("INSERT INTO t VALUES(7, 'kept')");
    CString select("SELECT a FROM t"), value(' ', 64);
    AIngresCursor cursor(connection.get(), &select, 1);
    ASSERT_EQ(Run(connection.get(), "delete FROM t"), 0);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_NE(connection->GetTransactionHandle(), nullptr);
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(standIn.Query("SELECT a FROM t"), std::vector<CString>{"7"});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AIngresCursorTest, ValuesOfEveryTypeArriveAsText)
{
    Sql("CREATE TABLE v(i1 TINYINT, i2 SMALLINT, i4 INTEGER, i8 BIGINT, f4 REAL, f8 FLOAT, "
        "d DECIMAL(7,2), z DECIMAL(4,0), c CHAR(6), vc VARCHAR(10), dt DATE, ts DATE)");
    Sql("INSERT INTO v VALUES(-5, -1, 2147483647, -9000000000, 1.5, 2.25, -123.45, 0, 'ab', 'ab  ', "
        "'2026-12-17', '2026-01-02 03:04:05')");
    Sql("INSERT INTO v VALUES(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    EXPECT_EQ(Rows("SELECT * FROM v", 12),
              (std::vector<std::string>{
                  "-5|-1|2147483647|-9000000000|1.5|2.25|-123.45|0|ab|ab  |2026-12-17|2026-01-02 03:04:05",
                  "|||||||||||"}));
    EXPECT_EQ(standIn.Calls("IIapi_convertData").size(), 2u) << "dates only, and no NULL";
    // An expression without declared type: by its value.
    EXPECT_EQ(Rows("SELECT 40 + 2, 'x' || 'y'", 2), std::vector<std::string>{"42|xy"});
}

TEST_F(AIngresCursorTest, AScriptedStatementIsAnsweredByItsExactTextOnly)
{
    // SQLite would add a text and a number to 0: the script answers Ingres's own expression.
    Script("answer SELECT 'Integrity ' + CHAR (n) FROM i\ncolumns c\nrow Integrity 7\nrow it's 8\n"
           "answer DROP TABLE ann.t\nanswer SELECT x FROM none\ncolumns x");
    EXPECT_EQ(Rows("SELECT 'Integrity ' + CHAR (n) FROM i", 1),
              (std::vector<std::string>{"Integrity 7", "it's 8"}));
    EXPECT_TRUE(Rows("SELECT x FROM none", 1).empty());
    auto connection = Connected();
    CString drop = "DROP TABLE ann.t";
    AIngresCursor cursor(connection.get(), &drop, 0);
    EXPECT_EQ(cursor.execute(0), 0) << "an answer without columns succeeds without rows";
    cursor.close();
    // Another text reaches SQLite, which knows no such table.
    Sql("CREATE TABLE i(n INTEGER)");
    Sql("INSERT INTO i VALUES(3)");
    EXPECT_EQ(Rows("SELECT 'Integrity ' +  CHAR (n) FROM i", 1), std::vector<std::string>{"0"});
    CString error;
    EXPECT_FALSE(standIn.LoadScript("row before any answer", &error));
    EXPECT_FALSE(standIn.LoadScript("answer SELECT 1\ncolumns a|b\nrow 1", &error));
}

TEST_F(AIngresCursorTest, LongValuesComeInSegmentsAndTheColumnsAfterThemStillArrive)
{
    Script("segment 5");
    Sql("CREATE TABLE notes(id INTEGER, body LONG VARCHAR, tag VARCHAR(8))");
    Sql("INSERT INTO notes VALUES(1, 'abcdefghijklmnopqrstuvw', 'end'), (2, NULL, 'none'), (3, 'abc', "
        "'short')");
    EXPECT_EQ(Rows("SELECT id, body, tag FROM notes ORDER BY id", 3),
              (std::vector<std::string>{"1|abcdefghijklmnopqrstuvw|end", "2||none", "3|abc|short"}));
    // Segments beyond the caller's buffer are read and dropped.
    EXPECT_EQ(Rows("SELECT body, tag FROM notes WHERE id = 1", 2, 7),
              std::vector<std::string>{"abcdefg|end"});
}

TEST_F(AIngresCursorTest, ValuesAreCutToTheCallersBufferAndAnEmptyResultLeavesItAlone)
{
    Sql("INSERT INTO t VALUES(1, 'abcdefghij')");
    EXPECT_EQ(Rows("SELECT b, a FROM t", 2, 4), std::vector<std::string>{"abcd|1"});

    CString text("SELECT a, b FROM t WHERE a > 100");
    AIngresCursor cursor(connection.get(), &text, 1);
    CString first("untouched"), second(' ', 4000);
    cursor.describeSelect(connection.get(), &first);
    cursor.describeSelect(connection.get(), &second);
    ASSERT_EQ(cursor.execute(0), 0);
    standIn.ClearRecord();
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(first, "untouched");
    EXPECT_EQ(second, CString(' ', 4000));
    EXPECT_EQ(CallNames(), (std::vector<CString>{"IIapi_getColumns", "IIapi_getQueryInfo"}));
    cursor.close();
}

TEST_F(AIngresCursorTest, FewerBuffersThanColumnsStillReadEachRowWhole)
{
    // Reading only the registered columns left the rest of the row to the next fetch.
    Sql("INSERT INTO t VALUES(1, 'one'), (2, 'two'), (3, 'three')");
    EXPECT_EQ(Rows("SELECT a, b FROM t ORDER BY a", 1), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(AIngresCursorTest, CountFieldsAndGetFieldInfoDescribeWithoutRunningOrExecuting)
{
    Sql("CREATE TABLE w(id SMALLINT, name VARCHAR(20))");
    standIn.ClearRecord();
    CString text("SELECT id, name FROM w");
    AIngresCursor cursor(connection.get(), &text, 1);
    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    CString name("before");
    int nType = -7, nSize = -7;
    for (int nIndex : {2, -1})
    {
        cursor.getFieldInfo(nIndex, &name, &nType, &nSize);
        EXPECT_EQ(name, "before") << nIndex;
        EXPECT_EQ(nType, -7);
        EXPECT_EQ(nSize, -7);
    }
    cursor.getFieldInfo(1, &name, &nType, &nSize);
    EXPECT_EQ(name, "name");
    EXPECT_EQ(nType, IIAPI_VCH_TYPE);
    EXPECT_EQ(nSize, 22);
    cursor.getFieldInfo(0, &name, &nType, &nSize);
    EXPECT_EQ(nType, IIAPI_INT_TYPE);
    EXPECT_EQ(nSize, 2);
    EXPECT_EQ(standIn.Statements(), std::vector<CString>{"SELECT id, name FROM w"}) << "run once only";
    EXPECT_EQ(standIn.Calls("IIapi_getDescriptor").size(), 1u);
    // Still unexecuted: no column is read before execute.
    CString buffer(' ', 16);
    cursor.describeSelect(connection.get(), &buffer);
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_TRUE(standIn.Calls("IIapi_getColumns").empty());
    EXPECT_EQ(cursor.execute(0), 0);
    cursor.close();
}

TEST_F(AIngresCursorTest, FailedStatementsReportTheirErrorTextAndExecuteReturnsOne)
{
    CString fine("SELECT a FROM t");
    AIngresCursor good(connection.get(), &fine, 1);
    EXPECT_EQ(*good.GetErrorText(), "");
    EXPECT_EQ(*good.GetErrorCode(), "");
    good.close();

    Script("fail query broken | 2117 Table 'broken' does not exist.");
    CString bad("SELECT * FROM broken");
    AIngresCursor quiet(connection.get(), &bad, 0);
    EXPECT_EQ(quiet.GetStatus(), 1);
    EXPECT_EQ(quiet.execute(0), 1);
    EXPECT_TRUE(Boxes().empty()) << "errors not shown";
    // The client gives a record out once: the cursor keeps it for every later reader.
    EXPECT_EQ(*quiet.GetErrorText(), "Ingres error 2117 - Table 'broken' does not exist.");
    EXPECT_EQ(*quiet.GetErrorText(), "Ingres error 2117 - Table 'broken' does not exist.");
    quiet.close();

    AIngresCursor shown(connection.get(), &bad, 1);
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text, "Ingres error 2117 - Table 'broken' does not exist.");
    EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Error");
    // A caller reporting the same failure again shows no second box, and the text stays.
    shown.display_error();
    EXPECT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(*shown.GetErrorText(), "Ingres error 2117 - Table 'broken' does not exist.");
    EXPECT_EQ(shown.execute(0), 1);
    shown.close();

    // A statement the server cannot parse.
    CString garbage("SELEC nothing");
    AIngresCursor parse(connection.get(), &garbage, 0);
    EXPECT_EQ(parse.execute(0), 1);
    EXPECT_NE(parse.GetErrorText()->Find("syntax error"), -1) << *parse.GetErrorText();
}

TEST_F(AIngresCursorTest, CloseAndFetchFailuresAreShown)
{
    Sql("INSERT INTO t VALUES(1, 'x')");
    Script("fail close FROM t | 77 cannot close\nfail fetch FROM t | 12 row warning");
    CString text("SELECT a FROM t");
    AIngresCursor cursor(connection.get(), &text, 1);
    CString value(' ', 8);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.fetch(), -1) << "the row came with an error";
    EXPECT_EQ(value, "1");
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_EQ(cursor.GetStatus(), 0);
    EXPECT_EQ(Boxes(),
              (std::vector<CString>{"Ingres error 12 - row warning", "Ingres error 77 - cannot close"}));
}

TEST_F(AIngresCursorTest, ARowFailingPartWayIsAFailedFetchWithTheServersTextShownOnce)
{
    // A row the server could not compute ended the rows as their end does, with nothing told.
    Sql("INSERT INTO t VALUES(1, 'a'), (2, 'b'), (3, 'c'), (4, 'd')");
    Script("fail row 3 WHERE A > 0 | 1234 arithmetic error\n"
           "fail query broken | 2117 Table 'broken' does not exist.");
    const FetchFailureCase c{"SELECT a FROM t WHERE a > 0 ORDER BY a", 2,
                             "Ingres error 1234 - arithmetic error", "SELECT a FROM t ORDER BY a",
                             "SELECT * FROM broken"};
    CString value(' ', 64);
    for (const char* pszStatement : {c.pszFailsAtRow, c.pszWhole})
    {
        CString text(pszStatement);
        AIngresCursor cursor(connection.get(), &text, 0);
        ASSERT_EQ(cursor.describeSelect(connection.get(), &value), 0);
        ASSERT_EQ(cursor.execute(0), 0);
        if (pszStatement == c.pszWhole)
            ExpectWholeResultEnds(cursor);
        else
            ExpectFetchFailsPartWay(cursor, c);
        cursor.close();
    }
    ExpectOneReportPerFailure(connection.get(), c, services);
}

TEST_F(AIngresCursorTest, BusyConnectionRefusesAndExecuteMarksItExecuting)
{
    CString text("SELECT a FROM t"), buffer(' ', 8);
    AIngresCursor cursor(connection.get(), &text, 1);
    connection->SetBusy(BUSY_EXECUTING);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffer), 1);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(Boxes(), (std::vector<CString>{kBusy, kBusy}));
    connection->SetBusy(BUSY_HELD);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffer), 0);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(connection->GetBusy(), BUSY_EXECUTING);
    cursor.close();
    EXPECT_EQ(connection->GetBusy(), BUSY_FREE);
}

TEST_F(AIngresCursorTest, BuffersEndAtNumber2047AndPlaceholdersAreRefused)
{
    CString text("SELECT a FROM t");
    AIngresCursor cursor(connection.get(), &text, 1);
    std::vector<CString> buffers(AIngresCursor::kMaxOutputs + 1, CString(' ', 4));
    for (int i = 0; i < AIngresCursor::kMaxOutputs; ++i)
        ASSERT_EQ(cursor.describeSelect(connection.get(), &buffers[static_cast<size_t>(i)]), 0) << i;
    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffers.back()), 1);
    CString value("1");
    EXPECT_EQ(cursor.bindPlaceHolder(connection.get(), &value), 1);
    cursor.close();
}

TEST_F(AIngresCursorTest, AFailingWaitEndsTheStatementAndALeftCursorStillClosesIt)
{
    Script("pending\nfail wait");
    {
        CString text("SELECT a FROM t");
        AIngresCursor cursor(connection.get(), &text, 0);
        EXPECT_EQ(cursor.execute(0), 1);
        EXPECT_EQ(standIn.Calls("IIapi_wait").size(), 1u);
        Script("");
        connection->SetBusy(BUSY_HELD);
        standIn.ClearRecord();
    }
    // The cursor went without close after the error: its statement was closed all the same.
    EXPECT_EQ(standIn.Calls("IIapi_close").size(), 1u);
    EXPECT_EQ(connection->GetBusy(), BUSY_FREE);
}
