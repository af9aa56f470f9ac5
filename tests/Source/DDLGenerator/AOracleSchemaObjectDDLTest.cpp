// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle sequence, synonym, database link and library generators against the
// stand-in OCI: a sequence's golden script (the three header comment lines, "NOMAXVALUE " with its
// blank, NOCACHE) and its CYCLE, CACHE and ORDER; private, public and remote synonyms (the target
// always with its owner, public ones never qualified); links with a user, with CURRENT_USER,
// public and without host (quotes doubled, names never qualified); libraries with OR REPLACE; and
// each one's object that is not there or whose query fails (the error shown).
#include "DDLGenerator/AOracleDatabaseLinkDDL.h"
#include "DDLGenerator/AOracleLibraryDDL.h"
#include "DDLGenerator/AOracleSequenceDDL.h"
#include "DDLGenerator/AOracleSynonymDDL.h"

#include "OracleDDLTest.h"

#include <string>

namespace
{
class AOracleSchemaObjectDDLTest : public OracleDDLTest
{
protected:
    void Sequence(const char* name, const char* max, const char* cycle, const char* order, const char* cache)
    {
        Row("all_sequences", {{"sequence_owner", "APP"},
                              {"sequence_name", name},
                              {"min_value", "1"},
                              {"max_value", max},
                              {"increment_by", "1"},
                              {"cycle_flag", cycle},
                              {"order_flag", order},
                              {"cache_size", cache},
                              {"last_number", "101"}});
    }
    void Synonym(const char* owner, const char* name, const char* tableOwner, const char* table,
                 const char* link)
    {
        Row("all_synonyms", {{"owner", owner},
                             {"synonym_name", name},
                             {"table_owner", tableOwner},
                             {"table_name", table},
                             {"db_link", link}});
    }
    void Link(const char* owner, const char* name, const char* user, const char* host)
    {
        Row("all_db_links", {{"owner", owner}, {"db_link", name}, {"username", user}, {"host", host}});
    }
    // Runs the script and expects one error box naming the code.
    void ExpectBox(const char* code)
    {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(code), std::string::npos) << boxes[0];
        boxes.clear();
    }
};
} // namespace

TEST_F(AOracleSchemaObjectDDLTest, SequencesStartAtTheirLastNumber)
{
    Sequence("ORDERS_SEQ", "1,00000000000000000E+27", "N", "N", "0");
    Sequence("CYCLE_SEQ", "1e+27", "Y", "Y", "20");
    Row("all_tab_privs", {{"grantor", "APP"},
                          {"grantee", "CLERK"},
                          {"table_schema", "APP"},
                          {"table_name", "ORDERS_SEQ"},
                          {"privilege", "SELECT"},
                          {"grantable", "NO"}});
    standIn.ClearRecord();
    ExpectGolden("sequence.sql", [this] { return Script<AOracleSequenceDDL>("APP", "ORDERS_SEQ", kAll); });
    // Another notation of the largest value is a MAXVALUE; a sequence never takes OR REPLACE.
    EXPECT_EQ(Script<AOracleSequenceDDL>("APP", "CYCLE_SEQ", kReplace),
              "CREATE SEQUENCE CYCLE_SEQ\n\tINCREMENT BY 1\n\tSTART WITH 101\n\tMAXVALUE 1e+27\n"
              "\tMINVALUE 1\n\tCYCLE\n\tCACHE 20\n\tORDER \n/\n");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Script<AOracleSequenceDDL>("APP", "NOPE", kPrefix | kDrop), "CREATE SEQUENCE APP.NOPE\n\t");
    ExpectBox("1403");
}

