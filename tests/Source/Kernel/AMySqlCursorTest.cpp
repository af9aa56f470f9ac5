// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL cursor against the run's MariaDB test server: rows into the caller's
// buffers, NULL, rows-affected texts, errors (a streamed result failing part-way among them),
// column information and the row identity.
#include "AMySqlTestFixture.h"
#include "FetchFailureTestSupport.h"

#include "core/WinStyles.h"

#include <string>
#include <thread>

namespace
{
class AMySqlCursorTest : public AMySqlTest
{
protected:
    void SetUp() override
    {
        AMySqlTest::SetUp();
        Exec("CREATE TABLE emp (id int, name varchar(20), note text)");
        Exec("INSERT INTO emp VALUES (1, 'Ada', NULL), (2, 'Bo', 'x')");
    }
};
} // namespace

TEST_F(AMySqlCursorTest, SelectFetchesEveryRowIntoTheBuffersAndNullReadsAsNull)
{
    CString statement("SELECT id, name, note FROM emp ORDER BY id");
    AMySqlCursor cursor(connection.get(), &statement, TRUE);
    EXPECT_EQ(cursor.GetStatus(), 1);
    CString id(' ', 4096), name(' ', 4096), note(' ', 4096);
    for (CString* buffer : {&id, &name, &note})
        ASSERT_EQ(cursor.describeSelect(connection.get(), buffer), 0);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "1");
    EXPECT_EQ(name, "Ada");
    EXPECT_EQ(note, "(null)");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(note, "x");
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AMySqlCursorTest, StreamedResultHandsOutEveryRowAndAPartlyReadOneLeavesTheSessionInStep)
{
    for (const int stopAfter : {-1, 1})
    {
        CString statement("SELECT seq, CONCAT('r', seq) FROM seq_1_to_3000");
        {
            AMySqlCursor cursor(connection.get(), &statement, TRUE);
            cursor.SetUseResult(TRUE);
            CString name;
            int type = 0;
            cursor.getFieldInfo(1, &name, &type, nullptr);
            EXPECT_EQ(type, 253) << "VARCHAR";
            CString id(' ', 16), text(' ', 16);
            cursor.describeSelect(connection.get(), &id);
            cursor.describeSelect(connection.get(), &text);
            ASSERT_EQ(cursor.execute(0), 0);
            int rows = 0;
            while ((stopAfter < 0 || rows < stopAfter) && cursor.fetch() == 0)
            {
                ++rows;
                ASSERT_EQ(text, "r" + id);
            }
            EXPECT_EQ(rows, stopAfter < 0 ? 3000 : stopAfter);
            cursor.close();
        }
        // The rest of a streamed result was read off when it was freed: the next statement runs.
        EXPECT_EQ(Query("SELECT 42"), "42") << stopAfter;
    }
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AMySqlCursorTest, StreamedResultFailingPartWayIsAFailureWithTheServersTextShownOnce)
{
    // The server's error after the first rows of a streamed result ended them as their end does.
    const FetchFailureCase c{
        "SELECT (SELECT b.seq FROM seq_1_to_2 b WHERE a.seq >= 2000) FROM seq_1_to_3000 a "
        "ORDER BY a.seq",
        1999, "more than 1 row", "SELECT seq FROM seq_1_to_10", "SELECT nothing FROM nowhere"};
    CString value(' ', 64);
    for (const char* pszStatement : {c.pszFailsAtRow, c.pszWhole})
    {
        CString statement(pszStatement);
        AMySqlCursor cursor(connection.get(), &statement, FALSE);
        cursor.SetUseResult(TRUE);
        cursor.describeSelect(connection.get(), &value);
        ASSERT_EQ(cursor.execute(0), 0);
        if (pszStatement == c.pszWhole)
            ExpectWholeResultEnds(cursor);
        else
            ExpectFetchFailsPartWay(cursor, c);
        cursor.close();
    }
    EXPECT_EQ(Query("SELECT 42"), "42") << "the session is usable";
    // The runner's cursor takes the whole result at the execute, which then fails.
    ExpectOneReportPerFailure(connection.get(), c, services, 0);
}

TEST_F(AMySqlCursorTest, ColumnsWithoutARegisteredBufferAreSkipped)
{
    CString statement("SELECT name, id FROM emp ORDER BY id");
    AMySqlCursor cursor(connection.get(), &statement, TRUE);
    CString name(' ', 4096);
    cursor.describeSelect(connection.get(), &name);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(name, "Ada");
}

TEST_F(AMySqlCursorTest, ValueLongerThanItsBufferIsCutToTheBuffer)
{
    Exec("INSERT INTO emp VALUES (3, 'abcdefghij', 'Grüße')");
    CString statement("SELECT name, note FROM emp WHERE id = 3");
    AMySqlCursor cursor(connection.get(), &statement, TRUE);
    CString name(' ', 4), note(' ', 4);
    cursor.describeSelect(connection.get(), &name);
    cursor.describeSelect(connection.get(), &note);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(name, "abcd");
    EXPECT_EQ(note, "Gr\xc3\xbc"); // not cut inside the two bytes of the ü, and UTF-8 both ways
}

