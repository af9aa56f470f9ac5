// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL root against the run's MariaDB server, in the started program: Connect to
// MySQL (32826) puts the root under the project with its label, selected database, stored
// parameters (password secret) and placeholder, a second one gets a numbered label; a saved
// profile reconnects without a login, disconnect and reconnect; a database the server refuses;
// a project file never chooses the client library; the label's defaults.
#include "AMySql/AMySqlLoginDlg.h"
#include "AMySql/ATreeMySqlRoot.h"
#include "MySqlLoginTest.h"

#include "Tree/AWorkTree.h"
#include "Services/AElementEntry.h"

#include "core/CStringArray.h"
#include "ui/MessageBoxTestHooks.h"

namespace
{
// The fixture opens a root the way a user does, through the command and its login dialog. Expected
// labels are built from the same Host, Port, User and database values the login uses, so the
// assertions follow whatever server the run has.
class ATreeMySqlRootTest : public MySqlLoginTest
{
protected:
    // Command 32826; the login gets the password typed and OK pressed (the saved profile is
    // preselected, without its password).
    ATreeElement* ConnectWithCommand(bool bPressOk = true)
    {
        return RunConnectCommand(32826,
                                 [&](CWnd* pWnd)
                                 {
                                     // The handler may be given other windows, so the cast picks
                                     // out the login. With bPressOk false it leaves the dialog
                                     // untouched, and the command has to end without an OK.
                                     if (auto* pLogin = dynamic_cast<AMySqlLoginDlg*>(pWnd);
                                         pLogin && bPressOk)
                                     {
                                         // The password has to be in the field before OK is
                                         // clicked, because the profiles these tests store carry
                                         // an empty one.
                                         pLogin->SetDlgItemText(AMySqlLoginDlg::kIdPassword, Password());
                                         Click(pLogin, IDOK);
                                     }
                                 });
    }
    std::string ExpectedLabel()
    {
        // Host db1, port 3307, user root and database test give "MySQL Server : db1:3307 - root at
        // test", the form BuildLabel is held to further down.
        return std::string("MySQL Server : ") + Host().GetString() + ":" + Port().GetString() + " - " +
               User().GetString() + " at " + database.GetString();
    }
};
} // namespace

