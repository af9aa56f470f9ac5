// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AMSSQLCursor against the stand-in DB-Library: one execution per statement, NULL in
// regular and compute rows, compute values, procedure messages, the single-row prefix, the
// buffer limit, values longer than the old fixed buffer, a server error that ends the rows, and
// the message boxes.
#include "AMSSQLTestFixture.h"
#include "FetchFailureTestSupport.h"

#include "DBUtilities/AStatementRunner.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{
// Each batch line names the statement that the lines after it answer. Values are separated by a
// bar, and \N, written with a doubled backslash in C++, is a null. The first number of a
// computerow is the compute's id, so "1 10" is compute 1 with the sum 10.
const char kSales[] = "batch select region, amount from sales compute sum(amount)\n"
                      "column region varchar 20\n"
                      "column amount int\n"
                      "compute 1 sum int\n"
                      "row north|10\n"
                      "row \\N|\\N\n"
                      "computerow 1 10\n"
                      "batch select 1 compute sum(x)\n"
                      "column x int\n"
                      "compute 1 sum int\n"
                      "computerow 1 \\N\n";

// The statement's cursor on the connection, executed, with each of buffers bound in order; null
// (with a failure) when one of them did not work.
std::unique_ptr<AMSSQLCursor> BoundCursor(AMSSQLConnection* pConnection, const char* pszStatement,
                                          std::vector<CString>& buffers)
{
    CString statement(pszStatement);
    auto pCursor = std::make_unique<AMSSQLCursor>(pConnection, &statement, 1);
    // The statement is executed before any buffer is bound. ADD_FAILURE records the failure but
    // does not stop the test, so the callers have to check for null before they use the cursor.
    if (pCursor->execute(0) != 0)
    {
        ADD_FAILURE() << "the statement did not run: " << pszStatement;
        return nullptr;
    }
    // The cursor keeps writing to these elements on later fetches, so the caller must not resize
    // the vector while it reads rows.
    for (CString& buffer : buffers)
        if (pCursor->describeSelect(pConnection, &buffer) != 0)
        {
            ADD_FAILURE() << "a buffer was not bound";
            return nullptr;
        }
    return pCursor;
}
} // namespace

TEST_F(AMSSQLTest, RunsOnceAndReadsRegularAndComputeRows)
{
    Script(kSales);
    auto connection = Connected();
    CString statement("select region, amount from sales compute sum(amount)");
    AMSSQLCursor cursor(connection.get(), &statement, 1);
    EXPECT_EQ(cursor.GetStatus(), 1);
    // The number of columns is known only from a result, so asking for it sends the statement. The
    // later execute finds that done and gives 0 without sending it a second time.
    EXPECT_EQ(cursor.countFields(connection.get()), 2); // executes first
    EXPECT_EQ(standIn.Calls("dbsqlexec").size(), 1u);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(standIn.Calls("dbsqlexec").size(), 1u); // not sent again
    EXPECT_TRUE(cursor.HasCompute());

    CString name("x"), region(' ', 100), amount(' ', 100);
    int type = 0;
    // The index starts at 0, so 1 is the second column. The name held "x" before and is replaced.
    cursor.getFieldInfo(1, &name, &type, nullptr);
    EXPECT_EQ(name, "amount");
    EXPECT_EQ(type, 56); // int
    ASSERT_EQ(cursor.describeSelect(connection.get(), &region), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &amount), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(region, "north");
    EXPECT_EQ(amount, "10");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(region, "NULL");
    EXPECT_EQ(amount, "NULL");
    // A compute row arrives through fetch like any other row and also gives 0; IsComputeRow is
    // what tells it apart.
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_TRUE(cursor.IsComputeRow());
    EXPECT_EQ(cursor.GetComputeId(), 1);
    EXPECT_EQ(region, "NULL"); // buffers keep the previous row
    // The values of a compute row are read from the object array, one entry per compute column,
    // and not from the bound buffers.
    ASSERT_EQ(cursor.GetObjectArray()->GetSize(), 1);
    EXPECT_EQ(cursor.GetObjectArray()->GetAt(0), "10");
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_TRUE(Boxes().empty());

    CString nullSum("select 1 compute sum(x)");
    AMSSQLCursor sum(connection.get(), &nullSum, 1);
    ASSERT_EQ(sum.execute(0), 0);
    // The batch has no regular rows, so the first fetch is already the compute row, with a null as
    // its sum.
    ASSERT_EQ(sum.fetch(), 0);
    ASSERT_EQ(sum.GetObjectArray()->GetSize(), 1);
    EXPECT_EQ(sum.GetObjectArray()->GetAt(0), "NULL");
}

