// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil::CreateCursor for the kinds tested on stand-ins: SQL Server (the stand-in
// DB-Library), Velocis (the stand-in client over SQLite) and both SAND kinds (the simulated
// Nucleus server). Each gets the cursor of its class, which runs the statement.
#include "AMSSQLTestFixture.h"
#include "ASandTestFixture.h"
#include "AUtilCursorsTestSupport.h"
#include "AVelocisTestFixture.h"

#include "Kernel/AArchiverConnection.h"
#include "Kernel/AArchiverCursor.h"

#include <gtest/gtest.h>

// These kinds had no case in the factory: forms and exports got "Invalid DB type." instead.
TEST_F(AMSSQLTest, CreateCursorMakesAnMSSQLCursor)
{
    Script("batch select 6 * 7\ncolumn answer int\nrow 42\n");
    auto connection = Connected();
    EXPECT_EQ(CreatedCursorFirstValue<AMSSQLCursor>(connection.get(), "select 6 * 7"), "42");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AVelocisTest, CreateCursorMakesAVelocisCursor)
{
    auto connection = Connected();
    EXPECT_EQ(CreatedCursorFirstValue<AVelocisCursor>(connection.get(), "SELECT name FROM t WHERE id = 2"),
              "two");
    EXPECT_EQ(Boxes(), "");
}

TEST_F(ASandTestFixture, CreateCursorMakesEachSandKindsCursor)
{
    SimColumn column;
    column.name = "ANSWER";
    sim.server.setTable(SimTable{{column}, {{SimValue::Int(42)}}});
    connection = Login();
    EXPECT_EQ(CreatedCursorFirstValue<AAnalyticCursor>(connection.get(), "SELECT answer FROM t"), "42");
    auto archiver = Login<AArchiverConnection>();
    EXPECT_EQ(CreatedCursorFirstValue<AArchiverCursor>(archiver.get(), "SELECT answer FROM t"), "42");
    EXPECT_TRUE(Boxes().empty());
}
