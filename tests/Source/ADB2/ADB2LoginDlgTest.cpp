// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the DB2 login and root in the started program, through Db2Gate over the stand-in CLI
// library against the test's PostgreSQL database (data source TARVIKDB2): the profile lines and
// the folder's page rules, connect and profile, and Connect to DB2 (command 33008) adding the
// root with its label, stored parameters, reconnect and disconnect.
#include "ADB2/ADB2LoginDlg.h"
#include "ADB2/ATreeDB2Root.h"
#include "ADB2/Db2NorqTest.h"

#include "Tree/AWorkTree.h"

namespace
{
// Tests the DB2 login dialog and the root it adds to the tree. A test hands over a callback that
// runs while the modal dialog is open: the callback fills the fields by control id and clicks, and
// the checks after the dialog returns look at its connection, the profile store and the collected
// message boxes. The folder page and profile chosen in the main window are shared state that the
// login reads on OK, so tests that need a page set it before the dialog runs.
class ADB2LoginTest : public Db2NorqTest
{
protected:
    // Copies the texts in list order, so a comparison also checks the order of the profiles; an
    // empty list gives an empty vector.
    static std::vector<std::string> Lines(ADB2LoginDlg& dialog)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < dialog.GetProfileList().GetCount(); ++i)
            lines.emplace_back(dialog.GetProfileList().ReadItemText(i).GetString());
        return lines;
    }
    // An empty user stands for the test database's own login, so an empty user field cannot be
    // entered through this helper.
    void Fill(ADB2LoginDlg& dialog, const std::string& database, const std::string& user = "")
    {
        SetText(&dialog, ADB2LoginDlg::kIdServer, "localhost");
        SetText(&dialog, ADB2LoginDlg::kIdDatabase, database);
        SetText(&dialog, ADB2LoginDlg::kIdUser, user.empty() ? db.User() : user);
        SetText(&dialog, ADB2LoginDlg::kIdPassword, "secret");
    }
    // Command 33008; the login gets the texts and OK (or Cancel).
    ATreeElement* ConnectWithCommand(const std::string& database, bool bPressOk = true)
    {
        // The callback leaves a window of another class alone. With bPressOk false it clicks
        // nothing, and the caller then expects null instead of a root.
        return RunConnectCommand(33008,
                                 [&](CWnd* pWnd)
                                 {
                                     auto* pLogin = dynamic_cast<ADB2LoginDlg*>(pWnd);
                                     if (pLogin == nullptr || !bPressOk)
                                         return;
                                     Fill(*pLogin, database);
                                     Click(pLogin, IDOK);
                                 });
    }
    // The test server's roles are case-sensitive, DB2's user names are not: a role of the
    // upper-case name stands for the same login.
    std::string UpperRole()
    {
        // The name is quoted in the statement because PostgreSQL folds unquoted names to lower
        // case. The exception handler lets the call be repeated when the role already exists, as
        // roles belong to the whole server and not to one database.
        const std::string user = Upper(db.User());
        Sql("DO $$BEGIN CREATE ROLE \"" + user +
            "\" LOGIN SUPERUSER; EXCEPTION WHEN OTHERS THEN NULL; END$$");
        return user;
    }
    static std::string Upper(std::string text)
    {
        // toupper is defined only for values of unsigned char and EOF, so a negative char has to
        // be converted before the call.
        for (char& ch : text)
            ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
        return text;
    }
};
} // namespace