TEST_F(AMSSQLTest, IntegerValuesReadAsDbLibraryRendersThem)
{
    // The integer types are rendered by the cursor itself: each as DB-Library's conversion gives
    // it, at both ends of its range, a null still "NULL".
    Script("batch select i\n"
           "column t tinyint\ncolumn b bit\ncolumn s smallint\ncolumn i int\ncolumn g bigint\n"
           "column f float\n"
           "row 0|0|-32768|-2147483648|-9223372036854775808|0.5\n"
           "row 255|1|32767|2147483647|9223372036854775807|-2\n"
           "row \\N|\\N|\\N|\\N|\\N|\\N\n");
    auto connection = Connected();
    std::vector<CString> values(6, CString(' ', 100));
    auto pCursor = BoundCursor(connection.get(), "select i", values);
    ASSERT_NE(pCursor, nullptr);
    AMSSQLCursor& cursor = *pCursor;
    // The two smallest values matter most: -2147483648 and -9223372036854775808 have no positive
    // counterpart in their types, so rendering them by negating first would overflow. A tinyint
    // has no sign and reaches 255.
    const std::vector<std::vector<CString>> expected = {
        {"0", "0", "-32768", "-2147483648", "-9223372036854775808", "0.5"},
        {"255", "1", "32767", "2147483647", "9223372036854775807", "-2"},
        {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"},
    };
    for (size_t row = 0; row < expected.size(); ++row)
    {
        ASSERT_EQ(cursor.fetch(), 0) << "row " << row;
        EXPECT_EQ(values, expected[row]) << "row " << row;
    }
    EXPECT_EQ(cursor.fetch(), 1);
    cursor.close();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AMSSQLTest, FetchIntoWritesTheRowAsFetchWritesTheBuffersAndLeavesThemAlone)
{
    // Each row's values go into the row given, cut at the buffer's size as the buffers' would be,
    // nulls and integers included; the buffers keep what they held, and the end reads 1.
    Script("batch select r\n"
           "column n varchar\ncolumn i int\n"
           "row abcdefgh|7\n"
           "row \\N|-1\n");
    auto connection = Connected();
    // The sizes 4 and 10 set where values are cut; the letters x and y would show any write into
    // the buffers.
    std::vector<CString> buffers{CString('x', 4), CString('y', 10)};
    auto pCursor = BoundCursor(connection.get(), "select r", buffers);
    ASSERT_NE(pCursor, nullptr);
    AMSSQLCursor& cursor = *pCursor;
    // The row starts with three old entries although the result has two columns, so fetchInto must
    // drop the extra one as well as replace the others.
    std::vector<CString> row{"stale", "stale", "stale"};
    ASSERT_EQ(cursor.fetchInto(row), 0);
    EXPECT_EQ(row, (std::vector<CString>{"abcd", "7"}));
    ASSERT_EQ(cursor.fetchInto(row), 0);
    EXPECT_EQ(row, (std::vector<CString>{"NULL", "-1"}));
    EXPECT_EQ(cursor.fetchInto(row), 1);
    EXPECT_EQ(buffers, (std::vector<CString>{CString('x', 4), CString('y', 10)}));
    cursor.close();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AMSSQLTest, AComputeRowReadThroughTheRunnerRepeatsTheRowBeforeIt)
{
    // The runner reads the rows written into them; a compute row gives the row before it again,
    // as a read through the buffers does, also as the first row of a block.
    for (int nBlockRows : {8, 2})
    {
        // The script is set again for each round, which opens a new connection and runs the
        // statement from the start.
        Script(kSales);
        auto connection = Connected();
        AStatementRunner runner(connection.get(), "select region, amount from sales compute sum(amount)", 2);
        // With 8 rows a block all three rows share one block. With 2, the compute row opens the
        // second block, and the row it repeats has already been handed out with the first.
        runner.SetBlockRows(nBlockRows);
        std::vector<AStatementRunner::Row> rows;
        EXPECT_EQ(runner.Run(
                      [&rows](const AStatementRunner::Block& block)
                      {
                          // The rows are copied out of each block, so the result can be compared
                          // as a whole whatever the block size.
                          rows.insert(rows.end(), block.begin(), block.end());
                          return true;
                      }),
                  AStatementRunner::kDone);
        // The third entry repeats the row of nulls before it; the sum of 10 does not appear among
        // the rows.
        EXPECT_EQ(rows,
                  (std::vector<AStatementRunner::Row>{{"north", "10"}, {"NULL", "NULL"}, {"NULL", "NULL"}}))
            << nBlockRows << " rows a block";
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AMSSQLTest, ProcedureMessagesGoToTheOutputAndOthersToTheBox)
{
    // The first message has number 0 and names a procedure, and its batch succeeds. The second has
    // an error number and makes its batch fail.
    Script("batch exec p\nmessage 0 0 procedure=p line=3 hello from p\n"
           "batch select bad\nmessage 207 16 Invalid column name 'bad'.\nfail\n");
    auto connection = Connected();
    CString exec("exec p");
    AMSSQLCursor cursor(connection.get(), &exec, 1);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(services.OutputLines(), std::vector<CString>{"hello from p"});
    // A message sent to the output is not kept as the connection's last message, so it cannot be
    // mistaken for an error later.
    EXPECT_EQ(connection->GetLastMessageText(), ""); // record empty
    EXPECT_TRUE(Boxes().empty());
    // Closed before the next cursor uses the same connection.
    cursor.close();

    CString bad("select bad");
    AMSSQLCursor failing(connection.get(), &bad, 1);
    EXPECT_EQ(failing.execute(0), 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Find("No: 207 Invalid column name 'bad'."), 0) << Boxes()[0];
    EXPECT_EQ(failing.GetStatus(), 0);
}

TEST_F(AMSSQLTest, ServerErrorInsideAResultIsAFailedFetchWithItsMessageShownOnce)
{
    // The server's error after the first rows ended them as their end does, with nothing told.
    Script("batch select 1 / (n - 3) from numbers\ncolumn q int\nrow 0\nrow -1\n"
           "rowerror 8134 16 Divide by zero error encountered.\nrow 1\n"
           "batch select n from numbers\ncolumn n int\nrow 1\nrow 2\n"
           "batch select bad\nmessage 207 16 Invalid column name 'bad'.\nfail\n");
    auto connection = Connected();
    // The script sends the rows 0 and -1 ahead of the error, hence the 2 as the number of rows
    // read before the fetch fails.
    const FetchFailureCase c{"select 1 / (n - 3) from numbers", 2, "Divide by zero", "select n from numbers",
                             "select bad"};
    CString value(' ', 64);
    for (const char* pszStatement : {c.pszFailsAtRow, c.pszWhole})
    {
        CString statement(pszStatement);
        AMSSQLCursor cursor(connection.get(), &statement, 0);
        // execute still succeeds here, because the error comes among the rows and not in answer to
        // the statement.
        ASSERT_EQ(cursor.execute(0), 0);
        ASSERT_EQ(cursor.describeSelect(connection.get(), &value), 0);
        if (pszStatement == c.pszWhole)
            ExpectWholeResultEnds(cursor);
        else
        {
            ExpectFetchFailsPartWay(cursor, c);
            // The code is the server's own message number, taken from the rowerror line of the
            // script.
            EXPECT_EQ(*cursor.GetErrorCode(), "8134");
        }
        // Both statements run on one connection, so each cursor is closed before the next one
        // starts.
        cursor.close();
    }
    ExpectOneReportPerFailure(connection.get(), c, services);
}

TEST_F(AMSSQLTest, SingleRowPrefixAndTheBufferLimit)
{
    auto connection = Connected();
    CString statement("select * from t");
    // The fourth argument asks for a single row, which puts SET ROWCOUNT 1 in front of the
    // statement. The text is handed to the library while the cursor is built, since the record
    // already has it before any execute.
    AMSSQLCursor cursor(connection.get(), &statement, 1, 1);
    EXPECT_EQ(standIn.Calls("dbcmd"), std::vector<CString>{"dbcmd SET ROWCOUNT 1 select * from t"});
    // One string more than the limit, so that the last bind below is the first one past it.
    std::vector<CString> buffers(AMSSQLCursor::kMaxBuffers + 1, CString(' ', 4));
    for (int i = 0; i < AMSSQLCursor::kMaxBuffers; ++i)
        ASSERT_EQ(cursor.describeSelect(connection.get(), &buffers[i]), 0);
    // A bind past the limit gives 1 and opens a box, even though the statement has not been
    // executed.
    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffers.back()), 1);
    EXPECT_EQ(Boxes(), std::vector<CString>{"Geht nicht!"});
}

