// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle root against the stand-in OCI, in the started program: Connect to Oracle
// (32787) puts the root under the project with its label, stored parameters (password secret)
// and placeholder, a second one gets a numbered label; a cancelled login leaves nothing; a saved
// profile reconnects without a login and with the setting's library, never the profile's;
// disconnect and reconnect. The root as a node of the tree: the eleven server-level folders
// once, in order, without a statement (none, but loaded, while a project is read); the double
// click by the preference; the busy connection; menus and focus flags of root and folder with and
// without a connection; the database extract through AOracleUtil::ExtractDatabase and an Escape
// that breaks it off; a clone whose disconnect leaves the source working; the password in no
// trace line, output line or label.
#include "AOracle/ATreeOracleRoot.h"
#include "DBUtilities/AOracleUtil.h"
#include "AOracle/CLoginDlg.h"
#include "OracleTreeTest.h"

#include "Tree/AWorkTree.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "Services/AElementEntry.h"
#include "DockableWindow/AOutputBar.h"
#include "Kernel/AOracleConnection.h"
#include "Registry/ATraceFile.h"
#include "support/TestSupport.h"

#include "ui/WindowFunctions.h"

#include <thread>

namespace
{
// Two routes to a root. ConnectWithCommand goes through the menu command and the login, so it
// covers what a user does. UnconnectedRoot builds the node directly and needs a refused login to
// leave it without a connection.
class ATreeOracleRootTest : public OracleTreeTest
{
protected:
    // Command 32787; the login gets its fields typed and OK pressed.
    ATreeElement* ConnectWithCommand(bool bPressOk = true)
    {
        // The handler has to be in place before the command is sent, because SendMessage does not
        // return until the command, and with it the modal login, has ended. With bPressOk false it
        // neither types nor clicks, so no OK comes from here.
        Drive(
            [&](CWnd* pWnd)
            {
                if (auto* pLogin = dynamic_cast<CLoginDlg*>(pWnd); pLogin && bPressOk)
                {
                    pLogin->SetDlgItemText(CLoginDlg::kIdUser, "scott");
                    pLogin->SetDlgItemText(CLoginDlg::kIdPassword, "tiger");
                    pLogin->SetDlgItemText(CLoginDlg::kIdConnectString, "orcl");
                    Click(pLogin, IDOK);
                }
            });
        // Selecting the project first gives a known starting point. A new root is recognised only
        // by the active element having changed, so a command that adds nothing ends with the same
        // pointer and the method returns null.
        WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        ATreeElement* pBefore = WorkBar()->GetActiveElement();
        Main()->SendMessage(WM_COMMAND, 32787);
        // The handler captures the parameter bPressOk by reference, so the hook must be gone
        // before this method returns; a later modal window would otherwise reach a dead variable.
        AfxSetModalLoopHook({});
        ATreeElement* pActive = WorkBar()->GetActiveElement();
        return pActive == pBefore ? nullptr : pActive;
    }
    // A root whose stored login the stand-in refuses, put in as a project load does: unconnected.
    ATreeOracleRoot* UnconnectedRoot()
    {
        const CString user = "scott", password = "wrong", server = "ORCL", mode = "Normal", library;
        auto* pRoot = new ATreeOracleRoot(&user, &password, &server, &mode, &library);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a method that returns a pointer. The caller therefore has to check the tree
        // item itself before using the root.
        EXPECT_TRUE(InsertFailingRootWhileLoading(pRoot));
        return pRoot;
    }
};
} // namespace

