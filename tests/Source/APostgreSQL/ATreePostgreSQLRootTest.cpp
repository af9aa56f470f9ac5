// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the PostgreSQL root against the run's PostgreSQL server, in the started program:
// Connect to PostgreSQL (32983) with OK on a saved profile puts the root under the project with
// its label, owner id and placeholder, a second one gets a numbered label; stored parameters with
// the password secret; reconnect and disconnect; a cancelled login leaves nothing.
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "PostgreSQLLoginTest.h"

#include "Tree/AWorkTree.h"
#include "Services/AElementEntry.h"
#include "Kernel/APostgreSQLConnection.h"
#include "ui/MessageBoxTestHooks.h"

namespace
{
class ATreePostgreSQLRootTest : public PostgreSQLLoginTest
{
protected:
    // Command 32983; the login presses OK on what it shows (the saved profile is preselected).
    ATreeElement* ConnectWithCommand(bool bPressOk = true)
    {
        return RunConnectCommand(32983,
                                 [&](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<APostgreSQLLoginDlg*>(pWnd);
                                         pLogin && bPressOk)
                                         Click(pLogin, IDOK);
                                 });
    }
    std::string ExpectedLabel()
    {
        std::string user = db->User();
        for (char& c : user)
            c = char(toupper(static_cast<unsigned char>(c)));
        return "PostgreSQL Server : " + db->Host() + "(" + db->Name() + ") - " + user;
    }
};
} // namespace

TEST_F(ATreePostgreSQLRootTest, ConnectCommandsAddRootsWithNumberedDuplicateLabels)
{
    Store().AddPostgreSQLConnection(User(), "", Host(), Port(), Database());
    ATreeElement* pFirst = ConnectWithCommand();
    ASSERT_NE(pFirst, nullptr) << FirstBox();
    auto* pRoot = dynamic_cast<ATreePostgreSQLRoot*>(pFirst);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(Label(pFirst), ExpectedLabel().c_str());
    EXPECT_EQ(pFirst->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_TRUE(pFirst->HasDummyElement());
    EXPECT_EQ(pFirst->GetElementType(), 600);
    EXPECT_EQ(pFirst->GetImage(), 132);
    EXPECT_TRUE(pRoot->OwnsConnection());
    // The database's owner, as the server has it.
    CString owner = pRoot->GetOwnerId();
    EXPECT_EQ(std::string(owner.Trim()),
              db->Query("SELECT datdba::text FROM pg_database WHERE datname = current_database()"));
    // Stored parameters 0 host, 1 port, 2 user, 3 password (secret), 4 database; the connection
    // texts user, password, database, host, port.
    EXPECT_EQ(pFirst->GetStoredStringParameter(0), Host());
    EXPECT_EQ(pFirst->GetStoredStringParameter(1), Port());
    EXPECT_EQ(pFirst->GetStoredStringParameter(2), User());
    EXPECT_EQ(pFirst->GetStoredStringParameter(4), Database());
    EXPECT_TRUE(pFirst->IsStoredParameterSecret(3));
    EXPECT_EQ(pFirst->GetConnectionInfo1(), User());
    EXPECT_EQ(pFirst->GetConnectionInfo3(), Database());
    EXPECT_EQ(pFirst->GetConnectionInfo4(), Host());
    EXPECT_EQ(pFirst->GetConnectionInfo5(), Port());

    ATreeElement* pSecond = ConnectWithCommand();
    ASSERT_NE(pSecond, nullptr) << FirstBox();
    EXPECT_EQ(Label(pSecond), (ExpectedLabel() + " - 2").c_str());
    EXPECT_NE(pFirst->GetConnection(), pSecond->GetConnection());
    EXPECT_EQ(Store().GetPostgreSQLLastIndex(), 0);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreePostgreSQLRootTest, CancelledLoginLeavesNoNode)
{
    EXPECT_EQ(ConnectWithCommand(false), nullptr);
    EXPECT_FALSE(HasElementOfType(600));
}

TEST_F(ATreePostgreSQLRootTest, SavedProfileReconnectsWithoutALoginAndDisconnectReleasesTheConnection)
{
    const CString host = Host(), port = Port(), user = User(), password = "", database = Database();
    int nDialogs = 0;
    Drive([&](CWnd*) { ++nDialogs; });
    ATreeElement* pNode = WorkBar()->InsertNewPostgreSQLRoot(&host, &port, &user, &password, &database);
    AfxSetModalLoopHook({});
    ASSERT_NE(pNode, nullptr) << FirstBox();
    EXPECT_EQ(nDialogs, 0);
    auto* pRoot = static_cast<ATreePostgreSQLRoot*>(pNode);
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    // Try to reconnect: a new connection and the reconnected image.
    EXPECT_TRUE(pRoot->Connect());
    ASSERT_NE(pRoot->GetConnection(), nullptr);
    EXPECT_TRUE(static_cast<APostgreSQLConnection*>(pRoot->GetConnection())->isConnected());
    int nImage = 0, nSelected = 0;
    ASSERT_TRUE(WorkBar()->GetWorkTree()->GetItemImage(pRoot->GetTreeItem(), nImage, nSelected));
    EXPECT_EQ(nImage, 134);
    EXPECT_EQ(nSelected, 134);
}

TEST_F(ATreePostgreSQLRootTest, FailedReconnectShowsTheServersMessageAndInsertsNothing)
{
    const CString host = Host(), port = Port(), user = "no_such_role", password = "", database = Database();
    EXPECT_EQ(WorkBar()->InsertNewPostgreSQLRoot(&host, &port, &user, &password, &database), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(FirstBox().find("no_such_role"), std::string::npos) << FirstBox();
}

TEST_F(ATreePostgreSQLRootTest, FailedReconnectWhileAProjectLoadsKeepsTheNodeWithoutConnection)
{
    const CString host = Host(), port = Port(), user = "no_such_role", password = "", database = Database();
    auto* pRoot = new ATreePostgreSQLRoot(&host, &port, &user, &password, &database);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    EXPECT_EQ(pRoot->GetImage(), 138);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    EXPECT_TRUE(boxes.empty()); // the message went to the output bar, not into a box
    EXPECT_EQ(Label(pRoot),
              ("PostgreSQL Server : " + db->Host() + "(" + db->Name() + ") - NO_SUCH_ROLE").c_str());
}

TEST_F(ATreePostgreSQLRootTest, DisconnectCommandRemovesTheRootAndWritesItsOutputLine)
{
    Store().AddPostgreSQLConnection(User(), "", Host(), Port(), Database());
    ATreeElement* pRoot = ConnectWithCommand();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ExpectDisconnectCommandRemoves(pRoot);
}
