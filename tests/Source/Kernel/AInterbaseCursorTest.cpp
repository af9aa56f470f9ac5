// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase cursor against an embedded Firebird database: values of every type as
// text, NUMERIC scaling, NULL and blobs, parameters, DDL commit, the end of the rows and errors.
#include "AInterbaseTestFixture.h"

#include "AInterbase/BlockAlloc.h"

#include <climits>

using AInterbaseCursorTest = AInterbaseTest;

TEST_F(AInterbaseCursorTest, NumericValuesAreScaledByTheColumnsScale)
{
    Exec("CREATE TABLE n (id integer, v NUMERIC(9,2), w NUMERIC(18,3))");
    Exec("INSERT INTO n VALUES (1, -0.05, -0.005)");
    Exec("INSERT INTO n VALUES (2, -1.05, 123456789012.345)");
    Exec("INSERT INTO n VALUES (3, 12.50, 0)");
    CString statement("SELECT v, w FROM n ORDER BY id");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    CString v(' ', 4096), w(' ', 4096);
    cursor.describeSelect(connection.get(), &v);
    cursor.describeSelect(connection.get(), &w);
    ASSERT_EQ(cursor.execute(0), 0);
    const char* expected[][2] = {{"-0.05", "-0.005"}, {"-1.05", "123456789012.345"}, {"12.50", "0.000"}};
    for (const auto& row : expected)
    {
        ASSERT_EQ(cursor.fetch(), 0);
        EXPECT_EQ(v, row[0]);
        EXPECT_EQ(w, row[1]);
    }
    EXPECT_EQ(cursor.fetch(), 1);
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
    std::vector<CString> buffers(12, CString(' ', 4096));
    for (CString& buffer : buffers)
        cursor.describeSelect(connection.get(), &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    const char* expected[] = {"42",  "-7",         "9000000000",          "2.5",           "0.25",   "ab  ",
                              "xyz", "2026-12-16", "2026-12-16 23:05:07", "23:05:07.1234", "(Blob)", "NULL"};
    for (size_t i = 0; i < buffers.size(); ++i)
        EXPECT_EQ(buffers[i], expected[i]) << "column " << i;
    CString name;
    int type = 0;
    cursor.getFieldInfo(6, &name, &type, nullptr);
    EXPECT_EQ(name, "VC");
    EXPECT_EQ(type, 448);
}

TEST_F(AInterbaseCursorTest, ValueLongerThanItsBufferIsCutToTheBuffer)
{
    CString statement("SELECT 'abcdefgh' FROM RDB$DATABASE");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    CString value(' ', 3);
    cursor.describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "abc");
}

TEST_F(AInterbaseCursorTest, BoundValuesGoToTheParametersInOrder)
{
    Exec("CREATE TABLE p (i integer, s varchar(10), n NUMERIC(9,2), d double precision)");
    CString statement("INSERT INTO p VALUES (?, ?, ?, ?)");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    CString i("7"), s("it's"), n("12.5"), d("0.125");
    for (CString* value : {&i, &s, &n, &d})
        EXPECT_EQ(cursor.bindPlaceHolder(connection.get(), value), 0);
    ASSERT_EQ(cursor.execute(0), 0);

    CString select("SELECT i, s, n, d FROM p WHERE i = ?");
    AInterbaseCursor reader(connection.get(), &select, TRUE);
    CString key("7");
    reader.bindPlaceHolder(connection.get(), &key);
    std::vector<CString> buffers(4, CString(' ', 100));
    for (CString& buffer : buffers)
        reader.describeSelect(connection.get(), &buffer);
    ASSERT_EQ(reader.execute(0), 0);
    ASSERT_EQ(reader.fetch(), 0);
    EXPECT_EQ(buffers[0], "7");
    EXPECT_EQ(buffers[1], "it's");
    EXPECT_EQ(buffers[2], "12.50");
    EXPECT_EQ(buffers[3], "0.125");
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AInterbaseCursorTest, DDLIsCommittedRightAfterItRuns)
{
    AInterbaseConnection plain; // no auto-commit: only the cursor's commit makes the table visible
    ASSERT_EQ(Connect(plain, false), 1);
    CString statement("CREATE TABLE made_here (v integer)");
    AInterbaseCursor cursor(&plain, &statement, TRUE);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(plain.HasTransaction(), 0);
    connection->Commit();
    EXPECT_EQ(Query(*connection, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'MADE_HERE'"),
              "1");
}

TEST_F(AInterbaseCursorTest, StatementWithoutParametersOrColumnsRunsAtOnce)
{
    Exec("CREATE TABLE t (v integer)");
    CString statement("INSERT INTO t VALUES (5)");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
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
        EXPECT_EQ(cursor.GetStatus(), 0);
        EXPECT_EQ(cursor.countFields(connection.get()), INT_MIN);
        EXPECT_EQ(cursor.execute(0), 1);
        EXPECT_EQ(services.Messages().size(), show ? 1u : 0u);
        if (!show)
        {
            EXPECT_NE(cursor.GetErrorText()->Find("NOWHERE"), -1) << cursor.GetErrorText()->GetString();
        }
    }
}

TEST_F(AInterbaseCursorTest, ClosedCursorsLeaveNoClientBlocksBehind)
{
    Exec("CREATE TABLE t (a integer, b varchar(5))");
    const size_t before = BlockCount();
    {
        CString statement("SELECT a, b FROM t WHERE a = ?");
        AInterbaseCursor cursor(connection.get(), &statement, TRUE);
        CString key("1"), a(' ', 10), b(' ', 10);
        cursor.bindPlaceHolder(connection.get(), &key);
        cursor.describeSelect(connection.get(), &a);
        cursor.describeSelect(connection.get(), &b);
        ASSERT_EQ(cursor.execute(0), 0);
        EXPECT_GT(BlockCount(), before);
        EXPECT_EQ(cursor.fetch(), 1);
    }
    EXPECT_EQ(BlockCount(), before);
    CString bad("SELECT x FROM nowhere");
    {
        AInterbaseCursor cursor(connection.get(), &bad, FALSE);
        EXPECT_EQ(cursor.execute(0), 1);
    }
    EXPECT_EQ(BlockCount(), before);
}
