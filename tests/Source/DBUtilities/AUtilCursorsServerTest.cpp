// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil::CreateCursor on the kit's PostgreSQL, MariaDB and Firebird servers: a cursor of
// the connection's kind that runs a statement and is deleted through ACursor.
#include "AInterbaseTestFixture.h"
#include "AMySqlTestFixture.h"
#include "APostgreSQLTestFixture.h"
#include "AUtilCursorsTestSupport.h"

#include <gtest/gtest.h>

TEST_F(APostgreSQLTest, CreateCursorMakesAPostgreSQLCursor)
{
    EXPECT_EQ(CreatedCursorFirstValue<APostgreSQLCursor>(connection.get(), "SELECT 6 * 7"), "42");
}

TEST_F(AMySqlTest, CreateCursorMakesAMySqlCursor)
{
    EXPECT_EQ(CreatedCursorFirstValue<AMySqlCursor>(connection.get(), "SELECT 6 * 7"), "42");
}

TEST_F(AInterbaseTest, CreateCursorMakesAnInterbaseCursor)
{
    std::string value =
        CreatedCursorFirstValue<AInterbaseCursor>(connection.get(), "SELECT 6 * 7 FROM RDB$DATABASE");
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    EXPECT_EQ(value, "42");
}
