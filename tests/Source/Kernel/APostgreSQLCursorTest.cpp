// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the PostgreSQL cursor against the run's PostgreSQL test server, which logs every
// statement: what is sent for a SELECT and for other statements, cursor names, values in the
// caller's buffers, the busy state, errors (a fetch failing part-way among them) and the row
// identity.
#include "APostgreSQLTestFixture.h"
#include "FetchFailureTestSupport.h"

#include "core/WinStyles.h"

#include <algorithm>
#include <cstdlib>

using Strings = std::vector<std::string>;

namespace
{
// Cursor names are generated at run time, so the expected commands are put together from this one.
// It can still be read after closeCursor, which the tests use when they compare the log at the
// end.
std::string Name(const APostgreSQLCursor& cursor)
{
    return cursor.GetCursorName().GetString();
}

// Each test starts with two rows in emp: Ada, whose note is NULL, and Bo, whose note is 'x'. The
// base SetUp has to run first because it provides db and the connection. The closing Sent throws
// away the statements logged so far, so that a test's first look at the log shows its own
// statements and nothing of the setup.
class APostgreSQLCursorTest : public APostgreSQLTest
{
protected:
    void SetUp() override
    {
        APostgreSQLTest::SetUp();
        ASSERT_TRUE(db.Exec("CREATE TABLE emp (id int, name text, note text);"
                            "INSERT INTO emp VALUES (1, 'Ada', NULL), (2, 'Bo', 'x')"));
        Sent();
    }
};
} // namespace

TEST_F(APostgreSQLCursorTest, SelectRunsInItsOwnTransactionAsADeclaredCursorFetchedInBlocks)
{
    CString statement("SELECT id, name FROM emp ORDER BY id");
    // The constructor already begins the transaction for a SELECT, which the status 1 shows.
    // DECLARE follows with execute and the first FETCH with the first fetch, so buffers can be
    // registered in between.
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    EXPECT_EQ(cursor.GetStatus(), 1);
    CString id(' ', 4096), name(' ', 4096);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &id), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &name), 0);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "1");
    EXPECT_EQ(name, "Ada");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "2");
    EXPECT_EQ(name, "Bo");
    // fetch returns 0 with a row and 1 at the end. Two rows came back for the 100 asked, so the
    // end is known from the short block and no second FETCH appears in the log.
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.closeCursor(1), 1);

    const std::string n = Name(cursor);
    EXPECT_EQ(Sent(), (Strings{"BEGIN", "DECLARE " + n + " CURSOR FOR SELECT id, name FROM emp ORDER BY id",
                               "FETCH FORWARD 100 in " + n, "CLOSE " + n, "COMMIT"}));
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, CursorNamesCountUpAndAreNeverReused)
{
    CString statement("SELECT 1");
    // Both cursors live in one session, where PostgreSQL refuses a second open cursor of the same
    // name. Each object therefore takes a number of its own when it is built.
    APostgreSQLCursor first(connection.get(), &statement, TRUE);
    APostgreSQLCursor second(connection.get(), &statement, TRUE);
    const std::string a = Name(first), b = Name(second);
    ASSERT_EQ(a.rfind("TARVIK", 0), 0u) << a;
    // The digits start after the six letters of the prefix. The first number depends on the
    // cursors made before, so it is just required to be at least 1 and the others are compared
    // with it: after 7 come 8 and 9.
    const int number = std::atoi(a.c_str() + 6);
    EXPECT_GE(number, 1);
    EXPECT_EQ(b, "TARVIK" + std::to_string(number + 1));
    // Instantiate prepares the same object for a statement again and draws a fresh number,
    // although the cursor was not executed under its former name.
    second.Instantiate(connection.get(), &statement, TRUE);
    EXPECT_EQ(Name(second), "TARVIK" + std::to_string(number + 2));
}

TEST_F(APostgreSQLCursorTest, SelectInLowerCaseOrAfterBlanksIsStillADeclaredCursor)
{
    for (const char* text : {"select name from emp where id = 1", "  \n\tSeLeCt name from emp where id = 1"})
    {
        CString statement(text);
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        CString name(' ', 10);
        cursor.describeSelect(connection.get(), &name);
        ASSERT_EQ(cursor.execute(0), 0) << text;
        ASSERT_EQ(cursor.fetch(), 0) << text;
        EXPECT_EQ(name, "Ada");
        cursor.closeCursor(1);
        const Strings sent = Sent();
        // The five are BEGIN, DECLARE, FETCH, CLOSE and COMMIT. The size is asserted before the
        // DECLARE is read at index 1, and the user's text must follow in it unchanged, leading
        // blanks and letter case included.
        ASSERT_EQ(sent.size(), 5u) << text;
        EXPECT_EQ(sent[1], "DECLARE " + Name(cursor) + " CURSOR FOR " + text);
    }
}

TEST_F(APostgreSQLCursorTest, OtherStatementsAreSentAtExecuteAsTheyStand)
{
    CString statement("INSERT INTO emp VALUES (3, 'Cy', NULL)");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    EXPECT_EQ(cursor.GetStatus(), 0) << "only a SELECT opens a transaction";
    // Construction sends nothing for a statement that is no SELECT. The log at the end holds the
    // INSERT alone, without BEGIN or COMMIT around it, so transaction control stays with the user.
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.GetOidValue(), "0") << "tables carry no object ids";
    EXPECT_EQ(cursor.fetch(), 1);
    cursor.closeCursor(1);
    EXPECT_EQ(Sent(), (Strings{"INSERT INTO emp VALUES (3, 'Cy', NULL)"}));
    EXPECT_EQ(db.Query("SELECT name FROM emp WHERE id = 3"), "Cy");
}

