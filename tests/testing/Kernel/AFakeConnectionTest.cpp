// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the scripted fake connection and cursor that other subsystems' tests talk to: the
// script picks answers as documented, and the record keeps every call in order.
#include "AConnectionServicesRecorder.h"
#include "AFakeConnection.h"
#include "AFakeCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using Strings = std::vector<CString>;

// Walks one query through the whole life of a cursor, then compares the record with the calls
// made.
TEST(AFakeConnectionTest, RecordsStatementsBindsAndCallsInOrder)
{
    AFakeConnection connection(DBKIND_ORACLE, "Oracle");
    connection.AddResult("SELECT ename, sal FROM emp WHERE deptno = :1",
                         AFakeResult::Rows({"ENAME", "SAL"}, {{"KING", "5000"}, {"CLARK", "2450"}}));
    CString statement("SELECT ename, sal FROM emp WHERE deptno = :1");
    AFakeCursor cursor(&connection, &statement, TRUE);
    // The output variables are filled with blanks up to their size before they are described. Each
    // describeSelect takes the next column, so name gets ENAME and salary gets SAL.
    CString deptno("10"), name(' ', 4096), salary(' ', 4096);
    EXPECT_EQ(cursor.bindPlaceHolder(&connection, &deptno), 0);
    EXPECT_EQ(cursor.describeSelect(&connection, &name), 0);
    EXPECT_EQ(cursor.describeSelect(&connection, &salary), 0);
    EXPECT_EQ(cursor.countFields(&connection), 2);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(name, "KING");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(salary, "2450");
    // A result of 1 means that there is no further row. The call is still recorded, hence three
    // "fetch" events for two rows.
    EXPECT_EQ(cursor.fetch(), 1);
    cursor.close();

    // countFields leaves no event, so the record goes straight from the second "describe" to
    // "execute".
    EXPECT_EQ(connection.Events(),
              (Strings{"open SELECT ename, sal FROM emp WHERE deptno = :1", "bind 10", "describe", "describe",
                       "execute SELECT ename, sal FROM emp WHERE deptno = :1", "fetch", "fetch", "fetch",
                       "close"}));
    ASSERT_EQ(connection.Executed().size(), 1u);
    EXPECT_EQ(connection.Executed()[0].binds, (Strings{"10"}));
}

TEST(AFakeConnectionTest, RulesMatchWholeTextOrPrefixIgnoringCaseThenTheQueueThenNothing)
{
    AFakeConnection connection;
    // A trailing * makes the rule match by prefix; "COMMIT" below has none and must match the
    // whole statement.
    connection.AddResult("select count(*) from *", AFakeResult::Rows({"N"}, {{"7"}}));
    connection.AddResult("COMMIT", AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "ORA-00001", "1"));
    // Queued results serve statements that no rule matches, each one once and in the order queued.
    connection.QueueResult(AFakeResult::Rows({"A"}, {{"first"}}));
    connection.QueueResult(AFakeResult::Rows({"A"}, {{"second"}}));
    struct Case
    {
        const char* statement;
        int execute;
        const char* value; // the first row's first value, "" for none
    };
    // The order of the cases matters, as they share one connection. The third takes "first" from
    // the queue, the fourth is answered by its rule and leaves the queue alone, and the fifth
    // takes "second". The sixth finds the queue empty: it executes without an error but has no
    // rows.
    const Case cases[] = {
        {"  SELECT COUNT(*) FROM users  ", 0, "7"},
        {"commit", 1, ""},
        {"SELECT a FROM t", 0, "first"},
        {"SELECT count(*) FROM t", 0, "7"},
        {"SELECT a FROM t", 0, "second"},
        {"SELECT a FROM t", 0, ""},
    };
    for (const Case& c : cases)
    {
        CString statement(c.statement), value(' ', 16);
        AFakeCursor cursor(&connection, &statement, FALSE);
        cursor.describeSelect(&connection, &value);
        EXPECT_EQ(cursor.execute(0), c.execute) << c.statement;
        if (*c.value)
        {
            ASSERT_EQ(cursor.fetch(), 0) << c.statement;
            EXPECT_EQ(value, c.value) << c.statement;
        }
        else
            EXPECT_EQ(cursor.fetch(), 1) << c.statement;
    }
}

// Checks that a scripted error shows at the step it names and not earlier, and that only a cursor
// opened with the show-errors flag displays it.
TEST(AFakeConnectionTest, ScriptedErrorsStrikeAtTheirStep)
{
    AConnectionServicesRecorder services;
    AFakeConnection connection;
    connection.AddResult("OPEN*", AFakeResult::Error(AFakeResult::FAIL_OPEN, "cannot parse", "900", 5));
    // A result can have rows and an error: with FAIL_FETCH the rows come first, and the error
    // follows where the end of the rows would be.
    AFakeResult fetchFails = AFakeResult::Rows({"A"}, {{"1"}});
    fetchFails.failAt = AFakeResult::FAIL_FETCH;
    fetchFails.errorText = "connection lost";
    connection.AddResult("FETCH*", fetchFails);

    CString bad("OPEN fails");
    AFakeCursor opened(&connection, &bad, TRUE);
    // For GetStatus 0 means that the open failed, while execute and fetch return 0 when they
    // succeed.
    EXPECT_EQ(opened.GetStatus(), 0);
    EXPECT_EQ(*opened.GetErrorText(), "cannot parse");
    EXPECT_EQ(*opened.GetErrorCode(), "900");
    EXPECT_EQ(opened.GetErrorPosition(), 5);
    ASSERT_EQ(services.Messages().size(), 1u) << "display_error with the show-errors flag";
    EXPECT_EQ(services.Messages()[0].text, "cannot parse");

    CString lost("FETCH fails");
    AFakeCursor fetching(&connection, &lost, FALSE);
    CString a(' ', 4);
    fetching.describeSelect(&connection, &a);
    ASSERT_EQ(fetching.execute(0), 0);
    EXPECT_EQ(fetching.fetch(), 0);
    EXPECT_TRUE(fetching.GetErrorText()->IsEmpty());
    // Returns 1 just as at the normal end of the rows; only the error text tells the two apart.
    EXPECT_EQ(fetching.fetch(), 1);
    EXPECT_EQ(*fetching.GetErrorText(), "connection lost");
    // Still the one message from the failed open: the second cursor was made with FALSE, so its
    // error is kept but not displayed.
    EXPECT_EQ(services.Messages().size(), 1u);
}

