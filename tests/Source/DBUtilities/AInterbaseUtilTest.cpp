// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase helpers against an embedded Firebird database: column definitions from
// the RDB$ catalogue, the table of an index and the index of a constraint.
#include "AInterbaseTestFixture.h"

#include "DBUtilities/AInterbaseUtil.h"

using AInterbaseUtilTest = AInterbaseTest;

TEST_F(AInterbaseUtilTest, ColumnDefinitionsAreBuiltFromTheCatalogue)
{
    Exec("CREATE DOMAIN money_d AS NUMERIC(15,2)");
    Exec("CREATE TABLE items (name VARCHAR(20), picture BLOB SUB_TYPE 0 SEGMENT SIZE 80, "
         "qty INTEGER NOT NULL, price money_d, note BLOB SUB_TYPE 1, code CHAR(3), "
         "slots INTEGER[5], small SMALLINT, ratio DOUBLE PRECISION, amount DECIMAL(9,3) NOT NULL, "
         "big BIGINT, stamp TIMESTAMP, born DATE, alarm TIME, is_open BOOLEAN, "
         "title VARCHAR(60) CHARACTER SET UTF8, tag CHAR(4) CHARACTER SET UTF8)");
    struct Case
    {
        const char* column;
        const char* definition;
    } cases[] = {{"NAME", "NAME varchar(20)"},
                 {"PICTURE", "PICTURE blob(80)"},
                 {"QTY", "QTY integer NOT NULL"},
                 // Exact numerics by their declaration, not their storage (int64, dialect 1's).
                 {"PRICE", "PRICE [MONEY_D] numeric(15,2)"},
                 {"AMOUNT", "AMOUNT decimal(9,3) NOT NULL"},
                 {"BIG", "BIG bigint"},
                 {"STAMP", "STAMP timestamp"},
                 {"BORN", "BORN date"},
                 {"ALARM", "ALARM time"},
                 {"IS_OPEN", "IS_OPEN boolean"},
                 // Character sizes in characters (a UTF8 character takes up to 4 bytes).
                 {"TITLE", "TITLE varchar(60)"},
                 {"TAG", "TAG char(4)"},
                 {"NOTE", "NOTE blob"},
                 {"CODE", "CODE char(3)"},
                 {"SLOTS", "SLOTS array[5] of  integer"},
                 {"SMALL", "SMALL smallint"},
                 {"RATIO", "RATIO double precision"}};
    AInterbaseUtil util;
    for (const Case& c : cases)
        EXPECT_EQ(util.GetColumnDefinition(connection.get(), "ITEMS", c.column), c.definition) << c.column;
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AInterbaseUtilTest, IndexTableAndConstraintIndexAreFoundAndUnknownNamesGiveEmptyText)
{
    Exec("CREATE TABLE orders (id INTEGER NOT NULL, CONSTRAINT pk_orders PRIMARY KEY (id))");
    Exec("CREATE INDEX \"IX_O'DD\" ON orders (id)");
    AInterbaseUtil util;
    EXPECT_EQ(util.GetConstraintIndex(connection.get(), "PK_ORDERS"), "PK_ORDERS");
    EXPECT_EQ(util.GetIndexTable(connection.get(), "PK_ORDERS"), "ORDERS");
    EXPECT_EQ(util.GetIndexTable(connection.get(), "IX_O'DD"), "ORDERS");
    EXPECT_EQ(util.GetIndexTable(connection.get(), "NO_SUCH_INDEX"), "");
    EXPECT_EQ(util.GetConstraintIndex(connection.get(), "it's none"), "");
    EXPECT_TRUE(services.Messages().empty());
}