TEST_F(APostgreSQLCursorTest, NullArrivesAsEmptyTextAndEveryValueAsTheServersText)
{
    CString statement(
        "SELECT note, NULL::int, 1.50::numeric, DATE '2026-02-03', ARRAY[1,2], true FROM emp WHERE id = 1");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    // The vector gets its full size before any address is registered. The cursor writes into these
    // strings at each fetch, so a vector growing afterwards would move them and leave the cursor
    // with dangling pointers.
    std::vector<CString> buffers(6, CString(' ', 64));
    for (CString& buffer : buffers)
        cursor.describeSelect(connection.get(), &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // A caller cannot tell NULL from an empty string by the buffer: both are empty. The other
    // values are PostgreSQL's own text output, such as t for true and braces around an array.
    EXPECT_EQ(buffers, (std::vector<CString>{"", "", "1.50", "2026-02-03", "{1,2}", "t"}));
}

TEST_F(APostgreSQLCursorTest, ValuesLongerThanTheirBufferAreCut)
{
    CString statement("SELECT repeat('x', 5000), repeat('\u00e4', 3)");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    // The length of a string when it is registered is the room for its column, counted in bytes.
    // Three letters of two bytes need six; a cut at five would split the third, so the value ends
    // after two whole letters, four bytes.
    CString big(' ', 4096), small(' ', 5);
    cursor.describeSelect(connection.get(), &big);
    cursor.describeSelect(connection.get(), &small);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(big, CString('x', 4096));
    EXPECT_EQ(small, "\xC3\xA4\xC3\xA4");
}

TEST_F(APostgreSQLCursorTest, FewerBuffersThanColumnsFillOnlyTheRegisteredOnes)
{
    CString statement("SELECT id, name, note FROM emp WHERE id = 2");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    // One buffer for three columns: the first buffer belongs to the first column, and the columns
    // without a buffer are passed over instead of making the fetch fail.
    CString id(' ', 8);
    cursor.describeSelect(connection.get(), &id);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "2");
}

TEST_F(APostgreSQLCursorTest, CountFieldsPrefetchesTheFirstBlockForTheFirstFetches)
{
    CString statement("SELECT id, name FROM emp ORDER BY id");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    ASSERT_EQ(cursor.execute(0), 0);
    // The columns are known once rows have been asked for, so this call sends the first FETCH
    // itself. It asks for 101 rows where a plain fetch asks for 100, and the rows are held for the
    // fetches that follow.
    ASSERT_EQ(cursor.countFields(connection.get()), 2);
    CString name;
    int type = 0, further = 77;
    // Columns count from 0. The types are PostgreSQL's type ids, the last argument is left as it
    // was and may be null, and an index past the last column changes none of the outputs: the name
    // below stays that of the call before.
    cursor.getFieldInfo(1, &name, &type, &further);
    EXPECT_EQ(name, "name");
    EXPECT_EQ(type, 25) << "text";
    EXPECT_EQ(further, 77);
    cursor.getFieldInfo(0, &name, &type, nullptr);
    EXPECT_EQ(name, "id");
    EXPECT_EQ(type, 23) << "int4";
    cursor.getFieldInfo(2, &name, &type, nullptr); // past the columns: nothing
    EXPECT_EQ(name, "id");

    CString id(' ', 8), text(' ', 8);
    // The buffers are registered after the first block has arrived and are still filled, because
    // the values are copied from the held block at each fetch.
    cursor.describeSelect(connection.get(), &id);
    cursor.describeSelect(connection.get(), &text);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "1");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "2");
    cursor.closeCursor(1);
    const std::string n = Name(cursor);
    EXPECT_EQ(Sent(), (Strings{"BEGIN", "DECLARE " + n + " CURSOR FOR SELECT id, name FROM emp ORDER BY id",
                               "FETCH FORWARD 101 in " + n, "CLOSE " + n, "COMMIT"}))
        << "the columns came with the first block: no round trip of their own";
}

TEST_F(APostgreSQLCursorTest, BlocksAfterCountFieldsGrowAsWithoutIt)
{
    // A count of the fields fetches the first block and the row after it; the rows still come once
    // each, in order, and the blocks go on from there. Counts at and around the first block's border.
    for (const int total : {0, 1, 100, 101, 102, 350})
    {
        CString statement;
        statement.Format("SELECT g FROM generate_series(1, %i) g", total);
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        ASSERT_EQ(cursor.execute(0), 0);
        ASSERT_EQ(cursor.countFields(connection.get()), 1) << total;
        CString id(' ', 16);
        cursor.describeSelect(connection.get(), &id);
        int rows = 0;
        // The row number is advanced inside the comparison, which evaluates it once per row. A row
        // lost, repeated or out of order breaks the match with the generated series at once.
        while (cursor.fetch() == 0)
            ASSERT_EQ(atoi(id), ++rows) << total;
        EXPECT_EQ(rows, total);
        cursor.closeCursor(1);
        Strings fetches;
        for (const std::string& line : Sent())
            if (line.rfind("FETCH", 0) == 0)
                fetches.push_back(line.substr(0, line.find(" in ")));
        // A full block does not tell whether more rows follow. With 100 rows the first block of
        // 101 comes back short and ends the result; with 101 it is full, so a second, empty block
        // is fetched. At 350 the first two bring 301, and the third brings the last 49.
        const Strings expected = total < 101 ? Strings{"FETCH FORWARD 101"}
                                 : total < 301
                                     ? Strings{"FETCH FORWARD 101", "FETCH FORWARD 200"}
                                     : Strings{"FETCH FORWARD 101", "FETCH FORWARD 200", "FETCH FORWARD 400"};
        EXPECT_EQ(fetches, expected) << total;
    }
}

