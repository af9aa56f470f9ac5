// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ASybaseCursor through the common cursor interface: execute, describe, fetch and close
// against the stand-in DB-Library, values cut to the caller's buffer, failed statements and the
// error texts the handlers build, and what a closed statement leaves for the next one.
#include "ASybaseTestFixture.h"

namespace
{
const char kPeople[] = "batch select id, name from people\n"
                       "column id int\n"
                       "column name varchar 20\n"
                       "row 1|Anna\n"
                       "row 2|\\N\n";
} // namespace

TEST_F(ASybaseTest, RunsDescribesAndFetchesAStatement)
{
    Script(kPeople);
    auto connection = Connected();
    CString statement("select id, name from people");
    // The last argument decides whether a failure shows a message box; the error is recorded
    // either way.
    ASybaseCursor sybase(connection.get(), &statement, TRUE);
    ACursor& cursor = sybase;
    EXPECT_EQ(cursor.GetStatus(), 0); // 0 after open, also when it worked
    // The length a string has when it is handed over is the room for its value, so the buffers are
    // filled with blanks first.
    CString id(' ', 4096), name(' ', 4096);
    // Buffers belong to columns in the order of these calls: id gets the first column, name the
    // second. The cursor writes into them on fetch, so they must live as long as it fetches.
    EXPECT_EQ(cursor.describeSelect(connection.get(), &id), 0);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &name), 0);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.countFields(connection.get()), 2);

    CString columnName("unchanged");
    int type = -7, length = -7;
    // Fields count from 0 here, so 1 is the second column, while the dbbind calls in the record
    // below count from 1.
    cursor.getFieldInfo(1, &columnName, &type, &length);
    EXPECT_EQ(columnName, "name");
    EXPECT_EQ(type, 39); // varchar
    EXPECT_EQ(length, 20);
    // An index outside 0 and 1 returns without touching the outputs, so the name from the call
    // before is still there.
    cursor.getFieldInfo(2, &columnName, &type, &length);
    cursor.getFieldInfo(-1, &columnName, &type, &length);
    EXPECT_EQ(columnName, "name");

    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "1");
    EXPECT_EQ(name, "Anna");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "2");
    // NULL must clear the buffer, or "Anna" from the row before would show as this row's name.
    EXPECT_EQ(name, ""); // NULL
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.execute(0), 0); // runs once
    // close returns 1 when it closed something and 0 when there was nothing left to close, the
    // reverse of the connection's disconnect.
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.close(), 0);

    // dbcanquery and dbcancel come before the statement is sent. There is one dbsqlexec although
    // execute was called twice, and one dbcanquery after the binds although close was called
    // twice. Fetches are not recorded.
    EXPECT_EQ(standIn.Record(),
              (std::vector<CString>{"dbcanquery", "dbcancel", "dbcmd select id, name from people",
                                    "dbsqlexec select id, name from people", "dbresults", "dbbind 1 2 4101",
                                    "dbbind 2 2 4101", "dbcanquery"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ASybaseTest, ValuesAreCutToTheCallerBufferAtAWholeCharacter)
{
    // The second row holds a two-byte UTF-8 letter. The z after it also ends the hex escape; a
    // letter from a to f there would be read as part of it.
    Script("batch select word from words\n"
           "column word varchar 40\n"
           "row abcdefghij\n"
           "row a\xC3\xA9z\n");
    auto connection = Connected();
    CString statement("select word from words");
    ASybaseCursor cursor(connection.get(), &statement, TRUE);
    // Room for two bytes: "abcdefghij" is cut to "ab". In the second row "a" and the accented
    // letter need three, so the whole letter is dropped rather than split.
    CString word(' ', 2);
    cursor.describeSelect(connection.get(), &word);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(word, "ab");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(word, "a"); // the two bytes of the accented letter do not fit beside it
    cursor.close();
}

TEST_F(ASybaseTest, ComputeRowsLeaveTheBuffersAsTheyWere)
{
    Script("batch select n from t compute sum(n)\n"
           "column n int\n"
           "compute 1 sum int\n"
           "row 4\n"
           "computerow 1 4\n");
    auto connection = Connected();
    CString statement("select n from t compute sum(n)");
    ASybaseCursor cursor(connection.get(), &statement, TRUE);
    CString n(' ', 10);
    cursor.describeSelect(connection.get(), &n);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // The sum is 4, the same as the row's own value, so only a marker text can show whether the
    // compute row was written to the buffer.
    n = "seen";
    // A compute row returns 0 just like an ordinary row, so the return value does not tell the
    // caller that the buffers are unchanged.
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(n, "seen");
    EXPECT_EQ(cursor.fetch(), 1);
    cursor.close();
}

// A statement whose batch has a second result set, closed or only destroyed, does not keep the
// next statement on the process from running.
TEST_F(ASybaseTest, AnEarlierStatementLeavesNoResultsForTheNext)
{
    // The line "result" starts a second result set in the same batch.
    Script("batch select 1 select 2\n"
           "column a int\n"
           "row 1\n"
           "result\n"
           "column b int\n"
           "row 2\n"
           "batch select 3\n"
           "column c int\n"
           "row 3\n");
    for (const bool bClose : {true, false})
    {
        auto connection = Connected();
        CString first("select 1 select 2"), second("select 3");
        {
            // Nothing is fetched, so both result sets are still pending when this cursor goes. The
            // inner block destroys it before the next one is made on the same connection.
            ASybaseCursor cursor(connection.get(), &first, TRUE);
            ASSERT_EQ(cursor.execute(0), 0);
            if (bClose)
            {
                EXPECT_EQ(cursor.close(), 1);
            }
        }
        ASybaseCursor cursor(connection.get(), &second, TRUE);
        CString c(' ', 10);
        cursor.describeSelect(connection.get(), &c);
        ASSERT_EQ(cursor.execute(0), 0) << "closed: " << bClose;
        ASSERT_EQ(cursor.fetch(), 0);
        EXPECT_EQ(c, "3");
        EXPECT_TRUE(Boxes().empty());
        cursor.close();
    }
}

TEST_F(ASybaseTest, AFailedStatementKeepsTheServerMessageForTheCaller)
{
    Script("batch select x from t\n"
           "message 207 16 Invalid column name 'x'.\n"
           "fail\n");
    auto connection = Connected();
    CString statement("select x from t");
    {
        // With FALSE no box appears and the caller has to ask for the error, which it can get as
        // text, as a code string and as a number.
        ASybaseCursor quiet(connection.get(), &statement, FALSE);
        EXPECT_EQ(quiet.execute(0), 1);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(*quiet.GetErrorText(), "207 - Invalid column name 'x'.");
        EXPECT_EQ(*quiet.GetErrorCode(), "207");
        EXPECT_EQ(quiet.get_error_code(), 207);
        quiet.close();
    }
    ASybaseCursor shown(connection.get(), &statement, TRUE);
    EXPECT_EQ(shown.execute(0), 1);
    // One box only, and its text is the recorded one with "Sybase error - " in front. The ASSERT
    // also protects the access to entry 0 below.
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text, "Sybase error - 207 - Invalid column name 'x'.");
    EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Error");
    shown.close();
}

// The batch runs, but its first result reports the statement's failure.
TEST_F(ASybaseTest, AResultThatFailsFailsTheStatement)
{
    // With "result fail" the send itself succeeds and the error appears only when the first result
    // is read. execute must check both steps, or a rejected insert would look successful.
    Script("batch insert into t values (1)\n"
           "message 2601 14 Attempt to insert duplicate key row.\n"
           "result fail\n");
    auto connection = Connected();
    CString statement("insert into t values (1)");
    ASybaseCursor cursor(connection.get(), &statement, FALSE);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(*cursor.GetErrorText(), "2601 - Attempt to insert duplicate key row.");
    cursor.close();
}

// Which server messages and DB-Library errors the handlers record, and the text they make. Each
// case runs after a statement that recorded "1 - before".
TEST_F(ASybaseTest, HandlersRecordOnlyTheMessagesAndErrorsThatCount)
{
    struct Case
    {
        const char* id;
        const char* notice;
        const char* text;
    };
    // Cases that expect "1 - before" are those the handlers must ignore. Error 20006 counts at
    // severity 9 but not at 0, while 20004 is ignored even at 9.
    const Case cases[] = {
        {"procedure and line", "message 2812 16 procedure=sp_who2 line=3 Stored procedure not found.",
         "2812 - Stored procedure not found. at procedure sp_who2 at line 3"},
        {"neither procedure nor line", "message 156 15 Incorrect syntax near 'from'.",
         "156 - Incorrect syntax near 'from'."},
        {"line only", "message 156 15 line=2 Bad.", "156 - Bad. at line 2"},
        {"database changed", "message 5701 10 Changed database context to 'pubs'.", "1 - before"},
        {"severity 0", "message 3 0 Just a print.", "1 - before"},
        {"write failed", "error 20006 9 Write to the server failed.", "20006 - Write to the server failed."},
        {"write failed, severity 0", "error 20006 0 Write to the server failed.", "1 - before"},
        {"another DB-Library error", "error 20004 9 Read from the server failed.", "1 - before"},
    };
    for (const Case& c : cases)
    {
        // The first batch records error 1 and the second sends the notice of the case. An ignored
        // notice therefore leaves a known text behind instead of an empty one.
        Script((CString("batch before\nmessage 1 11 before\nbatch case\n") + c.notice + "\n"));
        auto connection = Connected();
        CString before("before"), statement("case");
        ASybaseCursor first(connection.get(), &before, FALSE);
        first.execute(0);
        first.close();
        ASybaseCursor cursor(connection.get(), &statement, FALSE);
        cursor.execute(0);
        // "1 - before" survives a new cursor and its execute, so starting a statement does not
        // clear the error. A caller must go by the return value, not by whether there is a text.
        EXPECT_EQ(*cursor.GetErrorText(), c.text) << c.id;
        cursor.close();
    }
}

TEST_F(ASybaseTest, ACursorWithoutASessionFailsWithoutCallingDbLib)
{
    CString path = DbLibStandInLink::LibraryPath();
    ASybaseConnection unconnected(&path);
    CString statement("select 1"), buffer(' ', 4);
    ASybaseCursor cursor(&unconnected, &statement, FALSE);
    cursor.describeSelect(&unconnected, &buffer);
    // Without a session execute and fetch report failure, and close returns 0 as there is nothing
    // to close. The empty record also shows that constructing a connection calls no library
    // function.
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_TRUE(standIn.Record().empty());
}

TEST_F(ASybaseTest, TakesAtMost2047Buffers)
{
    auto connection = Connected();
    CString statement("select 1");
    ASybaseCursor cursor(connection.get(), &statement, FALSE);
    // All strings exist before the first address is handed out; a vector that grew in the loop
    // would move them and leave the cursor with stale pointers.
    std::vector<CString> buffers(2048, CString(' ', 1));
    for (int i = 0; i < 2047; ++i)
        ASSERT_EQ(cursor.describeSelect(connection.get(), &buffers[i]), 0) << i;
    // Indexes 0 to 2046 were accepted, which makes 2047 buffers. The next one is refused with 1.
    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffers[2047]), 1);
    cursor.close();
}
