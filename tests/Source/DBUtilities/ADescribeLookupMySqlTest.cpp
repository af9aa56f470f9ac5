// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the describe lists' MySQL lookup on the run's MariaDB server: the schema is a quoted
// name and the table a LIKE value whose wildcards and quotes stand for themselves.
#include "../Kernel/AMySqlTestFixture.h"

#include "DBUtilities/ADescribeLookup.h"

using ADescribeLookupMySqlTest = AMySqlTest;

TEST(ADescribeLookupMySqlText, NamesAreQuotedAndWildcardsEscaped)
{
    EXPECT_EQ(ADescribeLookup::BuildMySqlTableLookup("SCOTT", "EMP"), "SHOW TABLES FROM `SCOTT` LIKE 'EMP'");
    EXPECT_EQ(ADescribeLookup::BuildMySqlTableLookup("A`B", "E_P%"),
              "SHOW TABLES FROM `A``B` LIKE 'E\\\\_P\\\\%'");
    EXPECT_EQ(ADescribeLookup::BuildMySqlTableLookup("", "IT'S"), "SHOW TABLES LIKE 'IT\\'S'");
}

TEST_F(ADescribeLookupMySqlTest, FindsTheTableItselfAndNothingElse)
{
    Exec("CREATE TABLE EMP_DEPT (id INT)");
    Exec("CREATE TABLE EMPXDEPT (id INT)");
    const CString schema = database;
    EXPECT_TRUE(ADescribeLookup::MySqlTableExists(connection.get(), schema, "EMP_DEPT"));
    EXPECT_TRUE(ADescribeLookup::MySqlTableExists(connection.get(), schema, "EMPXDEPT"));
    Exec("DROP TABLE EMPXDEPT");
    EXPECT_TRUE(ADescribeLookup::MySqlTableExists(connection.get(), "", "EMP_DEPT"))
        << "the current database";
    // "_" is no wildcard: EMP_DEPT does not stand in for EMPXDEPT.
    EXPECT_FALSE(ADescribeLookup::MySqlTableExists(connection.get(), schema, "EMPXDEPT"));
    EXPECT_FALSE(ADescribeLookup::MySqlTableExists(connection.get(), schema, "EMP%"));
    EXPECT_FALSE(ADescribeLookup::MySqlTableExists(connection.get(), schema, "X' OR '1'='1"));
    EXPECT_FALSE(
        ADescribeLookup::MySqlTableExists(connection.get(), "nope`; DROP TABLE EMP_DEPT; --", "EMP_DEPT"));
    EXPECT_TRUE(ADescribeLookup::MySqlTableExists(connection.get(), schema, "EMP_DEPT")) << "still there";
}
