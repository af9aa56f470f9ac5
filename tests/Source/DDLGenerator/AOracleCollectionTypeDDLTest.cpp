// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle collection type generator against the stand-in OCI: the golden script of a
// VARRAY with every option on; nested tables of a sized number and of a REF to a mixed-case
// object type; a VARRAY without a bound; a type that is not there (its error shown).
#include "DDLGenerator/AOracleCollectionTypeDDL.h"

#include "OracleDDLTest.h"

#include <string>

namespace
{
class AOracleCollectionTypeDDLTest : public OracleDDLTest
{
protected:
    // An element that is a REF to an object type has values for mod and owner; built-in element
    // types pass nullptr for both. The bound is nullptr for nested tables and for a VARRAY without
    // a limit.
    void Collection(const char* name, const char* kind, const char* bound, const char* mod, const char* owner,
                    const char* type, const char* length, const char* precision, const char* scale)
    {
        Row("all_coll_types", {{"owner", "APP"},
                               {"type_name", name},
                               {"coll_type", kind},
                               {"upper_bound", bound},
                               {"elem_type_mod", mod},
                               {"elem_type_owner", owner},
                               {"elem_type_name", type},
                               {"length", length},
                               {"precision", precision},
                               {"scale", scale}});
    }
};
} // namespace

TEST_F(AOracleCollectionTypeDDLTest, VarrayNestedTablesAndRefs)
{
    Collection("NAMES_V", "VARYING ARRAY", "10", nullptr, nullptr, "VARCHAR2", "30", nullptr, nullptr);
    Collection("AMOUNTS_T", "TABLE", nullptr, nullptr, nullptr, "NUMBER", "22", "10", "2");
    Collection("ADDRESSES_T", "TABLE", nullptr, "REF", "APP", "Address_T", nullptr, nullptr, nullptr);
    Collection("STAMPS_V", "VARYING ARRAY", nullptr, nullptr, nullptr, "TIMESTAMP(6)", "11", nullptr, "6");
    Row("all_tab_privs", {{"grantor", "APP"},
                          {"grantee", "CLERK"},
                          {"table_schema", "APP"},
                          {"table_name", "NAMES_V"},
                          {"privilege", "EXECUTE"},
                          {"grantable", "NO"}});
    standIn.ClearRecord();
    ExpectGolden("collection-varray.sql",
                 [this] { return Script<AOracleCollectionTypeDDL>("APP", "NAMES_V", kAll); });
    // NUMBER takes its size from precision and scale, not from the length of 22, so 10 and 2 give
    // NUMBER(10,2).
    EXPECT_EQ(Script<AOracleCollectionTypeDDL>("APP", "AMOUNTS_T", kNone),
              "CREATE TYPE AMOUNTS_T\n AS TABLE OF NUMBER(10,2)\n/\n");
    // The quotes around Address_T come from its mixed case; unquoted, Oracle would fold the name
    // to upper case and look for another type.
    EXPECT_EQ(Script<AOracleCollectionTypeDDL>("APP", "ADDRESSES_T", kPrefix),
              "CREATE TYPE APP.ADDRESSES_T\n AS TABLE OF REF APP.\"Address_T\"\n/\n");
    // STAMPS_V has no upper bound, but VARRAY needs a number, and 1 is written.
    EXPECT_EQ(Script<AOracleCollectionTypeDDL>("APP", "STAMPS_V", kNone),
              "CREATE TYPE STAMPS_V\n AS VARRAY (1) OF TIMESTAMP(6)\n/\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleCollectionTypeDDLTest, AMissingTypeShowsItsErrorAndEndsAfterAs)
{
    // NOPE has no row, which raises error 1403, Oracle's "no data found", and the script ends
    // where the kind of collection would follow. A cluster or an index without a row shows no box.
    EXPECT_EQ(Script<AOracleCollectionTypeDDL>("APP", "NOPE", kComments | kDrop),
              "-- Creation of collection type NOPE\nCREATE TYPE NOPE\n AS ");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("1403"), std::string::npos) << boxes[0];
    // The boxes are not cleared in between, so this failure is boxes[1] and the count rises to 2.
    // The error is now 942, "table or view does not exist", with the same partial text.
    FailQueries({"SELECT coll_type*"});
    EXPECT_EQ(Script<AOracleCollectionTypeDDL>("APP", "NOPE", kNone), "CREATE TYPE NOPE\n AS ");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("942"), std::string::npos) << boxes[1];
}
