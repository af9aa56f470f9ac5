// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL login against the run's MariaDB server, driven through the modal hooks:
// profile lines with empty host, user or database, fields from the stored profile (never the
// password, its own client library) and the focus, Delete without regard to case, a choice on
// another kind's folder page, a refused login, one profile for two equal logins with the database
// selected, the library path kept as typed and remembered only after a successful connect, the
// library chooser.
#include "AMySql/AMySqlLoginDlg.h"
#include "MySqlLoginTest.h"

#include "ui/CommonDialogTestHooks.h"

#include <unistd.h>

namespace
{
using Dlg = AMySqlLoginDlg;

// Drives the dialog as a user would. A test prepares the stored profiles, the selected folder or
// the registry, runs the dialog with a callback that fills fields and clicks, and then checks the
// connection, the message boxes, the profile store and the remembered library.
class AMySqlLoginDlgTest : public MySqlLoginTest
{
protected:
    // The password is a parameter so that a test can have the login refused. The library field is
    // left alone, so the path the dialog put there is used unless the test sets another one.
    void Fill(Dlg& dialog, const CString& password)
    {
        dialog.SetDlgItemText(Dlg::kIdHost, Host());
        dialog.SetDlgItemText(Dlg::kIdPort, Port());
        dialog.SetDlgItemText(Dlg::kIdUser, User());
        dialog.SetDlgItemText(Dlg::kIdPassword, password);
        dialog.SetDlgItemText(Dlg::kIdDatabase, database);
    }
    // The client library by its full path, which the system has in its multiarch folder.
    static CString FullLibraryPath() { return Dlg::GetLibraryFolder() + "/libmariadb.so.3"; }
};
} // namespace

TEST_F(AMySqlLoginDlgTest, EmptyProfileListLeavesFieldsEmptyButtonsDisabledAndShowsTheDefaultLibrary)
{
    Dlg dialog;
    Run<Dlg>(
        dialog,
        [&](Dlg& dlg)
        {
            EXPECT_EQ(dlg.GetProfileList().GetCount(), 0);
            for (UINT nID : {Dlg::kIdHost, Dlg::kIdPort, Dlg::kIdUser, Dlg::kIdPassword, Dlg::kIdDatabase})
                EXPECT_EQ(Text(&dlg, nID), "") << nID;
            EXPECT_FALSE(Enabled(&dlg, Dlg::kIdDelete));
            EXPECT_FALSE(Enabled(&dlg, Dlg::kIdFolder));
            // With no profile there is no user name yet, so typing starts there; once a profile
            // supplies one, the focus is on the password instead.
            EXPECT_EQ(FocusId(), int(Dlg::kIdUser));
            EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), "libmariadb.so.3");
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Connect to Server (MySQL)");
        });
}

TEST_F(AMySqlLoginDlgTest, ProfileLinesAndFieldsWithEmptyHostUserOrDatabaseNeverFillThePassword)
{
    // The blanks around the host and the capital in the database name tell the list line and the
    // field apart: the line is trimmed and in lower case, the field shows the text as stored.
    Store().AddMySqlConnection(" DbHost ", "3307", "ann", "pw1", "Sales", "");
    Store().AddMySqlConnection("", "3306", "", "pw2", "", "/opt/My Client/libMariaDB.so.3");
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 // An empty host becomes (localhost) and an empty user (DefaultUser), while an
                 // empty database drops its brackets altogether.
                 EXPECT_EQ(Entries(dlg), (std::vector<std::string>{"DbHost:3307(sales) - ann",
                                                                   "(localhost):3306 - (DefaultUser)"}));
                 EXPECT_EQ(Text(&dlg, Dlg::kIdHost), " DbHost ");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPort), "3307");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "ann");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdDatabase), "Sales");
                 // The profile does hold a password, pw1, yet the field stays empty.
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPassword), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), "libmariadb.so.3"); // the profile names none
                 EXPECT_EQ(FocusId(), int(Dlg::kIdPassword));
                 EXPECT_TRUE(Enabled(&dlg, Dlg::kIdDelete));

                 // This text is a marker: after the change of profile it must still be there,
                 // replaced neither by the stored pw2 nor by an empty text.
                 dlg.SetDlgItemText(Dlg::kIdPassword, "typed");
                 Select(dlg, 1); // no user: the focus goes to the login id
                 EXPECT_EQ(Text(&dlg, Dlg::kIdHost), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdDatabase), "");
                 EXPECT_EQ(Text(&dlg, Dlg::kIdPassword), "typed");
                 EXPECT_EQ(FocusId(), int(Dlg::kIdUser));
                 // The profile's own client library, in its case.
                 EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), "/opt/My Client/libMariaDB.so.3");
             });
}

