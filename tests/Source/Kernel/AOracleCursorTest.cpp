// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AOracleCursor against the stand-in OCI library: open and close states, defines into
// the caller's buffers, one describe per statement, NULL, truncation, LONG pieces and a refused
// statement of LONG columns, the 24333 retry and 1405, error texts and codes (a fetch failing
// part-way among them), the busy state, cancelling, AddRowIdentity and KillSession.
#include "AOracleTestFixture.h"
#include "FetchFailureTestSupport.h"

#include "Kernel/AOracleClient.h"

namespace
{
// Runs each case on a freshly connected session. A cursor is used in a fixed order: its
// constructor prepares the text, describeSelect or bindPlaceHolder attaches the caller's strings
// one column or placeholder per call, execute runs it, fetch refills the strings, and close frees
// the statement and the busy state. The attached strings are the receiving buffers themselves, so
// they must stay alive and in place until the last fetch.
class AOracleCursorTest : public AOracleTest
{
protected:
    void SetUp() override
    {
        AOracleTest::SetUp();
        connection = Connected();
    }

    // The first column of every row of a query, read as a caller reads it.
    std::vector<CString> Column(LPCTSTR query, int bufferSize = 4096)
    {
        // The blanks matter: the length of the string is the room the cursor may fill, so an empty
        // one would offer none.
        CString text(query), value(' ', bufferSize);
        AOracleCursor cursor(connection.get(), &text, FALSE);
        EXPECT_EQ(cursor.describeSelect(connection.get(), &value), 0);
        EXPECT_EQ(cursor.execute(0), 0) << *cursor.GetErrorText();
        std::vector<CString> values;
        // Each fetch overwrites the same string, so the value is copied out before the next one. A
        // status other than 0 ends the loop.
        while (cursor.fetch() == 0)
            values.push_back(value);
        cursor.close();
        return values;
    }

    std::unique_ptr<AOracleConnection> connection;
};

const char kBusy[] =
    "The Oracle connection is busy. Please stop the running process or open a new connection.";
} // namespace

TEST_F(AOracleCursorTest, QueryWithoutOrderByShowsItsRowsInReverseOrderOfInsertion)
{
    Sql("INSERT INTO sys.all_users VALUES('ANNA', 1, NULL), ('BERT', 2, NULL), ('CARL', 3, NULL)");
    EXPECT_EQ(Column("SELECT username FROM sys.all_users"), (std::vector<CString>{"CARL", "BERT", "ANNA"}));
    EXPECT_EQ(Column("SELECT username FROM all_users ORDER BY username"),
              (std::vector<CString>{"ANNA", "BERT", "CARL"}));
    // NVL gives "x", DECODE matches 2 and gives "b", TO_CHAR gives "7" and ASCII('A') is 65, which
    // joins to "xb765".
    EXPECT_EQ(Column("SELECT NVL(NULL, 'x') || DECODE(2, 1, 'a', 2, 'b', 'c') || TO_CHAR(7) || ASCII('A') "
                     "FROM dual WHERE ROWNUM < 2"),
              std::vector<CString>{"xb765"});
}

TEST_F(AOracleCursorTest, ColumnsAreDescribedWithNameAndOracleType)
{
    Sql("CREATE TABLE pictures(id NUMBER, name VARCHAR2(30), image BLOB)");
    Sql("INSERT INTO pictures VALUES(1, 'sun', x'00ff')");
    CString text("SELECT id, name, image FROM pictures");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    // Counting before any describeSelect forces the statement to be described now. The column
    // types are then known, so the defines below are made at once and not after the execute.
    EXPECT_EQ(cursor.countFields(connection.get()), 3);
    const struct
    {
        int column;
        const char* name;
        int type;
    } cases[] = {{1, "ID", SQLT_NUM}, {2, "NAME", SQLT_CHR}, {3, "IMAGE", SQLT_BLOB}};
    // Columns are numbered from 1, and the names come back in capitals although the table was
    // created in lower case. A null pointer leaves out a detail that is not wanted.
    for (const auto& c : cases)
    {
        CString name;
        int type = 0;
        cursor.getFieldInfo(c.column, &name, &type, nullptr);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(type, c.type) << c.name;
    }
    // The BLOB column is defined through the cursor's locator; its text buffer stays empty.
    standIn.ClearRecord();
    CString id(' ', 4096), name(' ', 4096), image(' ', 4096);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &id), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &name), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &image), 0);
    EXPECT_EQ(standIn.Calls("OCIDescriptorAlloc").size(), 1u);
    // Type 113 is SQLT_BLOB and the 8 bytes are the size of a locator pointer, not of the data. A
    // text define here would have the client convert the BLOB.
    EXPECT_EQ(standIn.Calls("OCIDefineByPos").back(), "OCIDefineByPos 3 size=8 type=113 mode=0");
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "1");
    EXPECT_EQ(name, "sun");
    EXPECT_EQ(image, "");
}

