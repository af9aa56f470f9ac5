// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase root against the embedded Firebird, in the started program: command
// 32898 with OK on the demo profile puts the root under the project, selected, with its
// placeholder; labels numbered for duplicates; stored parameters with the password secret; the
// reconnect's database string; a cancelled login leaving nothing; removal disconnecting; the
// typed password never reaching the trace, the output bar or a message.
#include "AInterbase/AInterLoginDlg.h"
#include "AInterbase/ATreeInterbaseRoot.h"
#include "InterbaseLoginTest.h"

#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Services/AElementEntry.h"
#include "DockableWindow/AOutputBar.h"
#include "Registry/ATraceFile.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AInterbaseConnection.h"
#include "ui/MessageBoxTestHooks.h"

namespace
{
// Checks the InterBase root node by driving the login dialog from a callback and then reading back
// the tree, the connection, the message boxes and the output texts. Most tests share this fixture:
// its path names the database file, and its boxes collect the message texts that a test expects or
// rules out. Roots come either from the connect command or from stored parameters passed in
// directly. The label tests at the middle build roots without the fixture, so they need neither a
// main window nor a login.
class ATreeInterbaseRootTest : public InterbaseLoginTest
{
protected:
    // Command 32898; the login presses OK on what it shows (the demo profile is preselected).
    ATreeElement* ConnectWithCommand(bool bPressOk = true)
    {
        // The callback may be handed other windows as well, so the cast picks out the login
        // dialog. With bPressOk false it never clicks OK, and the cancelled-login test then
        // expects a null result.
        return RunConnectCommand(32898,
                                 [&](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd);
                                         pLogin && bPressOk)
                                         Click(pLogin, IDOK);
                                 });
    }
    std::string DatabaseName()
    {
        // A path without a slash also works: rfind gives npos, adding 1 wraps to 0, and the whole
        // string is kept. For example, /tmp/demo.fdb ends up as DEMO.FDB.
        std::string name = path.substr(path.rfind('/') + 1);
        // toupper is undefined for negative values, which a plain char above 127 can be, hence the
        // cast through unsigned char.
        for (char& c : name)
            c = char(toupper(static_cast<unsigned char>(c)));
        return name;
    }
};
} // namespace