TEST_F(ATreeOracleRootTest, ConnectToOracleAddsRootsWithStoredParametersAndNumberedDuplicateLabels)
{
    ATreeElement* pFirst = ConnectWithCommand();
    ASSERT_NE(pFirst, nullptr) << FirstBox();
    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(pFirst);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(Label(pFirst), "Oracle Database : orcl - SCOTT");
    EXPECT_EQ(pFirst->GetParentElement(), WorkBar()->GetProjectElement());
    // The placeholder child is what makes the root expandable before its folders have been read.
    EXPECT_TRUE(pFirst->HasDummyElement());
    EXPECT_EQ(pFirst->GetElementType(), 120);
    EXPECT_EQ(pFirst->GetImage(), 23);
    EXPECT_TRUE(pRoot->OwnsConnection());
    // Stored parameters 0 connect string, 1 user, 2 password (secret), 3 mode, 4 library.
    EXPECT_EQ(pFirst->GetStoredStringParameter(0), "orcl");
    // The parameter keeps the user as it was typed, while the label above shows it in capitals;
    // code that compares the two has to allow for the case.
    EXPECT_EQ(pFirst->GetStoredStringParameter(1), "scott");
    EXPECT_EQ(pFirst->GetStoredStringParameter(2), "tiger");
    EXPECT_EQ(pFirst->GetStoredStringParameter(3), "Normal");
    EXPECT_EQ(pFirst->GetStoredStringParameter(4), OciStandInLink::LibraryPath());
    EXPECT_TRUE(pFirst->IsStoredParameterSecret(2));
    EXPECT_EQ(pFirst->GetConnectionInfo1(), "scott");

    ATreeElement* pSecond = ConnectWithCommand();
    ASSERT_NE(pSecond, nullptr) << FirstBox();
    // The same login again gets the first label plus a number, starting at 2. The first root's
    // label carries no number.
    EXPECT_EQ(Label(pSecond), "Oracle Database : orcl - SCOTT - 2");
    // Equal logins do not share a connection: each root made by the command has its own, so
    // disconnecting one cannot take the other's away.
    EXPECT_NE(pFirst->GetConnection(), pSecond->GetConnection());
    EXPECT_EQ(Store().GetOracleLastIndex(), 0);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleRootTest, CancelledLoginLeavesNoNode)
{
    // Null here only says that the active element did not change. The walk over the element list
    // below also catches a root that was added without becoming the active one.
    EXPECT_EQ(ConnectWithCommand(false), nullptr);
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
        EXPECT_NE(pEntry->m_pElement->GetElementType(), 120);
}

TEST_F(ATreeOracleRootTest, SavedProfileReconnectsWithTheSettingsLibraryAndDisconnectReleasesTheConnection)
{
    // The library path stored with the profile differs from the setting's. The connect has to
    // succeed all the same, and the reconnect path checked further down has to be the setting's.
    const CString user = "scott", password = "tiger", server = "", mode = "Normal",
                  library = "/nowhere/libclntsh.so";
    int nDialogs = 0;
    // Each call of the handler counts as one dialog, so a count of 0 after the insert shows that
    // the stored values were enough and no login was put up.
    Drive([&](CWnd*) { ++nDialogs; });
    ATreeElement* pNode = WorkBar()->InsertNewOracleRoot(&user, &password, &server, &mode, &library);
    // Removed at once, since the handler writes to the local nDialogs and the later Connect is not
    // meant to be counted.
    AfxSetModalLoopHook({});
    ASSERT_NE(pNode, nullptr) << FirstBox();
    EXPECT_EQ(nDialogs, 0);
    EXPECT_EQ(Label(pNode), "Oracle Database : (default) - SCOTT");
    auto* pRoot = static_cast<ATreeOracleRoot*>(pNode);
    EXPECT_EQ(pRoot->GetReconnectLibraryPath(), OciStandInLink::LibraryPath());
    // Disconnect gives up the connection but leaves the node in the tree, so the same object can
    // connect again below.
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    // Connect takes no arguments, so the root has to find everything it needs in what it kept from
    // the profile.
    EXPECT_TRUE(pRoot->Connect());
    ASSERT_NE(pRoot->GetConnection(), nullptr);
    // Only the normal image is compared; nSelected is there because GetItemImage fills both. 23 is
    // the picture of a connected root, and the menu test expects 24 for one without a connection.
    int nImage = 0, nSelected = 0;
    ASSERT_TRUE(WorkBar()->GetWorkTree()->GetItemImage(pRoot->GetTreeItem(), nImage, nSelected));
    EXPECT_EQ(nImage, 23);
}

