// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle cluster generator against the stand-in OCI: golden scripts of an index
// cluster with every option on and of hash clusters (the hash expression, the default hash, NULL
// storage values), the key columns' sizes, and the failure paths' partial texts and boxes.
#include "DDLGenerator/AOracleClusterDDL.h"

#include "OracleDDLTest.h"

#include <string>
#include <vector>

namespace
{
class AOracleClusterDDLTest : public OracleDDLTest
{
protected:
    // A column left out of the list has no value in the row, which is how HD below lacks its
    // storage values.
    void Cluster(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        Row("all_clusters", values);
    }
    // A cluster's key columns stand in all_tab_columns with the cluster's name as table_name. Ids
    // and lengths are passed as text, and nullptr marks a column without a value.
    void KeyColumn(const char* cluster, const char* id, const char* name, const char* type,
                   const char* length, const char* precision, const char* scale, const char* charLength,
                   const char* charUsed)
    {
        Row("all_tab_columns", {{"owner", "APP"},
                                {"table_name", cluster},
                                {"column_id", id},
                                {"column_name", name},
                                {"data_type", type},
                                {"data_length", length},
                                {"data_precision", precision},
                                {"data_scale", scale},
                                {"char_length", charLength},
                                {"char_used", charUsed}});
    }
    // APP.EMP_DEPT, an index cluster on two key columns.
    void IndexCluster()
    {
        // degree, cache and single_table are padded with blanks on the left here and unpadded in
        // HC's row, so the generator meets both spellings.
        Cluster({{"owner", "APP"},
                 {"cluster_name", "EMP_DEPT"},
                 {"tablespace_name", "USERS"},
                 {"pct_free", "10"},
                 {"pct_used", "40"},
                 {"key_size", "600"},
                 {"ini_trans", "2"},
                 {"max_trans", "255"},
                 {"initial_extent", "65536"},
                 {"next_extent", "1048576"},
                 {"min_extents", "1"},
                 {"max_extents", "2147483645"},
                 {"pct_increase", "0"},
                 {"freelists", "1"},
                 {"freelist_groups", "1"},
                 {"function", nullptr},
                 {"hashkeys", "0"},
                 {"degree", "         1"},
                 {"instances", "         1"},
                 {"cache", "    N"},
                 {"buffer_pool", "DEFAULT"},
                 {"single_table", "    N"}});
        // Column 2 goes in before column 1, yet the expected text starts with DEPTNO, so the order
        // must come from column_id. This column has data_length 40 but char_length 10 with
        // char_used C, and comes out as VARCHAR2(10 CHAR).
        KeyColumn("EMP_DEPT", "2", "Dept Name", "VARCHAR2", "40", nullptr, nullptr, "10", "C");
        KeyColumn("EMP_DEPT", "1", "DEPTNO", "NUMBER", "22", "2", "0", "0", nullptr);
        Row("all_tab_privs", {{"grantor", "APP"},
                              {"grantee", "CLERK"},
                              {"table_schema", "APP"},
                              {"table_name", "EMP_DEPT"},
                              {"privilege", "ALTER"},
                              {"grantable", "NO"}});
        // Forgets the inserts above, so that a check of the recorded statements sees the
        // generator's own queries.
        standIn.ClearRecord();
    }
    // APP.HC with a hash expression, APP.HD with the default hash and no storage values.
    void HashClusters()
    {
        // key_size holds two blanks rather than NULL or a number. The extents of 1000 and 100000
        // are no multiples of 1024, so neither is a whole number of K.
        Cluster({{"owner", "APP"},
                 {"cluster_name", "HC"},
                 {"tablespace_name", "USERS"},
                 {"pct_free", "10"},
                 {"pct_used", "40"},
                 {"key_size", "  "},
                 {"ini_trans", "2"},
                 {"max_trans", "255"},
                 {"initial_extent", "1000"},
                 {"next_extent", "100000"},
                 {"min_extents", "1"},
                 {"max_extents", "2147483647"},
                 {"pct_increase", "50"},
                 {"freelists", "1"},
                 {"freelist_groups", "1"},
                 {"function", "HASH EXPRESSION"},
                 {"hashkeys", "100"},
                 {"degree", "4"},
                 {"cache", "Y"},
                 {"buffer_pool", "KEEP"},
                 {"single_table", "Y"}});
        // The expression text is in a view of its own, so HC needs this second row for its HASH IS
        // clause. HD has no such row, its function being DEFAULT2.
        Row("all_cluster_hash_expressions",
            {{"owner", "APP"}, {"cluster_name", "HC"}, {"hash_expression", "MOD(id, 101)"}});
        KeyColumn("HC", "1", "ID", "NUMBER", "22", nullptr, nullptr, "0", nullptr);
        Cluster({{"owner", "APP"},
                 {"cluster_name", "HD"},
                 {"function", "DEFAULT2"},
                 {"hashkeys", "1000"},
                 {"degree", "DEFAULT"},
                 {"cache", "N"},
                 {"single_table", "Y"}});
        KeyColumn("HD", "1", "CODE", "CHAR", "3", nullptr, nullptr, "3", "B");
        standIn.ClearRecord();
    }
};
} // namespace