TEST_F(APostgreSQLCursorTest, BlocksGrowWhileRowsKeepComingAndEveryRowArrivesOnceInOrder)
{
    // Row counts at and around the block borders: 100, 100 + 200, 100 + 200 + 400, and a count
    // that ends inside a block.
    for (const int total : {0, 1, 99, 100, 101, 300, 350, 700})
    {
        CString statement;
        statement.Format("SELECT g, 'r' || g FROM generate_series(1, %i) g", total);
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        CString id(' ', 16), text(' ', 16);
        cursor.describeSelect(connection.get(), &id);
        cursor.describeSelect(connection.get(), &text);
        ASSERT_EQ(cursor.execute(0), 0);
        int rows = 0;
        while (cursor.fetch() == 0)
        {
            ++rows;
            ASSERT_EQ(atoi(id), rows) << total;
            ASSERT_EQ(text, "r" + id) << total;
        }
        EXPECT_EQ(rows, total);
        // This further call must not reach the server: the log is read after it, so a FETCH it
        // sent would turn up in the list compared below.
        EXPECT_EQ(cursor.fetch(), 1) << "the end stays the end";
        cursor.closeCursor(1);

        Strings fetches;
        for (const std::string& line : Sent())
            if (line.rfind("FETCH", 0) == 0)
                fetches.push_back(line.substr(0, line.find(" in ")));
        Strings expected;
        // Replays the rule for the expected list: blocks double until one comes back short. For
        // 300 rows, 100 and 200 use them up exactly and a third of 400 finds nothing; for 99 the
        // first block is already short.
        int asked = 100, left = total;
        for (;;)
        {
            expected.push_back("FETCH FORWARD " + std::to_string(asked));
            if (left < asked)
                break;
            left -= asked;
            asked *= 2;
        }
        EXPECT_EQ(fetches, expected) << total;
    }
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, BlockSizeStopsGrowingAtTenThousandRows)
{
    // After the seven doubling blocks 27,300 rows are left. Two blocks of 10,000 take 20,000, and
    // the third returns 7,300, fewer than asked, which ends the result without an eleventh FETCH.
    CString statement("SELECT g FROM generate_series(1, 40000) g");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    CString id(' ', 16);
    cursor.describeSelect(connection.get(), &id);
    ASSERT_EQ(cursor.execute(0), 0);
    int rows = 0;
    while (cursor.fetch() == 0)
        ++rows;
    EXPECT_EQ(rows, 40000);
    // Reaching the end does not touch the buffers, so the value of the last row is still there.
    EXPECT_EQ(id, "40000");
    cursor.closeCursor(1);
    Strings fetches;
    for (const std::string& line : Sent())
        if (line.rfind("FETCH", 0) == 0)
            fetches.push_back(line.substr(0, line.find(" in ")));
    // 100 + 200 + ... + 6400 = 12,700 rows; then 10,000 at a time.
    EXPECT_EQ(fetches,
              (Strings{"FETCH FORWARD 100", "FETCH FORWARD 200", "FETCH FORWARD 400", "FETCH FORWARD 800",
                       "FETCH FORWARD 1600", "FETCH FORWARD 3200", "FETCH FORWARD 6400",
                       "FETCH FORWARD 10000", "FETCH FORWARD 10000", "FETCH FORWARD 10000"}));
}

TEST_F(APostgreSQLCursorTest, CountFieldsAfterRowsWereFetchedKeepsTheHeldRows)
{
    // Asking an open result for its columns must not skip rows already fetched from the server.
    CString statement("SELECT g FROM generate_series(1, 5) g");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    CString id(' ', 16);
    cursor.describeSelect(connection.get(), &id);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // One row has been handed out and four are held. The column count has to come from the held
    // block, and the next fetch must give row 2.
    EXPECT_EQ(cursor.countFields(connection.get()), 1);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "2");
    cursor.closeCursor(1);
}

TEST_F(APostgreSQLCursorTest, CountFieldsBeforeExecuteDeclaresTheCursorOnce)
{
    CString statement("SELECT id FROM emp ORDER BY id");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    // Called before execute, countFields has to declare the cursor and fetch the first block
    // itself. The execute that follows must notice this: a second DECLARE of the same name would
    // fail and abort the transaction.
    ASSERT_EQ(cursor.countFields(connection.get()), 1);
    CString id(' ', 8);
    cursor.describeSelect(connection.get(), &id);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "1");
    cursor.closeCursor(1);
    const std::string n = Name(cursor);
    EXPECT_EQ(Sent(), (Strings{"BEGIN", "DECLARE " + n + " CURSOR FOR SELECT id FROM emp ORDER BY id",
                               "FETCH FORWARD 101 in " + n, "CLOSE " + n, "COMMIT"}));
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, SelectWithoutRowsEndsAtOnceAndStillClosesAndCommits)
{
    CString statement("SELECT id FROM emp WHERE id > 100");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    CString id(' ', 8);
    cursor.describeSelect(connection.get(), &id);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.fetch(), 1);
    // The buffer still holds its eight blanks, since a fetch that finds the end writes nothing. A
    // caller must go by the return value and not by the text.
    EXPECT_EQ(id, CString(' ', 8));
    cursor.closeCursor(1);
    const Strings sent = Sent();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[3], "CLOSE " + Name(cursor));
    EXPECT_EQ(sent[4], "COMMIT");
}

