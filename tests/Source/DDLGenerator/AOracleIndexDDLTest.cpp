// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle index generator against the stand-in OCI: golden scripts of a unique index
// with every option on (storage in K, UNLIMITED, LOGGING, the "\t/" terminator line), a bitmap
// index (TABLESPACE DEFAULT, NOLOGGING, COMPRESS, PARALLEL), a function-based index (expressions
// as stored, plain names quoted) and an index on a cluster, and the failure paths.
#include "DDLGenerator/AOracleIndexDDL.h"

#include "OracleDDLTest.h"

#include <string>

namespace
{
// The rows belong to owner APP, and the columns and expressions to table EMP. A test calls Indexes
// first, which loads four indexes and then clears the record of statements.
class AOracleIndexDDLTest : public OracleDDLTest
{
protected:
    // Storage values that are not parameters are the same for the four indexes; next_extent 100000
    // is no multiple of 1024 (97 * 1024 = 99328).
    void Index(const char* name, const char* type, const char* uniqueness, const char* tableType,
               const char* table, const char* tablespace, const char* logging, const char* compression,
               const char* initial, const char* maxExtents, const char* degree)
    {
        Row("all_indexes",
            {{"owner", "APP"},           {"index_name", name},         {"index_type", type},
             {"table_owner", "APP"},     {"table_name", table},        {"table_type", tableType},
             {"uniqueness", uniqueness}, {"compression", compression}, {"tablespace_name", tablespace},
             {"ini_trans", "2"},         {"max_trans", "255"},         {"initial_extent", initial},
             {"next_extent", "100000"},  {"min_extents", "1"},         {"max_extents", maxExtents},
             {"pct_increase", "0"},      {"freelists", "1"},           {"freelist_groups", "1"},
             {"pct_free", "10"},         {"logging", logging},         {"degree", degree},
             {"buffer_pool", "DEFAULT"}});
    }
    void IndexColumn(const char* index, const char* column, const char* position, const char* descend)
    {
        Row("all_ind_columns", {{"index_owner", "APP"},
                                {"index_name", index},
                                {"table_owner", "APP"},
                                {"table_name", "EMP"},
                                {"column_name", column},
                                {"column_position", position},
                                {"descend", descend}});
    }
    // An expression belongs to its column by index name and position, not by column name: position
    // 1 of emp_fx pairs SYS_NC00005$ with UPPER("ENAME").
    void Expression(const char* index, const char* position, const char* expression)
    {
        Row("all_ind_expressions", {{"index_owner", "APP"},
                                    {"index_name", index},
                                    {"table_owner", "APP"},
                                    {"table_name", "EMP"},
                                    {"column_expression", expression},
                                    {"column_position", position}});
    }
    void Indexes()
    {
        Index("EMP_NAME_UK", "NORMAL", "UNIQUE", "TABLE", "EMP", "INDX", "YES", "DISABLED", "65536",
              "2147483645", "1");
        // Position 2 goes in before position 1, so a script that followed insertion order would
        // name the columns the wrong way round.
        IndexColumn("EMP_NAME_UK", "Hire Date", "2", "ASC");
        IndexColumn("EMP_NAME_UK", "ENAME", "1", "ASC");
        Row("all_tab_privs", {{"grantor", "APP"},
                              {"grantee", "AUDITOR"},
                              {"table_schema", "APP"},
                              {"table_name", "EMP_NAME_UK"},
                              {"privilege", "ALTER"},
                              {"grantable", "NO"}});
        // The row says UNIQUE although the index is a bitmap, and the script must leave that word
        // out. The initial extent of 1023 is one byte short of 1 K, and the missing tablespace is
        // the case for TABLESPACE DEFAULT.
        Index("EMP_JOB_BX", "BITMAP", "UNIQUE", "TABLE", "EMP", nullptr, "NO", "ENABLED", "1023",
              "2147483647", "         4");
        IndexColumn("EMP_JOB_BX", "JOB", "1", "ASC");
        Index("emp_fx", "FUNCTION-BASED NORMAL", "NONUNIQUE", "TABLE", "EMP", "INDX", "YES", "DISABLED",
              "65536", "121", "DEFAULT");
        // Positions 1 and 2 have the hidden column names Oracle gives to index expressions; it
        // keeps a descending column such as SAL as an expression too. Position 3 is a plain column
        // and has no row in all_ind_expressions.
        IndexColumn("emp_fx", "SYS_NC00005$", "1", "ASC");
        IndexColumn("emp_fx", "SYS_NC00006$", "2", "DESC");
        IndexColumn("emp_fx", "job", "3", "ASC");
        Expression("emp_fx", "1", "UPPER(\"ENAME\")");
        Expression("emp_fx", "2", "\"SAL\"");
        // No column rows are added for this index, as a cluster index takes its key from the
        // cluster. The cluster's name has a blank and mixed case, so it needs quotes.
        Index("EMP_DEPT_CX", "CLUSTER", "NONUNIQUE", "CLUSTER", "Emp Dept", "USERS", "YES", "DISABLED",
              "65536", "2147483645", "1");
        standIn.ClearRecord();
    }
};
} // namespace