TEST_F(ATreeMySqlRootTest, ConnectCommandsAddRootsWithTheDatabaseSelectedAndNumberedDuplicateLabels)
{
    // Stored before the command runs, so that the login has a profile to preselect and only the
    // password is left to type.
    Store().AddMySqlConnection(Host(), Port(), User(), "", database, "");
    ATreeElement* pFirst = ConnectWithCommand();
    ASSERT_NE(pFirst, nullptr) << FirstBox();
    auto* pRoot = dynamic_cast<ATreeMySqlRoot*>(pFirst);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(Label(pFirst), ExpectedLabel().c_str());
    EXPECT_EQ(pFirst->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_TRUE(pFirst->HasDummyElement());
    EXPECT_EQ(pFirst->GetElementType(), 300);
    EXPECT_EQ(pFirst->GetImage(), 47);
    EXPECT_TRUE(pRoot->OwnsConnection());
    // This looks at the connection itself; parameter 4 below only shows what the node remembers.
    EXPECT_EQ(CurrentDatabase(pFirst->GetConnection()), database.GetString());
    // Stored parameters 0 host, 1 port, 2 user, 3 password (secret), 4 database, 5 library.
    EXPECT_EQ(pFirst->GetStoredStringParameter(0), Host());
    EXPECT_EQ(pFirst->GetStoredStringParameter(1), Port());
    EXPECT_EQ(pFirst->GetStoredStringParameter(2), User());
    EXPECT_EQ(pFirst->GetStoredStringParameter(3), Password());
    EXPECT_EQ(pFirst->GetStoredStringParameter(4), database);
    // The profile was added with an empty library, yet the node stores a concrete library name.
    EXPECT_EQ(pFirst->GetStoredStringParameter(5), "libmariadb.so.3");
    EXPECT_TRUE(pFirst->IsStoredParameterSecret(3));
    EXPECT_EQ(pFirst->GetConnectionInfo1(), User());
    EXPECT_EQ(pFirst->GetConnectionInfo3(), database);
    EXPECT_EQ(pFirst->GetConnectionInfo4(), Host());

    ATreeElement* pSecond = ConnectWithCommand();
    ASSERT_NE(pSecond, nullptr) << FirstBox();
    EXPECT_EQ(Label(pSecond), (ExpectedLabel() + " - 2").c_str());
    // Equal login data does not make two roots share a connection; only a clone does that.
    EXPECT_NE(pFirst->GetConnection(), pSecond->GetConnection());
    // The last index stays 0: connecting twice with the data of the stored profile adds no further
    // profile.
    EXPECT_EQ(Store().GetMySqlLastIndex(), 0);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlRootTest, CancelledLoginLeavesNoNode)
{
    EXPECT_EQ(ConnectWithCommand(false), nullptr);
    // 300 is the element type of a MySQL root, so this also catches a node left in the tree
    // although the command returned null.
    EXPECT_FALSE(HasElementOfType(300));
}

TEST_F(ATreeMySqlRootTest, SavedProfileReconnectsWithoutALoginAndDisconnectReleasesTheConnection)
{
    // InsertNewMySqlRoot takes pointers, so each value needs a named object that lives through the
    // call.
    const CString host = Host(), port = Port(), user = User(), password = Password(), library = "";
    int nDialogs = 0;
    // The handler only counts: any dialog shown during the insert makes nDialogs nonzero and fails
    // the check below.
    Drive([&](CWnd*) { ++nDialogs; });
    ATreeElement* pNode = WorkBar()->InsertNewMySqlRoot(&host, &port, &user, &password, &database, &library);
    // Cleared before the first ASSERT, which can leave the test early: the handler refers to the
    // local nDialogs and must not outlive it.
    AfxSetModalLoopHook({});
    ASSERT_NE(pNode, nullptr) << FirstBox();
    EXPECT_EQ(nDialogs, 0);
    EXPECT_EQ(CurrentDatabase(pNode->GetConnection()), database.GetString());
    auto* pRoot = static_cast<ATreeMySqlRoot*>(pNode);
    // Disconnect drops the connection and its ownership but keeps the node, so Connect below can
    // log in again from the stored parameters without being given anything.
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    EXPECT_TRUE(pRoot->Connect());
    ASSERT_NE(pRoot->GetConnection(), nullptr);
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), database.GetString());
    int nImage = 0, nSelected = 0;
    ASSERT_TRUE(WorkBar()->GetWorkTree()->GetItemImage(pRoot->GetTreeItem(), nImage, nSelected));
    // 47 is the image of a connected root; one whose connect failed shows 54, so the reconnect
    // must leave 47 in the tree item itself.
    EXPECT_EQ(nImage, 47);
}

TEST_F(ATreeMySqlRootTest, DatabaseTheServerRefusesIsReportedAndLeavesNoNode)
{
    const CString host = Host(), port = Port(), user = User(), password = Password(), library = "";
    const CString missing = database + "_missing";
    EXPECT_EQ(WorkBar()->InsertNewMySqlRoot(&host, &port, &user, &password, &missing, &library), nullptr);
    // ASSERT rather than EXPECT, because back() on an empty vector is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("Unknown database"), std::string::npos) << boxes.back();
    EXPECT_FALSE(HasElementOfType(300));
}

TEST_F(ATreeMySqlRootTest, ProjectFileNeverChoosesTheClientLibrary)
{
    // A root restored from a project file names a library of its own: it is not loaded, the
    // connect uses the setting or the default library.
    CStringArray parameters;
    // The order is that of the stored parameters: host, port, user, password, database, library at
    // 0 to 5.
    for (const CString& value :
         {Host(), Port(), User(), Password(), database, CString("/tmp/evil/libmariadb.so.3")})
        parameters.Add(value);
    auto* pRoot = new ATreeMySqlRoot;
    pRoot->InitializeClass(&parameters);
    ASSERT_TRUE(pRoot->HasStoredParameters());
    // Empty although parameter 5 holds a path: a root filled through InitializeClass does not
    // offer its stored library for the reconnect.
    EXPECT_EQ(pRoot->GetReconnectLibraryPath(), "");
    ASSERT_TRUE(pRoot->InsertIntoTree(WorkBar()->GetWorkTree(), WorkBar()->GetProjectElement()))
        << FirstBox();
    // AddElement needs the tree item, which the node has only after InsertIntoTree.
    WorkBar()->AddElement(pRoot, pRoot->GetTreeItem());
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), database.GetString());
    EXPECT_EQ(pRoot->GetStoredStringParameter(5), "/tmp/evil/libmariadb.so.3"); // kept, not used
    // ASSERT guards the next line, which dereferences the path of profile 0.
    ASSERT_EQ(Store().GetMySqlLastIndex(), 0);
    EXPECT_EQ(*Store().GetMySqlDLLPath(0), ""); // nor handed on to the saved profiles

    // A root made from a saved profile does load the profile's library.
    const CString host = Host(), user = User();
    // Only the sixth argument, the library, matters here, and the host text merely serves as a
    // recognizable value. The root is never inserted into the tree, so it can live on the stack.
    ATreeMySqlRoot fromProfile(&host, &host, &user, &user, &user, &host);
    EXPECT_EQ(fromProfile.GetReconnectLibraryPath(), host);
}

