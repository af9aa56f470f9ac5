// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stand-in OCI library through its own entry points: the script reader, the query
// translation (placeholders, ROWNUM, '#' names, USER, reverse order without ORDER BY, NULL order,
// division), the end of the rows, the iteration count of a statement that is no query, freed
// handles, scripted answers to queries (failing, at a row, held), the row hook, commit and two
// statements open at once.
#include "OciSessionTest.h"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Adds nothing to the session fixture and gives these tests a suite name of their own.
class OciStandInTest : public OciSessionTest
{
};
} // namespace

// A refused LoadScript returns false and fills why with the line number, counted from 1, and the
// reason.
TEST_F(OciStandInTest, BadScriptLineIsNamedAndTheOldScriptStays)
{
    CString why;
    ASSERT_TRUE(standIn.LoadScript("account scott tiger"));
    EXPECT_FALSE(standIn.LoadScript("statement BEGIN x; END;\nstatus 0\nbogus 1", &why));
    EXPECT_EQ(why, "line 3: unknown directive bogus");
    // An out line belongs to the statement line above it, and here there is none.
    EXPECT_FALSE(standIn.LoadScript("out 1 x", &why));
    EXPECT_EQ(why, "line 1: out outside a statement");
    // The DBMS_DEBUG simulator's lines.
    EXPECT_FALSE(standIn.LoadScript("debug event 9 SCOTT P 1", &why));
    // The line gives four values, 9, SCOTT, P and 1, where five are needed.
    EXPECT_EQ(why, "line 1: debug event needs reason, owner, unit, namespace and line");
    // CONTINUE calls are numbered from 1, so 0 could not name one.
    EXPECT_FALSE(standIn.LoadScript("debug busy 0", &why));
    EXPECT_EQ(why, "line 1: debug busy needs a CONTINUE number from 1");
    EXPECT_FALSE(standIn.LoadScript("debug step", &why));
    EXPECT_EQ(why, "line 1: unknown debug line step");
}

