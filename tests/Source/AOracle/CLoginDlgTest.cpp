// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle login against the stand-in OCI, driven through the modal hooks: history
// texts of profiles and tnsnames.ora aliases and their images, applying entries, the empty state,
// "Connect as:" (always "Normal" on opening, the profile's on applying, the one passed to the
// logon), OracleLibraryPath written only after a successful connect, a wrong library or a refused
// login keeping the dialog open, a folder choice never loading the profile's stored library, and
// the library chooser.
#include "AOracle/CLoginDlg.h"
#include "OracleLoginTest.h"

#include "Kernel/AOracleConnection.h"

#include "ui/CComboBox.h"
#include "ui/CommonDialogTestHooks.h"

namespace
{
using Dlg = CLoginDlg;

// Drives the Oracle login dialog through its controls and checks what it shows, stores and
// connects with. Each dialog test first prepares the profile store, the library setting,
// tnsnames.ora or the main window's folder choice, since the dialog reads them as it opens. The
// lambda given to Run then works on the open dialog, with the static helpers standing in for the
// user's input. What must outlast the dialog, such as the connection, the stored profiles and the
// library setting, is checked after Run returns.
class CLoginDlgTest : public OracleLoginTest
{
protected:
    // Reads the rows in list order, so comparing the result checks order and count as well as the
    // texts.
    static std::vector<std::string> Entries(Dlg& dialog)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < dialog.GetProfileList().GetCount(); ++i)
            entries.emplace_back(dialog.GetProfileList().ReadItemText(i).GetString());
        return entries;
    }
    // SetCurSel changes the selection without notifying the parent, so the CBN_SELCHANGE a user's
    // choice would cause is sent by hand. It is sent even when the index stays the same, which
    // lets a test apply the shown entry again.
    static void Select(Dlg& dialog, int nIndex)
    {
        dialog.GetProfileList().SetCurSel(nIndex);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::kIdProfiles, CBN_SELCHANGE), 0);
    }
    // GetCurSel is negative when nothing is selected. The text then stays empty, so a comparison
    // with an expected role fails instead of reading an invalid row.
    static CString ConnectAs(Dlg& dialog)
    {
        auto* pCombo = static_cast<CComboBox*>(dialog.GetDlgItem(Dlg::kIdConnectAs));
        CString text;
        if (pCombo->GetCurSel() >= 0)
            pCombo->GetLBText(pCombo->GetCurSel(), text);
        return text;
    }
    // The search from -1 covers the whole list and matches the full text. An unknown text gives
    // -1, which clears the selection. No notification follows, so the choice reaches the login
    // only through the combo's own state.
    static void ChooseConnectAs(Dlg& dialog, LPCTSTR text)
    {
        auto* pCombo = static_cast<CComboBox*>(dialog.GetDlgItem(Dlg::kIdConnectAs));
        pCombo->SetCurSel(pCombo->FindStringExact(-1, text));
    }
    static void Fill(Dlg& dialog, LPCTSTR user, LPCTSTR password, LPCTSTR server)
    {
        dialog.SetDlgItemText(Dlg::kIdUser, user);
        dialog.SetDlgItemText(Dlg::kIdPassword, password);
        dialog.SetDlgItemText(Dlg::kIdConnectString, server);
    }
};
} // namespace

TEST_F(CLoginDlgTest, EmptyHistoryLeavesFieldsEmptyButtonsDisabledAndOpensWithNormal)
{
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 EXPECT_EQ(dlg.GetProfileList().GetCount(), 0);
                 for (UINT nID : {Dlg::kIdUser, Dlg::kIdPassword, Dlg::kIdConnectString})
                     EXPECT_EQ(Text(&dlg, nID), "") << nID;
                 EXPECT_FALSE(Enabled(&dlg, Dlg::kIdDelete));
                 EXPECT_FALSE(Enabled(&dlg, Dlg::kIdFolder));
                 EXPECT_EQ(FocusId(), int(Dlg::kIdUser));
                 EXPECT_EQ(ConnectAs(dlg), "Normal");
                 // The test sets no library itself, so this path comes from the state the fixture
                 // prepares. With the setting cleared, the field shows plain libclntsh.so, as the
                 // successful login test checks.
                 EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), OciStandInLink::LibraryPath());
                 CString title;
                 dlg.GetWindowText(title);
                 EXPECT_EQ(title, "Connect to Database (Oracle)");
             });
}