TEST_F(APostgreSQLCursorTest, SelectInsideTheUsersTransactionNeitherBeginsNorCommits)
{
    // Regression: a SELECT used to commit work the user had left open.
    for (const char* text : {"BEGIN", "INSERT INTO emp VALUES (9, 'Open', NULL)"})
    {
        CString statement(text);
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        ASSERT_EQ(cursor.execute(0), 0);
        cursor.closeCursor(1);
    }
    Sent();
    CString statement("SELECT count(*) FROM emp");
    {
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        // The status is 1 here too, although this cursor sends no BEGIN. It does not tell who owns
        // the transaction.
        EXPECT_EQ(cursor.GetStatus(), 1);
        CString count(' ', 8);
        cursor.describeSelect(connection.get(), &count);
        ASSERT_EQ(cursor.execute(0), 0);
        ASSERT_EQ(cursor.fetch(), 0);
        // The two rows of the setup and the user's uncommitted one: the SELECT runs in the user's
        // session and sees its open work.
        EXPECT_EQ(count, "3");
        cursor.closeCursor(1);
        const std::string n = Name(cursor);
        EXPECT_EQ(Sent(), (Strings{"DECLARE " + n + " CURSOR FOR SELECT count(*) FROM emp",
                                   "FETCH FORWARD 100 in " + n, "CLOSE " + n}));
    }
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_INTRANS);
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(db.Query("SELECT count(*) FROM emp"), "2") << "the SELECT committed the user's insert";
}

TEST_F(APostgreSQLCursorTest, UsersBeginWhileASelectIsOpenStaysTheUsersAfterTheSelectCloses)
{
    // Regression: closing the SELECT sent COMMIT, which committed the user's work, and the
    // user's Rollback then found nothing to roll back.
    CString select("SELECT id FROM emp ORDER BY id");
    APostgreSQLCursor cursor(connection.get(), &select, TRUE);
    CString id(' ', 8);
    cursor.describeSelect(connection.get(), &id);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // The SELECT's own transaction is already open when the user's begin arrives. PostgreSQL then
    // gives a warning and starts nothing new, so both share one transaction. From here it has to
    // count as the user's, and closing the SELECT may drop its server cursor but must not send
    // COMMIT.
    for (const char* text : {"begin", "INSERT INTO emp VALUES (9, 'Open', NULL)"})
    {
        CString statement(text);
        APostgreSQLCursor user(connection.get(), &statement, TRUE);
        ASSERT_EQ(user.execute(0), 0) << text;
        user.closeCursor(1);
    }
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "2");
    Sent();
    cursor.closeCursor(1);
    EXPECT_EQ(Sent(), Strings{"CLOSE " + Name(cursor)});
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_INTRANS);

    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(db.Query("SELECT count(*) FROM emp"), "2") << "the SELECT's close committed the user's insert";
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, SelectWhoseTransactionTheUserEndedLeavesTheUsersNextTransactionAlone)
{
    // Regression: the late CLOSE of a server cursor that died with the user's COMMIT failed and
    // aborted the user's next transaction, whose COMMIT then rolled it back.
    CString select("SELECT id FROM emp");
    APostgreSQLCursor cursor(connection.get(), &select, FALSE);
    CString id(' ', 8);
    cursor.describeSelect(connection.get(), &id);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // The user's COMMIT ends the transaction the SELECT was declared in, and PostgreSQL closes the
    // server cursor with it. The last two statements open another transaction, in which the old
    // cursor's name is unknown.
    for (const char* text : {"BEGIN", "INSERT INTO emp VALUES (9, 'First', NULL)", "COMMIT",
                             "START TRANSACTION", "INSERT INTO emp VALUES (10, 'Second', NULL)"})
    {
        CString statement(text);
        APostgreSQLCursor user(connection.get(), &statement, TRUE);
        ASSERT_EQ(user.execute(0), 0) << text;
        user.closeCursor(1);
    }
    Sent();
    cursor.closeCursor(1);
    // Nothing may be sent, neither a CLOSE for the cursor already gone nor a COMMIT for a
    // transaction that is not the cursor's. Both inserts then survive, which gives 2 + 2 = 4 rows.
    EXPECT_EQ(Sent(), Strings{});
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_INTRANS);
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(db.Query("SELECT count(*) FROM emp"), "4");
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, CursorEndedWithoutCloseCursorLeavesNoTransactionOpen)
{
    // close (the common interface) and the destructor end the cursor as closeCursor(1) does, and
    // a SELECT cursor never executed commits the transaction it began.
    CString statement("SELECT id FROM emp");
    std::string closed, dropped;
    {
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        ASSERT_EQ(cursor.execute(0), 0);
        EXPECT_EQ(cursor.close(), 1);
        // The name is copied inside the block because the cursor is destroyed at its end, while
        // the expected log is built afterwards.
        closed = Name(cursor);
    }
    {
        APostgreSQLCursor never(connection.get(), &statement, TRUE);
    }
    {
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        ASSERT_EQ(cursor.execute(0), 0);
        dropped = Name(cursor);
    }
    const std::string select = " CURSOR FOR SELECT id FROM emp";
    // Three ways to end, in order: close after execute, a cursor that was not executed, and the
    // destructor after execute. The middle one gives BEGIN and COMMIT without a CLOSE, since
    // nothing was declared that could be closed.
    EXPECT_EQ(Sent(),
              (Strings{"BEGIN", "DECLARE " + closed + select, "CLOSE " + closed, "COMMIT", "BEGIN", "COMMIT",
                       "BEGIN", "DECLARE " + dropped + select, "CLOSE " + dropped, "COMMIT"}));
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE);
}