TEST_F(AOracleCursorTest, AStatementIsDescribedOnceUntilItIsPreparedAgain)
{
    // Each describe is a round trip: describing every column anew made two per column.
    auto describes = [this]
    {
        size_t n = 0;
        // Mode 16 is OCI_DESCRIBE_ONLY. The blank after it keeps a longer number that starts with
        // 16 from matching.
        for (const CString& call : standIn.Calls("OCIStmtExecute"))
            n += call.Find("mode=16 ") >= 0 ? 1 : 0;
        return n;
    };
    CString text("SELECT username, user_id, created FROM sys.all_users");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    standIn.ClearRecord();
    CString a(' ', 64), b(' ', 64), c(' ', 64);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &a), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &b), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &c), 0);
    // The column count needs the description, so this is where the one describe happens;
    // getFieldInfo then answers from it.
    EXPECT_EQ(cursor.countFields(connection.get()), 3);
    CString name;
    cursor.getFieldInfo(2, &name, nullptr, nullptr);
    EXPECT_EQ(name, "USER_ID");
    EXPECT_EQ(describes(), 1u);
    CString other("SELECT 1, 2 FROM dual");
    // Instantiate prepares another text on the same cursor, so the kept description must be
    // dropped; otherwise 3 columns would still be reported.
    cursor.Instantiate(connection.get(), &other, FALSE);
    EXPECT_EQ(cursor.countFields(connection.get()), 2) << "a new statement is described anew";
    // The record was not emptied in between, so 2 is one describe for each of the two statements.
    EXPECT_EQ(describes(), 2u);
}

TEST_F(AOracleCursorTest, APlainSelectIsDefinedAfterItsExecuteWithoutADescribeRoundTrip)
{
    // Each query used to make a describe-only round trip before it ran, only to learn which of
    // its columns are BLOBs; the execute describes the statement as well.
    Sql("CREATE TABLE pictures(id NUMBER, name VARCHAR2(30), image BLOB)");
    Sql("INSERT INTO pictures VALUES(7, 'moon', x'00ff')");
    CString text("SELECT id, name, image FROM pictures");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    standIn.ClearRecord();
    CString id(' ', 4096), name(' ', 4096), image(' ', 4096);
    // With the statement not yet described, describeSelect only remembers the string and returns
    // 0. The client is told about the buffers inside execute.
    ASSERT_EQ(cursor.describeSelect(connection.get(), &id), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &name), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &image), 0);
    EXPECT_TRUE(standIn.Calls("OCIDefineByPos").empty()) << "defined once the execute has described it";
    ASSERT_EQ(cursor.execute(0), 0);
    // With iters=0 a query runs without fetching a row, which leaves time to define the columns
    // before the first fetch.
    EXPECT_EQ(standIn.Calls("OCIStmtExecute"),
              std::vector<CString>{"OCIStmtExecute iters=0 mode=0 SELECT id, name, image FROM pictures"});
    // Text columns are asked for as zero-terminated strings, type 5, in at most 3999 bytes even
    // though the buffers have 4096.
    EXPECT_EQ(standIn.Calls("OCIDefineByPos"),
              (std::vector<CString>{"OCIDefineByPos 1 size=3999 type=5 mode=0",
                                    "OCIDefineByPos 2 size=3999 type=5 mode=0",
                                    "OCIDefineByPos 3 size=8 type=113 mode=0"}))
        << "the BLOB column still through the locator, by its described type";
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(id, "7");
    EXPECT_EQ(name, "moon");
    EXPECT_EQ(image, "");
    EXPECT_EQ(cursor.fetch(), OCI_NO_DATA);
    EXPECT_EQ(cursor.get_error_code(), 1403);
    // Executed again, the columns stay as they were defined.
    ASSERT_EQ(cursor.execute(0), 0);
    // Still 3 in a record that covers both executes, so the second one made no new defines.
    EXPECT_EQ(standIn.Calls("OCIDefineByPos").size(), 3u);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(name, "moon");
    // The count comes from the description that the execute left behind; the loop after it
    // confirms that no describe-only call was made.
    EXPECT_EQ(cursor.countFields(connection.get()), 3);
    for (const CString& call : standIn.Calls("OCIStmtExecute"))
        EXPECT_EQ(call.Find("mode=16 "), -1) << call;
}