TEST(ADB2LoginRulesTest, FolderPagesAndProfileLines)
{
    using Source = ALoginDlg::Source;
    // No window is created here: the page rules and the profile text are worked out without a
    // running dialog.
    const ADB2LoginDlg dialog;
    const ALoginDlg::Layout& layout = dialog.GetLayout();
    // Page -1 means that no folder is chosen and takes the fields, as do 4, 8 and 10. Page 6 asks
    // for a stored profile, and the other pages listed stop the login.
    const std::pair<int, Source> pages[] = {{-1, Source::Fields}, {0, Source::Stop},    {1, Source::Stop},
                                            {2, Source::Stop},    {3, Source::Stop},    {4, Source::Fields},
                                            {5, Source::Stop},    {6, Source::Profile}, {7, Source::Stop},
                                            {8, Source::Fields},  {10, Source::Fields}};
    for (const auto& [nPage, source] : pages)
        EXPECT_EQ(ALoginDlg::ChooseSource(layout, nPage, -1), source) << nPage;
    // A blank server reads as (localhost) and an empty user as (DefaultUser), while an empty
    // database leaves its place out: two blanks and two empty texts give "(localhost): -
    // (DefaultUser)". The server is trimmed, so " h " shows as "h".
    const struct
    {
        const char *server, *database, *user, *text;
    } lines[] = {
        {"db2host", "SAMPLE", "ann", "db2host:(SAMPLE) - (ann)"},
        {"  ", "", "", "(localhost): - (DefaultUser)"},
        {" h ", "", "bob", "h: - (bob)"},
    };
    for (const auto& l : lines)
        EXPECT_STREQ(ADB2LoginDlg::BuildProfileText(l.server, l.database, l.user), l.text);
}

TEST_F(ADB2LoginTest, ListFillsFieldsAndOkConnectsAndStoresOneProfilePerLogin)
{
    Store().AddDB2Connection("db2host", "SAMPLE", "ann", "");
    Store().AddDB2Connection("", "OTHER", "", "");
    ADB2LoginDlg dialog;
    ASSERT_EQ(Run<ADB2LoginDlg>(dialog,
                                [&](ADB2LoginDlg& dlg)
                                {
                                    EXPECT_EQ(Lines(dlg), (std::vector<std::string>{
                                                              "db2host:(SAMPLE) - (ann)",
                                                              "(localhost):(OTHER) - (DefaultUser)"}));
                                    // The fields already hold the first profile although the
                                    // callback has not touched the list.
                                    EXPECT_EQ(Text(&dlg, ADB2LoginDlg::kIdUser), "ann");
                                    EXPECT_EQ(Text(&dlg, ADB2LoginDlg::kIdServer), "db2host");
                                    EXPECT_EQ(Text(&dlg, ADB2LoginDlg::kIdDatabase), "SAMPLE");
                                    EXPECT_EQ(FocusId(), ADB2LoginDlg::kIdPassword);
                                    EXPECT_TRUE(Enabled(&dlg, ADB2LoginDlg::kIdDelete));
                                    // UpperRole creates the role before OK is clicked, so that the
                                    // server accepts the upper-case name.
                                    Fill(dlg, "TARVIKDB2", UpperRole());
                                    Click(&dlg, IDOK);
                                }),
              IDOK)
        << FirstBox();
    ASSERT_NE(dialog.GetConnection(), nullptr);
    EXPECT_TRUE(dialog.IsConnected());
    // The two profiles added above have the indexes 0 and 1, so 2 means that the connect stored
    // exactly one more.
    EXPECT_EQ(Store().GetDB2LastIndex(), 2);
    // TakeConnection hands the connection to the caller, who has to delete it.
    delete dialog.TakeConnection();

    // The same login in another case stores no second profile.
    ADB2LoginDlg again;
    ASSERT_EQ(Run<ADB2LoginDlg>(again,
                                [&](ADB2LoginDlg& dlg)
                                {
                                    Fill(dlg, "tarvikdb2", db.User());
                                    Click(&dlg, IDOK);
                                }),
              IDOK)
        << FirstBox();
    delete again.TakeConnection();
    EXPECT_EQ(Store().GetDB2LastIndex(), 2);
}