TEST_F(APostgreSQLCursorTest, FetchOfAStatementWithoutRowsSendsNothing)
{
    // A FETCH on a cursor that was never declared would fail and abort the user's transaction.
    CString statement("UPDATE emp SET note = 'y' WHERE id = 1");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.fetch(), 1);
    // No rows and no columns are answered without a round trip; the log below holds the UPDATE
    // alone.
    EXPECT_EQ(cursor.countFields(connection.get()), 0);
    cursor.closeCursor(1);
    EXPECT_EQ(Sent(), (Strings{"UPDATE emp SET note = 'y' WHERE id = 1"}));
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, RowsReturnedByAStatementThatIsNoSelectCountAsFailure)
{
    CString statement("SHOW server_version");
    APostgreSQLCursor cursor(connection.get(), &statement, FALSE);
    // SHOW returns a row but does not begin with SELECT, so it is sent directly and not through a
    // declared cursor. A result with rows counts as failure on that path, and execute returns 1.
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, BusyConnectionRefusesDescribeAndExecuteWithoutSending)
{
    CString statement("SELECT id FROM emp");
    APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
    // The cursor is built while the connection is still free, and its BEGIN is dropped from the
    // log here. What the log shows afterwards comes from the two refused calls.
    Sent();
    connection->SetBusy(BUSY_EXECUTING);
    CString id(' ', 8);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &id), 1);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_TRUE(Sent().empty());
    const auto messages = services.Messages();
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& message : messages)
    {
        EXPECT_EQ(
            message.text,
            "The PostgreSQL connection is busy. Please stop the running process or open a new connection.");
        EXPECT_EQ(message.title, "TarvikSQL Information");
        EXPECT_EQ(message.type, UINT(MB_ICONINFORMATION));
    }

    // A worker holds the connection: its statement runs and marks it executing until close.
    connection->SetBusy(BUSY_HELD);
    // Held and executing differ for a cursor, although CheckBusy refuses both. Under the held
    // state the calls go through and execute raises it to executing, which does not stop the
    // cursor's own fetches. closeCursor then sets the connection to free, not back to held.
    EXPECT_EQ(cursor.describeSelect(connection.get(), &id), 0);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(connection->GetBusy(), BUSY_EXECUTING);
    EXPECT_EQ(cursor.fetch(), 0);
    cursor.closeCursor(1);
    EXPECT_EQ(connection->GetBusy(), BUSY_FREE);
}

TEST_F(APostgreSQLCursorTest, ServerErrorIsShownOnlyWithTheShowErrorsFlag)
{
    services.SetTraceActive(true);
    {
        CString statement("SELECT nosuchcolumn FROM emp");
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        EXPECT_EQ(cursor.execute(0), 1);
        ASSERT_EQ(services.Messages().size(), 1u);
        EXPECT_NE(services.Messages()[0].text.Find("nosuchcolumn"), -1) << services.Messages()[0].text;
        EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Error");
        EXPECT_NE(cursor.GetErrorText()->Find("nosuchcolumn"), -1);
        // The code and the position are no guide to a failed statement: they stay at 0 and -1
        // here, and the error text carries the reason.
        EXPECT_EQ(*cursor.GetErrorCode(), "0") << "the connection itself is fine";
        EXPECT_EQ(cursor.GetErrorPosition(), -1);
        EXPECT_EQ(cursor.fetch(), 1);
        cursor.closeCursor(1);
    }
    // Drops the box and the trace lines of the first part, since the second counts exactly three
    // lines and expects no box.
    services.Clear();
    {
        CString statement("DELETE FROM nosuchtable");
        APostgreSQLCursor cursor(connection.get(), &statement, FALSE);
        EXPECT_EQ(cursor.execute(0), 1);
        EXPECT_TRUE(services.Messages().empty());
        const auto trace = services.TraceLines();
        ASSERT_EQ(trace.size(), 3u);
        EXPECT_EQ(trace[0], "APostgreSQLCursor::display_error -> DISPLAY_ERROR has been called");
        EXPECT_NE(trace[1].Find("nosuchtable"), -1) << trace[1];
        EXPECT_EQ(trace[2],
                  "APostgreSQLCursor::display_error -> no error was displayed cause nodisplay=TRUE");
    }
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE)
        << "the failed SELECT's transaction was ended";
}

TEST_F(APostgreSQLCursorTest, FetchFailingPartWayIsAFailureWithTheServersTextShownOnce)
{
    // A division by zero in the second block of rows ended them as their end does, untold.
    const FetchFailureCase c{"SELECT 1 / (x - 150) FROM generate_series(1, 300) x", 100, "division by zero",
                             "SELECT x FROM generate_series(1, 300) x", "SELECT * FROM nosuchtable"};
    CString value(' ', 64);
    {
        CString statement(c.pszFailsAtRow);
        APostgreSQLCursor cursor(connection.get(), &statement, FALSE);
        ASSERT_EQ(cursor.describeSelect(connection.get(), &value), 0);
        ASSERT_EQ(cursor.execute(0), 0);
        // Row 150 makes the divisor zero and lies in the second block, rows 101 to 300. A FETCH
        // that fails delivers nothing, so rows 101 to 149 are lost with it and the caller gets the
        // 100 rows of the first block.
        ExpectFetchFailsPartWay(cursor, c);
        EXPECT_NE(cursor.fetch(), 0);
        EXPECT_TRUE(cursor.HasFetchFailed()) << "the rows stay ended by the failure";
        cursor.closeCursor(1);
    }
    {
        // The first block fails while the columns are counted: no columns, and the same failure.
        CString statement("SELECT 1 / (x - 3) FROM generate_series(1, 5) x");
        APostgreSQLCursor cursor(connection.get(), &statement, FALSE);
        // Here the divisor is zero at row 3, within the first block. countFields is what fetches
        // that block, so it meets the error: 0 columns alone could also mean a statement without
        // rows, and HasFetchFailed tells the two apart.
        EXPECT_EQ(cursor.countFields(connection.get()), 0);
        EXPECT_TRUE(cursor.HasFetchFailed());
        EXPECT_NE(cursor.GetErrorMessage().Find(c.pszError), -1) << cursor.GetErrorMessage();
        EXPECT_NE(cursor.fetch(), 0);
        EXPECT_TRUE(cursor.HasFetchFailed());
        cursor.closeCursor(1);
    }
    {
        CString statement(c.pszWhole);
        APostgreSQLCursor cursor(connection.get(), &statement, FALSE);
        ASSERT_EQ(cursor.describeSelect(connection.get(), &value), 0);
        ASSERT_EQ(cursor.execute(0), 0);
        // The counterpart without an error: 300 rows that run out must end as an ordinary end, so
        // that a failure and an end stay distinguishable.
        ExpectWholeResultEnds(cursor);
        cursor.closeCursor(1);
    }
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE)
        << "the failed SELECT's transaction was ended";
    ExpectOneReportPerFailure(connection.get(), c, services);
}