TEST_F(AMSSQLTest, LongValuesAreNotCutAtAFixedSize)
{
    const std::string longText(3000, 'x');
    Script(CString("batch select t\ncolumn t text\nrow ") + longText.c_str() + "\n");
    auto connection = Connected();
    // With room for 4096 the whole value of 3000 characters must arrive; with 10 only its first
    // ten do. The buffer alone sets the limit.
    for (int size : {4096, 10})
    {
        CString statement("select t"), buffer(' ', size);
        AMSSQLCursor cursor(connection.get(), &statement, 1);
        // Binding also works before execute, the reverse of the order used in BoundCursor.
        ASSERT_EQ(cursor.describeSelect(connection.get(), &buffer), 0);
        ASSERT_EQ(cursor.execute(0), 0);
        ASSERT_EQ(cursor.fetch(), 0);
        EXPECT_EQ(std::string(buffer), longText.substr(0, std::min<size_t>(size, longText.size())));
        cursor.close();
    }
}

TEST_F(AMSSQLTest, BusyConnectionSendsNothing)
{
    auto connection = Connected();
    CString statement("select 1");
    AMSSQLCursor cursor(connection.get(), &statement, 1);
    // The state is set by hand, as if another statement were running. execute then gives 1 before
    // anything reaches the library.
    connection->SetBusy(BUSY_EXECUTING);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_TRUE(standIn.Calls("dbsqlexec").empty());
    // Set free again before the cursor and the connection are destroyed at the end of the test.
    connection->SetBusy(BUSY_FREE);
}