TEST_F(AOracleSchemaObjectDDLTest, SynonymsPrivatePublicAndRemote)
{
    Synonym("APP", "EMP_S", "HR", "EMP", nullptr);
    Synonym("PUBLIC", "Emp Pub", "APP", "Mixed", nullptr);
    Synonym("APP", "DEPT_R", "SCOTT", "DEPT", "REMOTE.WORLD");
    standIn.ClearRecord();
    ExpectGolden("synonym.sql", [this] { return Script<AOracleSynonymDDL>("APP", "EMP_S", kAll); });
    // Without PrefixSchema the target keeps its owner.
    EXPECT_EQ(Script<AOracleSynonymDDL>("APP", "EMP_S", kNone), "CREATE SYNONYM EMP_S\n\tFOR HR.EMP\n/\n");
    EXPECT_EQ(
        Script<AOracleSynonymDDL>("PUBLIC", "Emp Pub", kDrop | kPrefix),
        "DROP PUBLIC SYNONYM \"Emp Pub\"\n/\nCREATE PUBLIC SYNONYM \"Emp Pub\"\n\tFOR APP.\"Mixed\"\n/\n");
    EXPECT_EQ(Script<AOracleSynonymDDL>("APP", "DEPT_R", kNone),
              "CREATE SYNONYM DEPT_R\n\tFOR SCOTT.DEPT@REMOTE.WORLD\n/\n");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Script<AOracleSynonymDDL>("PUBLIC", "NOPE", kAll),
              "-- Creation of synonym NOPE\nCREATE PUBLIC SYNONYM NOPE\n\tFOR ");
    ExpectBox("1403");
}

TEST_F(AOracleSchemaObjectDDLTest, DatabaseLinksWithoutPassword)
{
    Link("APP", "REMOTE.WORLD", "SCOTT", "(DESCRIPTION=(ADDRESS=(HOST=o'hara)(PORT=1521)))");
    Link("APP", "MINE.WORLD", nullptr, "ORCL");
    Link("PUBLIC", "PUB.WORLD", nullptr, nullptr);
    standIn.ClearRecord();
    ExpectGolden("database-link.sql",
                 [this] { return Script<AOracleDatabaseLinkDDL>("APP", "REMOTE.WORLD", kAll); });
    EXPECT_EQ(Script<AOracleDatabaseLinkDDL>("APP", "MINE.WORLD", kReplace),
              "CREATE DATABASE LINK MINE.WORLD\n\tCONNECT TO CURRENT_USER USING 'ORCL'\n/\n");
    // A public link is dropped as a public one, never under an owner.
    EXPECT_EQ(Script<AOracleDatabaseLinkDDL>("PUBLIC", "PUB.WORLD", kDrop | kPrefix),
              "DROP PUBLIC DATABASE LINK PUB.WORLD\n/\nCREATE PUBLIC DATABASE LINK PUB.WORLD\n\tCONNECT TO "
              "CURRENT_USER\n/\n");
    EXPECT_TRUE(boxes.empty());
    FailQueries({"SELECT username, host*"});
    EXPECT_EQ(Script<AOracleDatabaseLinkDDL>("APP", "REMOTE.WORLD", kDrop),
              "CREATE DATABASE LINK REMOTE.WORLD");
    ExpectBox("942");
}

TEST_F(AOracleSchemaObjectDDLTest, LibrariesWithTheirFile)
{
    Row("all_libraries",
        {{"owner", "APP"}, {"library_name", "LIBC"}, {"file_spec", "/usr/lib/o'neil/libc.so"}});
    standIn.ClearRecord();
    EXPECT_EQ(Script<AOracleLibraryDDL>("APP", "LIBC", kReplace | kPrefix | kDrop | kComments),
              "-- Drop the library LIBC\nDROP LIBRARY APP.LIBC\n/\n-- Creation of library LIBC\n"
              "CREATE OR REPLACE LIBRARY APP.LIBC IS\n\t'/usr/lib/o''neil/libc.so'\n/\n");
    EXPECT_EQ(Script<AOracleLibraryDDL>("APP", "LIBC", kNone),
              "CREATE LIBRARY LIBC IS\n\t'/usr/lib/o''neil/libc.so'\n/\n");
    EXPECT_TRUE(boxes.empty());
    // Without a row: the comment line alone.
    EXPECT_EQ(Script<AOracleLibraryDDL>("APP", "NOPE", kAll), "-- Creation of library NOPE\n");
    ExpectBox("1403");
}
