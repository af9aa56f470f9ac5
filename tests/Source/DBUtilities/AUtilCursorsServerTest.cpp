// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil::CreateCursor on the kit's PostgreSQL, MariaDB and Firebird servers: a cursor of
// the connection's kind that runs a statement and is deleted through ACursor.
#include "DBUtilities/AUtil.h"

#include "AInterbaseTestFixture.h"
#include "AMySqlTestFixture.h"
#include "APostgreSQLTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The first value of the first row through a cursor the factory made; "<none>" without cursor.
template <typename Expected> std::string firstValue(AConnection* pConnection, const char* sql)
{
    CString text(sql);
    std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(pConnection, &text, 0));
    if (!cursor)
        return "<none>";
    EXPECT_NE(dynamic_cast<Expected*>(cursor.get()), nullptr) << "the kind's cursor class";
    CString value(' ', 4096);
    cursor->describeSelect(pConnection, &value);
    std::string result = "<failed>";
    if (cursor->execute(0) == 0 && cursor->fetch() == 0)
        result = value.GetString();
    cursor->close();
    return result;
}
} // namespace

TEST_F(APostgreSQLTest, CreateCursorMakesAPostgreSQLCursor)
{
    EXPECT_EQ(firstValue<APostgreSQLCursor>(connection.get(), "SELECT 6 * 7"), "42");
}

TEST_F(AMySqlTest, CreateCursorMakesAMySqlCursor)
{
    EXPECT_EQ(firstValue<AMySqlCursor>(connection.get(), "SELECT 6 * 7"), "42");
}

TEST_F(AInterbaseTest, CreateCursorMakesAnInterbaseCursor)
{
    std::string value = firstValue<AInterbaseCursor>(connection.get(), "SELECT 6 * 7 FROM RDB$DATABASE");
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    EXPECT_EQ(value, "42");
}