TEST_F(AMySqlCursorTest, StatementWithoutRowsGivesTheRowsAffectedText)
{
    struct Case
    {
        const char* sql;
        const char* text;
    } cases[] = {{"INSERT INTO emp VALUES (5, 'E', NULL)", "1 row affected"},
                 {"INSERT INTO emp VALUES (6, 'F', NULL), (7, 'G', NULL), (8, 'H', NULL)", "3 rows affected"},
                 {"DELETE FROM emp WHERE id > 100", "0 rows affected"}};
    for (const Case& c : cases)
    {
        CString statement(c.sql);
        AMySqlCursor cursor(connection.get(), &statement, TRUE);
        EXPECT_EQ(cursor.execute(0), 0) << c.sql;
        EXPECT_EQ(cursor.fetch(), 1) << c.sql;
        EXPECT_EQ(cursor.GetRowsAffectedText(), c.text) << c.sql;
        cursor.close();
    }
}

TEST_F(AMySqlCursorTest, RefusedStatementIsShownAtOpenOnlyWithTheFlagAndExecuteFails)
{
    for (int show : {0, 1})
    {
        services.Clear();
        CString statement("SELEKT 1");
        AMySqlCursor cursor(connection.get(), &statement, show);
        EXPECT_EQ(cursor.GetStatus(), 0);
        EXPECT_EQ(cursor.execute(0), 1);
        EXPECT_EQ(*cursor.GetErrorCode(), "1064");
        EXPECT_NE(cursor.GetErrorText()->Find("syntax"), -1);
        EXPECT_EQ(cursor.GetErrorPosition(), -1);
        ASSERT_EQ(services.Messages().size(), show ? 1u : 0u);
        if (show)
        {
            EXPECT_EQ(services.Messages()[0].title, "Tarvik Error");
        }
        EXPECT_TRUE(services.TraceLines().empty());
    }
}

TEST_F(AMySqlCursorTest, ErrorTextsOfOneThreadStayWhileAnotherThreadReadsItsOwn)
{
    // Regression: the error texts were one pair for the whole program, so a worker's call
    // overwrote the text the user-interface thread was still reading.
    CString mine("SELECT missing_here FROM emp");
    AMySqlCursor cursor(connection.get(), &mine, FALSE);
    CString* code = cursor.GetErrorCode();
    CString* text = cursor.GetErrorText();
    const CString myCode = *code, myText = *text;
    ASSERT_NE(myText.Find("missing_here"), -1) << myText.GetString();

    CString theirText;
    std::thread worker(
        [&]
        {
            AMySqlConnection other(nullptr);
            if (Connect(other) != 0)
                return;
            CString theirs("SELECT no_such_column_at_all");
            AMySqlCursor theirCursor(&other, &theirs, FALSE);
            theirCursor.GetErrorCode();
            theirText = *theirCursor.GetErrorText();
        });
    worker.join();
    ASSERT_NE(theirText.Find("no_such_column_at_all"), -1) << theirText.GetString();
    EXPECT_EQ(*code, myCode);
    EXPECT_EQ(*text, myText);
}

TEST_F(AMySqlCursorTest, CursorClosedBeforeExecuteLeavesTheSessionUsable)
{
    {
        CString statement("SELECT * FROM emp");
        AMySqlCursor cursor(connection.get(), &statement, TRUE);
    }
    EXPECT_EQ(Query("SELECT COUNT(*) FROM emp"), "2");
}

TEST_F(AMySqlCursorTest, FieldInfoGivesNameTypeAndLength)
{
    CString statement("SELECT id, name FROM emp");
    AMySqlCursor cursor(connection.get(), &statement, TRUE);
    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    CString name;
    int type = -1, length = -1;
    cursor.getFieldInfo(1, &name, &type, &length);
    EXPECT_EQ(name, "name");
    EXPECT_EQ(type, 253);  // variable-length string
    EXPECT_EQ(length, 80); // 20 characters of up to 4 bytes
    cursor.getFieldInfo(0, &name, &type, &length);
    EXPECT_EQ(name, "id");
    EXPECT_EQ(type, 3);
    cursor.getFieldInfo(2, &name, &type, &length); // past the last column: untouched
    EXPECT_EQ(name, "id");
}

TEST_F(AMySqlCursorTest, RowIdentityAddsTheKeyColumnsOfATableWithAPrimaryKey)
{
    Exec("CREATE TABLE orders (id int PRIMARY KEY, item varchar(10))");
    CString in("SELECT * FROM orders"), out;
    int count = -1;
    AMySqlCursor cursor;
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(out, "SELECT orders.`id` AS \"orders?id\", orders.* FROM orders");

    CString aliased("SELECT * FROM orders o WHERE id > 0");
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &aliased, &count), 1);
    EXPECT_EQ(out, "SELECT o.`id` AS \"orders?id\", o.* FROM orders o WHERE id > 0");
    EXPECT_TRUE(services.Messages().empty());
}