TEST_F(ATreeInterbaseRootTest, CommandWithOkOnTheDemoProfilePutsTheRootUnderTheProject)
{
    ATreeElement* pRoot = ConnectWithCommand();
    // The failure text is the first message box, if there was one; indexing an empty vector would
    // be undefined.
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    auto* pInterbase = dynamic_cast<ATreeInterbaseRoot*>(pRoot);
    ASSERT_NE(pInterbase, nullptr);
    EXPECT_EQ(Label(pRoot), ("Interbase Database : " + DatabaseName() + " - SYSDBA").c_str());
    EXPECT_EQ(pRoot->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_EQ(WorkBar()->GetWorkTree()->GetSelectedItem(), pRoot->GetTreeItem());
    EXPECT_TRUE(pRoot->HasDummyElement());
    EXPECT_EQ(pRoot->GetElementType(), 500);
    EXPECT_EQ(pRoot->GetImage(), 91);
    EXPECT_TRUE(pInterbase->OwnsConnection());
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(pRoot->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    // Stored parameters 0 user, 1 password (secret), 2 database, 3 server.
    EXPECT_EQ(pRoot->GetStoredStringParameter(0), "SYSDBA");
    // The label shows only the upper-cased file name, while the stored parameter must keep the
    // full path in its own case, because a reconnect uses it.
    EXPECT_EQ(pRoot->GetStoredStringParameter(2), path.c_str());
    EXPECT_EQ(pRoot->GetStoredStringParameter(3), "");
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(1));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ATreeInterbaseRootTest, SecondRootWithTheSameLabelIsNumbered)
{
    ATreeElement* pFirst = ConnectWithCommand();
    ASSERT_NE(pFirst, nullptr);
    // The first command leaves its new root selected, so the project is selected again to give the
    // second command the same starting point.
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    ATreeElement* pSecond = ConnectWithCommand();
    ASSERT_NE(pSecond, nullptr);
    const std::string label = "Interbase Database : " + DatabaseName() + " - SYSDBA";
    EXPECT_EQ(Label(pFirst), label.c_str());
    EXPECT_EQ(Label(pSecond), (label + " - 2").c_str());
    // Equal logins still get a connection each, so disconnecting one root does not have to affect
    // the other.
    EXPECT_NE(pFirst->GetConnection(), pSecond->GetConnection());
    EXPECT_EQ(Store().GetInterbaseLastIndex(), 0); // one profile for the two equal logins
}

TEST_F(ATreeInterbaseRootTest, CancelledLoginLeavesNoNode)
{
    ATreeElement* pBefore = WorkBar()->GetActiveElement();
    EXPECT_EQ(ConnectWithCommand(false), nullptr);
    EXPECT_EQ(WorkBar()->GetActiveElement(), pBefore);
    EXPECT_FALSE(HasElementOfType(500));
}

TEST_F(ATreeInterbaseRootTest, StoredParametersReconnectWithoutALoginAndDisconnectReleasesTheConnection)
{
    const CString user("SYSDBA"), password(""), database(path.c_str()), server("(default)");
    int nDialogs = 0;
    // The hook counts every window it is called for, so a count of 0 shows that the stored
    // parameters were enough. It refers to the local nDialogs and therefore has to be cleared
    // before the test ends.
    Drive([&](CWnd*) { ++nDialogs; });
    ATreeElement* pRoot = WorkBar()->InsertNewInterbaseRoot(&user, &password, &database, &server);
    AfxSetModalLoopHook({});
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    EXPECT_EQ(nDialogs, 0);
    ASSERT_NE(pRoot->GetConnection(), nullptr);
    // Disconnecting drops the connection and its ownership but keeps the node and its stored
    // parameters, which Connect then uses.
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(static_cast<ATreeInterbaseRoot*>(pRoot)->OwnsConnection());
    // Try to reconnect.
    EXPECT_TRUE(pRoot->Connect());
    EXPECT_NE(pRoot->GetConnection(), nullptr);
}

TEST_F(ATreeInterbaseRootTest, FailedReconnectShowsTheServersMessageAndInsertsNothing)
{
    // The suffix names a file that does not exist, so the attempt fails on opening the database
    // and not on the password.
    const CString user("SYSDBA"), password("x"), database((path + ".missing").c_str());
    EXPECT_EQ(WorkBar()->InsertNewInterbaseRoot(&user, &password, &database, nullptr), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("I/O error"), std::string::npos) << boxes[0];
}

TEST(ATreeInterbaseRootLabelTest, DatabaseStringOfTheReconnect)
{
    // An empty server and the word (default) both mean a local database and leave the path bare;
    // another name is put in front with a colon.
    EXPECT_EQ(ATreeInterbaseRoot::BuildDatabaseString("", "/data/emp.gdb"), "/data/emp.gdb");
    EXPECT_EQ(ATreeInterbaseRoot::BuildDatabaseString("(default)", "/data/emp.gdb"), "/data/emp.gdb");
    EXPECT_EQ(ATreeInterbaseRoot::BuildDatabaseString("dbhost", "/data/emp.gdb"), "dbhost:/data/emp.gdb");
}

TEST(ATreeInterbaseRootLabelTest, LabelWithoutWorkBar)
{
    struct Case
    {
        const char* pszDatabase;
        const char* pszUser;
        const char* pszLabel;
    };
    // The cases cover both path separators, the upper-casing of file and user, and the (DEFAULT)
    // text that stands in for an empty database.
    const Case cases[] = {
        {"C:\\DATA\\EMPLOYEE.GDB", "sysdba", "Interbase Database : EMPLOYEE.GDB - SYSDBA"},
        {"/srv/fb/employee.fdb", "sysdba", "Interbase Database : EMPLOYEE.FDB - SYSDBA"},
        {"", "ann", "Interbase Database : (DEFAULT) - ANN"},
    };
    ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
    for (const Case& c : cases)
    {
        // The password stays empty here, yet the root must still report stored parameters: an
        // empty password counts as given.
        const CString user(c.pszUser), password, database(c.pszDatabase);
        ATreeInterbaseRoot root(&user, &password, &database);
        EXPECT_EQ(root.BuildLabel(), c.pszLabel) << c.pszDatabase;
        EXPECT_TRUE(root.HasStoredParameters());
    }
    ATreeInterbaseRoot empty;
    EXPECT_FALSE(empty.HasStoredParameters());
    EXPECT_EQ(empty.GetElementType(), 500);
    EXPECT_EQ(empty.GetMultiSelectCommands(), 516);
    // The resource manager is shared by the whole process, so the folder added above is taken out
    // again for the tests that follow.
    CResourceManager::Instance().RemoveAllFolders();
}

TEST_F(ATreeInterbaseRootTest, FailedReconnectWhileAProjectLoadsKeepsTheNodeWithoutConnection)
{
    const CString user("SYSDBA"), password("x"), database((path + ".missing").c_str());
    auto* pRoot = new ATreeInterbaseRoot(&user, &password, &database);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    // A connected root shows image 91; the kept but unconnected one shows 146.
    EXPECT_EQ(pRoot->GetImage(), 146);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    EXPECT_TRUE(boxes.empty()); // the message went to the output bar, not into a box
    EXPECT_EQ(Label(pRoot), ("Interbase Database : " + DatabaseName() + ".MISSING - SYSDBA").c_str());
}

TEST_F(ATreeInterbaseRootTest, PasswordReachesNoTraceNoOutputLineAndNoMessage)
{
    m_pApp->ProcessShellCommand({"tarvik", "TRACE"});
    // Without an active trace, the later search for the password in it would prove nothing.
    ASSERT_TRUE(m_pApp->IsTraceActive());
    const char* const pszSecret = "Qx7-hidden-pw";
    // Logins through command 32898 with the password typed: one that connects (the embedded
    // engine checks no password), one whose database is missing (the dialog stays open and is
    // cancelled afterwards).
    for (const std::string& database : {path, path + ".missing"})
    {
        // The hook is set anew for each database and captures the loop variable by reference, so
        // it is cleared before the pass ends.
        Drive(
            [&](CWnd* pWnd)
            {
                if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                {
                    pLogin->SetDlgItemText(AInterLoginDlg::kIdDatabase, database.c_str());
                    pLogin->SetDlgItemText(AInterLoginDlg::kIdPassword, pszSecret);
                    pLogin->SetDlgItemText(AInterLoginDlg::kIdRole, "RDB$ADMIN"); // the traced connect
                    Click(pLogin, IDOK);
                }
            });
        WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        // SendMessage returns only after the command has been handled, so the dialog has come and
        // gone by the next line.
        Main()->SendMessage(WM_COMMAND, 32898);
        AfxSetModalLoopHook({});
    }
    // A reconnect from stored parameters that fails while a project loads reports to the output bar.
    const CString user("SYSDBA"), password(pszSecret), database((path + ".missing").c_str());
    auto* pRoot = new ATreeInterbaseRoot(&user, &password, &database);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));

    int nRoots = 0;
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
        nRoots += pEntry->m_pElement->GetElementType() == 500 ? 1 : 0;
    // The first login adds one root, the missing database adds none, and the project load keeps
    // one: 1 + 0 + 1 = 2.
    EXPECT_EQ(nRoots, 2) << "the connected login and the kept project node";
    std::string all;
    for (const std::string& box : boxes)
        all += box + "\n";
    EXPECT_EQ(all.find(pszSecret), std::string::npos) << all;
    // Finding the server's message shows that the failure was really reported, so the absence of
    // the password above means something. The trace and output checks below pair up the same way.
    EXPECT_NE(all.find("I/O error"), std::string::npos) << "the failed login's server message: " << all;
    const std::string trace = tarvik::test::ReadFile(std::string(ATraceFile::GetCurrent()->GetPath()));
    EXPECT_NE(trace.find("AInterbaseConnection::connect -> Error during connect"), std::string::npos);
    EXPECT_NE(trace.find("ATreeInterbaseRoot::Create -> Parameter saved"), std::string::npos);
    EXPECT_EQ(trace.find(pszSecret), std::string::npos) << trace;
    const CString output = Main()->GetOutputBar()->GetMessageText();
    EXPECT_FALSE(output.IsEmpty());
    EXPECT_EQ(output.Find(pszSecret), -1) << output.GetString();
}

TEST_F(ATreeInterbaseRootTest, DisconnectCommandRemovesTheRootAndWritesItsOutputLine)
{
    ATreeElement* pRoot = ConnectWithCommand();
    // Stops here on a failed login, before the null root reaches the helper.
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ExpectDisconnectCommandRemoves(pRoot);
}