TEST_F(ADB2LoginTest, ARefusedConnectShowsTheErrorAndKeepsTheDialogOpen)
{
    ADB2LoginDlg dialog;
    Run<ADB2LoginDlg>(dialog,
                      [&](ADB2LoginDlg& dlg)
                      {
                          EXPECT_FALSE(Enabled(&dlg, ADB2LoginDlg::kIdDelete)) << "no profiles";
                          Fill(dlg, "NOSUCHSOURCE");
                          Click(&dlg, IDOK);
                          // The dialog has to be still running right after OK. This must be asked
                          // inside the callback, because the modal loop is over once Run returns.
                          EXPECT_TRUE(dlg.ContinueModal());
                      });
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    // The refusal is reported in one box, and the failed login leaves the store empty, which reads
    // as index -1.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Store().GetDB2LastIndex(), -1);
}

TEST_F(ADB2LoginTest, TheFoldersPageDecidesWhereTheLoginComesFrom)
{
    Store().AddDB2Connection("localhost", "TARVIKDB2", db.User().c_str(), "secret");
    // Page 6 with a profile: the stored one, whatever the fields say.
    Main()->SetSelectedConnectionFolder(6);
    // Index 0 is the profile just added, the only one in the store.
    Main()->SetSelectedConnectionProfile(0);
    ADB2LoginDlg fromProfile;
    ASSERT_EQ(Run<ADB2LoginDlg>(fromProfile,
                                [&](ADB2LoginDlg& dlg)
                                {
                                    Fill(dlg, "ELSEWHERE");
                                    Click(&dlg, IDOK);
                                }),
              IDOK)
        << FirstBox();
    // The fields said ELSEWHERE, so this name can only have come from the stored profile.
    EXPECT_EQ(fromProfile.GetDatabase(), "TARVIKDB2");
    // A successful connect uses the selection up. With page -1 the next login would take its
    // fields again.
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1);
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
    delete fromProfile.TakeConnection();

    // Page 5: no connect, the dialog stays.
    Main()->SetSelectedConnectionFolder(5);
    // The connect above reset the page, which is why it is set anew for this dialog. The fields
    // are valid this time, so a missing connection is due to the page and not to a refused login.
    ADB2LoginDlg stopped;
    Run<ADB2LoginDlg>(stopped,
                      [&](ADB2LoginDlg& dlg)
                      {
                          Fill(dlg, "TARVIKDB2");
                          Click(&dlg, IDOK);
                          EXPECT_TRUE(dlg.ContinueModal());
                      });
    EXPECT_EQ(stopped.GetConnection(), nullptr);
    // A stopping page is silent, unlike a refused connect, which shows its error.
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ADB2LoginTest, DeleteRemovesTheProfileTheFieldsNameWhateverTheirCase)
{
    Store().AddDB2Connection("h", "SAMPLE", "ANN", "");
    ADB2LoginDlg dialog;
    Run<ADB2LoginDlg>(dialog,
                      [&](ADB2LoginDlg& dlg)
                      {
                          // The server is not typed: the dialog has filled it with "h" from the
                          // stored profile. User and database differ from that profile in case
                          // only.
                          SetText(&dlg, ADB2LoginDlg::kIdUser, "ann");
                          SetText(&dlg, ADB2LoginDlg::kIdDatabase, "sample");
                          Click(&dlg, ADB2LoginDlg::kIdDelete);
                          // With the last profile gone the list is empty, the delete button is
                          // disabled and the user field is cleared.
                          EXPECT_TRUE(Lines(dlg).empty());
                          EXPECT_FALSE(Enabled(&dlg, ADB2LoginDlg::kIdDelete));
                          EXPECT_EQ(Text(&dlg, ADB2LoginDlg::kIdUser), "");
                      });
    EXPECT_EQ(Store().GetDB2LastIndex(), -1);
}