TEST_F(AOracleCursorTest, ARefusedPlainSelectFailsItsExecuteWithTheServersError)
{
    Script("query SELECT name FROM gone*\nerror 942 ORA-00942: table or view does not exist");
    CString text("SELECT name FROM gone"), name(' ', 4096);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    // Success here says nothing about the table: the server is first asked in execute, so callers
    // must check that result for the error.
    EXPECT_EQ(cursor.describeSelect(connection.get(), &name), 0);
    EXPECT_NE(cursor.execute(0), 0);
    EXPECT_EQ(cursor.get_error_code(), 942);
    EXPECT_EQ(*cursor.GetErrorText(), "ORA-00942: table or view does not exist");
}

TEST_F(AOracleCursorTest, NullReadsAsEmptyTextNotAsThePreviousRowsValue)
{
    Sql("CREATE TABLE notes(n NUMBER, text VARCHAR2(20))");
    Sql("INSERT INTO notes VALUES(1, NULL), (2, 'two')"); // reverse order: 'two' comes first
    // The row with NULL comes second, so a buffer left untouched by the fetch would show "two"
    // twice.
    EXPECT_EQ(Column("SELECT text FROM notes"), (std::vector<CString>{"two", ""}));
}

TEST_F(AOracleCursorTest, EndOfRowsIs100ThenFetchOutOfSequenceReadsAsNoData)
{
    CString text("SELECT dummy FROM dual"), value(' ', 4096);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "X");
    standIn.ClearRecord();
    // OCI_NO_DATA, status 100, is turned into code 1403 by the cursor itself, which saves a call
    // for the error text at the end of each query.
    EXPECT_EQ(cursor.fetch(), OCI_NO_DATA);
    EXPECT_EQ(*cursor.GetErrorCode(), "1403");
    EXPECT_TRUE(standIn.Calls("OCIErrorGet").empty()) << "the fetch's status said it already";
    EXPECT_EQ(cursor.get_error_code(), 1403);
    // Fetching past the end is an error to the client, but the cursor keeps 1403, so a caller that
    // asks for the code once more still sees the end of the rows.
    EXPECT_EQ(cursor.fetch(), OCI_ERROR); // 1002 fetch out of sequence
    EXPECT_EQ(cursor.get_error_code(), 1403);
    EXPECT_EQ(*cursor.GetErrorCode(), "1403");
    // The end of the rows does not clear the buffer; the last row's value stays, so only the
    // status tells whether a row arrived.
    EXPECT_EQ(value, "X");
}

TEST_F(AOracleCursorTest, FetchFailingPartWayIsAFailureWithTheServersTextShownOnce)
{
    // A run with the show-errors flag showed an Oracle failure twice: the cursor's box, then the
    // runner's.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5)"
        " INSERT INTO sys.all_users(username) SELECT printf('U%d', i) FROM n");
    // The error is tied to row 3, so two rows arrive before the fetch fails. The pattern includes
    // the WHERE part, so the unconditional query of the same table is not affected.
    Script("query SELECT username FROM sys.all_users WHERE user_id IS NULL*\n"
           "error 1476 ORA-01476: divisor is equal to zero\nrow 3\n"
           "query SELECT * FROM missing*\nerror 942 ORA-00942: table or view does not exist\n");
    const FetchFailureCase c{"SELECT username FROM sys.all_users WHERE user_id IS NULL ORDER BY username", 2,
                             "ORA-01476", "SELECT username FROM sys.all_users ORDER BY username",
                             "SELECT * FROM missing"};
    CString value(' ', 64);
    for (const char* pszStatement : {c.pszFailsAtRow, c.pszWhole})
    {
        CString text(pszStatement);
        AOracleCursor cursor(connection.get(), &text, FALSE);
        ASSERT_EQ(cursor.describeSelect(connection.get(), &value), 0);
        // The execute succeeds even for the failing query, because its error arises only while
        // rows are being fetched.
        ASSERT_EQ(cursor.execute(0), 0);
        if (pszStatement == c.pszWhole)
            ExpectWholeResultEnds(cursor);
        else
        {
            ExpectFetchFailsPartWay(cursor, c);
            // A failure part-way must keep its own code; 1403 here would make the cut result look
            // complete.
            EXPECT_EQ(*cursor.GetErrorCode(), "1476");
        }
        cursor.close();
    }
    ExpectOneReportPerFailure(connection.get(), c, services);
    // LONG columns read in pieces describe the statement before it runs.
    ExpectOneReportPerFailure(connection.get(), c, services, -1,
                              [](AStatementRunner& runner) { runner.SetPiecewiseLong(TRUE); });
}

