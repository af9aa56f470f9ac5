// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND roots in the started program against the simulated Nucleus server: Connect
// to Sand Analytic Server (33015) through the login adds the root under the project with its
// label, placeholder, stored parameters (password secret) and connection; a cancelled login adds
// nothing; an Archiver root from stored values logs in without a dialog, is not numbered, and its
// Disconnect commits and logs out; "Try to reconnect"; a failed login while a project loads keeps
// the root without connection; a clone's Disconnect leaves the shared connection alone.
#include "AAnalytic/AAnalyticLoginDlg.h"
#include "AAnalytic/ATreeAnalyticRoot.h"
#include "AArchiver/AArchiverLoginDlg.h"
#include "AArchiver/ATreeArchiverRoot.h"
#include "SandLoginTest.h"

#include "Tree/AWorkTree.h"
#include "Services/AElementEntry.h"
#include "Kernel/AAnalyticConnection.h"
#include "Kernel/AArchiverConnection.h"

#include "Sand/QueryValues.h"

namespace
{
class ATreeAnalyticRootTest : public SandLoginTest
{
protected:
    // Command 33015; the login is filled in and OK pressed (or cancelled).
    ATreeElement* ConnectWithCommand(bool bPressOk)
    {
        return RunConnectCommand(33015,
                                 [&](CWnd* pWnd)
                                 {
                                     auto* pLogin = dynamic_cast<AAnalyticLoginDlg*>(pWnd);
                                     if (pLogin == nullptr || !bPressOk)
                                         return;
                                     pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdUser, "dba");
                                     pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdPassword, "pw");
                                     pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdDatabase, "");
                                     pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdConnection, "SIM");
                                     pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdPort, "");
                                     Click(pLogin, IDOK);
                                 });
    }
};
} // namespace

TEST_F(ATreeAnalyticRootTest, ConnectCommandThroughTheLoginAddsTheRoot)
{
    ATreeElement* pRoot = ConnectWithCommand(true);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    auto* pAnalytic = dynamic_cast<ATreeAnalyticRoot*>(pRoot);
    ASSERT_NE(pAnalytic, nullptr);
    // A login without a database shows and keeps the eight blanks it logged in with.
    EXPECT_EQ(Label(pRoot), "Sand Analytic Server : DBA@        ");
    EXPECT_EQ(pRoot->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_EQ(WorkBar()->GetWorkTree()->GetSelectedItem(), pRoot->GetTreeItem());
    EXPECT_TRUE(pRoot->HasDummyElement());
    EXPECT_EQ(pRoot->GetElementType(), 1000);
    EXPECT_EQ(pRoot->GetImage(), 226);
    EXPECT_EQ(pRoot->GetMultiSelectCommands(), 1540);
    EXPECT_TRUE(pAnalytic->OwnsConnection());
    auto* pConnection = dynamic_cast<AAnalyticConnection*>(pRoot->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    EXPECT_EQ(pConnection->GetKind(), 9);
    const char* expected[] = {"dba", "pw", "        ", "SIM", ""};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pRoot->GetStoredStringParameter(i), expected[i]) << i;
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(1));
    ASSERT_EQ(Store().GetAnalyticLastIndex(), 0);
    EXPECT_EQ(*Store().GetAnalyticUser(0), "dba");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ATreeAnalyticRootTest, CancelledLoginAddsNothing)
{
    EXPECT_EQ(ConnectWithCommand(false), nullptr);
    EXPECT_FALSE(HasElementOfType(1000));
    EXPECT_EQ(sim.server.connections(), 0);
}

