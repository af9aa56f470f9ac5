// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the cursor base: how fetched values land in the caller's receive buffers, the error
// position read once, and the base's row identity.
#include "AFakeConnection.h"
#include "AFakeCursor.h"

#include "Connection/ACursor.h"

#include <gtest/gtest.h>

TEST(ACursorTest, ValuesAreCutToTheBufferSizeAtACharacterBoundary)
{
    struct Case
    {
        const char* id;
        int size;
        const char* value;
        const char* stored;
    };
    const Case cases[] = {
        {"shorter value replaces the blanks", 8, "abc", "abc"},
        {"value of exactly the size", 3, "abc", "abc"},
        {"longer value is cut", 3, "abcdef", "abc"},
        {"cut never splits a character", 3, "a\xC3\xA4\xC3\xB6", "a\xC3\xA4"},
        {"cut before a three-byte character", 2, "a\xE2\x82\xAC", "a"},
        {"empty value", 4, "", ""},
        {"buffer of no size", 0, "abc", ""},
    };
    for (const Case& c : cases)
    {
        CString buffer(' ', c.size);
        ACursor::StoreValue(&buffer, c.size, c.value, strlen(c.value));
        EXPECT_EQ(buffer, c.stored) << c.id;
    }
}

TEST(ACursorTest, FetchKeepsTheSizeTheBufferHadWhenItWasRegistered)
{
    // A short row must not shrink the buffer's size for the rows after it.
    AFakeConnection connection;
    connection.AddResult("SELECT name FROM t", AFakeResult::Rows({"NAME"}, {{"ab"}, {"abcdefgh"}}));
    CString statement("SELECT name FROM t");
    AFakeCursor cursor(&connection, &statement, FALSE);
    CString buffer(' ', 5);
    ASSERT_EQ(cursor.describeSelect(&connection, &buffer), 0);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffer, "ab");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(buffer, "abcde");
    EXPECT_NE(cursor.fetch(), 0);
}

TEST(ACursorTest, ErrorPositionIsReadOnce)
{
    AFakeConnection connection;
    connection.AddResult("SELEC 1", AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "syntax error", "900", 0));
    CString statement("SELEC 1");
    AFakeCursor cursor(&connection, &statement, FALSE);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(cursor.GetErrorPosition(), 0);
    EXPECT_EQ(cursor.GetErrorPosition(), -1);
}

TEST(ACursorTest, BaseRowIdentityLeavesTheStatementAlone)
{
    AFakeConnection connection;
    CString statement("SELECT * FROM emp");
    AFakeCursor cursor(&connection, &statement, FALSE);
    CString out("something else");
    int tables = -5;
    EXPECT_EQ(cursor.AddRowIdentity(&connection, &out, &statement, &tables), 0);
    EXPECT_EQ(out, statement);
    EXPECT_EQ(tables, -5);
    EXPECT_EQ(cursor.GetRowIdentityFlag(), 0);
    cursor.SetRowIdentityFlag(1);
    EXPECT_EQ(cursor.GetRowIdentityFlag(), 1);
}
