// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase cursor against an embedded Firebird database: values of every type as
// text, NUMERIC scaling, NULL and blobs, parameters, DDL commit, the end of the rows and errors
// (a fetch failing part-way among them).
#include "AInterbaseTestFixture.h"
#include "FetchFailureTestSupport.h"

#include "Kernel/BlockAlloc.h"

#include <climits>
#include <thread>

using AInterbaseCursorTest = AInterbaseTest;

// NUMERIC columns are held as whole numbers with a scale, so the text has to be rebuilt. In
// NUMERIC(9,2) the value -0.05 is -5: dividing by 100 leaves a whole part of 0, which carries no
// sign, so the minus must come from the stored number and the 5 needs a leading zero.
TEST_F(AInterbaseCursorTest, NumericValuesAreScaledByTheColumnsScale)
{
    Exec("CREATE TABLE n (id integer, v NUMERIC(9,2), w NUMERIC(18,3))");
    Exec("INSERT INTO n VALUES (1, -0.05, -0.005)");
    Exec("INSERT INTO n VALUES (2, -1.05, 123456789012.345)");
    Exec("INSERT INTO n VALUES (3, 12.50, 0)");
    CString statement("SELECT v, w FROM n ORDER BY id");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    // The length of a string given to describeSelect is the room for its value, so these long
    // blank strings keep the numbers from being cut.
    CString v(' ', 4096), w(' ', 4096);
    // Columns are bound by the order of the calls: the first describeSelect takes v, the second w.
    // Each fetch then writes into these same two strings.
    cursor.describeSelect(connection.get(), &v);
    cursor.describeSelect(connection.get(), &w);
    ASSERT_EQ(cursor.execute(0), 0);
    // Fraction digits follow the column's scale and not the value: 12.50 keeps its last zero and a
    // plain 0 in the column of scale 3 reads as 0.000.
    const char* expected[][2] = {{"-0.05", "-0.005"}, {"-1.05", "123456789012.345"}, {"12.50", "0.000"}};
    for (const auto& row : expected)
    {
        ASSERT_EQ(cursor.fetch(), 0);
        EXPECT_EQ(v, row[0]);
        EXPECT_EQ(w, row[1]);
    }
    EXPECT_EQ(cursor.fetch(), 1);
    // fetch gives 1 both at the end of the rows and on a failure; the code 100 marks the end.
    EXPECT_EQ(*cursor.GetErrorCode(), "100");
}

TEST_F(AInterbaseCursorTest, EveryTypeReadsAsItsTextNullAsNULLAndBlobAsBlob)
{
    Exec("CREATE TABLE v (i integer, s smallint, b bigint, d double precision, f float, c char(4), "
         "vc varchar(10), dt date, ts timestamp, tm time, bl blob sub_type 1, nn integer)");
    Exec("INSERT INTO v VALUES (42, -7, 9000000000, 2.5, 0.25, 'ab', 'xyz', '2026-12-16', "
         "'2026-12-16 23:05:07', '23:05:07.1234', 'long text', NULL)");
    CString statement("SELECT * FROM v");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    ASSERT_EQ(cursor.countFields(connection.get()), 12);
    // The vector has its full size before binding starts. The cursor writes through the pointers
    // it was given, so a vector that grew afterwards would move the strings away from under it.
    std::vector<CString> buffers(12, CString(' ', 4096));
    for (CString& buffer : buffers)
        cursor.describeSelect(connection.get(), &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // The char(4) value comes with its two padding blanks, the varchar without any. The time keeps
    // its four fraction digits, and the blob column gives a fixed mark in place of its content.
    const char* expected[] = {"42",  "-7",         "9000000000",          "2.5",           "0.25",   "ab  ",
                              "xyz", "2026-12-16", "2026-12-16 23:05:07", "23:05:07.1234", "(Blob)", "NULL"};
    for (size_t i = 0; i < buffers.size(); ++i)
        EXPECT_EQ(buffers[i], expected[i]) << "column " << i;
    CString name;
    int type = 0;
    // The field index starts at 0, so 6 is the seventh column, vc. Its name reads in capitals
    // because the server stores unquoted names that way. The last argument may be null when its
    // value is not wanted.
    cursor.getFieldInfo(6, &name, &type, nullptr);
    EXPECT_EQ(name, "VC");
    EXPECT_EQ(type, 448);
}

TEST_F(AInterbaseCursorTest, ValueLongerThanItsBufferIsCutToTheBuffer)
{
    CString statement("SELECT 'abcdefgh' FROM RDB$DATABASE");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    // Three blanks mean room for three characters, with nothing set aside for a terminator: of the
    // eight characters selected exactly "abc" is left.
    CString value(' ', 3);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "abc");
}