TEST(AFakeConnectionTest, OutputBindsAndRowsAffectedComeFromTheScript)
{
    AFakeConnection connection;
    AFakeResult result;
    // One entry for each placeholder, in the order they are bound: the second, "OUT", goes to the
    // variable out.
    result.outputBinds = {"", "OUT"};
    result.rowsAffectedText = "1 row affected";
    connection.AddResult("BEGIN p(:1, :2); END;", result);
    CString statement("BEGIN p(:1, :2); END;"), in("in"), out(' ', 10);
    AFakeCursor cursor(&connection, &statement, FALSE);
    cursor.bindPlaceHolder(&connection, &in);
    cursor.bindPlaceHolder(&connection, &out);
    // The text belongs to an executed statement, so it is empty until execute has run.
    EXPECT_TRUE(cursor.GetRowsAffectedText().IsEmpty());
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(out, "OUT");
    EXPECT_EQ(cursor.GetRowsAffectedText(), "1 row affected");
    // The record holds the values as they were when the statement was sent: ten blanks for out,
    // although the variable itself now reads "OUT".
    EXPECT_EQ(connection.Executed()[0].binds, (Strings{"in", CString(' ', 10)}));
}

TEST(AFakeConnectionTest, ClonesShareTheScriptAndTheRecord)
{
    AConnectionServicesRecorder services;
    AFakeConnection connection(DBKIND_POSTGRESQL, "PostgreSQL");
    CString user("scott"), password("tiger"), server("db"), database;
    EXPECT_EQ(connection.connect(&user, &password, &server, &database), 0);
    connection.AddResult("SELECT 1", AFakeResult::Rows({"X"}, {{"1"}}));
    std::unique_ptr<AConnection> clone(connection.clone(&connection));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetKind(), DBKIND_POSTGRESQL);
    EXPECT_EQ(*clone->GetUserText(), "scott");
    CString statement("SELECT 1"), x(' ', 2);
    // The statement runs on the clone, but the checks below read the original's record, which
    // proves that the two share it.
    AFakeCursor cursor(clone.get(), &statement, FALSE);
    cursor.describeSelect(clone.get(), &x);
    cursor.execute(0);
    EXPECT_EQ(cursor.fetch(), 0);
    // Commit reports success with 1, whereas connect above reports it with 0.
    EXPECT_EQ(clone->Commit(), 1);
    EXPECT_EQ(connection.ExecutedTexts(), (Strings{"SELECT 1"}));
    EXPECT_EQ(connection.Events().back(), "commit");

    // A held connection makes CheckBusy return 1 and display the message, which the recorder
    // catches.
    connection.SetBusy(BUSY_HELD);
    EXPECT_EQ(connection.CheckBusy(), 1);
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text,
              "The connection is busy. Please stop the running process or open a new connection.");
}

TEST(AFakeConnectionTest, ABlockingStatementWaitsAfterItsRowsUntilReleasedOrCancelled)
{
    AFakeConnection connection(DBKIND_POSTGRESQL, "PostgreSQL");
    // The row is delivered first and the next fetch blocks. The error text and code apply only
    // when the wait is cancelled, not when it is released.
    AFakeResult blocking = AFakeResult::Rows({"NAME"}, {{"first"}});
    blocking.bBlocks = true;
    blocking.errorText = "canceling statement due to user request";
    blocking.errorCode = "57014";
    connection.AddResult("SELECT name FROM t", blocking);
    for (const bool bCancel : {false, true})
    {
        SCOPED_TRACE(bCancel ? "cancelled" : "released");
        // Both passes use the same connection, so the release of the first must be cleared for the
        // second to wait again.
        connection.ResetBlocked();
        // The callback runs on the fetching thread, just before it waits.
        std::thread other;
        // The fetching thread is about to wait and cannot end that wait itself, so the callback
        // starts another thread to do it. That thread is declared outside the callback so that it
        // can be joined after the fetch.
        connection.SetOnBlocked(
            [&] {
                other =
                    std::thread([&] { bCancel ? connection.CancelBlocked() : connection.ReleaseBlocked(); });
            });
        CString statement("SELECT name FROM t"), name(' ', 64);
        AFakeCursor cursor(&connection, &statement, FALSE);
        cursor.describeSelect(&connection, &name);
        ASSERT_EQ(cursor.execute(0), 0);
        ASSERT_EQ(cursor.fetch(), 0);
        EXPECT_EQ(name, "first");
        // Returns 1 after a release and after a cancel; the error code checked below is what
        // differs, "57014" only for the cancel.
        EXPECT_EQ(cursor.fetch(), 1);
        // Joined before the next pass, because destroying a std::thread that is still joinable
        // ends the program.
        other.join();
        EXPECT_EQ(*cursor.GetErrorCode(), bCancel ? "57014" : "");
        // Has to come before close, which adds an event of its own to the record.
        EXPECT_EQ(connection.Events().back(), "blocked");
        cursor.close();
    }
}