TEST_F(AMySqlLoginDlgTest, DeleteRemovesTheProfileMatchingHostUserAndDatabaseWithoutRegardToCase)
{
    Store().AddMySqlConnection("dbhost", "3306", "ann", "", "sales", "");
    Store().AddMySqlConnection("other", "3306", "bob", "", "", "");
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 // Host, user and database are all retyped in another case than stored, so the
                 // match fails if even one of the three is compared exactly.
                 dlg.SetDlgItemText(Dlg::kIdHost, "DBHOST");
                 dlg.SetDlgItemText(Dlg::kIdUser, "Ann");
                 dlg.SetDlgItemText(Dlg::kIdDatabase, "SALES");
                 Click(&dlg, Dlg::kIdDelete);
                 EXPECT_EQ(Entries(dlg), std::vector<std::string>{"other:3306 - bob"});
                 // No stored profile has this user, so the second Delete finds no match and the
                 // remaining line must stay.
                 dlg.SetDlgItemText(Dlg::kIdUser, "carl");
                 Click(&dlg, Dlg::kIdDelete);
                 EXPECT_EQ(Entries(dlg).size(), 1u);
             });
    // The store reports the index of its last profile: 0 means exactly one is left, and an empty
    // store gives -1.
    ASSERT_EQ(Store().GetMySqlLastIndex(), 0);
    EXPECT_EQ(*Store().GetMySqlUser(0), "bob");
}

TEST_F(AMySqlLoginDlgTest, ProfileChosenOnAnotherKindsFolderPageMakesOkDoNothing)
{
    // The page number decides which kind of server the selected profile index belongs to. Index 0
    // on another page must not be taken for a MySQL profile.
    Main()->SetSelectedConnectionFolder(4); // the PostgreSQL page
    Main()->SetSelectedConnectionProfile(0);
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 // The fields hold a login the server would accept, so it is the folder choice
                 // alone that keeps OK from connecting.
                 Fill(dlg, Password());
                 Click(&dlg, IDOK);
                 EXPECT_TRUE(dlg.ContinueModal());
             });
    // OK has no effect at all here: no message, no connection, no new profile and no remembered
    // library.
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_EQ(Store().GetMySqlLastIndex(), -1);
    EXPECT_EQ(LibrarySetting(), "");
}

TEST_F(AMySqlLoginDlgTest, RefusedLoginShowsTheClientsErrorKeepsTheDialogOpenAndRemembersNoLibrary)
{
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 Fill(dlg, "wrong");
                 // This library loads, so the refusal comes from the server. The empty setting at
                 // the end shows that loading the library is not enough for it to be remembered.
                 dlg.SetDlgItemText(Dlg::kIdLibrary, FullLibraryPath());
                 Click(&dlg, IDOK);
                 EXPECT_TRUE(dlg.ContinueModal());
                 EXPECT_EQ(Text(&dlg, Dlg::kIdUser), User());
                 EXPECT_EQ(Text(&dlg, Dlg::kIdDatabase), database);
             });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(FirstBox().find("Access denied"), std::string::npos) << FirstBox();
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_EQ(Store().GetMySqlLastIndex(), -1);
    EXPECT_EQ(LibrarySetting(), "");
}

TEST_F(AMySqlLoginDlgTest, MissingLibraryIsReportedAndNotRemembered)
{
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 Fill(dlg, Password());
                 // Everything but the path is right, so the failure can only come from loading the
                 // library.
                 dlg.SetDlgItemText(Dlg::kIdLibrary, "/nowhere/libMariaDB.so.3");
                 Click(&dlg, IDOK);
                 EXPECT_TRUE(dlg.ContinueModal());
             });
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_EQ(LibrarySetting(), "");
}

TEST_F(AMySqlLoginDlgTest, SuccessfulLoginSelectsTheDatabaseStoresOneProfileAndRemembersTheLibraryAsTyped)
{
    // The folder reached through a link with capitals: the path must keep its case to load.
    const std::string link = std::string(getenv("TARVIK_HOME")) + "/MultiArch";
    // The link's name has capitals that exist on disk only in this spelling; a path turned to
    // lower case would not be found. The call fails if the link is already there, so the home
    // folder must not hold one yet.
    ASSERT_EQ(symlink(Dlg::GetLibraryFolder().GetString(), link.c_str()), 0);
    const CString typed = CString(link.c_str()) + "/libmariadb.so.3";
    // The first login creates the profile and the second, with the same values, must find it
    // again; the last index of 0 after the loop proves there is no duplicate.
    for (int nRun = 0; nRun < 2; ++nRun)
    {
        Dlg dialog;
        const INT_PTR nResult = Run<Dlg>(dialog,
                                         [&](Dlg& dlg)
                                         {
                                             Fill(dlg, Password());
                                             dlg.SetDlgItemText(Dlg::kIdLibrary, typed);
                                             Click(&dlg, IDOK);
                                         });
        ASSERT_EQ(nResult, IDOK) << FirstBox();
        ASSERT_NE(dialog.GetConnection(), nullptr);
        // Asks the new connection which database is current, so the name in the field must have
        // taken effect on the server and not just in the profile.
        EXPECT_EQ(CurrentDatabase(dialog.GetConnection()), database.GetString());
        EXPECT_EQ(dialog.GetLibraryPath(), typed);
        // The connection is taken out of the dialog and is then the test's to delete, in both
        // runs.
        delete dialog.TakeConnection();
    }
    EXPECT_EQ(LibrarySetting(), typed);
    ASSERT_EQ(Store().GetMySqlLastIndex(), 0);
    EXPECT_EQ(*Store().GetMySqlConnectString(0), database);
    EXPECT_EQ(*Store().GetMySqlDLLPath(0), typed);

    // The next login starts with the remembered library.
    Dlg next;
    Run<Dlg>(next, [&](Dlg& dlg) { EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), typed); });
}

