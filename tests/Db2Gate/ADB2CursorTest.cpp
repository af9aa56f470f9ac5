// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ADB2Cursor: running a statement once, describing and fetching its columns as text,
// row counts, and errors with and without boxes.
#include "ADB2TestFixture.h"

using ADB2CursorTest = ADB2Test;

// No execute is called here: countFields and fetch are used straight after construction, so the
// cursor must have run the statement itself by the first fetch.
TEST_F(ADB2CursorTest, FetchWritesEveryColumnAsTextAndEndsWith100)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer, name varchar(20), x double precision, d date)"), 0);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1, 'one', 1.5, '2026-03-04'), (2, NULL, -2.25e10, NULL)"), 0);

    CString sql("SELECT n, name, x, d FROM t ORDER BY n");
    ADB2Cursor cursor(connection.get(), &sql, 1);
    // 1 is the status expected of a cursor that has just been built, before its columns are
    // counted or a row is read.
    EXPECT_EQ(cursor.GetStatus(), 1);
    ASSERT_EQ(cursor.countFields(connection.get()), 4);
    struct Column
    {
        const char* name;
        int type;
    } expected[] = {{"n", 1}, {"name", 99}, {"x", 7}, {"d", 1}}; // the driver describes double as FLOAT
    for (int i = 0; i < 4; ++i)
    {
        CString name;
        int type = -1, size = -1;
        cursor.getFieldInfo(i, &name, &type, &size);
        EXPECT_EQ(name, expected[i].name) << "column " << i;
        EXPECT_EQ(type, expected[i].type) << "column " << i;
        EXPECT_GT(size, 0) << "column " << i;
    }
    // The vector gets its full size before any buffer is registered, because describeSelect is
    // handed pointers to its elements and growth would move them. The 4096 blanks matter too: a
    // buffer's length at registration is the room its column has. Buffers are matched to columns
    // by the order of registration.
    std::vector<CString> buffers(4, CString(' ', 4096));
    for (CString& buffer : buffers)
        ASSERT_EQ(cursor.describeSelect(nullptr, &buffer), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffers[0], "1");
    EXPECT_EQ(buffers[1], "one");
    EXPECT_EQ(buffers[2], "1.5");
    EXPECT_EQ(buffers[3], "2026-03-04");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffers[0], "2");
    EXPECT_EQ(buffers[1], ""); // NULL, not the previous row's value
    // Compared as a number, because the driver may spell this double in more than one way, with or
    // without an exponent.
    EXPECT_EQ(std::stod(buffers[2].GetString()), -2.25e10);
    EXPECT_EQ(buffers[3], "");
    // A fetch gives 0 for a row and 100 once the rows are used up, so loops must test for 0 and
    // not for "no error".
    EXPECT_EQ(cursor.fetch(), 100);
    // The first close finds something to close and returns 1. The second finds nothing left and
    // returns 0, which is no error and shows no box.
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(ADB2CursorTest, ExecuteRunsTheStatementOnce)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer)"), 0);
    CString sql("INSERT INTO t VALUES (1)");
    ADB2Cursor cursor(connection.get(), &sql, 1);
    EXPECT_EQ(cursor.execute(0), 0);
    // The repeated call must succeed without sending the statement again. If it did send it, the
    // table would hold two rows and the count read at the end would be "2".
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.GetCount(), 1);
    cursor.close();
    EXPECT_EQ(Rows("SELECT count(*) FROM t"), std::vector<std::string>{"1"});
}