TEST_F(AOracleIndexDDLTest, UniqueIndexWithEveryOptionOn)
{
    Indexes();
    ExpectGolden("index-unique.sql", [this] { return Script<AOracleIndexDDL>("APP", "EMP_NAME_UK", kAll); });
    ExpectStatements("index-unique.statements",
                     [this] { return Script<AOracleIndexDDL>("APP", "EMP_NAME_UK", kAll); });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleIndexDDLTest, BitmapIndexIsNeverUniqueAndTakesTheDefaultTablespace)
{
    Indexes();
    ExpectGolden("index-bitmap.sql",
                 [this] { return Script<AOracleIndexDDL>("APP", "EMP_JOB_BX", kStorage | kTablespace); });
}

TEST_F(AOracleIndexDDLTest, FunctionBasedIndexWritesItsExpressionsAsStoredAndPlainNamesQuoted)
{
    Indexes();
    ExpectGolden("index-function-based.sql",
                 [this] { return Script<AOracleIndexDDL>("APP", "emp_fx", kNone); });
    // One expression lookup per column, each by its position.
    int nLookups = 0;
    for (const CString& statement : standIn.Statements())
        if (statement.Find("sys.all_ind_expressions") >= 0)
            ++nLookups;
    // The plain column job is looked up as well, so one script makes 3 lookups, and 6 fits two
    // runs of the lambda by the golden check.
    EXPECT_EQ(nLookups, 6);
    // With kNone nothing is sent after the last column's lookup, so the last statement shows both
    // the column order and the index name in its own case.
    EXPECT_GE(standIn.Statements().back().Find("index_name  = 'emp_fx' AND    column_position = 3"), 0);
}

TEST_F(AOracleIndexDDLTest, IndexOnAClusterNamesTheClusterAndNoColumns)
{
    Indexes();
    ExpectGolden("index-cluster.sql", [this]
                 { return Script<AOracleIndexDDL>("APP", "EMP_DEPT_CX", kPrefix | kComments | kDrop); });
}

TEST_F(AOracleIndexDDLTest, FailurePathsGiveTheirPartialTextsAndShowTheErrorsOfTheQueriesThatShowThem)
{
    Indexes();
    // The index query failing: the header alone, the error shown.
    FailQueries({"*FROM sys.all_indexes*"});
    EXPECT_EQ(Script<AOracleIndexDDL>("APP", "EMP_NAME_UK", kAll), "-- Creation of index EMP_NAME_UK\n");
    // Ends the test when no box came, since boxes[0] must not be read from an empty vector.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("942"), std::string::npos) << boxes[0];

    // An index the dictionary does not give: the header alone, nothing shown.
    boxes.clear();
    FailQueries({});
    EXPECT_EQ(Script<AOracleIndexDDL>("APP", "GONE", kAll), "-- Creation of index GONE\n");
    EXPECT_TRUE(boxes.empty());

    // The column query failing: the text up to the open column list, silently.
    FailQueries({"*FROM all_ind_columns*"});
    // kGrants is set, but the failed column query ends the script before any grant. The table has
    // its owner in front although kPrefix is off, while the index name has none.
    EXPECT_EQ(Script<AOracleIndexDDL>("APP", "EMP_NAME_UK", kDrop | kGrants),
              "CREATE UNIQUE INDEX EMP_NAME_UK ON APP.EMP(\n\t");
    EXPECT_TRUE(boxes.empty());

    // An expression lookup failing is shown for each column; the names stay and the script goes on.
    FailQueries({"*FROM sys.all_ind_expressions*"});
    const std::string script = Script<AOracleIndexDDL>("APP", "emp_fx", kNone).GetString();
    // rfind from position 0 can match at the very start and nowhere else, so this checks how the
    // script begins. The hidden names stand unquoted, as $ is allowed in an ordinary identifier,
    // while lower-case job needs its quotes.
    EXPECT_EQ(
        script.rfind("CREATE INDEX \"emp_fx\" ON APP.EMP(\n\tSYS_NC00005$ ASC,\n\tSYS_NC00006$ DESC,\n\t"
                     "\"job\" ASC)\n\t\tPCTFREE 10\n",
                     0),
        0u)
        << script;
    // 14 is the length of the expected end: the 10 letters of NOPARALLEL, then newline, tab, slash
    // and newline.
    EXPECT_EQ(script.substr(script.size() - 14), "NOPARALLEL\n\t/\n");
    EXPECT_EQ(boxes.size(), 3u);
}