// ---- Reading to the end ------------------------------------------------------------------------

namespace
{
// The FETCH commands sent since the last look, without their cursor names.
Strings Fetches(const Strings& sent)
{
    // Cutting at " in " removes the generated name, so that "FETCH FORWARD 100 in TARVIK7" becomes
    // "FETCH FORWARD 100" and can be compared with a fixed list.
    Strings fetches;
    for (const std::string& line : sent)
        if (line.rfind("FETCH", 0) == 0)
            fetches.push_back(line.substr(0, line.find(" in ")));
    return fetches;
}

// A cursor executed on the statement with one buffer for each of its columns, its first row not
// fetched yet, reading to the end.
std::unique_ptr<APostgreSQLCursor> ReadingToEnd(APostgreSQLConnection* pConnection, CString statement,
                                                std::vector<CString>& buffers, int nColumns,
                                                int bShowErrors = TRUE)
{
    auto cursor = std::make_unique<APostgreSQLCursor>(pConnection, &statement, bShowErrors);
    // The buffers belong to the caller because the cursor goes on writing into them after this
    // function returns. The vector must not be resized while the cursor is in use. The checks here
    // are EXPECT, as ASSERT cannot be used in a function that returns a value.
    buffers.assign(static_cast<size_t>(nColumns), CString(' ', 16));
    for (CString& buffer : buffers)
        EXPECT_EQ(cursor->describeSelect(pConnection, &buffer), 0);
    EXPECT_EQ(cursor->execute(0), 0);
    // Switched on after execute and before the first fetch, so the first block is already read
    // this way.
    cursor->SetReadToEnd(TRUE);
    return cursor;
}

// The rows a statement on emp reports through the session; -1 when it fails.
int RowsOfEmp(APostgreSQLConnection* pConnection)
{
    int nRows = 0;
    std::vector<CString> returned;
    CString error;
    if (!pConnection->RunDataStatement("SELECT name FROM emp", nRows, returned, error))
        return -1;
    return nRows;
}
} // namespace

TEST_F(APostgreSQLCursorTest, ReadToEndFetchesTheRestInStreamedBlocksEveryRowOnceInOrder)
{
    // The blocks stay those of fetch: a result within the first, one that fills the blocks up to
    // 6,400 rows exactly (an empty one of 10,000 ends it) and one that ends inside a block.
    std::vector<CString> values;
    for (const int total : {50, 12700, 25000})
    {
        CString statement;
        statement.Format("SELECT g, 'r' || g FROM generate_series(1, %i) g", total);
        auto cursor = ReadingToEnd(connection.get(), statement, values, 2);
        int rows = 0;
        bool inOrder = true;
        while (cursor->fetch() == 0)
        {
            ++rows;
            // The order is gathered in one flag and checked after the loop, which gives one
            // message per total instead of one for each of up to 25,000 rows.
            inOrder = inOrder && atoi(values[0]) == rows && values[1] == "r" + values[0];
        }
        EXPECT_EQ(rows, total);
        EXPECT_TRUE(inOrder) << total;
        EXPECT_FALSE(cursor->HasFetchFailed());
        EXPECT_EQ(cursor->fetch(), 1) << "the end stays the end";
        cursor->SetReadToEnd(FALSE);
        cursor->closeCursor(1);

        const Strings sent = Sent();
        Strings expected;
        // In the step, left is reduced by the old block size before the size doubles, so the order
        // of the two matters. For 12,700 rows the seven doubling blocks leave 0 and an empty one
        // of 10,000 follows; for 25,000 they leave 12,300, which takes two blocks of 10,000.
        for (int asked = 100, left = total;; left -= asked, asked = std::min(asked * 2, 10000))
        {
            expected.push_back("FETCH FORWARD " + std::to_string(asked));
            if (left < asked)
                break;
        }
        EXPECT_EQ(Fetches(sent), expected) << total;
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(Strings(sent.end() - 2, sent.end()), (Strings{"CLOSE " + Name(*cursor), "COMMIT"}))
            << total;
    }
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, ReadToEndStoppedPartWayLeavesTheTransactionAndTheSessionUsable)
{
    const CString statement("SELECT g FROM generate_series(1, 300000) g");
    std::vector<CString> values;
    {
        // Switched off inside a block, in the user's transaction: the block is read off, the
        // transaction stays the user's and alive, and the cursor reads on in the usual blocks.
        CString begin("BEGIN");
        APostgreSQLCursor user(connection.get(), &begin, TRUE);
        ASSERT_EQ(user.execute(0), 0);
        user.closeCursor(1);
        auto cursor = ReadingToEnd(connection.get(), statement, values, 1);
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(cursor->fetch(), 0);
        EXPECT_EQ(values[0], "10");
        // Ten of the first block's 100 rows have been handed out. libpq takes no new command until
        // the running one's results are read, so the other 90 are read off and dropped. The
        // server's cursor already stands behind them, and the next fetch therefore gives row 101.
        cursor->SetReadToEnd(FALSE);
        EXPECT_FALSE(connection->IsStreaming());
        EXPECT_EQ(RowsOfEmp(connection.get()), 2) << "the session takes the next statement";
        ASSERT_EQ(cursor->fetch(), 0);
        EXPECT_EQ(values[0], "101") << "the rest of the streamed block was dropped";
        cursor->closeCursor(1);
        EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_INTRANS);
        EXPECT_EQ(connection->Rollback(), 1);
    }
    {
        // Closed inside a block in its own transaction: CLOSE and COMMIT run as after any block.
        auto cursor = ReadingToEnd(connection.get(), statement, values, 1);
        ASSERT_EQ(cursor->fetch(), 0);
        Sent();
        // Reading to the end is still switched on, so closeCursor itself has to clear the rest of
        // the block before CLOSE can be sent. The log was emptied just before and shows the
        // closing commands alone.
        cursor->closeCursor(1);
        EXPECT_EQ(Sent(), (Strings{"CLOSE " + Name(*cursor), "COMMIT"}));
        EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE);
        EXPECT_FALSE(connection->IsStreaming());
    }
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, ReadToEndFailingPartWayIsAFailedFetchWithTheServersText)
{
    // The block that fails ends the rows where it does without streaming: after the first 100.
    std::vector<CString> values;
    {
        auto cursor = ReadingToEnd(connection.get(), "SELECT 1 / (x - 150) FROM generate_series(1, 300) x",
                                   values, 1, FALSE);
        // The statement is already with the cursor, so its fields stay empty here; the number of
        // rows before the failure and the error text are what this case supplies.
        const FetchFailureCase c{"", 100, "division by zero", "", ""};
        ExpectFetchFailsPartWay(*cursor, c);
        EXPECT_NE(cursor->fetch(), 0);
        EXPECT_TRUE(cursor->HasFetchFailed()) << "the rows stay ended by the failure";
        cursor->SetReadToEnd(FALSE);
        cursor->closeCursor(1);
    }
    // The second FETCH is the failing one. The further fetch after the failure must not ask the
    // server again, or a third would be listed.
    EXPECT_EQ(Fetches(Sent()), (Strings{"FETCH FORWARD 100", "FETCH FORWARD 200"}));
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE)
        << "the failed SELECT's transaction was ended";
    EXPECT_TRUE(services.Messages().empty()) << "without the show-errors flag";
}