// Runs each query through Rows and compares the first column of its result. The expected values
// all follow from the three sessions and the one user inserted here.
TEST_F(OciStandInTest, QueriesAreTranslatedToTheDatabase)
{
    // This goes to the database as it stands, so serial# has to be quoted. The queries below leave
    // it unquoted, as Oracle does, and rely on the translation.
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.v_$session(sid, \"serial#\", username) VALUES(1, 10, 'A'), "
                            "(2, 20, 'B'), (3, 30, NULL)"));
    // Only A gets a user row. That is why the outer join below gives "7" for session 1 and "none"
    // for session 2, while the plain join gives A alone.
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.all_users(username, user_id) VALUES('A', 7)"));
    // Several cases are picked so that a wrong translation changes the result. SUM(sid)/1024*1024
    // is 6, but whole-number division would make 6/1024 zero and the result 0. In the same way
    // 30/4/2 is 3.75 and rounds to 4, where whole-number division would give 3.
    const struct
    {
        const char* query;
        // Bound by position, whatever the placeholders are called: with {"1", "3"} :lo takes 1 and
        // :hi takes 3, which leaves sid 2.
        std::vector<std::string> values;
        std::vector<std::string> rows;
    } cases[] = {
        {"SELECT username FROM sys.v_$session", {}, {"NULL", "B", "A"}}, // reverse order of insertion
        {"SELECT username FROM v_$session ORDER BY sid", {}, {"A", "B", "NULL"}},
        {"SELECT serial# FROM sys.v_$session WHERE sid = :1", {"2"}, {"20"}},
        {"SELECT sid FROM v_$session WHERE sid > :lo AND sid < :hi", {"1", "3"}, {"2"}},
        {"SELECT sid FROM v_$session WHERE ROWNUM < 2", {}, {"3"}},
        {"SELECT NVL(username, 'none') FROM v_$session WHERE sid = 3", {}, {"none"}},
        {"SELECT DECODE(sid, 1, 'one', 2, 'two', 'many') FROM v_$session ORDER BY sid",
         {},
         {"one", "two", "many"}},
        {"SELECT user FROM dual", {}, {"SCOTT"}},
        {"SELECT 'a:1' || ':x' FROM dual", {}, {"a:1:x"}},
        {"SELECT * FROM no_such_view", {}, {"error 942"}},
        // NULL sorts last going up and first going down, as in Oracle.
        {"SELECT NVL(username, '-') FROM v_$session ORDER BY username", {}, {"A", "B", "-"}},
        {"SELECT NVL(username, '-') FROM v_$session ORDER BY username DESC", {}, {"-", "B", "A"}},
        {"SELECT sid FROM v_$session ORDER BY username DESC NULLS LAST, sid", {}, {"2", "1", "3"}},
        // Numbers divide as numbers; a whole number reads without decimals, a fraction without
        // the zero before the point.
        {"SELECT 7/2 FROM dual", {}, {"3.5"}},
        {"SELECT 8 / 2, 1 FROM dual", {}, {"4"}},
        {"SELECT SUM(sid)/1024*1024 FROM v_$session", {}, {"6"}},
        {"SELECT ROUND((30/4/2), 0) FROM dual", {}, {"4"}},
        // ROUND without digits gives a whole number, half away from zero, exact however large.
        {"SELECT ROUND(5/2) FROM dual", {}, {"3"}},
        {"SELECT ROUND(-5/2) FROM dual", {}, {"-3"}},
        {"SELECT ROUND(1572864/1024/1024) FROM dual", {}, {"2"}},
        {"SELECT ROUND(9007199254740993) FROM dual", {}, {"9007199254740993"}},
        {"SELECT ROUND(NULL) FROM dual", {}, {"NULL"}},
        {"SELECT ROUND('x') FROM dual", {}, {"error 1722"}},
        {"SELECT 1/4 FROM dual", {}, {".25"}},
        {"SELECT -1/(2+2) FROM dual", {}, {"-.25"}},
        {"SELECT TO_CHAR(serial#/20) FROM v_$session WHERE sid = 2", {}, {"1"}},
        {"SELECT /* 1/0 */ sid FROM v_$session WHERE sid = 1", {}, {"1"}},
        {"SELECT 1/0 FROM dual", {}, {"error 1476"}},
        // ROWNUM limits the SELECT it stands in: inside a subquery only that subquery.
        {"SELECT COUNT(*) FROM (SELECT sid FROM v_$session WHERE ROWNUM < 3)", {}, {"2"}},
        {"SELECT username FROM v_$session s WHERE EXISTS (SELECT 1 FROM v_$session o WHERE o.sid = s.sid "
         "AND rownum < 2) ORDER BY username",
         {},
         {"A", "B", "NULL"}},
        {"SELECT sid FROM v_$session WHERE ROWNUM < 1", {}, {}},
        {"SELECT sid FROM v_$session WHERE ROWNUM = 2", {}, {}},
        {"SELECT sid FROM v_$session WHERE ROWNUM <= 2 ORDER BY sid", {}, {"1", "2"}},
        // Oracle's outer join: the marked table joins as a LEFT JOIN, on the marked conditions.
        {"SELECT NVL(TO_CHAR(u.user_id), 'none') FROM all_users u, v_$session s "
         "WHERE u.username (+) = s.username AND s.sid < 3 ORDER BY s.sid",
         {},
         {"7", "none"}},
        {"SELECT COUNT(*) FROM v$session s, (SELECT username FROM all_users) u WHERE s.username = "
         "u.username(+)",
         {},
         {"3"}},
        // A bare name in ORDER BY names the select list's column, though both tables have it.
        {"SELECT s.username, u.user_id FROM v_$session s, all_users u WHERE s.username = u.username ORDER BY "
         "username DESC",
         {},
         {"A"}},
        {"SELECT s.sid FROM v_$session s, v_$session o WHERE s.sid = o.sid ORDER BY sid DESC",
         {},
         {"3", "2", "1"}},
        // An Oracle column name that SQLite takes for a keyword.
        {"SELECT COUNT(limit) FROM sys.dba_profiles", {}, {"0"}},
    };
    // Inside the loop c is the case and hides the client of the same name; Rows still uses the
    // client. EXPECT_EQ lets the other cases run after a failure and prints the query that failed.
    for (const auto& c : cases)
        EXPECT_EQ(Rows(c.query, c.values), c.rows) << c.query;
}

