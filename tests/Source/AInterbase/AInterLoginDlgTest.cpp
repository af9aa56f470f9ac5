// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase login and the login-dialog kit, driven through the modal hooks against
// the embedded Firebird: the empty profile list and its messages, local and TCP/IP database
// strings, the default administrator, the role form, one profile for two equal logins, a choice in
// the connection folder connecting at once, fields filled from the stored profile (never the
// password), Delete.
#include "AInterbase/AInterLoginDlg.h"
#include "InterbaseLoginTest.h"

#include "Windows/CFolderPropSheet.h"
#include "Kernel/AInterbaseConnection.h"
#include "Registry/ARegistry.h"

#include "ui/CComboBox.h"
#include "ui/CListCtrl.h"
#include "ui/WinListView.h"

namespace
{
// Adds to the login fixture the steps that work the dialog's fields. The helpers keep no state;
// each takes the dialog by reference and talks to its controls, so the tests call them inside the
// callback given to Run, while the window exists.
class AInterLoginDlgTest : public InterbaseLoginTest
{
protected:
    // Index 0 is the local protocol and 1 is TCP; the profiles saved by the tests below show them
    // as "LOCAL" and "TCP".
    static void SelectProtocol(AInterLoginDlg& dialog, int nIndex)
    {
        auto* pList = static_cast<CComboBox*>(dialog.GetDlgItem(AInterLoginDlg::kIdProtocol));
        pList->SetCurSel(nIndex);
        // Setting the selection from code sends no CBN_SELCHANGE, so it is sent by hand as a
        // user's choice would send it. Without it the dialog would not learn of the new protocol
        // and the server field would not be enabled or disabled to match.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(AInterLoginDlg::kIdProtocol, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(pList->GetSafeHwnd()));
    }
    // Writes the server and database after the protocol change, so the values given here are the
    // last ones written. The password, role and administrator box are left alone; a test that
    // needs them sets them after this call.
    static void Fill(AInterLoginDlg& dialog, const char* pszUser, int nProtocol, const char* pszServer,
                     const std::string& database)
    {
        dialog.SetDlgItemText(AInterLoginDlg::kIdUser, pszUser);
        SelectProtocol(dialog, nProtocol);
        dialog.SetDlgItemText(AInterLoginDlg::kIdServer, pszServer);
        dialog.SetDlgItemText(AInterLoginDlg::kIdDatabase, database.c_str());
    }
    // The lines as the list shows them, from top to bottom, so comparing the result checks their
    // order as well as their text.
    std::vector<std::string> Entries(AInterLoginDlg& dialog)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < dialog.GetProfileList().GetCount(); ++i)
            entries.emplace_back(dialog.GetProfileList().ReadItemText(i).GetString());
        return entries;
    }
};

// Starts each test with no stored InterBase profile: the last index is then -1, and the first
// login that is saved gets index 0. The tests rely on both numbers.
class AInterLoginDlgEmptyTest : public AInterLoginDlgTest
{
protected:
    void SetUp() override
    {
        AInterLoginDlgTest::SetUp();
        Store().ClearInterbaseProfiles();
    }
};
} // namespace

// Presses OK with nothing chosen. The one message shows that the protocol is asked for before the
// database or server, though those are empty too. The callback leaves the dialog open, and Run
// then reports IDCANCEL.
TEST_F(AInterLoginDlgEmptyTest, EmptyProfileListLeavesFieldsEmptyButtonsDisabledAndAsksForAProtocol)
{
    AInterLoginDlg dialog;
    const INT_PTR nResult = Run(dialog,
                                [&](AInterLoginDlg& dlg)
                                {
                                    EXPECT_EQ(dlg.GetProfileList().GetCount(), 0);
                                    for (UINT nID : {AInterLoginDlg::kIdUser, AInterLoginDlg::kIdPassword,
                                                     AInterLoginDlg::kIdServer, AInterLoginDlg::kIdRole,
                                                     AInterLoginDlg::kIdDatabase})
                                        EXPECT_EQ(Text(&dlg, nID), "") << nID;
                                    EXPECT_FALSE(Enabled(&dlg, AInterLoginDlg::kIdDelete));
                                    EXPECT_FALSE(Enabled(&dlg, AInterLoginDlg::kIdFolder));
                                    CString title;
                                    dlg.GetWindowText(title);
                                    EXPECT_EQ(title, "Interbase Login");
                                    EXPECT_EQ(Text(&dlg, 8681), "Use default Administrator");
                                    Click(&dlg, IDOK);
                                    EXPECT_TRUE(dlg.ContinueModal());
                                });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(boxes, std::vector<std::string>{"Please select a valid protocol."});
    EXPECT_EQ(dialog.GetConnection(), nullptr);
}