TEST_F(ATreeAnalyticRootTest, ArchiverConnectCommandRunsTheArchiverLoginAndAddsAnArchiverRoot)
{
    // The two SAND roots share their code: each must still run its own login and connection.
    bool bArchiverLogin = false;
    Drive(
        [&](CWnd* pWnd)
        {
            auto* pLogin = dynamic_cast<AArchiverLoginDlg*>(pWnd);
            if (pLogin == nullptr)
                return;
            bArchiverLogin = true;
            pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kUserValue), "arch");
            pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kPasswordValue), "pw");
            pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kDatabaseValue), "files");
            pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kConnectionValue), "SIM");
            Click(pLogin, IDOK);
        });
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    ATreeElement* pBefore = WorkBar()->GetActiveElement();
    Main()->SendMessage(WM_COMMAND, 33016);
    AfxSetModalLoopHook({});
    ATreeElement* pRoot = WorkBar()->GetActiveElement();
    EXPECT_TRUE(bArchiverLogin);
    ASSERT_NE(pRoot, pBefore) << FirstBox();
    auto* pArchiver = dynamic_cast<ATreeArchiverRoot*>(pRoot);
    ASSERT_NE(pArchiver, nullptr);
    EXPECT_EQ(pRoot->GetClassName(), "ATreeArchiverRoot");
    EXPECT_EQ(Label(pRoot), "Sand Searchable Archive : ARCH@files");
    EXPECT_EQ(pRoot->GetElementType(), 1100);
    EXPECT_TRUE(pArchiver->OwnsConnection());
    ASSERT_NE(dynamic_cast<AArchiverConnection*>(pRoot->GetConnection()), nullptr);
    EXPECT_EQ(pRoot->GetStoredStringParameter(0), "arch");
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(1));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ATreeAnalyticRootTest, ArchiverRootFromStoredValuesReconnectsAndDisconnectsWithCommitAndLogout)
{
    const CString user("me"), password("pw"), database("db"), host("SIM"), port("");
    int nDialogs = 0;
    Drive([&](CWnd*) { ++nDialogs; });
    ATreeElement* pFirst = WorkBar()->InsertNewArchiverRoot(&user, &password, &database, &host, &port);
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    ATreeElement* pSecond = WorkBar()->InsertNewArchiverRoot(&user, &password, &database, &host, &port);
    AfxSetModalLoopHook({});
    ASSERT_NE(pFirst, nullptr) << FirstBox();
    ASSERT_NE(pSecond, nullptr) << FirstBox();
    EXPECT_EQ(nDialogs, 0);
    // Two roots of one user and database carry the same label.
    EXPECT_EQ(Label(pFirst), "Sand Searchable Archive : ME@db");
    EXPECT_EQ(Label(pSecond), "Sand Searchable Archive : ME@db");
    EXPECT_EQ(pFirst->GetElementType(), 1100);
    EXPECT_EQ(pFirst->GetImage(), 229);
    EXPECT_EQ(pFirst->GetMultiSelectCommands(), 516);
    ASSERT_NE(dynamic_cast<AArchiverConnection*>(pFirst->GetConnection()), nullptr);

    const size_t nBefore = sim.server.requests().size();
    pFirst->Disconnect();
    EXPECT_EQ(pFirst->GetConnection(), nullptr);
    EXPECT_EQ(sim.Commands(nBefore), (std::vector<int>{NUCLEUS_API_COMMIT, NUCLEUS_API_LOGOUT}));
    // Try to reconnect.
    EXPECT_TRUE(pFirst->Connect());
    EXPECT_NE(pFirst->GetConnection(), nullptr);
    EXPECT_TRUE(static_cast<ATreeArchiverRoot*>(pFirst)->OwnsConnection());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ATreeAnalyticRootTest, FailedLoginWhileAProjectLoadsKeepsTheRootWithoutConnection)
{
    sim.WriteIni({"OTHER"});
    const CString user("dba"), password("pw"), database(""), host("SIM"), port("");
    auto* pRoot = new ATreeAnalyticRoot(&user, &password, &database, &host, &port);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    EXPECT_EQ(pRoot->GetImage(), 231);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    EXPECT_EQ(Label(pRoot), "Sand Analytic Server : DBA@(default)");
    EXPECT_EQ(boxes.size(), 1u); // the library's message, once
    // Outside a project the root is not inserted.
    auto* pOther = new ATreeAnalyticRoot(&user, &password, &database, &host, &port);
    EXPECT_FALSE(pOther->InsertIntoTree(WorkBar()->GetWorkTree(), WorkBar()->GetProjectElement()));
    EXPECT_EQ(pOther->GetTreeItem(), nullptr);
    pOther->DeleteElement();
    // Try to reconnect once the server is reachable.
    sim.WriteIni({"SIM"});
    EXPECT_TRUE(pRoot->Connect());
    int nImage = 0, nSelected = 0;
    ASSERT_TRUE(WorkBar()->GetWorkTree()->GetItemImage(pRoot->GetTreeItem(), nImage, nSelected));
    EXPECT_EQ(nImage, 226);
    EXPECT_EQ(nSelected, 226);
    EXPECT_TRUE(pRoot->OwnsConnection());
}

TEST_F(ATreeAnalyticRootTest, CloneDisconnectLeavesTheSharedConnectionLoggedIn)
{
    const CString user("me"), password("pw"), database("db"), host("SIM"), port("");
    ATreeElement* pRoot = WorkBar()->InsertNewAnalyticRoot(&user, &password, &database, &host, &port);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pClone = pRoot->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    EXPECT_EQ(pClone->GetConnection(), pRoot->GetConnection());
    const size_t nBefore = sim.server.requests().size();
    pClone->Disconnect();
    EXPECT_EQ(sim.server.requests().size(), nBefore);
    EXPECT_TRUE(static_cast<AAnalyticConnection*>(pRoot->GetConnection())->isConnected());
    if (pClone->GetTreeItem())
        WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    else
        pClone->DeleteElement();
}