// Takes one handle through its states: prepared, executed, at its row, past the end, and freed.
// Each state answers the same fetch call differently.
TEST_F(OciStandInTest, EndOfRowsThenFetchOutOfSequence)
{
    OCIStmt* stmt = nullptr;
    const char query[] = "SELECT dummy FROM dual";
    c.HandleAlloc(env, reinterpret_cast<void**>(&stmt), OCI_HTYPE_STMT, 0, nullptr);
    // The array's size includes the terminator, which is not part of the statement's text, hence
    // the minus 1.
    c.StmtPrepare(stmt, error, reinterpret_cast<const OraText*>(query), sizeof query - 1, OCI_NTV_SYNTAX,
                  OCI_DEFAULT);
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR); // not executed
    EXPECT_EQ(ErrorCode(), 24338);
    ASSERT_EQ(c.StmtExecute(svc, stmt, error, 0, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS);
    // No define was made, so this also shows that a row can be fetched without a place for its
    // value.
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    // Dual has one row, so the second fetch finds the end and gives 1403. The third is an error of
    // its own, 1002, and not a second end of the rows.
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NO_DATA);
    EXPECT_EQ(ErrorCode(), 1403);
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(ErrorCode(), 1002);

    // Once freed, the handle is refused rather than used.
    EXPECT_EQ(c.HandleFree(stmt, OCI_HTYPE_STMT), OCI_SUCCESS);
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_INVALID_HANDLE);
    // HandleFree gets the pointer by value, so stmt still holds the old address. Freeing it again
    // must be refused just like the fetch.
    EXPECT_EQ(c.HandleFree(stmt, OCI_HTYPE_STMT), OCI_INVALID_HANDLE);
}