TEST_F(AOracleCursorTest, ValueLongerThanTheDefineIsCutTracedAndTheFetchSucceeds)
{
    Sql("CREATE TABLE wide(text VARCHAR2(4000))");
    // The printf repeats the letter 5,000 times, more than one define can take.
    Sql("INSERT INTO wide VALUES(printf('%.5000c', 'w'))");
    services.SetTraceActive(true);
    CString text("SELECT text FROM wide"), value(' ', 4096);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.fetch(), 0); // 1406 reads as success
    EXPECT_EQ(cursor.get_error_code(), 0);
    // The define has 3999 bytes and one of them holds the terminating zero, which leaves 3998
    // characters.
    EXPECT_EQ(value.GetLength(), 3998);
    const std::vector<CString> trace = services.TraceLines();
    // The trace line is the only sign of the cut, as status and error code both report success.
    EXPECT_NE(
        std::find(trace.begin(), trace.end(), "AOracleCursor::fetchOCI8 -> Value of column 1 truncated"),
        trace.end());
}

TEST_F(AOracleCursorTest, ShortReceiveBufferIsNeverWrittenPastItsLength)
{
    // The client used to be given 3999 bytes of a buffer the caller made shorter, and wrote a
    // longer value past its end (the sanitizer build reports the overflow).
    Sql("CREATE TABLE names(name VARCHAR2(60))");
    Sql("INSERT INTO names VALUES('Bartholomew Aloysius Fitzgerald-Montague'), ('Ann')");
    // The buffer has room for 20 characters, and "Bartholomew Aloysius" is 11 + 1 + 8 = 20 long.
    // The shorter name comes first because it was inserted last.
    EXPECT_EQ(Column("SELECT name FROM names", 20), (std::vector<CString>{"Ann", "Bartholomew Aloysius"}));
}

TEST_F(AOracleCursorTest, LongValueOfTenThousandCharactersArrivesWholeInPieces)
{
    Sql("CREATE TABLE views(name VARCHAR2(30), text LONG)");
    Sql("INSERT INTO views VALUES('V1', printf('%.10000c', 'L') || 'end')");
    CString text("SELECT name, text FROM views"), name(' ', 4096), body(' ', 4096);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    // This must be set before the first describeSelect, since it changes how columns are defined
    // and makes that call run the statement.
    cursor.SetLongColumns(1);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &name), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &body), 0);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(name, "V1");
    // The caller's string had 4096 characters, so the cursor lengthens it for a value in pieces:
    // 10,000 letters plus "end" are 10,003.
    EXPECT_EQ(body.GetLength(), 10003);
    // The last letter next to "end" shows that the pieces were joined without a gap or a stray
    // zero.
    EXPECT_EQ(body.Right(4), "Lend");
    EXPECT_EQ(cursor.fetch(), OCI_NO_DATA);
    // The statement ran once, when the first column was defined; each piece held 4,000 bytes at most.
    EXPECT_EQ(standIn.Statements().size(), 1u);
    // Mode 2 is OCI_DYNAMIC_FETCH: the client asks for a buffer piece by piece, and the size is
    // only the upper limit of the value.
    EXPECT_EQ(standIn.Calls("OCIDefineByPos").back(), "OCIDefineByPos 2 size=1048576 type=5 mode=2");
    EXPECT_EQ(standIn.Calls("OCIStmtSetPieceInfo").size(), 3u); // 4000 + 4000 + 2003 ("V1" came whole)
}

