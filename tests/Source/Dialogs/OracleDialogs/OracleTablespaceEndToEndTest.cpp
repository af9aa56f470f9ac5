// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// End to end through the running program against the stand-in OCI: New on a connected root's
// tablespace folder opens the tablespace window, two data files are added through the data file
// dialog and the tablespace is created; the window reloads it in alter mode, a file is resized in
// the dialog and the save alters it. The statements reach the stand-in and the result lines the
// output bar.
#include "AOracle/ATreeOracleTablespaceRoot.h"
#include "Dialogs/OracleDialogs/AOracleDatafileStandaloneDlg.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"
#include "OracleFormTest.h"

namespace
{
using Dlg = AOracleTablespaceDlg;
using FileDlg = AOracleDatafileStandaloneDlg;

class OracleTablespaceEndToEndTest : public OracleFormTest
{
protected:
    // The data-file list's menu, answered with nCommand; the dialog it opens driven by drive.
    void Command(Dlg* pForm, UINT nCommand, const std::function<void(CWnd*)>& drive)
    {
        Drive(drive);
        ContextMenu(pForm, Dlg::IDC_DATAFILES, nCommand);
    }
};
} // namespace

TEST_F(OracleTablespaceEndToEndTest, ATablespaceIsCreatedWithTwoFilesAndAFileResized)
{
    // The database keeps its files in /u01/oradata; the stand-in runs no DDL, so what the reload
    // finds is there beforehand.
    dictionary.AddDatafile("SYSTEM", "/u01/oradata/system01.dbf", 1, 102400, 0, 0, "NO", "SYSTEM", 0);
    dictionary.AddTablespace("APP", 64, 64, 1, "2147483645", 0, 0, "ONLINE", "PERMANENT", "LOGGING", "LOCAL",
                             "SYSTEM");
    dictionary.AddDatafile("APP", "/u01/oradata/APP01.DBF", 7, 5120, 0, 0, "YES", "ONLINE", 5120);
    dictionary.AddDatafile("APP", "/u01/oradata/APP02.DBF", 8, 5120, 0, 0, "YES", "ONLINE", 2560);
    ASSERT_EQ(dictionary.Errors(), "");
    ATreeElement* pFolder = Insert(new ATreeOracleTablespaceRoot, pRoot);
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32843);
    pFrame = Main()->MDIGetActive();
    auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
    ASSERT_NE(pTabs, nullptr);
    auto* pForm = dynamic_cast<Dlg*>(pTabs->GetTabView(0));
    ASSERT_NE(pForm, nullptr) << "New on the tablespace folder opens the tablespace window";
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_MIN_SIZE)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_COALESCE)->IsWindowEnabled());

    pForm->GetDlgItem(Dlg::IDC_NAME)->SetWindowText("APP");
    Click(pForm, Dlg::IDC_LOCAL);
    std::vector<CString> proposals;
    const auto confirm = [&](CWnd* pDialog)
    {
        proposals.push_back(WindowText(pDialog->GetDlgItem(FileDlg::IDC_FILE_NAME)));
        pDialog->SendMessage(WM_COMMAND, IDOK);
    };
    Command(pForm, Dlg::ID_NEW_DATAFILE, confirm);
    Command(pForm, Dlg::ID_NEW_DATAFILE, confirm);
    EXPECT_EQ(proposals, (std::vector<CString>{"/u01/oradata/APP01.DBF", "/u01/oradata/APP02.DBF"}));
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{
                  "CREATE TABLESPACE APP DATAFILE  '/u01/oradata/APP01.DBF' SIZE 5M AUTOEXTEND ON ,"
                  "   '/u01/oradata/APP02.DBF' SIZE 5M AUTOEXTEND ON  LOGGING ONLINE PERMANENT "
                  "EXTENT MANAGEMENT LOCAL  AUTOALLOCATE",
                  "commit"}));
    EXPECT_EQ(OutputLines().back(), "Tablespace APP has been created.");
    EXPECT_TRUE(pForm->IsExistingObject()) << "the reload puts the form into alter mode";
    ASSERT_EQ(pForm->GetRecords().size(), 2u);

    auto* pList = static_cast<AListCtrl*>(pForm->GetDlgItem(Dlg::IDC_DATAFILES));
    const int nRow = pList->GetItemText(1, 1) == "APP02.DBF" ? 1 : 0;
    ASSERT_EQ(pList->GetItemText(nRow, 1), "APP02.DBF");
    pList->SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(pList->GetCellData(nRow, 5)->nProgressPercent, 50);
    Command(pForm, Dlg::ID_ALTER_DATAFILE,
            [](CWnd* pDialog)
            {
                pDialog->GetDlgItem(FileDlg::IDC_FILE_SIZE)->SetWindowText("20");
                pDialog->GetDlgItem(FileDlg::IDC_FILE_SIZE_UNIT)->SendMessage(CB_SETCURSEL, 1);
                pDialog->SendMessage(WM_COMMAND, IDOK);
            });
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(), (std::vector<std::string>{
                                "ALTER DATABASE DATAFILE  '/u01/oradata/APP02.DBF' RESIZE 20M", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Tablespace APP has been altered.");
}