// ---- Streaming --------------------------------------------------------------------------------

namespace
{
// A streaming cursor described before it runs, as the export reads one: countFields sends the
// statement, then one buffer per column.
std::unique_ptr<APostgreSQLCursor> Streamed(APostgreSQLConnection* pConnection, const char* pszStatement,
                                            std::vector<CString>& buffers, int nColumns)
{
    CString statement(pszStatement);
    auto cursor = std::make_unique<APostgreSQLCursor>(pConnection, &statement, FALSE);
    // Has to be set before countFields, since that call sends the statement and the way it is sent
    // is settled then. The later execute must not send it a second time; the log of the next test
    // shows the SELECT once.
    cursor->SetStreaming(TRUE);
    EXPECT_EQ(cursor->countFields(pConnection), nColumns);
    buffers.assign(static_cast<size_t>(nColumns), CString(' ', 64));
    for (CString& buffer : buffers)
        EXPECT_EQ(cursor->describeSelect(pConnection, &buffer), 0);
    EXPECT_EQ(cursor->execute(0), 0);
    return cursor;
}
} // namespace

TEST_F(APostgreSQLCursorTest, StreamingSendsTheSelectAsItStandsAndHandsOutEveryRowInOrder)
{
    std::vector<CString> values;
    {
        auto cursor =
            Streamed(connection.get(), "SELECT x, 'r' || x FROM generate_series(1, 2500) x", values, 2);
        int rows = 0;
        bool inOrder = true;
        while (cursor->fetch() == 0)
        {
            ++rows;
            inOrder = inOrder && values[0] == std::to_string(rows).c_str() &&
                      values[1] == ("r" + std::to_string(rows)).c_str();
        }
        EXPECT_EQ(rows, 2500);
        EXPECT_TRUE(inOrder);
        EXPECT_FALSE(cursor->HasFetchFailed());
        EXPECT_EQ(cursor->fetch(), 1) << "the rows stay ended";
        cursor->closeCursor(1);
    }
    // A streamed SELECT goes out without a server cursor, so DECLARE, FETCH and CLOSE are absent.
    // The transaction around it is begun and committed as for a declared one.
    EXPECT_EQ(Sent(), (Strings{"BEGIN", "SELECT x, 'r' || x FROM generate_series(1, 2500) x", "COMMIT"}));
    {
        // No rows: the columns are still told, and the first fetch ends.
        auto cursor = Streamed(connection.get(), "SELECT id, name FROM emp WHERE id > 100", values, 2);
        EXPECT_EQ(cursor->fetch(), 1);
        EXPECT_FALSE(cursor->HasFetchFailed());
        cursor->closeCursor(1);
    }
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, StreamingClosedPartWayBreaksTheStatementOffAndLeavesTheSessionUsable)
{
    std::vector<CString> values;
    {
        auto cursor = Streamed(connection.get(), "SELECT x FROM generate_series(1, 50000000) x", values, 1);
        ASSERT_EQ(cursor->fetch(), 0);
        ASSERT_EQ(cursor->fetch(), 0);
        EXPECT_EQ(values[0], "2");
        // Nearly 50 million rows are outstanding. Reading them off, as is done with the rest of a
        // block, would take far too long, so the statement is broken off at the server and its
        // transaction ended.
        cursor->closeCursor(1);
    }
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE);
    EXPECT_FALSE(connection->IsStreaming());
    // The next statement on the session runs as usual.
    int nRows = 0;
    std::vector<CString> returned;
    CString error;
    EXPECT_TRUE(connection->RunDataStatement("SELECT name FROM emp ORDER BY id", nRows, returned, error))
        << error.GetString();
    EXPECT_EQ(nRows, 2);
    // The count covers both rows, but the values returned are those of the first row alone, here
    // its single column.
    EXPECT_EQ(returned, std::vector<CString>{"Ada"});
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, StreamingFailureIsAFailedFetchWithTheServersText)
{
    std::vector<CString> values;
    {
        // Part-way: the rows before the failing one, then the failure.
        auto cursor =
            Streamed(connection.get(), "SELECT 1 / (x - 150) FROM generate_series(1, 300) x", values, 1);
        // 149 rows and not 100 as with blocks: streamed rows are handed out as they arrive, so
        // those right before the failing row 150 still reach the caller.
        const FetchFailureCase c{"", 149, "division by zero", "", ""};
        ExpectFetchFailsPartWay(*cursor, c);
        EXPECT_NE(cursor->fetch(), 0);
        cursor->closeCursor(1);
    }
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE);
    {
        // At the first row: no columns, as with a declared cursor's first block.
        CString statement("SELECT 1 / (x - 1) FROM generate_series(1, 5) x");
        APostgreSQLCursor cursor(connection.get(), &statement, FALSE);
        cursor.SetStreaming(TRUE);
        // The divisor is zero at the very first row, so the error arrives where the columns were
        // expected. The count is 0, and HasFetchFailed marks it as a failure.
        EXPECT_EQ(cursor.countFields(connection.get()), 0);
        EXPECT_TRUE(cursor.HasFetchFailed());
        EXPECT_NE(cursor.GetErrorMessage().Find("division by zero"), -1) << cursor.GetErrorMessage();
        EXPECT_NE(cursor.fetch(), 0);
        cursor.closeCursor(1);
    }
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE);
    EXPECT_TRUE(services.Messages().empty()) << "without the show-errors flag";
}

