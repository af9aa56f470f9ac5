// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ANORQCursor: statements run at execute, columns fetched as text, errors with and
// without boxes, values cut to the buffers, re-use of one cursor.
#include "ANORQTestFixture.h"

using ANORQCursorTest = ANORQTest;

TEST_F(ANORQCursorTest, FetchWritesEveryColumnAsTextAndEndsWith100)
{
    // As no execute is called in this test, countFields and fetch must get the statement run
    // themselves.
    ASSERT_EQ(Exec("CREATE TABLE t (n integer, name varchar(20), x double precision)"), 0);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1, 'one', 1.5), (2, NULL, -2.25e10)"), 0);
    CString sql("SELECT n, name, x FROM t ORDER BY n");
    ANORQCursor cursor(connection.get(), &sql, 1);
    EXPECT_EQ(cursor.GetStatus(), 1);
    ASSERT_EQ(cursor.countFields(connection.get()), 3);
    const char* names[] = {"n", "name", "x"};
    for (int i = 0; i < 3; ++i)
    {
        CString name;
        // -7 is a value no column size can have, so it shows whether getFieldInfo wrote to size.
        // The type starts at -1 and must become 1 for every column here, the integer and the
        // double included.
        int type = -1, size = -7;
        cursor.getFieldInfo(i, &name, &type, &size);
        EXPECT_EQ(name, names[i]);
        EXPECT_EQ(type, 1) << names[i];
        EXPECT_EQ(size, -7) << names[i]; // the size is left as it was
    }
    // Sized once, before registration: the cursor is given pointers to these elements, and a
    // vector that grew later would move them.
    std::vector<CString> buffers(3, CString(' ', 4096));
    for (CString& buffer : buffers)
        ASSERT_EQ(cursor.describeSelect(nullptr, &buffer), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffers[0], "1");
    EXPECT_EQ(buffers[1], "one");
    EXPECT_EQ(buffers[2], "1.5");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffers[1], ""); // NULL, not the previous row's value
    // Compared as a number, since the text of a double may be written in several ways.
    EXPECT_EQ(std::stod(buffers[2].GetString()), -2.25e10);
    // 100 means that no row is left, as opposed to 0 for a row read.
    EXPECT_EQ(cursor.fetch(), 100);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ANORQCursorTest, ChangesRunAtExecuteOnceWithoutAFetch)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer)"), 0);
    {
        CString sql("INSERT INTO t VALUES (1)");
        ANORQCursor cursor(connection.get(), &sql, 1);
        EXPECT_EQ(cursor.execute(0), 0);
        // db.Query does not go through the cursor, so a count of 1 at this point shows that the
        // insert ran during execute, with no fetch to set it off.
        EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "1");
        EXPECT_EQ(cursor.execute(0), 0);
    }
    // Read after the second execute and after the cursor is destroyed. Neither may run the insert
    // again, or the count would be 2.
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "1");
    // A change that matches no rows is no error.
    CString none("UPDATE t SET n = 5 WHERE n = 99");
    ANORQCursor cursor(connection.get(), &none, 1);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ANORQCursorTest, StatementErrorIsShownOnlyWhenAskedAndKeptForTheCaller)
{
    for (int show : {0, 1})
    {
        services.Clear();
        CString sql("SELECT * FROM no_such_table");
        // The passes need no rollback between them, because the driver ends the transaction of
        // each statement itself and the failed one does not hold up the next.
        ANORQCursor cursor(connection.get(), &sql, show);
        EXPECT_EQ(cursor.execute(0), 1) << "show " << show;
        EXPECT_NE(cursor.GetErrorText()->Find("no_such_table"), -1) << cursor.GetErrorText()->GetString();
        EXPECT_NE(*cursor.GetErrorCode(), "0");
        const std::vector<AConnectionServicesRecorder::Message> boxes = services.Messages();
        // ASSERT and not EXPECT, because boxes[0] is read below and exists only if the count is
        // right.
        ASSERT_EQ(boxes.size(), show ? 1u : 0u);
        if (show)
        {
            EXPECT_EQ(boxes[0].title, "TarvikSQL Error");
            // 42P01 is the SQLSTATE PostgreSQL gives for an undefined table; the compared prefix
            // is 12 characters long.
            EXPECT_EQ(boxes[0].text.Left(12), "ERROR(42P01,") << boxes[0].text.GetString();
        }
    }
}

TEST_F(ANORQCursorTest, LongValueIsCutToTheBufferAndTheRowStillCounts)
{
    CString sql("SELECT repeat('x', 5000) UNION ALL SELECT 'short'");
    ANORQCursor cursor(connection.get(), &sql, 1);
    CString buffer(' ', 4096);
    cursor.describeSelect(nullptr, &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    // 4096 of the 5000 characters are kept, and the cut leaves fetch at 0, so a caller's loop goes
    // on to the next row.
    EXPECT_EQ(buffer, CString('x', 4096));
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffer, "short");
    EXPECT_EQ(cursor.fetch(), 100);
}

