// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle tablespace generator against the stand-in OCI: golden scripts of a
// tablespace with three data files in file_id order (a quote in a file name, AUTOEXTEND on and
// off, default storage, a name that needs quotes) and of a temporary tablespace with its
// temporary files; no access giving an empty script and no further statement; the failure paths.
#include "DDLGenerator/AOracleTablespaceDDL.h"

#include "OracleDDLTest.h"

#include <string>
#include <vector>

namespace
{
class AOracleTablespaceDDLTest : public OracleDDLTest
{
protected:
    void Tablespace(const char* name, const char* contents, const char* extentManagement)
    {
        Row("dba_tablespaces", {{"tablespace_name", name},
                                {"initial_extent", "10485760"},
                                {"next_extent", " 1048576 "},
                                {"min_extents", "1"},
                                {"max_extents", "2147483645"},
                                {"pct_increase", "0"},
                                {"min_extlen", "0"},
                                {"status", "ONLINE"},
                                {"contents", contents},
                                {"logging", "LOGGING"},
                                {"extent_management", extentManagement}});
    }
    void File(const char* view, const char* tablespace, const char* id, const char* name, const char* bytes,
              const char* autoextensible)
    {
        Row(view, {{"tablespace_name", tablespace},
                   {"file_id", id},
                   {"file_name", name},
                   {"bytes", bytes},
                   {"autoextensible", autoextensible}});
    }
    void Tablespaces()
    {
        Tablespace("Users", "PERMANENT", nullptr);
        File("dba_data_files", "Users", "7", "/u02/users03.dbf", "1572864", "YES");
        File("dba_data_files", "Users", "3", "/u01/o'neil/users01.dbf", "104857600", "NO");
        File("dba_data_files", "Users", "5", "/u02/users02.dbf", "10485760", "YES");
        Tablespace("TEMP", "TEMPORARY", "LOCAL");
        File("dba_temp_files", "TEMP", "1", "/u01/temp01.dbf", "524288000", "YES");
        File("dba_temp_files", "TEMP", "2", "/u01/temp02.dbf", "52428800", "NO");
        standIn.ClearRecord();
    }
};
} // namespace

TEST_F(AOracleTablespaceDDLTest, DataFilesInFileIdOrderWithDefaultStorage)
{
    Tablespaces();
    ExpectGolden("tablespace.sql", [this] { return Script<AOracleTablespaceDDL>("APP", "Users", kAll); });
    ExpectGolden("tablespace-options-off.sql",
                 [this] { return Script<AOracleTablespaceDDL>("APP", "Users", kNone); });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleTablespaceDDLTest, TemporaryTablespaceListsItsTemporaryFiles)
{
    Tablespaces();
    ExpectStatements("tablespace-temporary.statements",
                     [this] { return Script<AOracleTablespaceDDL>("APP", "TEMP", kAll); });
    ExpectGolden("tablespace-temporary.sql",
                 [this] { return Script<AOracleTablespaceDDL>("APP", "TEMP", kAll); });
}

TEST_F(AOracleTablespaceDDLTest, WithoutAccessTheScriptIsEmptyAndNothingElseIsAsked)
{
    // No row in the view the probe reads: no access.
    EXPECT_EQ(Script<AOracleTablespaceDDL>("APP", "Users", kAll), "");
    FailQueries({"*FROM sys.dba_tablespaces*"});
    Tablespaces();
    EXPECT_EQ(Script<AOracleTablespaceDDL>("APP", "Users", kAll), "");
    EXPECT_EQ(ViewsRead(), (std::vector<std::string>{"sys.dba_tablespaces"})) << "the probe alone";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleTablespaceDDLTest, FailingQueriesEndTheScriptAfterTheFileListOrTheFiles)
{
    Tablespaces();
    // The data-file query: the text up to DATAFILE, silently.
    FailQueries({"*FROM SYS.DBA_DATA_FILES*"});
    EXPECT_EQ(Script<AOracleTablespaceDDL>("APP", "Users", kAll),
              "-- Creation of tablespace Users\nCREATE TABLESPACE \"Users\"\n\tDATAFILE");
    EXPECT_TRUE(boxes.empty());
    // The attribute query: the text up to the last file, the error shown.
    FailQueries({"SELECT initial_extent*"});
    EXPECT_EQ(
        Script<AOracleTablespaceDDL>("APP", "Users", kNone),
        "CREATE TABLESPACE \"Users\"\n\tDATAFILE\n\t\t'/u01/o''neil/users01.dbf' SIZE 100 M AUTOEXTEND OFF,"
        "\n\t\t'/u02/users02.dbf' SIZE 10 M AUTOEXTEND ON,\n\t\t'/u02/users03.dbf' SIZE 2 M AUTOEXTEND ON");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("942"), std::string::npos) << boxes[0];
}