TEST_F(AOracleCursorTest, WithLongColumnsAColumnOfBoundedWidthComesWholeInOneArea)
{
    // Every column used to come in pieces, three client calls per value of every row.
    Sql("CREATE TABLE notes(note VARCHAR2(4000), text LONG)");
    Sql("INSERT INTO notes VALUES(printf('%.4000c', 'n'), 'short')");
    CString text("SELECT note, text FROM notes"), note(' ', 16), body(' ', 4096);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    cursor.SetLongColumns(1);
    standIn.ClearRecord();
    ASSERT_EQ(cursor.describeSelect(connection.get(), &note), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &body), 0);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // In this mode the string's length is no limit: 16 characters of room still receive all 4,000,
    // unlike in the ordinary mode, where the value is cut to the buffer.
    EXPECT_EQ(note.GetLength(), 4000) << "whole, as a value in pieces, whatever the buffer's length";
    EXPECT_EQ(body, "short");
    // The first size is 4,000 characters times 4 bytes plus 1 for the terminating zero, 16001. Its
    // mode is 0, so the value is not fetched in pieces; only the LONG column has mode 2.
    EXPECT_EQ(standIn.Calls("OCIDefineByPos"),
              (std::vector<CString>{"OCIDefineByPos 1 size=16001 type=5 mode=0",
                                    "OCIDefineByPos 2 size=1048576 type=5 mode=2"}))
        << "room for 4,000 characters of up to four bytes";
    EXPECT_EQ(standIn.Calls("OCIStmtGetPieceInfo").size(), 1u) << "the LONG column only";
}

TEST_F(AOracleCursorTest, RefusedStatementWithLongColumnsReportsTheServersError)
{
    // With LONG columns in pieces the statement runs when its first column is defined; a refusal
    // there used to be taken as run, so execute succeeded and the fetch failed with 24338, the
    // server's text lost.
    Script("query SELECT text FROM views*\nerror 942 ORA-00942: table or view does not exist");
    CString text("SELECT text FROM views"), body(' ', 4096);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    cursor.SetLongColumns(1);
    // With LONG columns the first describeSelect already runs the statement, so the server's
    // refusal comes back here and not from execute.
    EXPECT_NE(cursor.describeSelect(connection.get(), &body), 0);
    // The refusal is remembered: execute fails as well and keeps the code 942. The call list below
    // shows that it does not send the statement a second time.
    EXPECT_NE(cursor.execute(0), 0);
    EXPECT_EQ(cursor.get_error_code(), 942);
    EXPECT_EQ(*cursor.GetErrorText(), "ORA-00942: table or view does not exist");
    // Described when it was opened, run once.
    EXPECT_EQ(standIn.Calls("OCIStmtExecute"),
              (std::vector<CString>{"OCIStmtExecute iters=1 mode=16 SELECT text FROM views",
                                    "OCIStmtExecute iters=0 mode=0 SELECT text FROM views"}));
}

TEST_F(AOracleCursorTest, ARefusedStatementOfLongColumnsFailsItsDescribeWithTheServersError)
{
    // The refusal went unnoticed and the define's "statement handle not executed" was shown instead.
    Script("query SELECT name, text FROM views*\nerror 942 ORA-00942: table or view does not "
           "exist\n");
    CString text("SELECT name, text FROM views"), name(' ', 64);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    cursor.SetLongColumns(1);
    // The failure belongs to the first of two columns, so a caller can stop here, and the error
    // text is available without calling execute.
    EXPECT_NE(cursor.describeSelect(connection.get(), &name), 0);
    EXPECT_EQ(cursor.get_error_code(), 942);
    EXPECT_NE(cursor.GetErrorText()->Find("ORA-00942"), -1) << *cursor.GetErrorText();
}

TEST_F(AOracleCursorTest, StatementThatIsNoQueryRunsThroughTheRetryWithOneIteration)
{
    Sql("CREATE TABLE emp(name VARCHAR2(30))");
    Script("statement INSERT INTO emp VALUES(:1)\nrun");
    CString text("INSERT INTO emp VALUES(:1)"), name("Zoe");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    ASSERT_EQ(cursor.bindPlaceHolder(connection.get(), &name), 0);
    EXPECT_EQ(cursor.execute(0), 0);
    // The cursor does not look at the kind of statement first. It tries zero iterations, which
    // suits a query; for anything else the client answers with ORA-24333, and the same statement
    // is then run with one iteration.
    EXPECT_EQ(standIn.Calls("OCIStmtExecute"),
              (std::vector<CString>{"OCIStmtExecute iters=0 mode=0 INSERT INTO emp VALUES(:1)",
                                    "OCIStmtExecute iters=1 mode=0 INSERT INTO emp VALUES(:1)"}));
    EXPECT_EQ(standIn.Calls("bind"), (std::vector<CString>{"bind 1 Zoe", "bind 1 Zoe"}));
    // The value was bound for both attempts, yet there is one row, so the first attempt changed
    // nothing.
    EXPECT_EQ(standIn.Query("SELECT name FROM emp"), std::vector<CString>{"Zoe"});
}

