// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the NORQ login and root in the started program, through NorqGate against the test's
// PostgreSQL database as the ODBC data source "dsn://<host>:<port>": the profile lines, connect
// and profile, and Connect to NORQ (command 33018) adding the root with its label.
#include "ANORQ/ANORQLoginDlg.h"
#include "ANORQ/ATreeNORQRoot.h"
#include "ADB2/Db2NorqTest.h"

#include "Tree/AWorkTree.h"

namespace
{
// Fixture of the dialog tests. Most run an ANORQLoginDlg directly or send the program's connect
// command, and a handler then types into the open dialog through Fill and clicks OK. What a login
// leaves behind is read afterwards from the dialog's connection, the preference store, the
// recorded boxes and the tree node. The last test goes round the dialog and gives the root its
// four stored parameters in the order user, password, server, port.
class ANORQLoginTest : public Db2NorqTest
{
protected:
    // Row order is kept, so an index in the result is also the row that SetCurSel takes.
    static std::vector<std::string> Lines(ANORQLoginDlg& dialog)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < dialog.GetProfileList().GetCount(); ++i)
            lines.emplace_back(dialog.GetProfileList().ReadItemText(i).GetString());
        return lines;
    }
    // Overwrites all four fields, so values a selected profile put there earlier do not reach the
    // login. An empty port stands for the test database's own port; passing "1" gives a complete
    // login whose data source does not exist.
    void Fill(ANORQLoginDlg& dialog, const std::string& user, const std::string& port = "")
    {
        SetText(&dialog, ANORQLoginDlg::kIdUser, user);
        SetText(&dialog, ANORQLoginDlg::kIdPassword, "secret");
        SetText(&dialog, ANORQLoginDlg::kIdServer, db.Host());
        SetText(&dialog, ANORQLoginDlg::kIdPort, port.empty() ? db.Port() : port);
    }
    // The handler may be given a window of another class, so the cast decides whether it is
    // answered. The result can be null and has to be checked before use.
    ATreeElement* ConnectWithCommand(bool bPressOk = true)
    {
        return RunConnectCommand(33018,
                                 [&](CWnd* pWnd)
                                 {
                                     auto* pLogin = dynamic_cast<ANORQLoginDlg*>(pWnd);
                                     if (pLogin == nullptr || !bPressOk)
                                         return;
                                     Fill(*pLogin, db.User());
                                     Click(pLogin, IDOK);
                                 });
    }
};
} // namespace

TEST(ANORQLoginRulesTest, ProfileLines)
{
    // The separators stay when the parts are empty, which is why three empty strings still give
    // "@:".
    EXPECT_STREQ(ANORQLoginDlg::BuildProfileText("ann", "gate", "5000"), "ann@gate:5000");
    EXPECT_STREQ(ANORQLoginDlg::BuildProfileText("", "", ""), "@:");
}

TEST_F(ANORQLoginTest, ListFillsFieldsAndOkConnectsAndStoresOneProfilePerLogin)
{
    Store().AddNORQConnection("ann", "", "gate", "5000");
    Store().AddNORQConnection("", "", "gate2", "6000");
    ANORQLoginDlg dialog;
    ASSERT_EQ(Run<ANORQLoginDlg>(
                  dialog,
                  [&](ANORQLoginDlg& dlg)
                  {
                      EXPECT_EQ(Lines(dlg), (std::vector<std::string>{"ann@gate:5000", "@gate2:6000"}));
                      EXPECT_EQ(Text(&dlg, ANORQLoginDlg::kIdUser), "ann");
                      EXPECT_EQ(Text(&dlg, ANORQLoginDlg::kIdServer), "gate");
                      EXPECT_EQ(Text(&dlg, ANORQLoginDlg::kIdPort), "5000");
                      EXPECT_EQ(FocusId(), ANORQLoginDlg::kIdPassword);
                      // A line without a user leaves the focus on the user.
                      dlg.GetProfileList().SetCurSel(1);
                      // SetCurSel sends no CBN_SELCHANGE, so the test sends the notification
                      // itself; without it the dialog would not react to the new row.
                      dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ANORQLoginDlg::kIdProfiles, CBN_SELCHANGE), 0);
                      EXPECT_EQ(FocusId(), ANORQLoginDlg::kIdUser);
                      Fill(dlg, db.User());
                      Click(&dlg, IDOK);
                  }),
              IDOK)
        << FirstBox();
    ASSERT_NE(dialog.GetConnection(), nullptr);
    // TakeConnection hands the connection over, so the test has to delete it.
    delete dialog.TakeConnection();
    // The index counts from zero: the two stored profiles are 0 and 1, and the login that
    // succeeded is added as 2.
    EXPECT_EQ(Store().GetNORQLastIndex(), 2);

    // Only the case of the user differs: the same profile.
    std::string upper = db.User();
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& ch : upper)
        ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    Store().AddNORQConnection(upper.c_str(), "secret", db.Host().c_str(), db.Port().c_str());
    // A profile taken as new would have moved the index to 3.
    EXPECT_EQ(Store().GetNORQLastIndex(), 2);
}