// Two refused logins in one dialog. The messages are collected in order, so the first belongs to
// the local login without a database and the second to the TCP login without a server. Neither
// attempt may store a profile, hence the last index of -1.
TEST_F(AInterLoginDlgEmptyTest, MissingDatabaseAndMissingServerAreReportedAndTheDialogStaysOpen)
{
    AInterLoginDlg dialog;
    Run(dialog,
        [&](AInterLoginDlg& dlg)
        {
            Fill(dlg, "SYSDBA", 0, "", "");
            Click(&dlg, IDOK);
            EXPECT_FALSE(Enabled(&dlg, AInterLoginDlg::kIdServer)); // "(local)" has no server
            // The database is filled this time, which leaves the server as the only missing value.
            Fill(dlg, "SYSDBA", 1, "", path);
            EXPECT_TRUE(Enabled(&dlg, AInterLoginDlg::kIdServer));
            Click(&dlg, IDOK);
            EXPECT_TRUE(dlg.ContinueModal());
        });
    EXPECT_EQ(boxes, (std::vector<std::string>{"Please enter a valid database.",
                                               "Please enter a valid servername."}));
    EXPECT_EQ(Store().GetInterbaseLastIndex(), -1);
}

TEST_F(AInterLoginDlgEmptyTest, LocalLoginConnectsSavesTheProfileWithoutServerAndShowsItAsDefault)
{
    AInterLoginDlg dialog;
    // A database typed with doubled separators is used and saved with single ones.
    std::string doubled = path;
    // The literal is two backslashes, put before the last slash: a path /d/a.fdb gets two of them
    // between "d" and "/a.fdb", and the expected form below has one.
    doubled.insert(doubled.rfind('/'), "\\\\");
    std::string single = path;
    single.insert(single.rfind('/'), "\\");
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string linkDir = folder + "\\";
    // On Linux a backslash is an ordinary character in a file name, so the path with a single one
    // names another folder. The link gives that folder a real target; it must not exist
    // beforehand, or symlink fails and the test stops here.
    ASSERT_EQ(symlink(folder.c_str(), linkDir.c_str()), 0);
    const INT_PTR nResult = Run(dialog,
                                [&](AInterLoginDlg& dlg)
                                {
                                    Fill(dlg, "SYSDBA", 0, "", doubled);
                                    Click(&dlg, IDOK);
                                });
    // Removed before the first ASSERT after the login, because a failed ASSERT leaves the test at
    // once and the link would stay behind to break the next run.
    unlink(linkDir.c_str());
    // The message box text explains a failure; the test for empty keeps boxes[0] from being read
    // when no box was shown.
    ASSERT_EQ(nResult, IDOK) << (boxes.empty() ? "" : boxes[0]);
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(dialog.GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    EXPECT_EQ(pConnection->IsLocal(), 1);
    EXPECT_EQ(*pConnection->GetDatabase(), single.c_str());
    EXPECT_EQ(dialog.GetServer(), "");
    ASSERT_EQ(Store().GetInterbaseLastIndex(), 0);
    EXPECT_EQ(*Store().GetInterbaseProtocol(0), "LOCAL");
    EXPECT_EQ(*Store().GetInterbaseServername(0), "");
    EXPECT_EQ(*Store().GetInterbaseDatabase(0), single.c_str());
    // An empty server is written as "(default)" in the list line, while the stored server name
    // stays empty.
    EXPECT_EQ(AInterLoginDlg::BuildHistoryEntry("", single.c_str(), "SYSDBA"),
              ("(default) - " + single + " - SYSDBA").c_str());
    // TakeConnection hands the connection over to the caller, who must delete it; GetConnection
    // above only looks at it.
    delete dialog.TakeConnection();
}

// The host is typed with a blank on each side and comes back trimmed. After the refusal the dialog
// still knows protocol and server, but holds no connection and has stored no profile.
TEST_F(AInterLoginDlgEmptyTest, TcpLoginHandsServerColonPathToTheClient)
{
    AInterLoginDlg dialog;
    Run(dialog,
        [&](AInterLoginDlg& dlg)
        {
            // No server listens there: the client's refusal names the host it was given.
            Fill(dlg, "SYSDBA", 1, " 127.0.0.1 ", "/db/emp.gdb");
            Click(&dlg, IDOK);
            EXPECT_TRUE(dlg.ContinueModal());
            EXPECT_EQ(Text(&dlg, AInterLoginDlg::kIdDatabase), "/db/emp.gdb"); // fields kept
        });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("127.0.0.1"), std::string::npos) << boxes[0];
    EXPECT_EQ(dialog.GetProtocol(), "TCP");
    EXPECT_EQ(dialog.GetServer(), "127.0.0.1");
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_EQ(Store().GetInterbaseLastIndex(), -1);
}