TEST_F(APostgreSQLCursorTest, RowIdentityPutsEachTablesCtidFirstLastTableFirst)
{
    ASSERT_TRUE(db.Exec("CREATE TABLE dept (id int, name text); INSERT INTO dept VALUES (2, 'Sales')"));
    CString in("SELECT * FROM emp e, dept WHERE e.id = dept.id"), out;
    int tables = -1;
    APostgreSQLCursor cursor(connection.get(), &in, TRUE);
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, &tables), 1);
    EXPECT_EQ(tables, 2);
    // The alias joins the real table name and CTID with a question mark, even where the statement
    // calls the table e. The star is spelled out per table in the order of FROM, while the row
    // identities stand in the reverse order.
    EXPECT_EQ(out, "SELECT dept.CTID  AS \"dept?CTID\", e.CTID  AS \"emp?CTID\", e.*,dept.* FROM emp e, dept "
                   "WHERE e.id = dept.id");

    CString select(out);
    APostgreSQLCursor rows(connection.get(), &select, TRUE);
    // Seven columns: two row identities, three of emp and two of dept.
    std::vector<CString> values(7, CString(' ', 32));
    for (CString& value : values)
        rows.describeSelect(connection.get(), &value);
    ASSERT_EQ(rows.execute(0), 0);
    ASSERT_EQ(rows.fetch(), 0);
    // A ctid is the block and the position of a row in it. Sales is the first row of dept, and Bo
    // the second of emp, so the leading values are (0,1) and (0,2), dept's first.
    EXPECT_EQ(values, (std::vector<CString>{"(0,1)", "(0,2)", "2", "Bo", "x", "2", "Sales"}));
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLCursorTest, RowIdentityOfAStatementThatCannotCarryItLeavesTheStatement)
{
    ASSERT_TRUE(db.Exec("CREATE VIEW v AS SELECT id FROM emp"));
    CString in("SELECT * FROM v"), out;
    // Starts at -1 so that the 0 expected below must have been written by the call. A plain view
    // has no ctid, and the extended statement therefore fails at the server.
    int tables = -1;
    APostgreSQLCursor cursor(connection.get(), &in, TRUE);
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, &tables), 0);
    EXPECT_EQ(tables, 0);
    EXPECT_EQ(out, in);
    EXPECT_TRUE(services.Messages().empty()) << "the try runs without error display";

    CString update("UPDATE emp SET id = id");
    // A statement that is no SELECT is turned down the same way: the result is 0 and the output is
    // a copy of the input, so a caller can run the output in either case.
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &update, &tables), 0);
    EXPECT_EQ(out, update);
}

TEST_F(APostgreSQLCursorTest, RowIdentityTryThatFailsKeepsTheUsersTransactionAlive)
{
    ASSERT_TRUE(db.Exec("CREATE VIEW v AS SELECT id FROM emp"));
    for (const char* text : {"BEGIN", "INSERT INTO emp VALUES (9, 'Open', NULL)"})
    {
        CString statement(text);
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        ASSERT_EQ(cursor.execute(0), 0);
        cursor.closeCursor(1);
    }
    CString in("SELECT * FROM v"), out;
    APostgreSQLCursor cursor(connection.get(), &in, TRUE);
    // The table count may be left out with a null pointer. The try fails at the server, and inside
    // an open transaction an error would normally abort everything done in it.
    EXPECT_EQ(cursor.AddRowIdentity(connection.get(), &out, &in, nullptr), 0);
    cursor.closeCursor(1);
    // In a transaction and not in the error state: the failed try has left no mark. The commit
    // then succeeds and the user's row is there, which an aborted transaction would have lost.
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_INTRANS);
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(db.Query("SELECT name FROM emp WHERE id = 9"), "Open");
}
