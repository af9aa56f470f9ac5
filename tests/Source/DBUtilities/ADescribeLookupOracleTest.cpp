// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the describe lists' Oracle lookup against the stand-in OCI library: the typed name is
// bound, so a quote in it finds nothing and changes nothing.
#include "../Kernel/AOracleTestFixture.h"

#include "DBUtilities/ADescribeLookup.h"

using ADescribeLookupOracleTest = AOracleTest;

TEST_F(ADescribeLookupOracleTest, TheTypedNameIsBound)
{
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('SCOTT','EMP','TABLE')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('SCOTT','IT''S','VIEW')");
    auto connection = Connected();
    EXPECT_EQ(ADescribeLookup::GetOracleObjectType(connection.get(), "EMP"), "TABLE");
    EXPECT_EQ(ADescribeLookup::GetOracleObjectType(connection.get(), "IT'S"), "VIEW");
    EXPECT_EQ(ADescribeLookup::GetOracleObjectType(connection.get(), "X' OR '1'='1"), "");
    EXPECT_EQ(standIn.Calls("bind").back(), "bind 1 X' OR '1'='1");
    for (const CString& call : standIn.Calls("OCIStmtExecute"))
        EXPECT_NE(call.Find("object_name = :1"), -1) << call;
    EXPECT_TRUE(Boxes().empty());
}