TEST_F(ATreeOracleRootTest,
       CloneSharesTheConnectionUnderTheSourcesLabelAndItsDisconnectLeavesTheSourceWorking)
{
    ATreeElement* pRoot = ConnectWithCommand();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // Kept in a variable so that the clone's pointer, and the source's after the clone's
    // disconnect, can be compared with the same value.
    AConnection* pShared = pRoot->GetConnection();
    ATreeElement* pClone = pRoot->Clone(WorkBar()->GetProjectElement(), pShared);
    ASSERT_NE(pClone, nullptr);
    ASSERT_NE(pClone->GetTreeItem(), nullptr);
    // Clone has already made the tree item, as the assertion before shows, but the caller has to
    // enter the new node in the work bar's element list.
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    auto* pCloneRoot = dynamic_cast<ATreeOracleRoot*>(pClone);
    ASSERT_NE(pCloneRoot, nullptr);
    EXPECT_TRUE(pClone->IsClone());
    EXPECT_EQ(pClone->GetConnection(), pShared);
    // Ownership is what tells the two roots apart. Both hold the same pointer, but only the source
    // answers for the connection, so a disconnect of the clone must not end it.
    EXPECT_FALSE(pCloneRoot->OwnsConnection());
    EXPECT_EQ(pClone->GetName(), "Oracle Database : orcl - SCOTT") << "the source's item text";
    EXPECT_EQ(pClone->GetStoredStringParameter(2), "tiger");
    // The secret mark has to be copied along with the value; a clone that took over only the text
    // would treat the password as an ordinary parameter.
    EXPECT_TRUE(pClone->IsStoredParameterSecret(2));
    pClone->Disconnect();
    // An unchanged pointer does not prove a working connection, as a destroyed object would leave
    // the same address behind. The folder expanded below has to run a real statement on it.
    EXPECT_EQ(pRoot->GetConnection(), pShared);
    EXPECT_TRUE(static_cast<ATreeOracleRoot*>(pRoot)->OwnsConnection());
    // The source goes on working on the shared connection.
    AddTables("APP", 1);
    ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, "APP");
    ASSERT_NE(pFolder, nullptr);
    // Cleared after the folder has been inserted, so that the one statement counted below is the
    // expansion's own and not one from the login or the insert.
    standIn.ClearRecord();
    Expand(pFolder);
    EXPECT_EQ(standIn.Statements().size(), 1u);
    EXPECT_TRUE(pFolder->GetChildrenLoaded());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleRootTest, ExpandShowsTheElevenServerFoldersInOrderOnceEachCounted)
{
    ATreeOracleRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // Drops what the login ran, so that the record compared below starts with the first folder's
    // count.
    standIn.ClearRecord();
    Expand(pRoot);
    EXPECT_EQ(Folders(pRoot), ServerFolders());
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{
                  "SELECT COUNT(1) FROM   sys.session_privs", "SELECT COUNT(1) FROM   user_resource_limits",
                  "SELECT COUNT(1) FROM   sys.user_ts_quotas",
                  "SELECT tablespace_name, SUM(bytes)/1024 FROM   user_free_space GROUP BY tablespace_name",
                  AOracleUtil::GetUserCountSelect(FALSE),
                  "SELECT COUNT(1) FROM   sys.all_triggers at WHERE  RTRIM(at.base_object_type) = 'DATABASE'",
                  "SELECT COUNT(1) FROM   sys.all_users", "SELECT COUNT(1) FROM   sys.profname$",
                  "SELECT COUNT(tablespace_name) tablespace_name FROM   sys.dba_tablespaces",
                  "SELECT COUNT(1) FROM   sys.dba_rollback_segs", "SELECT COUNT(1) FROM   sys.dba_jobs "}))
        << "each folder counts once, in the root's order; none lists anything";
    EXPECT_TRUE(pRoot->GetChildrenLoaded());
    EXPECT_FALSE(pRoot->HasDummyElement());
    for (ATreeElement* pFolder : Children(pRoot))
    {
        EXPECT_EQ(pFolder->GetParentElement(), pRoot);
        EXPECT_EQ(pFolder->GetConnection(), pRoot->GetConnection());
        EXPECT_EQ(pFolder->HasDummyElement(), pFolder->GetElementType() == 122)
            << "a folder that counts 0 cannot be expanded";
    }
    // Called directly, without the tree control in between, so the root itself has to notice that
    // its folders exist. Adding them again would give 22 children instead of 11.
    pRoot->OnExpanding();
    EXPECT_EQ(Folders(pRoot).size(), ServerFolders().size()) << "made once";

    // While a project is read: no folders (the reader brings the saved ones), but loaded.
    ATreeOracleRoot* pSecond = ConnectRoot();
    ASSERT_NE(pSecond, nullptr);
    // The flag belongs to the work bar, not to the node, and would affect every later expansion,
    // so it is set for this one call only.
    WorkBar()->SetLoadingProject(TRUE);
    pSecond->OnExpanding();
    WorkBar()->SetLoadingProject(FALSE);
    EXPECT_TRUE(Children(pSecond).empty());
    // Marked as loaded although it has no children; otherwise the next expansion would add the
    // standard folders beside the ones the project reader puts in.
    EXPECT_TRUE(pSecond->GetChildrenLoaded());
    EXPECT_FALSE(pSecond->HasDummyElement());

    // Refresh (F5) reads them anew.
    Tree()->SelectItem(pRoot->GetTreeItem());
    // The command works on the selected node, hence the selection before it. Comparing the whole
    // list shows that the old folders were replaced: appended ones would make it twice as long.
    Main()->SendMessage(WM_COMMAND, 32848);
    EXPECT_EQ(Folders(pRoot), ServerFolders());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleRootTest, DoubleClickExpandsByThePreferenceAndABusyConnectionExpandsNothing)
{
    for (const char* pszExpand : {"1", "0"})
    {
        Settings().m_sExpandOnDoubleClick = pszExpand;
        // A fresh root in each pass, because folders left from the pass with "1" would spoil the
        // expected 0 children in the pass with "0".
        ATreeOracleRoot* pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
        // Reset in each pass, so that a TRUE found afterwards can only come from this double
        // click.
        m_pApp->SetAlterMode(FALSE);
        pRoot->OnDblclk();
        // Wrapped in a std::string because comparing the two char pointers directly would compare
        // addresses, not text.
        const bool bExpands = std::string(pszExpand) == "1";
        EXPECT_EQ(Children(pRoot).size(), bExpands ? ServerFolders().size() : 0u) << pszExpand;
        // The two outcomes exclude each other. With "1" the root gets its eleven folders and the
        // alter mode stays off; with "0" it gets none and the alter mode goes on.
        EXPECT_EQ(m_pApp->GetAlterMode(), bExpands ? FALSE : TRUE)
            << "the base's double click: " << pszExpand;
    }

    ATreeOracleRoot* pBusy = ConnectRoot();
    ASSERT_NE(pBusy, nullptr);
    auto* pConnection = static_cast<AOracleConnection*>(pBusy->GetConnection());
    pConnection->SetBusy(BUSY_HELD);
    // Emptied so that the comparison below sees the boxes of this expansion alone and also fails
    // if the message comes twice.
    boxes.clear();
    Expand(pBusy);
    // Released before the checks, so that a failing one cannot leave the connection held for the
    // cleanup after the test.
    pConnection->SetBusy(BUSY_FREE);
    EXPECT_TRUE(Children(pBusy).empty());
    // A refused expansion must not count as a finished one, or the root would pass for loaded
    // without a single folder.
    EXPECT_FALSE(pBusy->GetChildrenLoaded());
    EXPECT_EQ(
        boxes,
        (std::vector<std::string>{
            "The Oracle connection is busy. Please stop the running process or open a new connection."}));
}