TEST_F(AMSSQLTest, AddRowIdentityRewritesTheSelectWhenTheTestRunWorks)
{
    // Both rewritten statements are scripted: the one for t returns a result and the one for n
    // fails. Which one is tried decides whether the rewrite is kept.
    Script(
        "batch select t.IDENTITYCOL  AS \"t?IDENTITYCOL\", t.* from t\ncolumn id int\n"
        "batch select n.IDENTITYCOL  AS \"n?IDENTITYCOL\", n.* from n\nmessage 207 16 no identity\nfail\n");
    auto connection = Connected();
    // This cursor has no statement of its own; the connection and the texts are passed with each
    // call.
    AMSSQLCursor cursor;
    CString in("select * from t"), out;
    int nTables = -1;
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, &nTables), 1);
    EXPECT_EQ(out, "select t.IDENTITYCOL  AS \"t?IDENTITYCOL\", t.* from t");
    EXPECT_EQ(nTables, 1);

    CString noIdentity("select * from n");
    // When the trial fails, the output is the unchanged input and the table count is set to 0.
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &noIdentity, &nTables), 0);
    EXPECT_EQ(out, noIdentity);
    EXPECT_EQ(nTables, 0);

    // Emptied so that the last check covers only the two statements below, neither of which may be
    // run as a trial: the second would create a table.
    standIn.ClearRecord();
    // With -1 as its start value the count shows whether it was written: these statements leave it
    // alone, while a failed trial sets it to 0.
    nTables = -1;
    for (const char* text : {"update t set a = 1", "select * into copy from t"})
    {
        CString statement(text);
        EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &statement, &nTables), 0) << text;
        EXPECT_EQ(out, statement);
    }
    EXPECT_EQ(nTables, -1);
    EXPECT_TRUE(standIn.Calls("dbsqlexec").empty());
}