// A varying value's length was taken from the row unchecked: a length beyond the column read
// past its buffer, a negative one made a text of the wrong size.
TEST(AInterbaseCursorVaryingTest, TheRowsLengthIsHeldToTheColumnsRoom)
{
    // The expected text is as long as the smaller of the stored length and the column's room, and
    // empty when either is zero or negative: 3 of 6 gives "abc", 32767 of 6 gives all six
    // characters, and 4 of 0 gives none.
    struct Case
    {
        short length;
        int maxLength;
        const char* text;
    } cases[] = {{3, 6, "abc"}, {6, 6, "abcdef"}, {32767, 6, "abcdef"}, {-1, 6, ""}, {4, 0, ""}, {2, -5, ""}};
    for (const Case& c : cases)
    {
        // The layout of a varying value: two bytes of length, then the text. There are six bytes
        // for the column's text and one more behind them.
        char data[2 + 6 + 1] = {};
        std::memcpy(data, &c.length, sizeof c.length);
        // The X lies just past the column's six characters, so a read that goes one too far shows
        // up in the compared text.
        std::memcpy(data + 2, "abcdefX", 7);
        EXPECT_EQ(AInterbaseCursor::VaryingText(data, c.maxLength), c.text) << c.length << "/" << c.maxLength;
    }
}