TEST_F(AOracleCursorTest, OutputPlaceholderReceivingNullStillCountsAsExecuted)
{
    Script("statement BEGIN :1 := f(:2); END;\nout 1 \\N");
    CString text("BEGIN :1 := f(:2); END;"), result(' ', 4096), argument("7");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    // Placeholders are numbered by the order of these calls: the first string is :1 and the second
    // :2. Swapping them would send the argument to the result.
    cursor.bindPlaceHolder(connection.get(), &result);
    cursor.bindPlaceHolder(connection.get(), &argument);
    // For a NULL output the client reports 1405, which is not a failure of the block. The cursor
    // returns 0 and empties the string, so its 4096 blanks are not taken for a value.
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(result, "");
    EXPECT_EQ(argument, "7");
}

TEST_F(AOracleCursorTest, OutputValueIsCutToTheRoomOfItsPlaceholder)
{
    Script("statement BEGIN :1 := 'much too long'; END;\nout 1 much too long");
    CString text("BEGIN :1 := 'much too long'; END;"), result("1234");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    cursor.bindPlaceHolder(connection.get(), &result);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(result, "much");
    // An output string's present length is its room: "1234" gives 4 characters plus the zero, size
    // 5, and "much too long" is cut to "much". A caller that expects more has to pass a longer
    // string, filled with blanks for instance.
    EXPECT_EQ(standIn.Calls("OCIBindByPos"), std::vector<CString>{"OCIBindByPos 1 size=5 type=5"});
}

TEST_F(AOracleCursorTest, FailedStatementGivesItsTextCodeAndPositionOnce)
{
    Script("statement CREATE OR REPLACE PROCEDURE p IS BEGIN x; END;\n"
           "error 24344 success with compilation error\noffset 17\n"
           "errors SCOTT|P|PROCEDURE|1|32|PLS-00201: identifier 'X' must be declared");
    CString text("CREATE OR REPLACE PROCEDURE p IS BEGIN x; END;");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    // Error 24344 counts as a failure although the procedure was stored, so the caller learns that
    // there are compile errors to read.
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(*cursor.GetErrorCode(), "24344");
    EXPECT_EQ(*cursor.GetErrorText(), "ORA-24344: success with compilation error");
    EXPECT_EQ(cursor.GetErrorPosition(), 17);
    // Reading the position uses it up; the second call gives -1, which means no position. A caller
    // that needs it twice has to keep it.
    EXPECT_EQ(cursor.GetErrorPosition(), -1);
    EXPECT_EQ(standIn.Query("SELECT name, line, position, text FROM sys.all_errors"),
              std::vector<CString>{"P|1|32|PLS-00201: identifier 'X' must be declared"});
    EXPECT_TRUE(Boxes().empty()); // execute shows nothing; the caller does
}

TEST_F(AOracleCursorTest, EachCursorKeepsItsOwnErrorText)
{
    // The error texts were one string shared by every cursor, so a worker's error replaced the
    // text the user-interface thread was reading.
    CString first("SELECT * FROM missing_table"), second("SELECT nosuchcolumn FROM dual");
    AOracleCursor one(connection.get(), &first, FALSE), two(connection.get(), &second, FALSE);
    ASSERT_EQ(one.execute(0), 1);
    ASSERT_EQ(two.execute(0), 1);
    // The first cursor's text is asked for only after the second one has failed on the same
    // connection. It must therefore have been saved when the execute failed, not read from the
    // client now.
    CString* textOne = one.GetErrorText();
    CString* codeOne = one.GetErrorCode();
    two.GetErrorText();
    two.GetErrorCode();
    // The pointers lead to strings inside the first cursor. They are read after the second cursor
    // filled its own, which would show any sharing.
    EXPECT_EQ(textOne->Left(9), "ORA-00942");
    EXPECT_EQ(*codeOne, "942");
    EXPECT_EQ(two.GetErrorText()->Left(9), "ORA-00904");
}

TEST_F(AOracleCursorTest, DisplayErrorShowsABoxOnlyWithTheShowErrorsFlag)
{
    services.SetTraceActive(true);
    CString text("SELECT * FROM missing_table");
    AOracleCursor quiet(connection.get(), &text, FALSE);
    quiet.execute(0);
    // With the flag off the text goes to the trace only. Nothing is shown by execute itself, so a
    // caller has to call display_error in either case.
    quiet.display_error();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(services.TraceLines(),
              (std::vector<CString>{"AOracleCursor::display_error -> DISPLAY_ERROR has been called",
                                    "AOracleCursor::display_error -> OUTPUT OFF",
                                    "ORA-00942: table or view does not exist"}));
    AOracleCursor shown(connection.get(), &text, TRUE);
    shown.execute(0);
    shown.display_error();
    EXPECT_EQ(Boxes(), std::vector<CString>{"ORA-00942: table or view does not exist"});
    EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Error");
}