TEST_F(ATreeOracleRootTest, MenusAndFocusFlagsOfRootAndFolderWithAndWithoutAConnection)
{
    // The expected menus are put together from parts: this common head, the server commands and a
    // tail that depends on the node. The connected root has 4 + 7 + 5 = 16 entries, separators
    // included.
    const std::vector<std::string> oracle = {"32828 Copy text of TreeElement", "32833 Connectionfolder", "-",
                                             "32848 Refresh current node\tF5"};
    // Gives the same seven commands in both states and adds the suffix to each, for instance
    // "32839 Database Size (grayed)". All seven depend on the connection alone, not on the kind of
    // node.
    auto server = [](bool bGrayed)
    {
        std::vector<std::string> lines;
        for (const char* pszEntry :
             {"8773 DBA ToolBox", "8719 Databasemonitor", "8718 Instancemanager", "32834 &Lockmanager",
              "32934 &Sessionmanager", "32839 Database Size", "32854 &Explainplan"})
            lines.push_back(std::string(pszEntry) + (bGrayed ? " (grayed)" : ""));
        return lines;
    };
    auto join = [](std::initializer_list<std::vector<std::string>> parts)
    {
        std::vector<std::string> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Compile database and dependencies (1182) is the main frame's: offered where the node has an
    // Oracle connection.
    const std::initializer_list<UINT> kCommands = {32848, 8718,  32834, 32934, 32854, 8719,  8773, 32839,
                                                   32852, 32910, 32909, 32846, 32856, 32925, 32843};

    ATreeOracleRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(MenuHead(RightClickMenu(pRoot)),
              join({oracle,
                    server(false),
                    {"-", "32846 E&xtract objects", "32856 &Compile database",
                     "1182 Compile database and &dependencies", "32852 &Disconnect database"}}));
    // The flags follow the focused node, so Focus has to come before Flags each time. The answers
    // come in the order of kCommands, which the expected lists must keep.
    Focus(pRoot);
    EXPECT_EQ(Flags(kCommands),
              (std::vector<std::string>{"32848 on", "8718 on", "32834 on", "32934 on", "32854 on", "8719 on",
                                        "8773 on", "32839 on", "32852 on", "32910 on", "32909 on", "32846 on",
                                        "32856 on", "32925 off", "32843 off"}));
    ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, "APP");
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(
        MenuHead(RightClickMenu(pFolder)),
        join({oracle, server(false), {"-", "32846 E&xtract objects", "32843 &Insert a new table\tAlt+i"}}));
    Focus(pFolder);
    // Compared with the root, three commands change: disconnect (32852) and compile (32856) go
    // off, as they belong to the root, and inserting a table (32843) comes on.
    EXPECT_EQ(Flags(kCommands),
              (std::vector<std::string>{"32848 on", "8718 on", "32834 on", "32934 on", "32854 on", "8719 on",
                                        "8773 on", "32839 on", "32852 off", "32910 on", "32909 on",
                                        "32846 on", "32856 off", "32925 off", "32843 on"}));

    ATreeOracleRoot* pUnconnected = UnconnectedRoot();
    ASSERT_NE(pUnconnected->GetTreeItem(), nullptr);
    // 24 marks a root without a connection, against 23 for a connected one.
    EXPECT_EQ(Image(pUnconnected), 24);
    EXPECT_EQ(
        MenuHead(RightClickMenu(pUnconnected)),
        join({oracle,
              server(true),
              {"-", "32846 E&xtract objects (grayed)", "32856 &Compile database (grayed)",
               "1182 Compile database and &dependencies (grayed)", "32852 &Disconnect database (grayed)",
               "32925 Remove connection from project", "1159 Try to reconnect"}}));
    Focus(pUnconnected);
    // Only refresh (32848) and removing the connection from the project (32925) remain. The latter
    // is off on a connected root, so the two states offer opposite ways of getting rid of it.
    EXPECT_EQ(Flags(kCommands),
              (std::vector<std::string>{"32848 on", "8718 off", "32834 off", "32934 off", "32854 off",
                                        "8719 off", "8773 off", "32839 off", "32852 off", "32910 off",
                                        "32909 off", "32846 off", "32856 off", "32925 on", "32843 off"}));
    ATreeOracleTableRoot* pLoose = AddTableFolder(pUnconnected, "APP");
    ASSERT_NE(pLoose, nullptr);
    // A folder takes its connection from the root above it, so here it has none, which is what the
    // next menu depends on.
    EXPECT_EQ(pLoose->GetConnection(), nullptr);
    EXPECT_EQ(MenuHead(RightClickMenu(pLoose)),
              join({oracle,
                    server(true),
                    {"-", "32846 E&xtract objects (grayed)", "32843 &Insert a new table\tAlt+i"}}));
    Focus(pLoose);
    // Menu and focus flags are decided separately. Extract objects (32846) is grayed in the
    // folder's menu above while its flag is on here, and 32910 and 32909 are on as well although
    // the unconnected root has them off.
    EXPECT_EQ(Flags(kCommands),
              (std::vector<std::string>{"32848 on", "8718 off", "32834 off", "32934 off", "32854 off",
                                        "8719 off", "8773 off", "32839 off", "32852 off", "32910 on",
                                        "32909 on", "32846 on", "32856 off", "32925 off", "32843 on"}));
}

