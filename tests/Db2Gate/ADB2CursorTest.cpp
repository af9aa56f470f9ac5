// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ADB2Cursor: running a statement once, describing and fetching its columns as text,
// row counts, and errors with and without boxes.
#include "ADB2TestFixture.h"

using ADB2CursorTest = ADB2Test;

TEST_F(ADB2CursorTest, FetchWritesEveryColumnAsTextAndEndsWith100)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer, name varchar(20), x double precision, d date)"), 0);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1, 'one', 1.5, '2026-03-04'), (2, NULL, -2.25e10, NULL)"), 0);

    CString sql("SELECT n, name, x, d FROM t ORDER BY n");
    ADB2Cursor cursor(connection.get(), &sql, 1);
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
    EXPECT_EQ(std::stod(buffers[2].GetString()), -2.25e10);
    EXPECT_EQ(buffers[3], "");
    EXPECT_EQ(cursor.fetch(), 100);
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
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.GetCount(), 1);
    cursor.close();
    EXPECT_EQ(Rows("SELECT count(*) FROM t"), std::vector<std::string>{"1"});
}

TEST_F(ADB2CursorTest, ChangesReportTheirRowCountAndMatchingNoRowsIsNoError)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer)"), 0);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1), (2), (3)"), 0);
    struct Case
    {
        const char* sql;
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

TEST_F(ADB2CursorTest, StatementErrorIsShownOnlyWhenAskedAndKeptForTheCaller)
{
    for (int show : {0, 1})
    {
        services.Clear();
        CString sql("SELECT * FROM no_such_table");
        ADB2Cursor cursor(connection.get(), &sql, show);
        EXPECT_EQ(cursor.execute(0), 1) << "show " << show;
        const CString text = *cursor.GetErrorText();
        EXPECT_EQ(text.Left(12), "ERROR(42P01,") << text.GetString();
        EXPECT_NE(text.Find("no_such_table"), -1) << text.GetString();
        EXPECT_NE(*cursor.GetErrorCode(), "0");
        const std::vector<AConnectionServicesRecorder::Message> boxes = services.Messages();
        ASSERT_EQ(boxes.size(), show ? 1u : 0u);
        if (show)
        {
            EXPECT_EQ(boxes[0].title, "Error Found");
            EXPECT_EQ(boxes[0].text, text);
        }
        connection->Rollback();
    }
}

TEST_F(ADB2CursorTest, LongValueIsCutToTheBufferSize)
{
    CString sql("SELECT repeat('x', 5000) || 'end'");
    ADB2Cursor cursor(connection.get(), &sql, 1);
    CString buffer(' ', 4096);
    cursor.describeSelect(nullptr, &buffer);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffer.GetLength(), 4096);
    EXPECT_EQ(buffer, CString('x', 4096));
}