// CLI can answer an update or delete that matches nothing with its "no data" code instead of
// success. The cursor has to turn that into 0 with a row count of 0, and show no box although
// boxes are asked for.
TEST_F(ADB2CursorTest, ChangesReportTheirRowCountAndMatchingNoRowsIsNoError)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer)"), 0);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1), (2), (3)"), 0);
    struct Case
    {
        const char* sql;
        // The cases run in order on one table. The first matches 1 and 2 and makes them 11 and 12,
        // leaving 11, 12 and 3, so the two that look for 99 match nothing.
        long rows;
    } cases[] = {{"UPDATE t SET n = n + 10 WHERE n < 3", 2},
                 {"UPDATE t SET n = 0 WHERE n = 99", 0},
                 {"DELETE FROM t WHERE n = 99", 0}};
    for (const Case& c : cases)
    {
        CString sql(c.sql);
        ADB2Cursor cursor(connection.get(), &sql, 1);
        EXPECT_EQ(cursor.execute(0), 0) << c.sql;
        EXPECT_EQ(cursor.GetCount(), c.rows) << c.sql;
    }
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(ADB2CursorTest, StatementThatRanWithAWarningIsNoError)
{
    // The server answers this one with a notice: the statement ran all the same.
    CString sql("DROP TABLE IF EXISTS nothing_here");
    // Boxes are asked for with the last argument, so a warning mistaken for an error would show up
    // in the recorded messages as well as in the return value.
    ADB2Cursor cursor(connection.get(), &sql, 1);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ADB2CursorTest, StatementErrorIsShownOnlyWhenAskedAndKeptForTheCaller)
{
    for (int show : {0, 1})
    {
        // The recorder gathers boxes across passes, so it is emptied for the count below to belong
        // to this pass alone.
        services.Clear();
        CString sql("SELECT * FROM no_such_table");
        ADB2Cursor cursor(connection.get(), &sql, show);
        EXPECT_EQ(cursor.execute(0), 1) << "show " << show;
        // Copied at once, so the checks below compare the text as it stood right after the
        // failure.
        const CString text = *cursor.GetErrorText();
        // 42P01 is PostgreSQL's SQLSTATE for an undefined table. "ERROR(42P01," is exactly 12
        // characters, hence the Left(12).
        EXPECT_EQ(text.Left(12), "ERROR(42P01,") << text.GetString();
        EXPECT_NE(text.Find("no_such_table"), -1) << text.GetString();
        EXPECT_NE(*cursor.GetErrorCode(), "0");
        const std::vector<AConnectionServicesRecorder::Message> boxes = services.Messages();
        // This must be an ASSERT: boxes[0] is read next and would not exist if the count were 0.
        ASSERT_EQ(boxes.size(), show ? 1u : 0u);
        if (show)
        {
            EXPECT_EQ(boxes[0].title, "Error Found");
            EXPECT_EQ(boxes[0].text, text);
        }
        // After an error PostgreSQL refuses every further statement of the same transaction.
        // Without this rollback the second pass would get that refusal, with another SQLSTATE,
        // instead of 42P01.
        connection->Rollback();
    }
}