TEST_F(ADB2LoginTest, ConnectToDB2AddsTheRootWithItsLabel)
{
    ATreeElement* pRoot = ConnectWithCommand("TARVIKDB2");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    auto* pDb2 = dynamic_cast<ATreeDB2Root*>(pRoot);
    ASSERT_NE(pDb2, nullptr);
    // The login is filled with the user as the test database spells it, but the label and the
    // stored parameter show it in upper case.
    const std::string user = Upper(db.User());
    EXPECT_EQ(Label(pRoot), ("DB2 : " + user + " - at TARVIKDB2").c_str());
    EXPECT_EQ(pRoot->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_EQ(pRoot->GetElementType(), 800);
    EXPECT_EQ(pRoot->GetImage(), 182);
    // The dummy child gives the unopened root its expand button.
    EXPECT_TRUE(pRoot->HasDummyElement());
    EXPECT_TRUE(pDb2->OwnsConnection());
    // The stored parameters are server, database, user and password, in the order 0 to 3. The
    // reconnect below depends on them, and the password is marked as secret.
    EXPECT_EQ(pRoot->GetStoredStringParameter(0), "localhost");
    EXPECT_EQ(pRoot->GetStoredStringParameter(1), "TARVIKDB2");
    EXPECT_EQ(pRoot->GetStoredStringParameter(2), user.c_str());
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(3));
    auto* pConnection = dynamic_cast<ADB2Connection*>(pRoot->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());

    // A second root with the same login is numbered.
    ATreeElement* pSecond = ConnectWithCommand("TARVIKDB2");
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(Label(pSecond), ("DB2 : " + user + " - at TARVIKDB2 - 2").c_str());

    // The root keeps the user in upper case: the reconnect logs in as that role.
    UpperRole();
    // Disconnect gives the connection up.
    pRoot->Disconnect();
    // The connection and its ownership have to go together; a root still owning a connection it
    // has given up would fail here.
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pDb2->OwnsConnection());
    // Try to reconnect: from the stored parameters.
    ASSERT_TRUE(pDb2->Connect()) << FirstBox();
    EXPECT_NE(pRoot->GetConnection(), nullptr);
    EXPECT_TRUE(pDb2->OwnsConnection());
}

TEST_F(ADB2LoginTest, CancelledLoginAddsNothing)
{
    EXPECT_EQ(ConnectWithCommand("TARVIKDB2", false), nullptr);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ADB2LoginTest, LabelsOfAnEmptyUserAndDatabase)
{
    // As the project reader does: the stored parameters, no connect.
    const CString host("h"), database("SAMPLE"), empty, password("pw");
    ATreeDB2Root noUser(&host, &database, &empty, &password);
    // The tree writes "(Defaultuser)" with a small u, while the profile list writes
    // "(DefaultUser)". The two texts are separate, so a change to one does not carry over to the
    // other.
    EXPECT_STREQ(noUser.BuildLabel(), "DB2 : (Defaultuser) - at SAMPLE");
    const CString blanks("        "), user("DB2ADMIN");
    ATreeDB2Root blankDatabase(&host, &blanks, &user, &password);
    // Blanks are not an empty database: they are kept untrimmed in the label.
    EXPECT_STREQ(blankDatabase.BuildLabel(), "DB2 : DB2ADMIN - at         ");
    ATreeDB2Root partial;
    EXPECT_FALSE(partial.HasStoredParameters());
}

TEST_F(ADB2LoginTest, AProjectRootThatCannotReconnectStaysUnconnectedWhileLoading)
{
    auto* pRoot = new ATreeDB2Root;
    CStringArray parameters;
    // The order is that of the stored parameters: server, database, user, password.
    parameters.Add("localhost");
    parameters.Add("NOSUCHSOURCE");
    parameters.Add("ANN");
    parameters.Add("pw");
    pRoot->InitializeClass(&parameters);
    ASSERT_TRUE(pRoot->HasStoredParameters());
    // The output bar is opened first because the last check reads the driver's error from it.
    Main()->ShowOutputBar(TRUE);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    // A root that could not connect has the image 184, where a connected one has 182.
    EXPECT_EQ(pRoot->GetImage(), 184);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_FALSE(Output().empty()) << "the driver's error goes to the output bar";
}
