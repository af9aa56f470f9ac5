// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the describe lists' SQL Server lookup against the stand-in DB-Library: the typed name
// is a literal with its quotes doubled.
#include "../Kernel/AMSSQLTestFixture.h"

#include "DBUtilities/ADescribeLookup.h"

using ADescribeLookupMSSQLTest = AMSSQLTest;

TEST_F(ADescribeLookupMSSQLTest, TheTypedNameIsAQuotedLiteral)
{
    Script("batch SELECT xtype FROM   sysobjects WHERE  name = 'EMP'\ncolumn xtype char 2\nrow U \n");
    auto connection = Connected();
    EXPECT_EQ(ADescribeLookup::GetMSSQLObjectType(connection.get(), "EMP"), "U");
    EXPECT_EQ(ADescribeLookup::GetMSSQLObjectType(connection.get(), "X'; DROP TABLE T; --"), "");
    EXPECT_EQ(standIn.Calls("dbsqlexec").back(),
              "dbsqlexec  SELECT xtype FROM   sysobjects WHERE  name = 'X''; DROP TABLE T; --'");
}