// Results of a table with a composite key, and of several tables, ran as typed and could not be
// edited: every key column of every table goes in, the last table's first, however the statement
// is written (leading line breaks, a closing ";", quoted names, a key named like valid_from).
TEST_F(AMySqlCursorTest, RowIdentityAddsEveryKeyColumnOfEveryTable)
{
    Exec("CREATE TABLE orders (id int PRIMARY KEY, customer varchar(10))");
    Exec("CREATE TABLE orderlines (item varchar(10), line int, order_id int, PRIMARY KEY (order_id, line))");
    Exec("CREATE TABLE prices (item varchar(10), valid_from date, amount int, PRIMARY KEY (item, "
         "valid_from))");
    Exec("INSERT INTO orders VALUES (7, 'c')");
    Exec("INSERT INTO orderlines VALUES ('pen', 1, 7), ('ink', 2, 7)");
    Exec("INSERT INTO prices VALUES ('pen', '2026-01-01', 3)");
    const char* const lineKeys = "l.`line` AS \"orderlines?line\", l.`order_id` AS \"orderlines?order_id\", ";
    const struct
    {
        const char* in;
        std::string out;
        int keys;
        const char* first; // the first two values of the first row the rewritten statement reads
        const char* second;
    } cases[] = {
        {"SELECT * FROM orderlines l ORDER BY line",
         std::string("SELECT ") + lineKeys + "l.* FROM orderlines l ORDER BY line", 2, "1", "7"},
        {"SELECT * FROM orderlines ORDER BY line",
         "SELECT orderlines.`line` AS \"orderlines?line\", orderlines.`order_id` AS \"orderlines?order_id\", "
         "orderlines.* FROM orderlines ORDER BY line",
         2, "1", "7"},
        {"SELECT * FROM orders o, orderlines l WHERE o.id = l.order_id ORDER BY l.line",
         std::string("SELECT ") + lineKeys +
             "o.`id` AS \"orders?id\", o.*,l.* FROM orders o, orderlines l WHERE o.id = l.order_id ORDER BY "
             "l.line",
         3, "1", "7"},
        {"\n  select *\nfrom `orderlines` l;",
         std::string("\n  select ") + lineKeys + "l.*\nfrom `orderlines` l;", 2, "1", "7"},
        {"SELECT * FROM prices p",
         "SELECT p.`item` AS \"prices?item\", p.`valid_from` AS \"prices?valid_from\", p.* FROM prices p", 2,
         "pen", "2026-01-01"},
    };
    AMySqlCursor cursor;
    for (const auto& c : cases)
    {
        CString in(c.in), out;
        int count = -1;
        EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, &count), 1) << c.in;
        EXPECT_EQ(count, c.keys) << c.in;
        EXPECT_EQ(std::string(out.GetString()), c.out) << c.in;
        // The rewritten statement runs, the keys first in the table's column order.
        AMySqlCursor run(connection.get(), &out, TRUE);
        CString first(' ', 64), second(' ', 64);
        run.describeSelect(connection.get(), &first);
        run.describeSelect(connection.get(), &second);
        ASSERT_EQ(run.execute(0), 0) << c.in;
        ASSERT_EQ(run.fetch(), 0) << c.in;
        EXPECT_EQ(first, c.first) << c.in;
        EXPECT_EQ(second, c.second) << c.in;
        run.close();
    }
    // Where the keys of a table cannot be found the whole result stays as it was: not updateable.
    // A JOIN takes tables the FROM list does not name; emp has no key.
    for (const char* statement :
         {"SELECT * FROM orders o, emp e", "SELECT * FROM orders o JOIN orderlines l ON o.id = l.order_id",
          "SELECT * FROM orders o STRAIGHT_JOIN orderlines l ON o.id = l.order_id"})
    {
        CString in(statement), out;
        int count = -1;
        EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, &count), 0) << statement;
        EXPECT_EQ(out, in) << statement;
        EXPECT_LE(count, 0) << statement;
    }
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AMySqlCursorTest, RowIdentityLeavesStatementsWithoutKeyOrFromUnchanged)
{
    AMySqlCursor cursor;
    for (const char* text : {"SELECT * FROM emp", "SELECT 1", "UPDATE emp SET id = 1"})
    {
        CString in(text), out;
        int count = -1;
        EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, &count), 0) << text;
        EXPECT_EQ(out, in) << text;
    }
}

TEST_F(AMySqlCursorTest, RowIdentityNeverRunsTheStatement)
{
    // Running the statement would count its rows into the session variable.
    Exec("CREATE TABLE orders (id int PRIMARY KEY)");
    Exec("INSERT INTO orders VALUES (1), (2), (3)");
    Exec("SET @seen = 0");
    CString in("SELECT * FROM orders WHERE (@seen := @seen + 1) > 0"), out;
    AMySqlCursor cursor;
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, nullptr), 1);
    EXPECT_EQ(Query("SELECT @seen"), "0");
}
