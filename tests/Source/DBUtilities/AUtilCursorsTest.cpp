// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's cursor factory and one-statement execution without a server: kinds without a
// cursor class, the unbound cursor of every kind, the test factory's cursors, and ExecuteSql on
// Oracle and on other kinds.
#include "DBUtilities/AUtil.h"

#include "FormTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class AUtilCursorsTest : public FormTest
{
};
} // namespace

TEST_F(AUtilCursorsTest, KindsWithoutACursorClassShowInvalidDBType)
{
    AUtilSetCursorFactoryForTest(nullptr);
    for (int nKind : std::initializer_list<int>{0, 12, DBKIND_NONE})
    {
        m_messages.clear();
        AFakeConnection other(nKind, "Other");
        CString sql = "SELECT 1";
        EXPECT_EQ(AUtil().CreateCursor(&other, &sql, 1), nullptr) << nKind;
        EXPECT_EQ(AUtil().CreateCursor(&other), nullptr) << nKind;
        ASSERT_EQ(m_messages.size(), 2u) << nKind;
        EXPECT_EQ(m_messages[0], "Invalid DB type.") << nKind;
        EXPECT_EQ(m_messages[1], "Invalid DB type.") << nKind;
    }
    m_messages.clear();
    CString sql = "SELECT 1";
    EXPECT_EQ(AUtil().CreateCursor(nullptr, &sql, 1), nullptr);
    EXPECT_EQ(AUtil().CreateCursor(nullptr), nullptr);
    EXPECT_EQ(m_messages.size(), 2u);
}

TEST_F(AUtilCursorsTest, AnUnboundCursorOfEveryKindSendsNothingUntilItIsInstantiated)
{
    // The result grid makes its cursor first and rewrites the statement through it: the cursor
    // must not open anything on the connection before Instantiate.
    AUtilSetCursorFactoryForTest(nullptr);
    for (int nKind = DBKIND_ORACLE; nKind <= DBKIND_NORQ; ++nKind)
    {
        AFakeConnection other(nKind, "Other");
        std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(&other));
        ASSERT_NE(cursor, nullptr) << nKind;
        cursor.reset();
        EXPECT_TRUE(other.Events().empty()) << nKind;
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(AUtilCursorsTest, ExecuteSqlReportsTheServersTextAndClosesTheCursor)
{
    connection().AddResult("DROP TABLE missing",
                           AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "ORA-00942: no table"));
    CString bad = "DROP TABLE missing";
    CString error = "untouched";
    EXPECT_FALSE(AUtil().ExecuteSql(&connection(), &bad, &error));
    EXPECT_EQ(error, "ORA-00942: no table");
    EXPECT_FALSE(AUtil().ExecuteSql(&connection(), &bad, nullptr));
    CString good = "CREATE TABLE t (a NUMBER)";
    EXPECT_TRUE(AUtil().ExecuteSql(&connection(), &good, &error));
    const std::vector<CString> events = connection().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "close") << "no open statement left behind";
    EXPECT_TRUE(m_messages.empty()) << "no box";
}

TEST_F(AUtilCursorsTest, ExecuteSqlOnAnotherKindFailsWithAText)
{
    // A kind other than Oracle or DB2 was reported as executed although nothing ran.
    for (int nKind : std::initializer_list<int>{DBKIND_MYSQL, DBKIND_POSTGRESQL, 0})
    {
        AFakeConnection other(nKind, "Other");
        CString sql = "CREATE TABLE t (a INT)";
        CString error;
        EXPECT_FALSE(AUtil().ExecuteSql(&other, &sql, &error)) << nKind;
        EXPECT_FALSE(error.IsEmpty()) << nKind;
        EXPECT_TRUE(other.Events().empty()) << nKind;
    }
    CString sql = "SELECT 1";
    EXPECT_FALSE(AUtil().ExecuteSql(nullptr, &sql, nullptr));
}
