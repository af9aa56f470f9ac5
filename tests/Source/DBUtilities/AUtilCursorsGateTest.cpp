// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's cursor factory and one-statement execution over the driver libraries: DB2
// (Db2Gate over the stand-in CLI) and NORQ (NorqGate over unixODBC), both on databases of the
// test's own on the kit's PostgreSQL server; a result of either whose fetch fails part-way.
#include "DBUtilities/AUtil.h"

#include "ADB2TestFixture.h"
#include "ANORQTestFixture.h"
#include "Source/Kernel/FetchFailureTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

TEST_F(ADB2Test, CreateCursorMakesADB2CursorThroughTheHelper)
{
    CString sql = "SELECT 6 * 7";
    std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(connection.get(), &sql, 0));
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(dynamic_cast<ADB2Cursor*>(cursor.get()), nullptr);
    CString value(' ', 4096);
    cursor->describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor->execute(0), 0);
    ASSERT_EQ(cursor->fetch(), 0);
    EXPECT_EQ(value, "42");
    cursor->close();
}

TEST_F(ADB2Test, ExecuteSqlRunsAStatementAndReportsARejectedOne)
{
    CString create = "CREATE TABLE formfw_t (a INTEGER)";
    CString error;
    EXPECT_TRUE(AUtil().ExecuteSql(connection.get(), &create, &error)) << error.GetString();
    CString rejected = "CREATE TABLE formfw_t (a INTEGER)";
    EXPECT_FALSE(AUtil().ExecuteSql(connection.get(), &rejected, &error));
    EXPECT_NE(error.Find("formfw_t"), -1) << error.GetString();
    EXPECT_FALSE(AUtil().ExecuteSql(connection.get(), &rejected, nullptr));
    EXPECT_TRUE(services.Messages().empty()) << "no box" << Boxes();
}

TEST_F(ANORQTest, CreateCursorMakesANORQCursorThroughTheHelper)
{
    CString sql = "SELECT 6 * 7";
    std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(connection.get(), &sql, 0));
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(dynamic_cast<ANORQCursor*>(cursor.get()), nullptr);
    CString value(' ', 4096);
    cursor->describeSelect(connection.get(), &value);
    ASSERT_EQ(cursor->execute(0), 0);
    ASSERT_EQ(cursor->fetch(), 0);
    EXPECT_EQ(value, "42");
    cursor->close();
}

namespace
{
// The driver reads 100 rows at a time, so that the division by zero at row 150 comes at a fetch.
class ADB2RowsAtATimeTest : public ADB2Test
{
protected:
    ADB2RowsAtATimeTest() { m_nRowsAtATime = 100; }
};
class ANORQRowsAtATimeTest : public ANORQTest
{
protected:
    ANORQRowsAtATimeTest() { m_nRowsAtATime = 100; }
};

const FetchFailureCase kFailsAtRow150{"SELECT 1 / (x - 150) FROM generate_series(1, 300) x", 100,
                                      "division by zero", "SELECT x FROM generate_series(1, 300) x",
                                      "SELECT * FROM nosuchtable"};

// The kind's cursor on each query of the case, read to its end.
void ReadBothQueries(AConnection* pConnection)
{
    for (const char* pszStatement : {kFailsAtRow150.pszFailsAtRow, kFailsAtRow150.pszWhole})
    {
        CString sql(pszStatement), value(' ', 64);
        std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(pConnection, &sql, 0));
        ASSERT_NE(cursor, nullptr);
        cursor->describeSelect(pConnection, &value);
        ASSERT_EQ(cursor->execute(0), 0) << pszStatement;
        if (pszStatement == kFailsAtRow150.pszWhole)
            ExpectWholeResultEnds(*cursor);
        else
            ExpectFetchFailsPartWay(*cursor, kFailsAtRow150);
        cursor->close();
    }
}
} // namespace

TEST_F(ADB2RowsAtATimeTest, AFetchFailingPartWayIsAFailureWithTheServersTextShownOnce)
{
    // The error of a later block of rows ended them as their end does.
    ReadBothQueries(connection.get());
    ExpectOneReportPerFailure(connection.get(), kFailsAtRow150, services);
}

TEST_F(ANORQRowsAtATimeTest, AFetchFailingPartWayIsAFailureWithTheServersTextShownOnce)
{
    ReadBothQueries(connection.get());
    ExpectOneReportPerFailure(connection.get(), kFailsAtRow150, services);
}