TEST_F(AMySqlLoginDlgTest, ChoiceInTheConnectionFolderLoadsTheProfilesOwnLibrary)
{
    // The dialog names a library that does not exist; the profile its own, which works.
    {
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        // This is the setting the dialog takes its library from. If it won over the profile's own
        // path, the login below would fail.
        registry.WriteString("MySQLLibraryPath", "/nowhere/libmariadb.so.3");
    }
    // The profile carries the whole login including the password, so the callback only has to
    // click OK.
    Store().AddMySqlConnection(Host(), Port(), User(), Password(), database, FullLibraryPath());
    Main()->SetSelectedConnectionFolder(Dlg::kFolderPage);
    Main()->SetSelectedConnectionProfile(0);
    Dlg dialog;
    ASSERT_EQ(Run<Dlg>(dialog, [&](Dlg& dlg) { Click(&dlg, IDOK); }), IDOK) << FirstBox();
    EXPECT_EQ(dialog.GetProfileLibraryPath(), FullLibraryPath());
    EXPECT_EQ(CurrentDatabase(dialog.GetConnection()), database.GetString());
    // The successful connect has replaced the unusable path by the one that worked.
    EXPECT_EQ(LibrarySetting(), FullLibraryPath());
    delete dialog.TakeConnection();
}

TEST_F(AMySqlLoginDlgTest, LibraryChooserPutsTheChosenPathIntoTheFieldAsItIs)
{
    // The records outlive a single dialog, and the checks below read the first one, so entries of
    // earlier tests have to go.
    AfxClearCommonDialogRecords();
    const CString folder = Dlg::GetLibraryFolder();
    Dlg dialog;
    Run<Dlg>(dialog,
             [&](Dlg& dlg)
             {
                 // The answer must be queued before the click, because the chooser opens and
                 // closes within it.
                 AfxQueueCommonDialogOk(AFX_DLG_OPEN, {folder + "/libmariadb.so.3"});
                 Click(&dlg, Dlg::kIdSelectLibrary);
                 EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), folder + "/libmariadb.so.3");
                 // Cancelling must leave the earlier choice in the field.
                 AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
                 Click(&dlg, Dlg::kIdSelectLibrary);
                 EXPECT_EQ(Text(&dlg, Dlg::kIdLibrary), folder + "/libmariadb.so.3");
             });
    const std::vector<AFX_COMMONDIALOG_RECORD> records = AfxGetCommonDialogRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].request.strTitle, "Select LIBMYSQL.DLL library path");
    EXPECT_EQ(records[0].request.strInitialDir, folder);
    EXPECT_EQ(records[0].request.strFileName, "Directory Selection");
    EXPECT_EQ(LibrarySetting(), ""); // nothing is remembered before a connect
}

// These functions only work on text and paths, so the test needs neither a window nor a server.
TEST(AMySqlLoginDlgTextTest, ProfileLinesAndLibraryChoices)
{
    // An empty port leaves its colon standing, unlike an empty database, which leaves nothing.
    EXPECT_EQ(Dlg::BuildProfileText("", "", "", ""), "(localhost): - (DefaultUser)");
    EXPECT_EQ(Dlg::BuildProfileText("h", "1", "u", "DB"), "h:1(db) - u");
    EXPECT_EQ(Dlg::LibraryPathOfChoice("/Opt/Lib/libMariaDB.so.3"), "/Opt/Lib/libMariaDB.so.3");
    // The name preset in the chooser stands for the folder alone: chosen unchanged, it is replaced
    // by the default library's name, while a real file name is kept as it is.
    EXPECT_EQ(Dlg::LibraryPathOfChoice("/Opt/Lib/Directory Selection"), "/Opt/Lib/libmariadb.so.3");
    // Only the nine characters of the common prefix are compared, as the multiarch folder below it
    // depends on the processor.
    EXPECT_EQ(Dlg::GetLibraryFolder().Left(9), "/usr/lib/");
}