// Runs the login twice, first with a setting without characters, where the built-in password is
// expected, then with a setting that must be used as it stands.
TEST_F(AInterLoginDlgEmptyTest, DefaultAdministratorReplacesTheTypedAccountWithTheSetting)
{
    for (const char* pszSetting : {"", "tall-owl"})
    {
        // Without this the second pass would read the first pass's profile at index 0.
        Store().ClearInterbaseProfiles();
        {
            ARegistry registry;
            ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
            registry.WriteString("InterbaseAdminPassword", pszSetting);
        }
        const CString expected = *pszSetting ? pszSetting : "quillbark";
        EXPECT_EQ(AInterLoginDlg::GetDefaultAdminPassword(), expected);
        AInterLoginDlg dialog;
        const INT_PTR nResult = Run(dialog,
                                    [&](AInterLoginDlg& dlg)
                                    {
                                        // The typed user and password both differ from the
                                        // expected ones, so a typed value that slipped through
                                        // would fail the checks below.
                                        Fill(dlg, "mallory", 0, "", path);
                                        dlg.SetDlgItemText(AInterLoginDlg::kIdPassword, "typed");
                                        // CheckDlgButton sets the mark without a click
                                        // notification, so the box has to be read when OK is
                                        // pressed.
                                        dlg.CheckDlgButton(AInterLoginDlg::kIdDefaultAdmin, BST_CHECKED);
                                        Click(&dlg, IDOK);
                                    });
        ASSERT_EQ(nResult, IDOK);
        EXPECT_EQ(dialog.GetUser(), "sysdba");
        EXPECT_EQ(dialog.GetPassword(), expected);
        EXPECT_EQ(*Store().GetInterbaseUser(0), "sysdba");
        delete dialog.TakeConnection();
    }
}

// The second pass repeats the first login exactly. The last index must still be 0 afterwards; a
// second profile would make it 1. The dialog opened at the end reads the list afresh and shows the
// one line, without the role.
TEST_F(AInterLoginDlgEmptyTest, RoleIsUsedAndSavedButNotShownAndTwoEqualLoginsKeepOneProfile)
{
    for (int nRun = 0; nRun < 2; ++nRun)
    {
        AInterLoginDlg dialog;
        const INT_PTR nResult = Run(dialog,
                                    [&](AInterLoginDlg& dlg)
                                    {
                                        Fill(dlg, "SYSDBA", 0, "", path);
                                        dlg.SetDlgItemText(AInterLoginDlg::kIdRole, "RDB$ADMIN");
                                        Click(&dlg, IDOK);
                                    });
        ASSERT_EQ(nResult, IDOK) << (boxes.empty() ? "" : boxes[0]);
        auto* pConnection = static_cast<AInterbaseConnection*>(dialog.GetConnection());
        EXPECT_EQ(*pConnection->GetRole(), "RDB$ADMIN");
        delete dialog.TakeConnection();
    }
    ASSERT_EQ(Store().GetInterbaseLastIndex(), 0);
    EXPECT_EQ(*Store().GetInterbaseRole(0), "RDB$ADMIN");
    AInterLoginDlg dialog;
    Run(dialog, [&](AInterLoginDlg& dlg)
        { EXPECT_EQ(Entries(dlg), std::vector<std::string>{"(default) - " + path + " - SYSDBA"}); });
}