TEST_F(CLoginDlgTest, HistoryListsProfilesThenAliasesAndApplyingFillsTheFields)
{
    // The blanks and capitals are deliberate: the list shows this server as "sales.world", while
    // the connect string field must get " Sales.World " unchanged. The empty server of the next
    // profile is listed as "(default)".
    Store().AddOracleConnection("scott", "pw", " Sales.World ", "SYSDBA", "");
    Store().AddOracleConnection("ann", "pw", "", "Normal", "");
    // A long line no longer falls into pieces that look like aliases; an entry whose
    // "DESCRIPTION =" stands at the very start of a line names none.
    const std::string longLine = "long" + std::string(120, 'x') + " =\n";
    // Only two of these entries yield aliases, ORCL and the long name, which is listed in
    // capitals. The long line has 4 + 120 + 2 = 126 characters before its line break.
    WriteTnsNames("ORCL =\n  (DESCRIPTION =\n    (ADDRESS = (HOST = db))\n  )\n" + longLine +
                  "  (DESCRIPTION = (x))\ntest.world=\nDESCRIPTION =\n)\n");
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 EXPECT_EQ(Entries(dlg),
                           (std::vector<std::string>{"sales.world - scott/SYSDBA", "(default) - ann/Normal",
                                                     "ORCL - (default)",
                                                     "LONG" + std::string(120, 'X') + " - (default)"}));
                 // Rows 0 and 1 are profiles and rows 2 and 3 aliases, so rows 0 and 2 check one
                 // image of each kind.
                 EXPECT_EQ(dlg.GetProfileList().GetItemImage(0), 23);
                 EXPECT_EQ(dlg.GetProfileList().GetItemImage(2), 56);
                 // Entry 0 was applied, but the dialog opens with "Normal".
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "scott");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdConnectString), " Sales.World ");
                 // The profile was stored with the password "pw", yet applying it leaves the field
                 // empty.
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPassword), "");
                 EXPECT_EQ(ConnectAs(dlg), "Normal");

                 // Entry 0 is already shown, but choosing it explicitly also applies its role, so
                 // "Normal" turns into "SYSDBA".
                 Select(dlg, 0);
                 EXPECT_EQ(ConnectAs(dlg), "SYSDBA");
                 EXPECT_EQ(FocusId(), int(Dlg::kIdPassword));
                 EXPECT_TRUE(Enabled(&dlg, Dlg::kIdDelete));

                 // This typed password must survive applying both a profile and an alias; it is
                 // checked after the second choice.
                 dlg.SetDlgItemText(Dlg::kIdPassword, "typed");
                 Select(dlg, 1);
                 EXPECT_EQ(Text(&dlg, Dlg::kIdConnectString), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "ann");
                 EXPECT_EQ(ConnectAs(dlg), "Normal");

                 Select(dlg, 2); // an alias: no user, the focus stays in the user field
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdConnectString), "ORCL");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPassword), "typed");
                 EXPECT_EQ(FocusId(), int(Dlg::kIdUser));
             });
}

TEST_F(CLoginDlgTest, TextsOfProfilesAliasesAndLibraryChoices)
{
    EXPECT_TRUE(Dlg::ReadAliases("/nowhere/tnsnames.ora").empty());
    EXPECT_EQ(Dlg::BuildProfileText("", "u", "SYSOPER"), "(default) - u/SYSOPER");
    EXPECT_EQ(Dlg::BuildAliasText("X"), "X - (default)");
    EXPECT_EQ(Dlg::LibraryPathOfChoice("/Opt/Lib/libClntsh.so.19"), "/Opt/Lib/libClntsh.so.19");
    // "Directory Selection" as the file name stands for the folder itself and is replaced by
    // libclntsh.so. Any other name, as in the line above, keeps its version suffix and case.
    EXPECT_EQ(Dlg::LibraryPathOfChoice("/Opt/Lib/Directory Selection"), "/Opt/Lib/libclntsh.so");
}

TEST_F(CLoginDlgTest, DeleteRemovesTheShownProfile)
{
    Store().AddOracleConnection("scott", "pw", "orcl", "SYSDBA", "");
    Store().AddOracleConnection("ann", "pw", "orcl", "Normal", "");
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 Select(dlg, 0);
                 Click(&dlg, Dlg::kIdDelete);
                 EXPECT_EQ(Entries(dlg), std::vector<std::string>{"orcl - ann/Normal"});
             });
    // The last index is 0 for one profile and -1 for an empty store. This must hold before the
    // pointer returned for profile 0 is dereferenced.
    ASSERT_EQ(Store().GetOracleLastIndex(), 0);
    EXPECT_EQ(*Store().GetOracleUser(0), "ann");
}