TEST_F(AOracleCursorTest, OpenAndCloseStates)
{
    CString text("SELECT dummy FROM dual");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    // The constructor with a statement already opens the cursor, so another open is refused with
    // -3. The first close returns 1 and a second one -4.
    EXPECT_EQ(cursor.GetStatus(), 1);
    EXPECT_EQ(cursor.open(connection.get(), &text), -3);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.close(), -4);

    // Re-used with a new statement after close.
    CString other("SELECT 'again' FROM dual"), value(' ', 4096);
    cursor.Instantiate(connection.get(), &other, FALSE);
    EXPECT_EQ(cursor.GetStatus(), 1);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "again");

    // A statement the client refuses to prepare leaves status 0 and is reported by the flag.
    CString empty("   ");
    // A text of blanks alone cannot be prepared. A constructor has no result, so the status is how
    // a caller finds out; close then has nothing to free and returns -4.
    AOracleCursor refused(connection.get(), &empty, TRUE);
    EXPECT_EQ(refused.GetStatus(), 0);
    EXPECT_EQ(Boxes(), std::vector<CString>{"ORA-24373: invalid length specified for statement"});
    EXPECT_EQ(refused.close(), -4);

    // A cursor made without a statement also has status 1 but nothing to close. It serves for
    // helper calls such as AddRowIdentity and KillSession, which get the connection as an
    // argument.
    AOracleCursor tool;
    EXPECT_EQ(tool.GetStatus(), 1);
    EXPECT_EQ(tool.close(), -4);
}

TEST_F(AOracleCursorTest, BusyStateTwoRefusesDescribeAndExecuteWithoutCallingTheClient)
{
    CString text("SELECT dummy FROM dual"), value(' ', 4096);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    connection->SetBusy(BUSY_EXECUTING);
    standIn.ClearRecord();
    EXPECT_EQ(cursor.describeSelect(connection.get(), &value), 1);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_TRUE(standIn.Record().empty());
    // One box for each refused call, although the show-errors flag is off: the flag governs the
    // server's errors and not the busy notice.
    EXPECT_EQ(Boxes(), (std::vector<CString>{kBusy, kBusy}));
    EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Information");

    // Held by a worker: the statement runs and the state moves to 2; close frees it.
    connection->SetBusy(BUSY_HELD);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(connection->GetBusy(), BUSY_EXECUTING);
    cursor.close();
    // Closing sets the state to free and not back to held, so a worker that wants to keep the
    // connection for a further statement has to mark it again.
    EXPECT_EQ(connection->GetBusy(), BUSY_FREE);
}

TEST_F(AOracleCursorTest, CancelBreaksAndResetsSoTheSessionStaysUsable)
{
    Sql("INSERT INTO sys.all_users VALUES('ANNA', 1, NULL), ('BERT', 2, NULL)");
    CString text("SELECT username FROM all_users"), value(' ', 4096);
    AOracleCursor cursor(connection.get(), &text, FALSE);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    standIn.ClearRecord();
    cursor.cancelQuery();
    // The order is required: after a break the connection accepts ordinary calls again only once
    // it has been reset.
    EXPECT_EQ(standIn.Record(), (std::vector<CString>{"OCIBreak", "OCIReset"}));
    EXPECT_EQ(standIn.BreakCount(), 1);
    EXPECT_EQ(standIn.ResetCount(), 1);
    EXPECT_EQ(cursor.fetch(), 0);
    // The first fetch took BERT, the row inserted last, so ANNA shows that the open result goes on
    // after the cancel without losing a row.
    EXPECT_EQ(value, "ANNA");
    cursor.close();
    EXPECT_EQ(Column("SELECT dummy FROM dual"), std::vector<CString>{"X"});
}

