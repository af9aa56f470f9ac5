// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Publishing a MySQL table from the running program: "Publish object to Oracle" (1147) chosen on
// a table node of the MySQL tree (the run's MariaDB server) against an Oracle root on the stand-in
// OCI: both pages, End, the statements Oracle received and the success box 1201; a refused
// source statement shows its error and sends nothing to Oracle.
#include "MySqlTreeTest.h"
#include "OciStandInLink.h"

#include "AOracle/ATreeOracleRoot.h"
#include "NORQ/NORQStep1Dlg.h"
#include "NORQ/NORQStep2Dlg.h"
#include "NORQ/NORQWizard.h"
#include "NORQ/NORQWizardDlg.h"

#include "core/TestHooks.h"

namespace
{
// Fixture for both tests: SetUp leaves an Oracle root in pOracle and the tree element of the
// source table in pTable, and a failed step stops the set-up there.
class NORQWizardMySqlTest : public MySqlTreeTest
{
protected:
    void PrepareServer() override
    {
        MySqlTreeTest::PrepareServer();
        // A fatal assertion returns only from the function it stands in, so the base class's
        // failure has to be asked for here before the server is used.
        if (HasFatalFailure())
            return;
        // The four columns cover different conversions: INT becomes NUMBER, VARCHAR(20) becomes
        // VARCHAR2(80), and DATE and DATETIME both become DATE but are read with different format
        // masks.
        ASSERT_TRUE(server->Exec("CREATE TABLE pub (id INT, name VARCHAR(20), born DATE, stamp DATETIME)"))
            << server->Error();
    }
    void SetUp() override
    {
        MySqlTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(oci.IsLoaded()) << OciStandInLink::LibraryPath();
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("OracleLibraryPath", OciStandInLink::LibraryPath());
        CString error;
        ASSERT_TRUE(oci.LoadScript(
            "account scott tiger\nserver ORCL\nstatement DECLARE*sys.norq.IsActive*\nout 1 1\n", &error))
            << error;
        // This row supplies the schema entry SCOTT that the first test picks at index 1.
        ASSERT_TRUE(oci.Sql("INSERT INTO sys.all_users(username) VALUES ('SCOTT')", &error)) << error;
        const CString user = "scott", password = "tiger", serverName = "ORCL", mode = "Normal", library;
        Tree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        // The cast gives null both when no root was inserted and when the element has another
        // type, so the one assertion below covers both.
        pOracle = dynamic_cast<ATreeOracleRoot*>(
            WorkBar()->InsertNewOracleRoot(&user, &password, &serverName, &mode, &library));
        ASSERT_NE(pOracle, nullptr) << FirstBox();
        ATreeMySqlRoot* pRoot = NewRoot(server->Name());
        ASSERT_NE(pRoot, nullptr) << FirstBox();
        pTable = Open(Open(OpenTestDatabase(pRoot), "Tables"), "pub");
        ASSERT_NE(pTable, nullptr);
    }
    void TearDown() override
    {
        // Done here rather than at the end of the test that sets the clock, because TearDown also
        // runs after a fatal assertion has ended a test early.
        AfxResetTestClock();
        MySqlTreeTest::TearDown();
    }

    OciStandInLink oci;
    ATreeOracleRoot* pOracle = nullptr;
    ATreeElement* pTable = nullptr;
};
} // namespace