TEST_F(ADB2CursorTest, LongValueIsCutToTheBufferAndTheRowStillCounts)
{
    // Longer than the column buffer the driver describes, so CLI cuts it with a warning.
    CString sql("SELECT repeat('x', 100000) UNION ALL SELECT 'short'");
    ADB2Cursor cursor(connection.get(), &sql, 1);
    CString buffer(' ', 4096);
    cursor.describeSelect(nullptr, &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // Of the 100000 characters the first 4096 remain, the length the buffer had when registered.
    // The cut is not an error: fetch still returned 0 for the row.
    EXPECT_EQ(buffer, CString('x', 4096));
    ASSERT_EQ(cursor.fetch(), 0);
    // The shorter value replaces the whole text, so none of the 4096 x's of the row before may be
    // left behind it.
    EXPECT_EQ(buffer, "short");
    EXPECT_EQ(cursor.fetch(), 100);
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ADB2CursorTest, WorksThroughTheCommonInterface)
{
    // As the program holds them: a connection through its base, a cursor through its base, and
    // the connection deleted through the virtual destructor.
    std::unique_ptr<AConnection> base(connection->clone(connection.get()));
    // The cast is unchecked and relies on clone giving a connection of the same class as its
    // source.
    ASSERT_TRUE(static_cast<ADB2Connection*>(base.get())->isConnected());
    CString create("CREATE TABLE t (n integer, s varchar(5))"), insert("INSERT INTO t VALUES (4, 'four')"),
        select("SELECT s, n FROM t");
    {
        // The inner block destroys both cursors before the transaction they worked in is rolled
        // back.
        ADB2Cursor made(base.get(), &create, 1);
        ACursor& cursor = made;
        EXPECT_EQ(cursor.execute(0), 0);
        ADB2Cursor madeInsert(base.get(), &insert, 1);
        EXPECT_EQ(static_cast<ACursor&>(madeInsert).execute(0), 0);
    }
    // Commit and Rollback return 1 on success, while execute, fetch and disconnect return 0.
    // PostgreSQL rolls back CREATE TABLE along with the insert.
    EXPECT_EQ(base->Rollback(), 1);
    {
        // Rolled back: the table can be made again.
        ADB2Cursor made(base.get(), &create, 1);
        // Built while the table does not exist yet, so building a cursor must not fail on a
        // missing table; only execute needs it.
        ADB2Cursor madeInsert(base.get(), &insert, 1);
        ASSERT_EQ(static_cast<ACursor&>(made).execute(0), 0);
        ASSERT_EQ(static_cast<ACursor&>(madeInsert).execute(0), 0);
    }
    EXPECT_EQ(base->Commit(), 1);
    ADB2Cursor made(base.get(), &select, 1);
    ACursor& cursor = made;
    ASSERT_EQ(cursor.countFields(base.get()), 2);
    CString name;
    int type = 0, size = 0;
    // Column indexes start at 0, so 1 is the second column of "SELECT s, n".
    cursor.getFieldInfo(1, &name, &type, &size);
    EXPECT_EQ(name, "n");
    CString s(' ', 100), n(' ', 100);
    cursor.describeSelect(base.get(), &s);
    cursor.describeSelect(base.get(), &n);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(s, "four");
    EXPECT_EQ(n, "4");
    EXPECT_NE(cursor.fetch(), 0);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(base->disconnect(), 0);
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ADB2CursorTest, Utf8TextArrivesWholeAndOnlyTheCallersBufferCutsIt)
{
    // Symptom: 40 three-byte characters of a varchar(40) arrived cut to 41 bytes, inside a character.
    ASSERT_EQ(Exec("CREATE TABLE t (s varchar(40))"), 0);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (repeat('\xE2\x82\xAC', 40))"), 0);
    const std::string euro = "\xE2\x82\xAC";
    std::string whole;
    for (int i = 0; i < 40; ++i)
        whole += euro;
    struct Case
    {
        // Room in bytes, not characters. The whole text takes 40 * 3 = 120 bytes. With 119, 39
        // characters fit in 117 bytes and the 2 bytes left over stay unused; with 4, one character
        // fits; with 2, none does, and the row still counts as fetched with an empty text.
        int bufferSize;
        std::string expected;
    } cases[] = {{4096, whole}, {120, whole}, {119, whole.substr(0, 117)}, {4, euro}, {2, ""}};
    for (const Case& c : cases)
    {
        CString sql("SELECT s FROM t");
        ADB2Cursor cursor(connection.get(), &sql, 1);
        CString buffer(' ', c.bufferSize);
        cursor.describeSelect(nullptr, &buffer);
        ASSERT_EQ(cursor.execute(0), 0);
        ASSERT_EQ(cursor.fetch(), 0) << "buffer " << c.bufferSize;
        EXPECT_EQ(std::string(buffer.GetString()), c.expected) << "buffer " << c.bufferSize;
    }
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ADB2CursorTest, ValueCutByTheClientEndsAtAWholeCharacter)
{
    // Symptom: a text longer than the column buffer kept the first byte of a two-byte character.
    CString sql("SELECT repeat('\xC3\xA4', 100000)");
    ADB2Cursor cursor(connection.get(), &sql, 1);
    // Larger than the 200000 bytes of the full value, so the caller's buffer cannot be what cuts
    // it.
    CString buffer(' ', 300000);
    cursor.describeSelect(nullptr, &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    const std::string value = buffer.GetString();
    ASSERT_GT(value.size(), 4096u);
    EXPECT_LT(value.size(), 200000u); // the client cut it
    // Each character takes two bytes, so an odd size would mean half a character at the end. The
    // next check confirms that the last pair is a whole one.
    EXPECT_EQ(value.size() % 2, 0u) << value.size();
    EXPECT_EQ(value.substr(value.size() - 2), "\xC3\xA4");
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ADB2CursorTest, SecondOpenOnAnExecutedCursorKeepsItsColumnBuffersOwned)
{
    // Symptom: open on an executed cursor dropped the executed mark, so close and the next
    // execute no longer freed the column buffers (the leak checker reports them).
    ASSERT_EQ(Exec("CREATE TABLE t (n integer, s varchar(10))"), 0);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1, 'one')"), 0);
    CString sql("SELECT n, s FROM t");
    ADB2Cursor cursor(connection.get(), &sql, 1);
    CString n(' ', 10), s(' ', 10);
    cursor.describeSelect(nullptr, &n);
    cursor.describeSelect(nullptr, &s);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(cursor.open(connection.get(), &sql), 0); // already open: the statement may run again
    // The table has one row and the first fetch took it, so the fetch below can succeed only if
    // this execute really ran the statement again. The buffers are not registered a second time.
    ASSERT_EQ(cursor.execute(0), 0) << Boxes();
    // Still 2: the second run replaces the described columns and does not add to them.
    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(s, "one");
    // No execute follows this open, so it is close that must free the column buffers of the second
    // run, and it must still find the cursor open and return 1.
    EXPECT_EQ(cursor.open(connection.get(), &sql), 0);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}