TEST_F(ATreeOracleRootTest, DatabaseExtractGoesThroughExtractDatabaseAndAnEscapeBreaksItOff)
{
    ATreeOracleRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    CString error;
    // One user with one table is enough for an exact result: a single generator, checked by its
    // kind, owner and name.
    ASSERT_TRUE(standIn.Sql(
        "INSERT INTO sys.all_users(username) VALUES ('APP');"
        "INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES ('APP', 'EMP', 'TABLE')",
        &error))
        << error;
    AExtractList* pList = m_pApp->GetExtractList();
    // The extract list belongs to the application and not to the root, so it is emptied before and
    // after for the counts to mean this extract only.
    pList->RemoveAll();
    standIn.ClearRecord();
    EXPECT_TRUE(pRoot->OnExtractObject());
    ASSERT_FALSE(standIn.Statements().empty());
    // The user list must be the first statement, in exactly the utility's wording; this is how the
    // test sees that the extract runs through AOracleUtil.
    EXPECT_EQ(standIn.Statements()[0], AOracleUtil::GetUserSelect(TRUE));
    std::vector<std::string> generators;
    for (INT_PTR i = 0; i < pList->GetCount(); ++i)
        generators.push_back(std::to_string(pList->GetAt(i)->GetObjectKind()) + " " +
                             pList->GetAt(i)->GetOwnerText().GetString() + "." +
                             pList->GetAt(i)->GetName()->GetString());
    EXPECT_EQ(generators, (std::vector<std::string>{"128 APP.EMP"}));
    pList->RemoveAll();

    // Held in the user list, the extract is broken off by an Escape; a click's command that
    // waited in the queue is not handled meanwhile.
    ASSERT_TRUE(standIn.LoadScript(
        "account scott tiger\nserver ORCL\nquery SELECT username FROM (*\nonce\nhold\n", &error))
        << error;
    const HWND hMain = Main()->GetSafeHwnd();
    constexpr UINT kProbe = WM_APP + 78;
    // Posted before the extract starts, so it waits in the main window's queue the whole time. An
    // extract that dispatched every message while waiting would use it up, and the PeekMessage at
    // the end would find nothing.
    ASSERT_TRUE(::PostMessage(hMain, kProbe, 0, 0));
    // A second thread is needed because this one is inside OnExtractObject while the statement is
    // held. The key is posted, not sent, so the helper does not wait for the tree to handle it.
    std::thread user(
        [&]
        {
            // An Escape that came before the statement is held would not test the break, so the
            // helper waits for that moment. This also lets the SetFocus below take place after the
            // thread has started.
            WaitUntilHeld();
            ::PostMessage(Tree()->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
        });
    Tree()->SetFocus();
    EXPECT_FALSE(pRoot->OnExtractObject());
    // Joined before the checks: the thread uses locals by reference, and destroying a std::thread
    // that is still joinable ends the program.
    user.join();
    EXPECT_GE(standIn.BreakCount(), 1);
    // A broken-off extract has to leave the list as empty as it was before.
    EXPECT_EQ(pList->GetCount(), 0);
    MSG msg;
    // PM_REMOVE also takes the probe out of the queue, so it cannot turn up in a later message
    // loop.
    EXPECT_TRUE(::PeekMessage(&msg, hMain, kProbe, kProbe, PM_REMOVE)) << "nothing else was dispatched";
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

namespace
{
// The program started with its trace on.
class ATreeOracleRootTraceTest : public ATreeOracleRootTest
{
protected:
    std::vector<std::pair<std::string, std::string>> Preferences() override
    {
        return {{"ActivateTrace", "1"}};
    }
};
} // namespace

TEST_F(ATreeOracleRootTraceTest, ThePasswordReachesNoTraceLineOutputLineOrLabel)
{
    // Without an active trace the search for the passwords would succeed on nothing, so the test
    // stops here in that case.
    ASSERT_TRUE(m_pApp->IsTraceActive());
    CString error;
    // The account gets a password that does not occur in ordinary trace or label text, so any hit
    // in the searches below is a real leak.
    ASSERT_TRUE(standIn.LoadScript("account scott Pw-7r1x\nserver ORCL\n", &error)) << error;
    Settings().m_sClonesConnection = "1";
    const CString user = "scott", password = "Pw-7r1x", server = "ORCL", mode = "Normal", library;
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    ATreeElement* pRoot = WorkBar()->InsertNewOracleRoot(&user, &password, &server, &mode, &library);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, "APP");
    ASSERT_NE(pFolder, nullptr);
    // The folder's clone hangs directly under the project, away from its root, which gives the
    // searches one more kind of label.
    ATreeElement* pClone = pFolder->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    // The labels are collected from the element list further down, so a clone that was not entered
    // there would be left out of the search.
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    // A reconnect refused while a project is read writes the server's text to the output bar.
    const CString wrong = "Wr0ng-9q";
    // A different wrong password, so that a hit tells whether the accepted or the refused login
    // gave it away.
    auto* pRefused = new ATreeOracleRoot(&user, &wrong, &server, &mode, &library);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRefused));
    // Makes sure that the refusal did reach the output bar. Only then does the absence of the
    // password in that text say anything.
    EXPECT_NE(Main()->GetOutputBar()->GetMessageText().Find("Your password is not correct"), -1)
        << Main()->GetOutputBar()->GetMessageText();

    ATraceFile* pTrace = ATraceFile::GetCurrent();
    ASSERT_NE(pTrace, nullptr);
    const std::string trace = tarvik::test::ReadFile(std::string(pTrace->GetPath()));
    EXPECT_NE(trace.find("ATreeElement::Create"), std::string::npos) << "the trace was written";
    // Read after the refusal, so that the text searched includes the server's message.
    const std::string output = Main()->GetOutputBar()->GetMessageText().GetString();
    std::string labels;
    for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
        labels += std::string(Tree()->GetItemText(pEntry->m_hTreeItem).GetString()) + "\n";
    // At least one label has to be built from login data, user and server here, or the search for
    // the password in the labels would prove little.
    EXPECT_NE(labels.find("(scott@ORCL)"), std::string::npos) << labels;
    for (const char* pszSecret : {"Pw-7r1x", "Wr0ng-9q"})
    {
        EXPECT_EQ(trace.find(pszSecret), std::string::npos) << pszSecret;
        EXPECT_EQ(output.find(pszSecret), std::string::npos) << pszSecret;
        EXPECT_EQ(labels.find(pszSecret), std::string::npos) << pszSecret;
    }
}
