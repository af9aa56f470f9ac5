// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the directory form against the stand-in OCI, opened on the Directories folder of a
// connected root: the create mode's title and list, a create that reloads under SYS, refreshes
// the folder and commits nothing, an unchanged path that runs nothing, a changed path with an
// apostrophe, and the server's error number and text of a failing statement.
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"

#include "AOracle/ATreeOracleSchemaFolders.h"
#include "OracleFormTest.h"

#include "ui/CDocument.h"

namespace
{
using Dlg = AOracleDirectoryDlg;

// Builds on the base fixture's connected root: SetUp hangs a SCOTT schema node under it and a
// directory folder under that. A create opens from this folder, an alter from the base fixture's
// node.
class AOracleDirectoryDlgTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so the flag is tested here
        // before pRoot is used.
        if (HasFatalFailure())
            return;
        const CString owner = "SCOTT";
        pSchema = AddSchemaNode(pRoot, owner);
        ASSERT_NE(pSchema, nullptr);
        pFolder = Insert(new ATreeOracleDirectoryRoot(&owner), pSchema);
        ASSERT_NE(pFolder, nullptr);
    }
    // In create mode the form gets the folder, the node it has to refresh after a save, and the
    // name stays empty. In alter mode it gets the node set to SYS and the directory's name,
    // because Oracle keeps directories under SYS whatever schema the folder hangs in.
    Dlg* OpenDirectory(BOOL bAlter, const CString& name = CString())
    {
        ATreeElement* pNode = &node;
        if (!bAlter)
            pNode = pFolder;
        else
        {
            node.SetSchema("SYS");
            node.SetObjectName(name);
        }
        return Open<Dlg>(&CTarvikApp::OpenOracleDirectoryTemplate, bAlter, name, pNode);
    }

    ATreeOracleSchema* pSchema = nullptr;
    ATreeElement* pFolder = nullptr;
};
} // namespace

TEST_F(AOracleDirectoryDlgTest, CreateReloadsUnderSysRefreshesTheFolderAndCommitsNothing)
{
    dictionary.AddDirectory("DUMPS", "/var/dumps");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenDirectory(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsShowingDirectory());
    // Find returning 0 checks a prefix only, so whatever follows "Oracle Database " is left open.
    // The blank after "SCOTT." is the name not yet given.
    EXPECT_EQ(pForm->GetDocument()->GetTitle().Find("Directory : [SCOTT.] / Oracle Database "), 0)
        << pForm->GetDocument()->GetTitle();
    EXPECT_TRUE(Items(pForm->GetDlgItem(Dlg::IDC_DIRECTORY)).empty()) << "SCOTT owns no directory";
    pForm->GetDlgItem(Dlg::IDC_DIRECTORY)->SetWindowText("dumps");
    pForm->GetDlgItem(Dlg::IDC_PATH)->SetWindowText("/var/dumps");
    // The selection is moved off the folder first; otherwise the last check would pass even if the
    // refresh selected nothing.
    Tree()->SelectItem(pSchema->GetTreeItem());
    standIn.ClearRecord();
    Save();
    // The whole list is compared, so one extra statement, such as a commit, fails the test. The
    // typed "dumps" arrives as DUMPS.
    EXPECT_EQ(Statements(), (std::vector<std::string>{"CREATE DIRECTORY DUMPS AS '/var/dumps' "}))
        << "no commit";
    EXPECT_EQ(OutputLines().back(), "Directory DUMPS has been created.");
    EXPECT_TRUE(pForm->IsShowingDirectory());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_DIRECTORY)->IsWindowEnabled());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DIRECTORY)), "DUMPS");
    EXPECT_EQ(pForm->GetLoadedPath(), "/var/dumps");
    EXPECT_EQ(pForm->GetDocument()->GetTitle().Find("Directory : [SYS.DUMPS]"), 0);
    EXPECT_EQ(Tree()->GetSelectedItem(), pFolder->GetTreeItem()) << "the refreshed folder is selected again";
}

TEST_F(AOracleDirectoryDlgTest, AnUnchangedPathRunsNothingAndAChangedOneReplacesIt)
{
    dictionary.AddDirectory("DUMPS", "/var/dumps");
    dictionary.AddDirectory("LOGS", "/var/logs");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenDirectory(TRUE, "DUMPS");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_PATH)), "/var/dumps");
    std::vector<std::string> items = Items(pForm->GetDlgItem(Dlg::IDC_DIRECTORY));
    // Sorted before comparing because the list query has no ORDER BY.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"DUMPS", "LOGS"})) << "SYS's directories, in server order";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DIRECTORY)), "DUMPS");
    // The path is changed and typed back, so the form has to compare it with the loaded path; a
    // mere "was edited" flag would run a statement here.
    pForm->GetDlgItem(Dlg::IDC_PATH)->SetWindowText("/elsewhere");
    pForm->GetDlgItem(Dlg::IDC_PATH)->SetWindowText("/var/dumps");
    standIn.ClearRecord();
    Save();
    EXPECT_TRUE(AllStatements().empty());
    EXPECT_EQ(OutputLines().back(), "Directory DUMPS has not been modified. No save necessary.");

    pForm->GetDlgItem(Dlg::IDC_PATH)->SetWindowText("/var/o'dumps");
    Save();
    // Fatal on purpose: indexing an empty vector on the next line would be undefined.
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0], "CREATE OR REPLACE DIRECTORY DUMPS AS '/var/o''dumps'");
    EXPECT_EQ(OutputLines().back(), "Directory DUMPS has been altered.");
    EXPECT_EQ(pForm->GetLoadedPath(), "/var/dumps")
        << "the stand-in kept the old path, and the reload shows it";
}

TEST_F(AOracleDirectoryDlgTest, AFailingStatementReportsTheServersNumberAndText)
{
    // The trailing asterisk lets the rule match whatever directory name follows, so the create
    // below fails with 1031.
    Script("statement CREATE DIRECTORY*\nerror 1031 ORA-01031: insufficient privileges\n");
    Dlg* pForm = OpenDirectory(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_DIRECTORY)->SetWindowText("NOPE");
    pForm->GetDlgItem(Dlg::IDC_PATH)->SetWindowText("/x");
    standIn.ClearRecord();
    Save();
    EXPECT_EQ(OutputLines().back(),
              "Directory NOPE could not be created  : 1031 - ORA-01031: insufficient privileges");
    // After a failure the form stays in create mode with the name editable, so the user can
    // correct it and save again.
    EXPECT_FALSE(pForm->IsShowingDirectory());
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_DIRECTORY)->IsWindowEnabled());
    // The refused statement is still recorded, and nothing runs after it.
    EXPECT_EQ(Statements(), (std::vector<std::string>{"CREATE DIRECTORY NOPE AS '/x' "}));
}