TEST_F(AOracleClusterDDLTest, IndexClusterWithEveryOptionOnAndOff)
{
    IndexCluster();
    ExpectGolden("cluster-index-options-on.sql",
                 [this] { return Script<AOracleClusterDDL>("APP", "EMP_DEPT", kAll); });
    ExpectGolden("cluster-index-options-off.sql",
                 [this] { return Script<AOracleClusterDDL>("APP", "EMP_DEPT", kNone); });
    EXPECT_EQ(Queued(), std::vector<std::string>{});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleClusterDDLTest, HashClusterIsWrittenWithItsExpressionAndTheDefaultHashWithout)
{
    HashClusters();
    ExpectStatements("cluster-hash.statements",
                     [this] { return Script<AOracleClusterDDL>("APP", "HC", kAll); });
    // One golden file holds both scripts, HC's first, so changing their order here changes the
    // expected text.
    ExpectGolden("cluster-hash.sql",
                 [this]
                 {
                     return Script<AOracleClusterDDL>("APP", "HC", kStorage | kTablespace) +
                            Script<AOracleClusterDDL>("APP", "HD", kStorage | kTablespace);
                 });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleClusterDDLTest, KeyColumnsKeepTheDictionarysSpellingWithTheTableTypeRules)
{
    // No row describes cluster C: FormatColumn works from the list it is given, which holds type,
    // data length, precision, scale, character length, character unit and a last entry left empty
    // here.
    AOracleClusterDDL generator(connection.get(), "APP", "C");
    CString name("K");
    // A size built from the list is followed by a blank, while a type without one ends at its
    // name. The blank shows in whole scripts too, as in "NUMBER(2) ," below.
    EXPECT_EQ(generator.FormatColumn(&name, {"NUMBER", "22", "10", "2", "", "", ""}), "K NUMBER(10,2) ");
    EXPECT_EQ(generator.FormatColumn(&name, {"NUMBER", "22", "", "", "", "", ""}), "K NUMBER");
    EXPECT_EQ(generator.FormatColumn(&name, {"VARCHAR2", "40", "", "", "10", "C", ""}),
              "K VARCHAR2(10 CHAR) ");
    EXPECT_EQ(generator.FormatColumn(&name, {"DATE", "7", "", "", "", "", ""}), "K DATE");
    // The type name already carries its "(6)", so the scale of 6 must not be added a second time.
    EXPECT_EQ(generator.FormatColumn(&name, {"TIMESTAMP(6)", "11", "", "6", "", "", ""}), "K TIMESTAMP(6)");
}

TEST_F(AOracleClusterDDLTest, FailurePathsGiveTheirPartialTextsAndOnlyTheClusterQueryShowsItsError)
{
    IndexCluster();
    const CString open = "-- Creation of cluster EMP_DEPT\nCREATE CLUSTER APP.EMP_DEPT(\n\t";
    const CString columns = open + "DEPTNO NUMBER(2) ,\n\t\"Dept Name\" VARCHAR2(10 CHAR) )\n\t";
    // The key columns are read before the cluster's own row: when this query fails, the script
    // stops right after the open parenthesis and no box appears.
    FailQueries({"*FROM sys.all_tab_columns*"});
    EXPECT_EQ(Script<AOracleClusterDDL>("APP", "EMP_DEPT", kAll), open);
    EXPECT_TRUE(boxes.empty());

    // Each call replaces the patterns of the one before: the column query works again here, so the
    // text now reaches the end of the column list.
    FailQueries({"*FROM sys.all_clusters*"});
    EXPECT_EQ(Script<AOracleClusterDDL>("APP", "EMP_DEPT", kAll), columns);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("942"), std::string::npos) << boxes[0];

    // A cluster the dictionary does not list: the same text, nothing shown.
    boxes.clear();
    FailQueries({});
    // GONE has a key column but no row in all_clusters, so the column list is written in full and
    // the cluster query then finds nothing.
    KeyColumn("GONE", "1", "ID", "NUMBER", "22", nullptr, nullptr, "0", nullptr);
    EXPECT_EQ(Script<AOracleClusterDDL>("APP", "GONE", kDrop | kPrefix),
              "CREATE CLUSTER APP.GONE(\n\tID NUMBER)\n\t");
    EXPECT_TRUE(boxes.empty());

    // The hash expression's query failing leaves HASH IS out.
    HashClusters();
    // HC's own row is still read, with its function HASH EXPRESSION; the lookup of the expression
    // text is what fails.
    FailQueries({"*FROM sys.all_cluster_hash_expressions*"});
    const std::string script = Script<AOracleClusterDDL>("APP", "HC", kNone).GetString();
    EXPECT_EQ(script.find("HASH IS"), std::string::npos) << script;
    EXPECT_TRUE(boxes.empty());
}