TEST_F(OciStandInTest, StatementThatIsNoQueryNeedsAnIterationCountAndTakesItsScriptedAnswer)
{
    // Two entries share one text. The first is marked once and answers a single execute; after
    // that the second one answers with its error.
    ASSERT_TRUE(
        standIn.LoadScript("statement BEGIN :1 := 'v'; END;\nonce\nout 1 first\n"
                           "statement BEGIN :1 := 'v'; END;\nerror 6502 PL/SQL: numeric or value error"));
    OCIStmt* stmt = nullptr;
    const char block[] = "BEGIN :1 := 'v'; END;";
    c.HandleAlloc(env, reinterpret_cast<void**>(&stmt), OCI_HTYPE_STMT, 0, nullptr);
    c.StmtPrepare(stmt, error, reinterpret_cast<const OraText*>(block), sizeof block - 1, OCI_NTV_SYNTAX,
                  OCI_DEFAULT);
    // Four bytes hold three letters and the terminator, so "first" arrives as "fir". The dots show
    // that the buffer was really written.
    char out[4] = "...";
    OCIBind* bind = nullptr;
    c.BindByPos(stmt, &bind, error, 1, out, sizeof out, SQLT_STR, nullptr, nullptr, nullptr, 0, nullptr,
                OCI_DEFAULT);
    // A block with zero iterations is refused before its script entry is used: the next execute
    // still gets the answer marked once.
    EXPECT_EQ(c.StmtExecute(svc, stmt, error, 0, 0, nullptr, nullptr, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(ErrorCode(), 24333);
    EXPECT_EQ(c.StmtExecute(svc, stmt, error, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_STREQ(out, "fir"); // cut to the bound room
    EXPECT_EQ(c.StmtExecute(svc, stmt, error, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(ErrorCode(), 6502);
    // Three executes leave two records, since the one refused for its iteration count is not
    // recorded. The one that failed with 6502 is, because it reached its scripted answer.
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{block, block}));
    c.HandleFree(stmt, OCI_HTYPE_STMT);
}

// Covers three lifetimes of a scripted error: spent after one use, repeated each time, and tied to
// a row of the result.
TEST_F(OciStandInTest, ScriptedQueryFailsOnceOrAlwaysOrAtItsRow)
{
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.all_users(username) VALUES('A'), ('B'), ('C')"));
    // With "row 3" the first two rows are handed out as usual and the error takes the place of the
    // third.
    ASSERT_TRUE(
        standIn.LoadScript("query SELECT username FROM all_users WHERE 1 = 1*\nonce\nerror 942 missing\n"
                           "query SELECT username FROM all_users WHERE 2 = 2\nerror 1031 denied\n"
                           "query SELECT username FROM all_users ORDER BY username\nrow 3\n"
                           "error 3113 end-of-file on communication channel\n"));
    EXPECT_EQ(Rows("SELECT username FROM all_users WHERE 1 = 1"), std::vector<std::string>{"error 942"});
    // With its entry spent, the query goes to the database and returns the three users inserted
    // above.
    EXPECT_EQ(Rows("SELECT username FROM all_users WHERE 1 = 1").size(), 3u) << "once";
    EXPECT_EQ(Rows("SELECT username FROM all_users WHERE 2 = 2"), std::vector<std::string>{"error 1031"});
    // This entry has no once line, so the same query fails again.
    EXPECT_EQ(Rows("SELECT username FROM all_users WHERE 2 = 2"), std::vector<std::string>{"error 1031"});

    Statement s;
    Prepare(s, "SELECT username FROM all_users ORDER BY username");
    ASSERT_EQ(Execute(s), OCI_SUCCESS);
    EXPECT_EQ(Fetch(s), "A");
    EXPECT_EQ(Fetch(s), "B");
    EXPECT_EQ(Fetch(s), "error 3113") << "the fetch of row 3 fails";
    // The failed fetch ended the result, so a further one is out of sequence and does not repeat
    // 3113.
    EXPECT_EQ(Fetch(s), "error 1002");
    // Executing again starts from the first row. An iteration count of 3 makes the execute fetch
    // three rows itself, so the error of row 3 comes out of the execute and not out of a fetch.
    ASSERT_EQ(Execute(s, 3), OCI_ERROR) << "fetching three rows with the execute";
    EXPECT_EQ(ErrorCode(), 3113);
    c.HandleFree(s.stmt, OCI_HTYPE_STMT);

    CString why;
    // An out line fills a bind of a statement entry. Under a query entry it is refused, and the
    // message names its own line, 2.
    EXPECT_FALSE(standIn.LoadScript("query SELECT 1 FROM dual\nout 1 x", &why));
    EXPECT_EQ(why, "line 2: out does not answer a query");
}

// A bare hold lasts until a break arrives, while a hold with a number ends by itself and lets the
// scripted answer follow.
TEST_F(OciStandInTest, HeldStatementWaitsForTheBreakOrForItsTime)
{
    ASSERT_TRUE(standIn.LoadScript("query SELECT dummy FROM dual\nonce\nhold\n"
                                   "statement BEGIN x; END;\nhold 1\nerror 6550 after the wait\n"));
    Statement held;
    Prepare(held, "SELECT dummy FROM dual");
    sword status = OCI_SUCCESS;
    // The execute blocks while it is held, so it runs on a second thread and leaves this one free
    // to send the break.
    std::thread worker([&] { status = Execute(held); });
    // Waits until the record shows the hold, so that the break meets a statement that is already
    // waiting.
    while (!Recorded("held"))
        std::this_thread::yield();
    EXPECT_EQ(c.Break(svc, error), OCI_SUCCESS);
    // The worker writes status and uses the shared error handle, so both may be read only after
    // the join.
    worker.join();
    EXPECT_EQ(status, OCI_ERROR);
    EXPECT_EQ(ErrorCode(), 1013);
    // After a break the session is reset before its next call. The same prepared statement then
    // runs normally, as its hold was marked once.
    c.Reset(svc, error);
    EXPECT_EQ(Execute(held), OCI_SUCCESS) << "held once";
    EXPECT_EQ(Fetch(held), "X");
    c.HandleFree(held.stmt, OCI_HTYPE_STMT);

    // Held until the time passed, then answered as scripted, without a break.
    standIn.ClearRecord();
    Statement block;
    Prepare(block, "BEGIN x; END;");
    EXPECT_EQ(Execute(block, 1), OCI_ERROR);
    EXPECT_EQ(ErrorCode(), 6550);
    // The record was cleared before this block ran, so the line cannot be left over from the first
    // statement.
    EXPECT_TRUE(Recorded("held"));
    // The one break counted is that of the first statement. Clearing the record does not reset the
    // count, and the timed hold ended without adding to it.
    EXPECT_EQ(standIn.BreakCount(), 1);
    c.HandleFree(block.stmt, OCI_HTYPE_STMT);
}

// The hook takes a query pattern, a row number and a function, which runs during the fetch of that
// row, before the row reaches the define.
TEST_F(OciStandInTest, RowHookRunsBeforeItsRowAndMayBreakTheFetch)
{
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.all_users(username) VALUES('A'), ('B'), ('C')"));
    Statement s;
    std::vector<std::string> seen; // what the define held when the hook ran
    // The lambda refers to s and seen, so both must live as long as this hook can run. The
    // trailing * lets the pattern match the query with its ORDER BY.
    standIn.SetRowHook("SELECT username FROM all_users*", 2, [&] { seen.push_back(s.area); });
    Prepare(s, "SELECT username FROM all_users ORDER BY username");
    ASSERT_EQ(Execute(s), OCI_SUCCESS);
    EXPECT_EQ(Fetch(s), "A");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Fetch(s), "B");
    // The define still held "A" when the hook ran, which proves that row 2 had not yet been
    // written.
    EXPECT_EQ(seen, std::vector<std::string>{"A"}) << "called once, before row 2 was handed out";
    EXPECT_EQ(Fetch(s), "C");
    // This text goes on with "dual," after FROM, so the pattern does not match, although the query
    // also returns three users.
    EXPECT_EQ(Rows("SELECT username FROM dual, all_users ORDER BY 1 DESC"),
              (std::vector<std::string>{"C", "B", "A"}))
        << "another query is left alone";
    EXPECT_EQ(seen.size(), 1u);

    // A break from the hook (as Escape during a long list) fails the fetch of that row.
    standIn.SetRowHook("SELECT username FROM all_users*", 2, [&] { c.Break(svc, error); });
    // A new execute counts the rows from 1 again, so the hook now set meets row 2 of this run as
    // well.
    ASSERT_EQ(Execute(s), OCI_SUCCESS);
    EXPECT_EQ(Fetch(s), "A");
    EXPECT_EQ(Fetch(s), "error 1013");
    // Clears the break before the session is used again.
    c.Reset(svc, error);
    // Takes the hook away, so the next run gets past row 2 without error 1013.
    standIn.SetRowHook("", 0, {});
    ASSERT_EQ(Execute(s), OCI_SUCCESS);
    EXPECT_EQ(Fetch(s), "A");
    EXPECT_EQ(Fetch(s), "B");
    c.HandleFree(s.stmt, OCI_HTYPE_STMT);
}

// Interleaves two open queries and a commit on one session to show that each query keeps its own
// place.
TEST_F(OciStandInTest, CommitReachesTheRecordAndTwoStatementsStayOpenOnOneSession)
{
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.all_users(username) VALUES('A'), ('B')"));
    Statement users, objects, commit;
    Prepare(users, "SELECT username FROM all_users ORDER BY username");
    // The added 'O' and the opposite order make the two results differ in every row, so a mix-up
    // would show: users gives A, B and objects gives OB, OA.
    Prepare(objects, "SELECT 'O' || username FROM all_users ORDER BY username DESC");
    Prepare(commit, "commit");
    ASSERT_EQ(Execute(users), OCI_SUCCESS);
    EXPECT_EQ(Fetch(users), "A");
    ASSERT_EQ(Execute(objects), OCI_SUCCESS);
    EXPECT_EQ(Execute(commit), OCI_ERROR) << "no query: refused without an iteration count";
    EXPECT_EQ(Execute(commit, 1), OCI_SUCCESS);
    // Both queries were open when the commit ran, and both go on from where they stood.
    EXPECT_EQ(Fetch(objects), "OB");
    EXPECT_EQ(Fetch(users), "B");
    EXPECT_EQ(Fetch(objects), "OA");
    EXPECT_EQ(Fetch(users), "1403");
    EXPECT_EQ(Fetch(objects), "1403");
    // Statements are recorded in the order of their executes, not of their prepares or fetches.
    // Commit appears once, although it was executed twice, since the first try was refused.
    EXPECT_EQ(
        standIn.Statements(),
        (std::vector<CString>{"SELECT username FROM all_users ORDER BY username",
                              "SELECT 'O' || username FROM all_users ORDER BY username DESC", "commit"}));
    for (Statement* s : {&users, &objects, &commit})
        c.HandleFree(s->stmt, OCI_HTYPE_STMT);
}

// A query entry with a columns line is answered from the script itself. Its values lines are the
// rows, and neither the tables nor the join play a part.
TEST_F(OciStandInTest, CannedAnswerGivesItsColumnsAndRowsInOrder)
{
    // An outer join SQLite would run as an inner one: the canned rows stand in for the result.
    ASSERT_TRUE(standIn.LoadScript(
        "query SELECT s.owner FROM sys.all_synonyms s, sys.all_objects o WHERE s.owner = 'A'*\n"
        "columns OWNER\nvalues Z'Y\nvalues \\N\nvalues A\n"
        "query SELECT s.owner FROM sys.all_synonyms s, sys.all_objects o WHERE s.owner = 'B'*\ncolumns "
        "OWNER\n"
        "query SELECT s.owner FROM sys.all_synonyms s, sys.all_objects o WHERE s.owner = 'C'*\ncolumns "
        "OWNER\n"
        "values 1\nvalues 2\nrow 2\nerror 3113 end-of-file on communication channel\n"));
    // The script's patterns stop after the owner and end in *, so the rest of this text, with its
    // outer join, is covered by the star. The owner letter alone decides which entry answers.
    const char* pszJoin =
        "SELECT s.owner FROM sys.all_synonyms s, sys.all_objects o WHERE s.owner = '%s' AND "
        "s.table_owner = o.owner(+)";
    auto query = [&](const char* owner)
    {
        // The buffer need only last for the call, as Rows prepares, runs and frees its statement
        // before it returns.
        char text[256];
        std::snprintf(text, sizeof text, pszJoin, owner);
        return Rows(text);
    };
    // The rows are in no sorted order, so they would show any sorting or reversing on the way. The
    // apostrophe in Z'Y needs no doubling in a script.
    EXPECT_EQ(query("A"), (std::vector<std::string>{"Z'Y", "NULL", "A"}))
        << "the script's order, NULL for \\N";
    EXPECT_TRUE(query("B").empty()) << "no values: no row";
    // Two values are scripted, but "row 2" puts the error in place of the second, so 2 does not
    // appear.
    EXPECT_EQ(query("C"), (std::vector<std::string>{"1", "error 3113"}))
        << "a canned answer fails at its row";

    CString why;
    EXPECT_FALSE(standIn.LoadScript("query SELECT 1 FROM dual\ncolumns A|B\nvalues 1\n", &why));
    EXPECT_EQ(why, "line 3: values needs one value per column");
}

// The stored date is text with an evening hour, so that the 12-hour and 24-hour formats give
// different results.
TEST_F(OciStandInTest, ToCharWritesDatesInTheFormatsOfTheForms)
{
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.dba_jobs(job, next_date) VALUES(1, '2004-12-31 18:05:09')"));
    const struct
    {
        // HH24 writes 18 for the stored hour and hh writes 06. Lower case is accepted, yy keeps
        // the last two digits of the year, and mi stands for the minutes where MM is the month.
        const char* format;
        const char* text;
    } cases[] = {
        {"MM-DD-YYYY", "12-31-2004"},
        {"DD.MM.YYYY HH24:MI:SS", "31.12.2004 18:05:09"},
        {"hh:mi yy", "06:05 04"},
    };
    for (const auto& c : cases)
    {
        // The format is placed between apostrophes as it is, so a format added to the cases must
        // not contain one.
        const std::string query =
            std::string("SELECT TO_CHAR(next_date, '") + c.format + "') FROM sys.dba_jobs";
        EXPECT_EQ(Rows(query.c_str()), std::vector<std::string>{c.text}) << c.format;
    }
    // The number comes back without padding to the width of its format.
    EXPECT_EQ(Rows("SELECT TO_CHAR(12, '999') FROM dual"), std::vector<std::string>{"12"})
        << "no date: as it is";
    // In binary 7 is 0111 and 10 is 1010; they share the bit 0010, which is 2.
    EXPECT_EQ(Rows("SELECT BITAND(7, 10) FROM dual"), std::vector<std::string>{"2"});
}