TEST_F(NORQWizardMySqlTest, PublishFromTheTableMenuCreatesTheFourObjectsAndSaysSo)
{
    // Milliseconds since 1970, here 23:30 UTC on that day; the fixed date makes the line "3/5/04"
    // in the generated source predictable.
    AfxSetTestClock(1078529400000LL); // 2004-03-05
    std::string title, table, select, schema;
    std::vector<std::string> names;
    Drive(
        [&](CWnd* pWnd)
        {
            // Windows of other types are passed over. The texts are copied into locals while the
            // wizard is open and compared after the menu command has returned.
            auto* pWizard = dynamic_cast<NORQWizardDlg*>(pWnd);
            if (pWizard == nullptr)
                return;
            CString text;
            pWizard->GetWindowText(text);
            title = text.GetString();
            CDialog* pStep1 = pWizard->GetPage(0);
            table = Text(pStep1, NORQStep1Dlg::kTableId).GetString();
            select = Text(pStep1, NORQStep1Dlg::kSelectId).GetString();
            Click(pWizard, IDOK);
            auto* pStep2 = dynamic_cast<NORQStep2Dlg*>(pWizard->GetPage(1));
            ASSERT_NE(pStep2, nullptr);
            // SetCurSel sends no CBN_SELCHANGE, so the choice counts only because End reads the
            // box itself.
            pStep2->GetSchemaBox().SetCurSel(1); // SCOTT, after PUBLIC
            schema = pStep2->GetSchemaBox().ReadItemText(1).GetString();
            for (UINT nId : {NORQStep2Dlg::kTypeId, NORQStep2Dlg::kPackageId, NORQStep2Dlg::kCollectionId,
                             NORQStep2Dlg::kViewId})
                names.emplace_back(Text(pStep2, nId).GetString());
            // Drops what was recorded while connecting and filling the pages, so that the
            // statements checked below come from End alone.
            oci.ClearRecord();
            boxes.clear();
            Click(pWizard, IDOK);
        });
    // The callback stands in for the user's choice in the popup menu by returning the command id.
    RightClick(pTable, [](HMENU) -> UINT { return 1147; });
    // The lambda holds references to locals of this test, so the hook must not outlive them.
    AfxSetModalLoopHook({});
    EXPECT_EQ(title, "Wizard for publishing MySQL tables to Oracle");
    EXPECT_EQ(table, "pub");
    EXPECT_EQ(select, "SELECT * FROM " + server->Name() + ".pub");
    // rfind with position 0 is a prefix test; the connection label inside the brackets is left
    // open.
    EXPECT_EQ(schema.rfind("SCOTT (", 0), 0u) << schema;
    EXPECT_EQ(names, (std::vector<std::string>{"TYPE_PUB", "NORQ_PUB", "NT_PUB", "VW_PUB"}));
    EXPECT_EQ(boxes,
              std::vector<std::string>{"You can select the data from table pub in MySQL by using the view  "
                                       "VW_PUB in Oracle."});
    std::vector<std::string> ddl;
    // Catalogue queries that begin with "SELECT owner" are left out; what remains must be exactly
    // the creating statements, in order.
    for (CString statement : oci.Statements())
        if (statement.Find("SELECT owner") != 0)
        {
            statement.Replace("\\n", "\n"); // the record writes a line end as "\n"
            ddl.emplace_back(statement.GetString());
        }
    // Five statements for four objects: two types, two statements for the package, and the view.
    // It is a fatal assertion because the elements are indexed below.
    ASSERT_EQ(ddl.size(), 5u);
    EXPECT_EQ(ddl[0],
              "CREATE OR REPLACE TYPE SCOTT.TYPE_PUB AS OBJECT (\n     id NUMBER,\n     name VARCHAR2(80),\n"
              "     born DATE,\n     stamp DATE)");
    EXPECT_EQ(ddl[1], "CREATE OR REPLACE TYPE SCOTT.NT_PUB AS TABLE OF SCOTT.TYPE_PUB");
    EXPECT_NE(ddl[2].find("-- TarvikSQL 3/5/04 Generated by NORQ\n"), std::string::npos) << ddl[2];
    EXPECT_NE(ddl[3].find("   coMySQL := NORQ.connectToMySQL('', '', '', '');\n"), std::string::npos);
    // The number is the column's position in the SELECT: born is the third column, stamp the
    // fourth.
    EXPECT_NE(ddl[3].find("      dBorn := TO_DATE(NORQ.getvarCursorMySQL(cuMySQL, 3), 'YYYY-MM-DD');\n"),
              std::string::npos);
    EXPECT_NE(ddl[3].find(
                  "      dStamp := TO_DATE(NORQ.getvarCursorMySQL(cuMySQL, 4), 'YYYY-MM-DD HH24:MI:SS');\n"),
              std::string::npos);
    EXPECT_NE(ddl[3].find("   sSelect := 'SELECT * FROM " + server->Name() + ".pub';\n"), std::string::npos);
    EXPECT_EQ(ddl[4].rfind("CREATE OR REPLACE VIEW SCOTT.VW_PUB(ID,\nNAME,\nBORN,\nSTAMP)\n", 0), 0u)
        << ddl[4];
}

TEST_F(NORQWizardMySqlTest, ARefusedSourceStatementShowsItsErrorAndSendsNothingToOracle)
{
    // The setters below hand over no MySQL connection, so the table's node is focused before the
    // generator is made.
    Focus(pTable);
    NORQWizard generator;
    generator.SetTableName("pub");
    generator.SetSelect("SELECT * FROM no_such_table");
    // Has the shape of an entry of the schema box, name and label; the label can be arbitrary
    // because the Oracle connection is set directly.
    generator.SetSchema("SCOTT (x)");
    generator.SetOverwrite("1");
    generator.SetTypeName("TYPE_PUB");
    generator.SetPackageName("NORQ_PUB");
    generator.SetCollectionName("NT_PUB");
    generator.SetViewName("VW_PUB");
    generator.SetOracleConnection(pOracle->GetConnection());
    oci.ClearRecord();
    boxes.clear();
    EXPECT_EQ(generator.Generate(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("The source statement could not be run:\n", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("no_such_table"), std::string::npos) << boxes[0];
    // No filter here, unlike the first test: not even a catalogue query may reach Oracle once the
    // source statement has failed.
    EXPECT_TRUE(oci.Statements().empty());
}