// The row identity goes to the front of the select list, one column per table, the last table
// first. The prefix is the alias where there is one, but the label uses the table's real name:
// "emp e" becomes e.ROWID AS "emp?ROWID". A lone star is spelled out per table, as a plain *
// cannot follow other columns in Oracle.
TEST_F(AOracleCursorTest, AddRowIdentityPutsTheRowidOfEveryTableFirst)
{
    Sql("CREATE TABLE emp(name VARCHAR2(30), deptno NUMBER)");
    Sql("CREATE TABLE dept(deptno NUMBER, dname VARCHAR2(30))");
    const struct
    {
        const char* in;
        const char* out;
        int result;
        int tables;
    } cases[] = {
        {"SELECT * FROM emp e", "SELECT e.ROWID  AS \"emp?ROWID\", e.* FROM emp e", 1, 1},
        {"SELECT * FROM emp e, dept d",
         "SELECT d.ROWID  AS \"dept?ROWID\", e.ROWID  AS \"emp?ROWID\", e.*,d.* FROM emp e, dept d", 1, 2},
        {"SELECT name FROM emp", "SELECT emp.ROWID  AS \"emp?ROWID\", name FROM emp", 1, 1},
        {"UPDATE emp SET name = 'x'", "UPDATE emp SET name = 'x'", 0, -1},
        {"SELECT * FROM no_such_table t", "SELECT * FROM no_such_table t", 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        CString in(c.in), out;
        // Starting from -1 tells "not touched" from "none found": the UPDATE leaves it at -1,
        // while a query of an unknown table sets it to 0. In both cases the text comes back
        // unchanged with result 0.
        int tables = -1;
        AOracleCursor tool;
        EXPECT_EQ(tool.AddRowIdentity(connection.get(), &out, &in, &tables), c.result);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(tables, c.tables);
    }
}

TEST_F(AOracleCursorTest, KillSessionSendsOnlyDigits)
{
    Sql("INSERT INTO sys.v_$session(sid, \"serial#\", username) VALUES(12, 345, 'SCOTT')");
    AOracleCursor tool;
    CString sid("12");
    EXPECT_EQ(tool.KillSession(connection.get(), &sid), 1);
    // The serial number is looked up first, because the kill needs both numbers. The lookup binds
    // the sid, but the kill has it within its quoted text, which is why nothing but digits is
    // accepted.
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{"SELECT serial# FROM   sys.v_$session WHERE  sid = :1",
                                    "ALTER SYSTEM KILL SESSION '12,345'"}));

    // A sid that is no number is refused before anything is sent; an unknown one kills nothing.
    for (const char* bad : {"12' OR '1'='1", "", "12,1"})
    {
        standIn.ClearRecord();
        CString text(bad);
        EXPECT_EQ(tool.KillSession(connection.get(), &text), 0) << bad;
        EXPECT_TRUE(standIn.Record().empty()) << bad;
    }
    standIn.ClearRecord();
    CString unknown("99");
    // The lookup finds no row for 99, so there is no serial number and no kill statement is sent.
    EXPECT_EQ(tool.KillSession(connection.get(), &unknown), 0);
    EXPECT_EQ(standIn.Statements(),
              std::vector<CString>{"SELECT serial# FROM   sys.v_$session WHERE  sid = :1"});
}

TEST_F(AOracleCursorTest, RefusedKillIsShownByTheCursor)
{
    Sql("INSERT INTO sys.v_$session(sid, \"serial#\") VALUES(7, 8)");
    Script("statement ALTER SYSTEM KILL SESSION*\nerror 31 session marked for kill");
    services.SetTraceActive(true);
    AOracleCursor tool;
    CString sid("7");
    // The lookup succeeds and the kill is refused, and the result is the same 0 as for an unknown
    // sid; only the reported text tells them apart.
    EXPECT_EQ(tool.KillSession(connection.get(), &sid), 0);
    const std::vector<CString> trace = services.TraceLines();
    // The scripted number 31 is filled up to five digits. The line may stand anywhere in the
    // trace, since other steps write to it too.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "ORA-00031: session marked for kill"), trace.end());
}

TEST_F(AOracleCursorTest, CountFieldsTakesAnInvalidHandleAsFailure)
{
    // Status -2 used to count as success, and the parameter count was then read from a handle
    // the client no longer knew.
    CString text("SELECT dummy FROM dual");
    AOracleCursor cursor(connection.get(), &text, FALSE);
    CString user("scott"), password("tiger"), server;
    // The cursor's statement handle came from the environment that this reconnect replaces, so the
    // client now answers it with OCI_INVALID_HANDLE, which is -2.
    ASSERT_EQ(connection->connect(&user, &password, &server, nullptr), 0); // a new environment
    standIn.ClearRecord();
    EXPECT_EQ(cursor.countFields(connection.get()), 0);
    // No attribute may be read after the failed describe, so 0 has to come from the cursor's own
    // check and not from a count the client returned.
    EXPECT_TRUE(standIn.Calls("OCIAttrGet").empty());
}