// Cutting the first line at " - " would give five parts instead of three, since database and user
// each contain that separator. The right fields therefore show that they come from the profile
// itself. The host is stored trimmed and in lower case.
TEST_F(AInterLoginDlgEmptyTest, FieldsComeFromTheStoredProfileNeverFromTheLineOrItsPassword)
{
    // Lines were once cut at ":" and " - ": an IPv6 host and a user with " - " broke.
    Store().AddInterbaseConnection("TCP", " DB::1 ", "", "/data/a - b.fdb", "ann - lee", "hidden");
    Store().AddInterbaseConnection("LOCAL", "", "", path.c_str(), "SYSDBA", "");
    AInterLoginDlg dialog;
    Run(dialog,
        [&](AInterLoginDlg& dlg)
        {
            EXPECT_EQ(Entries(dlg), (std::vector<std::string>{"db::1 - /data/a - b.fdb - ann - lee",
                                                              "(default) - " + path + " - SYSDBA"}));
            // The first profile is already selected when the dialog opens, so its fields are
            // filled without any choice.
            EXPECT_EQ(Text(&dlg, AInterLoginDlg::kIdServer), "db::1");
            EXPECT_EQ(Text(&dlg, AInterLoginDlg::kIdDatabase), "/data/a - b.fdb");
            EXPECT_EQ(Text(&dlg, AInterLoginDlg::kIdUser), "ann - lee");
            EXPECT_EQ(Text(&dlg, AInterLoginDlg::kIdPassword), "");
            EXPECT_TRUE(Enabled(&dlg, AInterLoginDlg::kIdServer));
            EXPECT_TRUE(Enabled(&dlg, AInterLoginDlg::kIdDelete));
            EXPECT_TRUE(Enabled(&dlg, AInterLoginDlg::kIdFolder));
            // As with the protocol, the selection alone tells the dialog nothing; the message
            // after it makes it load the second profile, whose local protocol disables the server
            // field again.
            dlg.GetProfileList().SetCurSel(1);
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(AInterLoginDlg::kIdProfiles, CBN_SELCHANGE), 0);
            EXPECT_EQ(Text(&dlg, AInterLoginDlg::kIdServer), "");
            EXPECT_FALSE(Enabled(&dlg, AInterLoginDlg::kIdServer));
            EXPECT_EQ(Text(&dlg, AInterLoginDlg::kIdDatabase), path.c_str());
            // Delete removes the profile shown, then the list starts again at its first line.
            Click(&dlg, AInterLoginDlg::kIdDelete);
            EXPECT_EQ(Entries(dlg), std::vector<std::string>{"db::1 - /data/a - b.fdb - ann - lee"});
        });
    // One of two profiles is left, and its user shows that the first one survived.
    ASSERT_EQ(Store().GetInterbaseLastIndex(), 0);
    EXPECT_EQ(*Store().GetInterbaseUser(0), "ann - lee");
}

// Two modal windows are involved: the click on the folder button opens the sheet over the login,
// and the same callback then serves the sheet. Nothing presses OK in the login, so IDOK can only
// come from the choice itself.
TEST_F(AInterLoginDlgEmptyTest, ChoiceInTheConnectionFolderConnectsAtOnceWithTheStoredProfile)
{
    Store().AddInterbaseConnection("TCP", "nowhere", "", "/x.fdb", "ann", "pw");
    Store().AddInterbaseConnection("LOCAL", "", "", path.c_str(), "SYSDBA", "stored");
    AInterLoginDlg dialog;
    int nSheets = 0;
    Drive(
        [&](CWnd* pWnd)
        {
            if (auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd))
            {
                ++nSheets;
                EXPECT_EQ(pSheet->GetActiveIndex(), 2); // the InterBase page
                CListCtrl* pList = pSheet->GetActiveList();
                // An ASSERT inside the lambda leaves only the lambda; the test body goes on, and
                // the checks after DoModal still run.
                ASSERT_NE(pList, nullptr);
                // Row 1 is the second profile stored above, the local one that can connect. It is
                // selected first because the hand-made double-click carries no position that could
                // pick a row.
                pList->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
                MSG msg = {};
                msg.hwnd = pList->GetSafeHwnd();
                msg.message = WM_LBUTTONDBLCLK;
                pSheet->PreTranslateMessage(&msg);
            }
            else if (pWnd == &dialog)
            {
                Click(&dialog, AInterLoginDlg::kIdFolder);
            }
        });
    const INT_PTR nResult = dialog.DoModal();
    // The callback refers to local variables of this test, so the hook is cleared before an ASSERT
    // can end the test and destroy them.
    AfxSetModalLoopHook({});
    EXPECT_EQ(nSheets, 1);
    ASSERT_EQ(nResult, IDOK) << (boxes.empty() ? "" : boxes[0]);
    EXPECT_EQ(dialog.GetDatabase(), path.c_str());
    // The stored password is used for the connection, although the dialog never shows it in its
    // field.
    EXPECT_EQ(dialog.GetPassword(), "stored");
    // Both values are back at -1: the choice is used up and cannot act on a later login.
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1);
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
    delete dialog.TakeConnection();
}

// The InterBase page has index 2 in the folder, so a choice on page 0 belongs to another kind. The
// first OK uses up that choice without connecting or showing a message, and the dialog stays open;
// the second OK takes the typed fields.
TEST_F(AInterLoginDlgEmptyTest, ProfileChosenOnAnotherKindsPageConnectsNothing)
{
    Main()->SetSelectedConnectionFolder(0);
    Main()->SetSelectedConnectionProfile(0);
    AInterLoginDlg dialog;
    Run(dialog,
        [&](AInterLoginDlg& dlg)
        {
            Fill(dlg, "SYSDBA", 0, "", path);
            Click(&dlg, IDOK);
            EXPECT_TRUE(dlg.ContinueModal());
            Click(&dlg, IDOK); // the choice was used up: this one connects
        });
    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(dialog.GetConnection(), nullptr);
    delete dialog.TakeConnection();
}