TEST_F(ANORQLoginTest, ARefusedConnectKeepsTheDialogOpen)
{
    ANORQLoginDlg dialog;
    Run<ANORQLoginDlg>(dialog,
                       [&](ANORQLoginDlg& dlg)
                       {
                           Fill(dlg, db.User(), "1"); // no such data source
                           Click(&dlg, IDOK);
                           // Asked inside the handler, while the dialog still runs: true means
                           // that OK did not end the modal loop.
                           EXPECT_TRUE(dlg.ContinueModal());
                       });
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_FALSE(boxes.empty());
    // -1 means that no profile is stored, so a refused login leaves none behind.
    EXPECT_EQ(Store().GetNORQLastIndex(), -1);
}

TEST_F(ANORQLoginTest, ConnectToNORQAddsTheRootWithItsLabel)
{
    ATreeElement* pRoot = ConnectWithCommand();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    auto* pNorq = dynamic_cast<ATreeNORQRoot*>(pRoot);
    ASSERT_NE(pNorq, nullptr);
    std::string upper = db.User();
    for (char& ch : upper)
        ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    // The label shows the user in upper case, while stored parameter 0 below keeps the case that
    // was typed.
    EXPECT_EQ(Label(pRoot), ("NORQ Server : " + upper + "@" + db.Host() + ":" + db.Port()).c_str());
    EXPECT_EQ(pRoot->GetElementType(), 1200);
    EXPECT_EQ(pRoot->GetMultiSelectCommands(), 516);
    EXPECT_EQ(pRoot->GetImage(), 263);
    EXPECT_TRUE(pRoot->HasDummyElement());
    EXPECT_TRUE(pNorq->OwnsConnection());
    EXPECT_EQ(pRoot->GetStoredStringParameter(0), db.User().c_str());
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(1));
    EXPECT_EQ(pRoot->GetStoredStringParameter(3), db.Port().c_str());
    auto* pConnection = dynamic_cast<ANORQConnection*>(pRoot->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());

    // Disconnect drops the connection but not the stored parameters, so Connect can log in again
    // from them.
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    ASSERT_TRUE(pNorq->Connect()) << FirstBox();
    EXPECT_NE(pRoot->GetConnection(), nullptr);
    EXPECT_TRUE(pNorq->OwnsConnection());
}

TEST_F(ANORQLoginTest, StoredLoginConnectsWithoutTheDialogAndAFailureWhileLoadingKeepsTheNode)
{
    // Any dialog that comes up during the insertion fails the test.
    Drive([](CWnd*) { ADD_FAILURE() << "no dialog expected"; });
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    const CString user(db.User().c_str()), password("secret"), server(db.Host().c_str()),
        port(db.Port().c_str());
    ATreeElement* pRoot = WorkBar()->InsertNewNORQRoot(&user, &password, &server, &port);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_NE(pRoot->GetConnection(), nullptr);
    AfxSetModalLoopHook({});

    auto* pLoaded = new ATreeNORQRoot;
    CStringArray parameters;
    parameters.Add("ann");
    parameters.Add("pw");
    parameters.Add("nohost");
    parameters.Add("1");
    pLoaded->InitializeClass(&parameters);
    ASSERT_TRUE(pLoaded->HasStoredParameters());
    Main()->ShowOutputBar(TRUE);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pLoaded));
    EXPECT_EQ(pLoaded->GetImage(), 266);
    EXPECT_EQ(pLoaded->GetConnection(), nullptr);
    EXPECT_NE(Output().find("Can not connect to NORQ Server"), std::string::npos) << Output();
    // The label is built from the stored parameters and needs no connection: "ann" becomes ANN,
    // and the server name keeps its case.
    EXPECT_EQ(Label(pLoaded), "NORQ Server : ANN@nohost:1");
}