TEST_F(AMSSQLTest, NextResultPassesOverTheRestOfTheCurrentSetToTheNextOne)
{
    // An INSERT's empty result, a set whose rows were not all read, then the identity.
    Script("batch insert t values (1) select a from t select scope_identity()\n"
           "result\nresult\ncolumn a int\nrow 1\nrow 2\nresult\ncolumn id numeric\nrow 42\n");
    auto connection = Connected();
    CString statement("insert t values (1) select a from t select scope_identity()");
    AMSSQLCursor cursor(connection.get(), &statement, 1);
    ASSERT_EQ(cursor.execute(0), 0);
    // The INSERT has a result of its own without columns, so the set with rows is reached only
    // after a NextResult.
    EXPECT_EQ(cursor.countFields(connection.get()), 0);
    ASSERT_EQ(cursor.NextResult(), 0);
    EXPECT_EQ(cursor.countFields(connection.get()), 1);
    CString value(' ', 20);
    // Bound once, the buffer also serves the result after this one: the 42 below arrives without a
    // second describeSelect.
    ASSERT_EQ(cursor.describeSelect(connection.get(), &value), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "1");
    // Row 2 has not been fetched yet. NextResult has to pass over it, or the next fetch would read
    // it in place of the identity.
    ASSERT_EQ(cursor.NextResult(), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "42");
    EXPECT_EQ(cursor.NextResult(), 1) << "the end of the batch";
    EXPECT_EQ(cursor.close(), 1);

    // Before the batch ran there is nothing to move on to.
    AMSSQLCursor unsent(connection.get(), &statement, 1);
    // A cursor that was never executed gives 1, the same answer as at the end of the batch.
    EXPECT_EQ(unsent.NextResult(), 1);
}

TEST_F(AMSSQLTest, EachResultRendersItsValuesByItsOwnColumnTypes)
{
    // A number, then the character kinds in the same buffers: each value as DB-Library renders
    // it, by the types of the result it belongs to.
    Script("batch select n select c, v, t\n"
           "result\ncolumn n int\nrow 7\n"
           "result\ncolumn c char 4\ncolumn v varchar 10\ncolumn t text\nrow 1234|x y|\\N\n");
    auto connection = Connected();
    CString statement("select n select c, v, t");
    AMSSQLCursor cursor(connection.get(), &statement, 1);
    // Three buffers are bound though the first result has one column; the other two are needed for
    // the second result.
    std::vector<CString> buffers(3, CString(' ', 20));
    for (CString& buffer : buffers)
        ASSERT_EQ(cursor.describeSelect(connection.get(), &buffer), 0);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffers[0], "7");
    EXPECT_EQ(buffers[1], "NULL") << "a buffer beyond the result's columns";
    // The first buffer goes from an int column to a char(4) one. The text 1234 takes four bytes,
    // as many as an int, so rendering it by the previous result's type would give a quite
    // different number.
    ASSERT_EQ(cursor.NextResult(), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffers, (std::vector<CString>{"1234", "x y", "NULL"}));
    EXPECT_EQ(cursor.close(), 1);
}