TEST_F(AInterbaseCursorTest, BoundValuesGoToTheParametersInOrder)
{
    Exec("CREATE TABLE p (i integer, s varchar(10), n NUMERIC(9,2), d double precision)");
    CString statement("INSERT INTO p VALUES (?, ?, ?, ?)");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    // Every parameter is given as text, whatever the type of its column. The apostrophe needs no
    // doubling, since a bound value is not parsed as part of the SQL.
    CString i("7"), s("it's"), n("12.5"), d("0.125");
    for (CString* value : {&i, &s, &n, &d})
        EXPECT_EQ(cursor.bindPlaceHolder(connection.get(), value), 0);
    ASSERT_EQ(cursor.execute(0), 0);

    CString select("SELECT i, s, n, d FROM p WHERE i = ?");
    AInterbaseCursor reader(connection.get(), &select, TRUE);
    // The key is bound and the buffers are described before execute, which needs the parameter
    // values to run the statement.
    CString key("7");
    reader.bindPlaceHolder(connection.get(), &key);
    std::vector<CString> buffers(4, CString(' ', 100));
    for (CString& buffer : buffers)
        reader.describeSelect(connection.get(), &buffer);
    ASSERT_EQ(reader.execute(0), 0);
    ASSERT_EQ(reader.fetch(), 0);
    EXPECT_EQ(buffers[0], "7");
    EXPECT_EQ(buffers[1], "it's");
    // The value was bound as 12.5 and gains its second digit from the scale of the column; the
    // double precision value below has no scale and comes back as it was given.
    EXPECT_EQ(buffers[2], "12.50");
    EXPECT_EQ(buffers[3], "0.125");
    // Both cursors were made with TRUE as their last argument, which puts failures in a message
    // box, so an empty list also shows that nothing went wrong unnoticed.
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AInterbaseCursorTest, FixedLengthTextOfAMultiByteSetReadsAsItsDeclaredCharacters)
{
    // Regression: a UTF8 CHAR(n) read as 4n characters, the value followed by its byte padding.
    Exec(
        "CREATE TABLE c (u char(3) character set utf8, e char(2) character set utf8, w char(2) character set "
        "win1252, o char(2))");
    // The escapes are UTF-8 bytes: two for the first character of e and three for the second. The
    // character for w also arrives as two bytes, though its win1252 column stores it in one.
    Exec("INSERT INTO c VALUES ('ab', '\xc3\xa4\xe2\x82\xac', '\xc3\xa9', 'x')");
    CString statement("SELECT u, e, w, o FROM c");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    std::vector<CString> buffers(4, CString(' ', 100));
    for (CString& buffer : buffers)
        cursor.describeSelect(connection.get(), &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // Padding is counted in characters and not in bytes. The char(3) column has room for 12 bytes
    // but reads as "ab" and one blank; e is full with its two characters in five bytes and gets no
    // blank; w gets one blank after its two-byte character.
    const char* expected[] = {"ab ", "\xc3\xa4\xe2\x82\xac", "\xc3\xa9 ", "x "};
    for (size_t i = 0; i < buffers.size(); ++i)
        EXPECT_EQ(buffers[i], expected[i]) << "column " << i;
}

TEST_F(AInterbaseCursorTest, RowsReadIntoTheRowAreTheBuffersValuesAndLeaveTheBuffersAlone)
{
    Exec("CREATE TABLE r (id integer, u char(3) character set utf8, vc varchar(10), n NUMERIC(9,2))");
    // The literal is split after the escape because b is a hexadecimal digit: written together, it
    // would be taken as part of the escape.
    Exec("INSERT INTO r VALUES (1, '\xc3\xa4"
         "b', 'abcdefgh', 1.5)");
    Exec("INSERT INTO r VALUES (2, NULL, NULL, NULL)");
    Exec("INSERT INTO r VALUES (3, 'x', '', -0.05)");
    // The second column's buffer is short: both ways cut the value to it.
    const int sizes[] = {100, 100, 4, 100, 100};
    // Runs the same query through fetchInto or through fetch and returns the rows as text, so that
    // the two ways can be compared as whole results.
    auto read = [&](bool bIntoRow)
    {
        CString statement("SELECT u, vc, vc, n, id FROM r ORDER BY id");
        AInterbaseCursor cursor(connection.get(), &statement, TRUE);
        std::vector<CString> buffers;
        // All strings are added before the first one is bound, since emplace_back may move those
        // already there. They are filled with dashes, so a buffer that was written to can be told
        // from an untouched one.
        for (const int nSize : sizes)
            buffers.emplace_back('-', nSize);
        for (CString& buffer : buffers)
            cursor.describeSelect(connection.get(), &buffer);
        // EXPECT is used here because the ASSERT macros return without a value, which does not
        // compile in a lambda that returns the rows.
        EXPECT_EQ(cursor.execute(0), 0);
        std::vector<std::vector<CString>> rows;
        std::vector<CString> row;
        while ((bIntoRow ? cursor.fetchInto(row) : cursor.fetch()) == 0)
            rows.push_back(bIntoRow ? row : buffers);
        // The loop stops at any result other than 0, so this check tells a true end of the rows
        // from a failure that would merely shorten them.
        EXPECT_FALSE(cursor.HasFetchFailed());
        // With fetchInto the bound buffers only lend their sizes; each must still hold all of its
        // dashes after the last row.
        if (bIntoRow)
            for (size_t i = 0; i < buffers.size(); ++i)
                EXPECT_EQ(buffers[i], CString('-', sizes[i])) << "buffer " << i;
        return rows;
    };
    // The rows read through the buffers are checked against literal values first and then serve as
    // the measure for fetchInto. The varchar is selected twice, and the copy with room for 4 gives
    // "abcd" from "abcdefgh".
    const std::vector<std::vector<CString>> fromBuffers = read(false);
    ASSERT_EQ(fromBuffers.size(), 3u);
    EXPECT_EQ(fromBuffers[0], (std::vector<CString>{"\xc3\xa4"
                                                    "b ",
                                                    "abcdefgh", "abcd", "1.50", "1"}));
    EXPECT_EQ(fromBuffers[1], (std::vector<CString>{"NULL", "NULL", "NULL", "NULL", "2"}));
    EXPECT_EQ(read(true), fromBuffers);
}

TEST_F(AInterbaseCursorTest, TextParameterLongerThanTheClientCarriesIsRefusedWithAClearError)
{
    // Regression: a bound text over 32767 bytes overflowed the parameter's 16-bit length and
    // crashed inside the client library.
    Exec("CREATE TABLE t (v varchar(100))");
    // 32767 is the largest number a signed 16-bit length can hold, so 40000 cannot be passed on as
    // it is.
    const CString huge('x', 40000);
    // Both ways of reporting are run: with 1 a failure opens a message box, with 0 it is only
    // stored.
    for (int show : {1, 0})
    {
        services.Clear();
        for (const char* text : {"INSERT INTO t VALUES (?)", "SELECT count(*) FROM t WHERE v = ?"})
        {
            CString statement(text), value(huge);
            AInterbaseCursor cursor(connection.get(), &statement, show);
            cursor.bindPlaceHolder(connection.get(), &value);
            CString count(' ', 10);
            cursor.describeSelect(connection.get(), &count);
            EXPECT_EQ(cursor.execute(0), 1) << text;
            EXPECT_EQ(cursor.GetStatus(), 0);
            // The connection keeps the error text in both modes, so a caller that shows no box can
            // still read the reason.
            EXPECT_NE(connection->GetErrorText().Find("32767"), -1) << connection->GetErrorText().GetString();
        }
        const auto messages = services.Messages();
        // Two statements are refused in each round, so there are two boxes when showing is on, one
        // per failure, and none otherwise.
        ASSERT_EQ(messages.size(), show ? 2u : 0u);
        if (show)
        {
            EXPECT_NE(messages[0].text.Find("parameter 1 is 40000 bytes long"), -1)
                << messages[0].text.GetString();
        }
    }
    // The longest value the client carries still reaches the server, which judges it.
    CString statement("INSERT INTO t VALUES (?)"), value('y', 32767);
    // A value of 32767 bytes passes the length check but is far too long for varchar(100). execute
    // therefore still gives 1, and the missing "bytes long" shows that the refusal is a different
    // one.
    AInterbaseCursor cursor(connection.get(), &statement, FALSE);
    cursor.bindPlaceHolder(connection.get(), &value);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(connection->GetErrorText().Find("bytes long"), -1) << connection->GetErrorText().GetString();
    EXPECT_EQ(Query(*connection, "SELECT count(*) FROM t"), "0");
}

TEST_F(AInterbaseCursorTest, ErrorCodeOfOneThreadStaysWhileAnotherThreadReadsItsOwn)
{
    // Regression: the error-code text was one string for the whole program, so a worker's call
    // overwrote the text the user-interface thread was still reading.
    CString statement("SELECT 1 FROM RDB$DATABASE");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    ASSERT_EQ(cursor.fetch(), 1);
    // The pointer itself is kept, not a copy of the text, and is read again after the worker has
    // ended. A copy would hide a text that changed underneath.
    CString* code = cursor.GetErrorCode();
    ASSERT_EQ(*code, "100");

    // The worker uses the connection while this thread leaves it alone (one thread at a time).
    CString theirs;
    std::thread worker(
        [&]
        {
            // The worker stops after a successful fetch, so its code is 0 and differs from the 100
            // that this thread holds.
            AInterbaseCursor other(connection.get(), &statement, TRUE);
            CString value(' ', 10);
            other.describeSelect(connection.get(), &value);
            if (other.execute(0) == 0 && other.fetch() == 0)
                theirs = *other.GetErrorCode();
        });
    // Joining first makes sure that the worker is finished with both the connection and the string
    // it fills.
    worker.join();
    EXPECT_EQ(theirs, "0");
    EXPECT_EQ(*code, "100");
}

TEST_F(AInterbaseCursorTest, DDLIsCommittedRightAfterItRuns)
{
    AInterbaseConnection plain; // no auto-commit: only the cursor's commit makes the table visible
    ASSERT_EQ(Connect(plain, false), 1);
    CString statement("CREATE TABLE made_here (v integer)");
    AInterbaseCursor cursor(&plain, &statement, TRUE);
    ASSERT_EQ(cursor.execute(0), 0);
    // No transaction is left open on this connection, which shows that the cursor ended it by
    // itself.
    EXPECT_EQ(plain.HasTransaction(), 0);
    // This ends the fixture connection's own transaction, so the query below starts a new one,
    // which can see a table committed after the old one began.
    connection->Commit();
    EXPECT_EQ(Query(*connection, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'MADE_HERE'"),
              "1");
}

TEST_F(AInterbaseCursorTest, StatementWithoutParametersOrColumnsRunsAtOnce)
{
    Exec("CREATE TABLE t (v integer)");
    CString statement("INSERT INTO t VALUES (5)");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    // A statement without result columns counts 0, which keeps it apart from a refused one, for
    // which the count is INT_MIN.
    EXPECT_EQ(cursor.countFields(connection.get()), 0);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(Query(*connection, "SELECT v FROM t"), "5");
}

TEST_F(AInterbaseCursorTest, RefusedStatementIsShownOrStoredAndCountsNoFields)
{
    for (int show : {1, 0})
    {
        services.Clear();
        CString statement("SELECT nothing FROM nowhere");
        AInterbaseCursor cursor(connection.get(), &statement, show);
        // The status is already 0 before execute is called, so the statement is refused while the
        // cursor is being built.
        EXPECT_EQ(cursor.GetStatus(), 0);
        EXPECT_EQ(cursor.countFields(connection.get()), INT_MIN);
        EXPECT_EQ(cursor.execute(0), 1);
        // Counting fields and executing after the refusal add no further boxes: the one failure is
        // reported once.
        EXPECT_EQ(services.Messages().size(), show ? 1u : 0u);
        if (!show)
        {
            EXPECT_NE(cursor.GetErrorText()->Find("NOWHERE"), -1) << cursor.GetErrorText()->GetString();
        }
    }
}

TEST_F(AInterbaseCursorTest, FetchFailingPartWayIsAFailureWithTheServersCodeAndTextShownOnce)
{
    // The third row's division by zero ended the rows as their end does: the code read 0.
    Exec("CREATE TABLE customer (cust_no integer)");
    for (int i = 1; i <= 5; ++i)
        Exec("INSERT INTO customer VALUES (" + std::to_string(i) + ")");
    // The divisors are -2, -1 and then 0, so integer division gives the rows 0 and -1 before the
    // third one fails. That is the 2 in the case.
    const FetchFailureCase c{"SELECT 1 / (cust_no - 3) FROM customer ORDER BY cust_no", 2, "divide by zero",
                             "SELECT cust_no FROM customer", "SELECT nothing FROM nowhere"};
    CString value(' ', 64);
    for (const char* pszStatement : {c.pszFailsAtRow, c.pszWhole})
    {
        CString statement(pszStatement);
        AInterbaseCursor cursor(connection.get(), &statement, FALSE);
        cursor.describeSelect(connection.get(), &value);
        ASSERT_EQ(cursor.execute(0), 0);
        // Comparing the pointers is enough, as the loop takes them from the same two members of c.
        if (pszStatement == c.pszWhole)
        {
            ExpectWholeResultEnds(cursor);
            EXPECT_EQ(*cursor.GetErrorCode(), "100");
            continue;
        }
        ExpectFetchFailsPartWay(cursor, c);
        // A failed fetch must be distinguishable from success, whose code is 0, and from the end
        // of the rows, whose code is 100.
        const CString code = *cursor.GetErrorCode();
        EXPECT_TRUE(code != "0" && code != "100") << code.GetString();
    }
    ExpectOneReportPerFailure(connection.get(), c, services);
}

TEST_F(AInterbaseCursorTest, ClosedCursorsLeaveNoClientBlocksBehind)
{
    Exec("CREATE TABLE t (a integer, b varchar(5))");
    // Counted after the table was made, so that only the blocks of the cursors below can change
    // the number.
    const size_t before = BlockCount();
    {
        CString statement("SELECT a, b FROM t WHERE a = ?");
        AInterbaseCursor cursor(connection.get(), &statement, TRUE);
        CString key("1"), a(' ', 10), b(' ', 10);
        cursor.bindPlaceHolder(connection.get(), &key);
        cursor.describeSelect(connection.get(), &a);
        cursor.describeSelect(connection.get(), &b);
        ASSERT_EQ(cursor.execute(0), 0);
        // The count has to rise while the cursor lives; otherwise its return to the old value
        // would prove nothing.
        EXPECT_GT(BlockCount(), before);
        EXPECT_EQ(cursor.fetch(), 1);
    }
    // The inner scope has ended, so the cursor's destructor has run; no explicit close is needed
    // to give the blocks back.
    EXPECT_EQ(BlockCount(), before);
    CString bad("SELECT x FROM nowhere");
    {
        // A refused statement takes the error path, which has to release whatever was allocated
        // before the refusal.
        AInterbaseCursor cursor(connection.get(), &bad, FALSE);
        EXPECT_EQ(cursor.execute(0), 1);
    }
    EXPECT_EQ(BlockCount(), before);
}