TEST(ATreeMySqlRootLabelTest, LabelDefaultsWithoutWorkBar)
{
    // A plain TEST has no fixture that starts the program, so the resource folder is added by hand
    // before the first root is built.
    ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
    const CString empty;
    ATreeMySqlRoot bare(&empty, &empty, &empty, &empty, &empty, &empty);
    // Empty host, port and user fall back to localhost, 3306 and (Defaultuser); an empty database
    // drops the "at" part but leaves the blank after the user.
    EXPECT_EQ(bare.BuildLabel(), "MySQL Server : localhost:3306 - (Defaultuser) ");
    const CString host("db1"), port("3307"), user("root"), database("test");
    ATreeMySqlRoot full(&host, &port, &user, &empty, &database, &empty);
    EXPECT_EQ(full.BuildLabel(), "MySQL Server : db1:3307 - root at test");
    ATreeMySqlRoot none;
    EXPECT_FALSE(none.HasStoredParameters());
    EXPECT_EQ(none.GetElementType(), 300);
    EXPECT_EQ(none.GetMultiSelectCommands(), 1540);
    // The manager is a singleton, so the folder would otherwise stay registered for later tests in
    // the same process.
    CResourceManager::Instance().RemoveAllFolders();
}

TEST_F(ATreeMySqlRootTest, FailedReconnectWhileAProjectLoadsKeepsTheNodeWithoutConnection)
{
    const CString host = Host(), port = Port(), user = User(), password = "wrong", library = "";
    auto* pRoot = new ATreeMySqlRoot(&host, &port, &user, &password, &database, &library);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    // 54 marks the root as not connected, where a successful connect gives 47.
    EXPECT_EQ(pRoot->GetImage(), 54);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_TRUE(boxes.empty()); // the message went to the output bar, not into a box
    // The label comes from the stored parameters, so it is complete even without a connection.
    EXPECT_EQ(Label(pRoot), ExpectedLabel().c_str());
}

TEST_F(ATreeMySqlRootTest, DisconnectCommandRemovesTheRootAndWritesItsOutputLine)
{
    Store().AddMySqlConnection(Host(), Port(), User(), "", database, "");
    ATreeElement* pRoot = ConnectWithCommand();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ExpectDisconnectCommandRemoves(pRoot);
}

TEST_F(ATreeMySqlRootTest, CloneSelectsItsDatabaseOnTheSharedConnectionAndNeverClosesIt)
{
    const CString host = Host(), port = Port(), user = User(), password = Password(), library = "";
    ATreeElement* pRoot = WorkBar()->InsertNewMySqlRoot(&host, &port, &user, &password, &database, &library);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // The clone is handed the root's connection instead of opening one, hence the equal pointers
    // checked below.
    ATreeElement* pClone = pRoot->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    ASSERT_NE(pClone->GetTreeItem(), nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_TRUE(pClone->IsClone());
    EXPECT_EQ(pClone->GetConnection(), pRoot->GetConnection());
    EXPECT_EQ(CurrentDatabase(pClone->GetConnection()), database.GetString());
    EXPECT_EQ(pClone->GetConnectionInfo3(), database);
    // Disconnecting the clone must only detach it; the root is then queried to show that its
    // connection still works.
    pClone->Disconnect();
    ASSERT_NE(pRoot->GetConnection(), nullptr);
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), database.GetString())
        << "the shared connection stays open";
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
