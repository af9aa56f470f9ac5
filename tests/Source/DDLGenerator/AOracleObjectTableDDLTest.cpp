// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle object table generator against the stand-in OCI: golden scripts with both
// PrefixSchema values (a type of another schema keeps its owner), a temporary object table, and
// a table the dictionary does not give.
#include "DDLGenerator/AOracleObjectTableDDL.h"

#include "OracleDDLTest.h"

#include <string>

namespace
{
class AOracleObjectTableDDLTest : public OracleDDLTest
{
protected:
    // The table's owner is fixed to APP, so a typeOwner other than APP is what makes the type
    // foreign. duration goes with temporary "Y"; permanent tables pass nullptr, which stands for a
    // NULL column.
    void ObjectTable(const char* name, const char* typeOwner, const char* type, const char* temporary,
                     const char* duration)
    {
        Row("all_object_tables", {{"owner", "APP"},
                                  {"table_name", name},
                                  {"tablespace_name", "USERS"},
                                  {"pct_free", "10"},
                                  {"initial_extent", "65536"},
                                  {"table_type_owner", typeOwner},
                                  {"table_type", type},
                                  {"temporary", temporary},
                                  {"duration", duration}});
    }
};
} // namespace

TEST_F(AOracleObjectTableDDLTest, TheTypeIsNamedWithItsOwnerUnderPrefixSchemaAndWhenItIsAnotherSchemas)
{
    ObjectTable("PEOPLE", "APP", "PERSON_T", "N", nullptr);
    ObjectTable("Places", "LIB", "PLACE_T", "N", nullptr);
    // PEOPLE alone gets a grant, so the grants part of kAll has a line to write for it and none
    // for Places.
    Row("all_tab_privs", {{"grantor", "APP"},
                          {"grantee", "CLERK"},
                          {"table_schema", "APP"},
                          {"table_name", "PEOPLE"},
                          {"privilege", "SELECT"},
                          {"grantable", "NO"}});
    ExpectStatements("object-table.statements",
                     [this] { return Script<AOracleObjectTableDDL>("APP", "PEOPLE", kAll); });
    ExpectGolden("object-table-prefix.sql",
                 [this]
                 {
                     return Script<AOracleObjectTableDDL>("APP", "PEOPLE", kAll) +
                            Script<AOracleObjectTableDDL>("APP", "Places", kAll);
                 });
    ExpectGolden("object-table-no-prefix.sql",
                 [this]
                 {
                     // Places runs with no option at all: its type belongs to LIB, not APP, so the
                     // owner has to appear even though kPrefix is off.
                     return Script<AOracleObjectTableDDL>("APP", "PEOPLE", kAll & ~kPrefix) +
                            Script<AOracleObjectTableDDL>("APP", "Places", kNone);
                 });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleObjectTableDDLTest, TemporaryObjectTableIsGlobalTemporaryWithItsDuration)
{
    ObjectTable("SESSION_PEOPLE", "APP", "PERSON_T", "Y", "SYS$SESSION");
    ObjectTable("TX_PEOPLE", "APP", "PERSON_T", "Y", "SYS$TRANSACTION");
    ExpectGolden("object-table-temporary.sql",
                 [this]
                 {
                     // The rows carry a tablespace and an initial extent, so asking for kStorage
                     // and kTablespace shows in the golden text how these options act on a
                     // temporary table.
                     return Script<AOracleObjectTableDDL>("APP", "SESSION_PEOPLE", kStorage | kTablespace) +
                            Script<AOracleObjectTableDDL>("APP", "TX_PEOPLE", kNone);
                 });
}

TEST_F(AOracleObjectTableDDLTest, TableNotFoundOrQueryFailingGivesHeaderAndCreateAndShowsTheError)
{
    // With no row for GONE the text stops after "CREATE " and its blank. Neither DROP nor grants
    // appear although kAll asks for them, and error 1403 (no data found) is shown.
    EXPECT_EQ(Script<AOracleObjectTableDDL>("APP", "GONE", kAll),
              "-- Creation of object table GONE\nCREATE ");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("1403"), std::string::npos) << boxes[0];
    // Emptied so that the next size check counts the second error alone.
    boxes.clear();
    ObjectTable("PEOPLE", "APP", "PERSON_T", "N", nullptr);
    // The row of PEOPLE is there, so the failure comes from the query itself and the code is 942
    // instead of 1403. Without kComments the header line goes too and "CREATE " is all that is
    // left.
    FailQueries({"*FROM sys.all_object_tables*"});
    EXPECT_EQ(Script<AOracleObjectTableDDL>("APP", "PEOPLE", kDrop | kGrants), "CREATE ");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("942"), std::string::npos) << boxes[0];
}