TEST_F(CLoginDlgTest, SuccessfulLoginUsesTheConnectAsChoiceStoresTheProfileAndRemembersTheLibrary)
{
    // Starting from an empty setting means the path found after the login can only have been
    // written by it.
    SetLibrarySetting("");
    Dlg dialog;
    const INT_PTR nResult = Run<Dlg>(dialog,
                                     [&](Dlg& dlg)
                                     {
                                         EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), "libclntsh.so");
                                         dlg.SetDlgItemText(Dlg::kIdLibrary, OciStandInLink::LibraryPath());
                                         Fill(dlg, "scott", "tiger", "ORCL");
                                         ChooseConnectAs(dlg, "SYSDBA");
                                         Click(&dlg, IDOK);
                                     });
    ASSERT_EQ(nResult, IDOK) << FirstBox();
    ASSERT_NE(dialog.GetConnection(), nullptr);
    EXPECT_EQ(dialog.GetConnectAs(), "SYSDBA");
    EXPECT_EQ(*static_cast<AOracleConnection*>(dialog.GetConnection())->GetConnectMode(), "SYSDBA");
    EXPECT_EQ(LibrarySetting(), OciStandInLink::LibraryPath());
    ASSERT_EQ(Store().GetOracleLastIndex(), 0);
    EXPECT_EQ(*Store().GetOracleConnectAs(0), "SYSDBA");
    EXPECT_EQ(*Store().GetOracleDLLPath(0), OciStandInLink::LibraryPath());
    // TakeConnection hands the connection to the caller, who has to delete it.
    delete dialog.TakeConnection();
}

TEST_F(CLoginDlgTest, RefusedLoginOrWrongLibraryKeepsTheDialogOpenAndRemembersNothing)
{
    SetLibrarySetting("");
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 dlg.SetDlgItemText(Dlg::kIdLibrary, OciStandInLink::LibraryPath());
                 Fill(dlg, "scott", "wrong", "ORCL");
                 Click(&dlg, IDOK);
                 // ContinueModal stays true until something ends the modal loop, so it shows that
                 // the failed login did not close the dialog.
                 EXPECT_TRUE(dlg.ContinueModal());
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPassword), "wrong");
                 dlg.SetDlgItemText(Dlg::kIdLibrary, "/nowhere/libclntsh.so");
                 // These values are good for a login, so only the library path can make the second
                 // attempt fail.
                 Fill(dlg, "scott", "tiger", "ORCL");
                 Click(&dlg, IDOK);
                 EXPECT_TRUE(dlg.ContinueModal());
             });
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_NE(FirstBox().find("password is not correct"), std::string::npos) << FirstBox();
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_FALSE(dialog.IsConnected());
    EXPECT_EQ(Store().GetOracleLastIndex(), -1);
    EXPECT_EQ(LibrarySetting(), "");
}

TEST_F(CLoginDlgTest, FolderChoiceTakesTheProfilesLoginButNeverItsStoredLibrary)
{
    // The stored library does not exist, so loading it would make the login fail. The IDOK below
    // therefore shows that another library was used.
    Store().AddOracleConnection("scott", "tiger", "ORCL", "Normal", "/nowhere/libclntsh.so");
    Main()->SetSelectedConnectionFolder(Dlg::kFolderPage);
    Main()->SetSelectedConnectionProfile(0);
    Dlg dialog;
    // Nothing is typed before OK, so user, password and server have to come from the chosen
    // profile.
    ASSERT_EQ(Run<Dlg>(dialog, [&](Dlg& dlg) { Click(&dlg, IDOK); }), IDOK) << FirstBox();
    EXPECT_EQ(dialog.GetUser(), "scott");
    EXPECT_EQ(dialog.GetLibraryPath(), OciStandInLink::LibraryPath());
    delete dialog.TakeConnection();

    // With a folder of another page chosen, the same login values that connect above leave the
    // dialog open and without a connection.
    Main()->SetSelectedConnectionFolder(4); // a profile of the PostgreSQL page
    Main()->SetSelectedConnectionProfile(0);
    Dlg other;
    Run<Dlg>(other,
             [&](Dlg& dlg)
             {
                 Fill(dlg, "scott", "tiger", "ORCL");
                 Click(&dlg, IDOK);
                 EXPECT_TRUE(dlg.ContinueModal());
             });
    EXPECT_EQ(other.GetConnection(), nullptr);
}

TEST_F(CLoginDlgTest, LibraryChooserPutsTheChoiceIntoTheField)
{
    // The records outlive a single dialog, so they are cleared to make record 0 the one this test
    // causes.
    AfxClearCommonDialogRecords();
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 const CString folder = Dlg::GetLibraryFolder();
                 // The answer must be queued before the click, because the chooser opens and takes
                 // it while the click is handled.
                 AfxQueueCommonDialogOk(AFX_DLG_OPEN, {folder + "/Directory Selection"});
                 Click(&dlg, Dlg::kIdSelectLibrary);
                 EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), folder + "/libclntsh.so");
             });
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].request.strTitle, "Select OCI.DLL library path");
    EXPECT_EQ(records[0].request.strFileName, "Directory Selection");
}