TEST_F(ANORQCursorTest, InstantiateReusesOneCursorForANewStatement)
{
    // The statements differ in their number of columns, one and then two, so anything kept from
    // the first would show in the second.
    CString first("SELECT 1"), second("SELECT 'two', 3");
    ANORQCursor cursor(connection.get(), &first, 1);
    CString a(' ', 10), b(' ', 10);
    cursor.describeSelect(nullptr, &a);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(a, "1");
    // Instantiate must forget the registered buffers along with the old statement. If a were still
    // registered, it would take the first column and become "two", and c would get "3".
    cursor.Instantiate(connection.get(), &second, 1);
    CString c(' ', 10), d(' ', 10);
    cursor.describeSelect(nullptr, &c);
    cursor.describeSelect(nullptr, &d);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(c, "two");
    EXPECT_EQ(d, "3");
    EXPECT_EQ(a, "1"); // the first statement's buffer is no longer written
}

TEST_F(ANORQCursorTest, WorksThroughTheCommonInterface)
{
    // As the program holds them: a connection through its base, a cursor through its base, and
    // the connection deleted through the virtual destructor.
    std::unique_ptr<AConnection> base(connection->clone(connection.get()));
    // The cast is not checked; it holds because clone of an ANORQConnection gives another one.
    ASSERT_TRUE(static_cast<ANORQConnection*>(base.get())->isConnected()) << Boxes();
    CString create("CREATE TABLE t (n integer, s varchar(5))"), insert("INSERT INTO t VALUES (4, 'four')"),
        select("SELECT s, n FROM t");
    {
        ANORQCursor madeCreate(base.get(), &create, 1);
        // Both cursors are built before the table exists, so the insert must not fail until
        // execute, and by then the table has been made.
        ANORQCursor madeInsert(base.get(), &insert, 1);
        ASSERT_EQ(static_cast<ACursor&>(madeCreate).execute(0), 0);
        ASSERT_EQ(static_cast<ACursor&>(madeInsert).execute(0), 0);
    }
    // Success is 1 for Commit and Rollback but 0 for execute and disconnect, so the results cannot
    // be tested alike.
    EXPECT_EQ(base->Commit(), 1);
    ANORQCursor made(base.get(), &select, 1);
    ACursor& cursor = made;
    ASSERT_EQ(cursor.countFields(base.get()), 2);
    CString name;
    int type = 0, size = 0;
    // Columns are counted from 0: index 1 is n, the second one selected.
    cursor.getFieldInfo(1, &name, &type, &size);
    EXPECT_EQ(name, "n");
    CString s(' ', 100), n(' ', 100);
    cursor.describeSelect(base.get(), &s);
    cursor.describeSelect(base.get(), &n);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(s, "four");
    EXPECT_EQ(n, "4");
    EXPECT_EQ(cursor.fetch(), 100);
    EXPECT_EQ(cursor.close(), 1);
    // The cursor is closed first, then the transaction and the connection are ended. Rollback
    // returns 1 even though only a query ran since the commit.
    EXPECT_EQ(base->Rollback(), 1);
    EXPECT_EQ(base->disconnect(), 0);
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ANORQCursorTest, Utf8TextArrivesWholeAndOnlyTheCallersBufferCutsIt)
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
        // The size is in bytes. 40 characters of 3 bytes need 120; a buffer of 119 holds 39 of
        // them, 117 bytes, and the remaining 2 bytes are not filled with part of a character. A
        // buffer of 2 holds none, so the text is empty, yet fetch must still return 0.
        int bufferSize;
        std::string expected;
    } cases[] = {{4096, whole}, {120, whole}, {119, whole.substr(0, 117)}, {4, euro}, {2, ""}};
    for (const Case& c : cases)
    {
        CString sql("SELECT s FROM t");
        ANORQCursor cursor(connection.get(), &sql, 1);
        CString buffer(' ', c.bufferSize);
        cursor.describeSelect(nullptr, &buffer);
        ASSERT_EQ(cursor.execute(0), 0);
        ASSERT_EQ(cursor.fetch(), 0) << "buffer " << c.bufferSize;
        EXPECT_EQ(std::string(buffer.GetString()), c.expected) << "buffer " << c.bufferSize;
    }
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ANORQCursorTest, ValueKeepsAtMost4096CharactersHoweverManyBytesTheyTake)
{
    CString sql("SELECT repeat('\xC3\xA4', 5000)");
    ANORQCursor cursor(connection.get(), &sql, 1);
    // The value takes 5000 * 2 = 10000 bytes, which fit here, so only the cursor's own limit can
    // shorten it.
    CString buffer(' ', 20000);
    cursor.describeSelect(nullptr, &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    std::string expected;
    // 4096 characters are 8192 bytes. A limit counted in bytes would leave only 2048 characters
    // and fail the comparison.
    for (int i = 0; i < 4096; ++i)
        expected += "\xC3\xA4";
    EXPECT_EQ(std::string(buffer.GetString()), expected);
}
