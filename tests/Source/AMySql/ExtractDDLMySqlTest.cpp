// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the DDL extraction from the running program against the run's MariaDB server: a test
// node under a MariaDB root logged in through Connect to MySQL, extracted through the main menu's
// "Extract Objects..." item: the options dialog, the scripts in processing order in one script
// window of the root's connection, a second extract appended below, the user's own SQL editor
// unchanged, a run holding an account generator asking for the password, and a generator held in
// SELECT SLEEP broken off by the progress window's Cancel (KILL QUERY on a session of its own), and
// the test's database extracted through the menu by the MySQL generators (tables, then indexes).
#include "AMySql/AMySqlLoginDlg.h"
#include "AMySql/ATreeMySqlFolders.h"
#include "AMySql/ATreeMySqlRoot.h"
#include "MySqlLoginTest.h"

#include "Frames/AChildFrm.h"
#include "DBUtilities/AMySqlUtil.h"
#include "ARecordingDDL.h"
#include "ARecordingNode.h"
#include "Tree/AWorkTree.h"
#include "SqlEditor/CSampleView.h"
#include "Dialogs/AExtractDDLDlg.h"
#include "Dialogs/AInitialPasswordDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Windows/ViewContainer.h"

#include "core/CObList.h"
#include "core/KernelObjects.h"
#include "core/Registry.h"
#include "core/StringTable.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <atomic>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A node of the kind a family's object node is: it allows the extract command when it has the focus.
class AExtractableNode : public ARecordingNode
{
public:
    void OnSetFocus() override
    {
        ARecordingNode::OnSetFocus();
        if (CTarvikApp* pApp = TarvikGetApp(); pApp && pApp->GetMainFrame())
            pApp->GetMainFrame()->SetExtractObjectEnabled(TRUE);
    }
};

class ExtractDDLMySqlTest : public MySqlLoginTest
{
protected:
    void SetUp() override
    {
        MySqlLoginTest::SetUp();
        if (HasFatalFailure())
            return;
        RegDeleteKey(HKEY_LOCAL_MACHINE, AExtractDDLDlg::kKey);
        AInitialPasswordDlg::Remember(CString());
        ARecordingDDL::ClearRecords();
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                boxes.emplace_back(lpszText);
                return (nType & MB_TYPEMASK) == MB_OK ? IDOK : IDYES;
            });
        Store().AddMySqlConnection(Host(), Port(), User(), "", database, "");
        pRoot = RunConnectCommand(32826,
                                  [&](CWnd* pWnd)
                                  {
                                      if (auto* pLogin = dynamic_cast<AMySqlLoginDlg*>(pWnd))
                                      {
                                          pLogin->SetDlgItemText(AMySqlLoginDlg::kIdPassword, Password());
                                          Click(pLogin, IDOK);
                                      }
                                  });
        ASSERT_NE(dynamic_cast<ATreeMySqlRoot*>(pRoot), nullptr) << FirstBox();
        pNode = new AExtractableNode;
        pNode->SetName("orders");
        pNode->SetElementType(303);
        ASSERT_TRUE(pNode->InsertIntoTree(WorkBar()->GetWorkTree(), pRoot));
        WorkBar()->AddElement(pNode, pNode->GetTreeItem());
        ASSERT_EQ(pNode->GetConnection(), pRoot->GetConnection());
    }

    static ARecordingNode::DDLEntry Entry(const char* name, int nKind, int nOrder, const char* script)
    {
        ARecordingNode::DDLEntry entry;
        entry.owner = "shop";
        entry.name = name;
        entry.nKind = nKind;
        entry.nOrder = nOrder;
        entry.script = script;
        return entry;
    }
    void Select(ATreeElement* pElement)
    {
        WorkBar()->GetWorkTree()->SelectItem(pElement->GetTreeItem());
        WorkBar()->SetActiveElement(pElement->GetTreeItem());
    }
    // Chooses "Extract Objects..." in the main menu, as the user does: its menu is opened (the
    // update handlers run) and the item must be enabled. The node chosen is the test node, or
    // pTarget.
    void ExtractThroughTheMenu(ATreeElement* pTarget = nullptr)
    {
        Select(pTarget ? pTarget : pNode);
        CMenu* pBar = Main()->GetMenu();
        ASSERT_NE(pBar, nullptr);
        CMenu* pMenu = nullptr;
        for (int i = 0; pBar && i < pBar->GetMenuItemCount() && !pMenu; ++i)
            if (CMenu* pSub = pBar->GetSubMenu(i);
                pSub && pSub->GetMenuState(32846, MF_BYCOMMAND) != UINT(-1))
                pMenu = pSub;
        ASSERT_NE(pMenu, nullptr) << "the menu item";
        Main()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pMenu->GetSafeHmenu()), 0);
        ASSERT_FALSE(pMenu->GetMenuState(32846, MF_BYCOMMAND) & MF_GRAYED);
        Main()->SendMessage(WM_COMMAND, 32846);
    }
    // Answers the options dialog with OK (remembering its caption and boxes) and the password
    // dialog with the password.
    void DriveDialogs()
    {
        AfxSetModalLoopHook(
            [this](CWnd* pWnd)
            {
                if (dynamic_cast<AExtractDDLDlg*>(pWnd))
                {
                    CString caption;
                    pWnd->GetWindowText(caption);
                    dialogs.push_back(caption.GetString());
                    for (int i = 0; i < AExtractDDLDlg::kOptionCount; ++i)
                        nBoxes += pWnd->GetDlgItem(static_cast<int>(AExtractDDLDlg::ControlOf(i))) != nullptr;
                    pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                }
                else if (dynamic_cast<AInitialPasswordDlg*>(pWnd))
                {
                    dialogs.emplace_back("password");
                    pWnd->SetDlgItemText(AInitialPasswordDlg::kPasswordId, "Welcome1");
                    pWnd->SetDlgItemText(AInitialPasswordDlg::kConfirmId, "Welcome1");
                    pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                }
            });
    }
    // The editors flagged as script windows.
    std::vector<CSampleView*> ScriptWindows()
    {
        std::vector<CSampleView*> windows;
        CObList* pList = m_pApp->GetViewContainerList();
        for (POSITION pos = pList->GetHeadPosition(); pos;)
        {
            auto* pContainer = static_cast<ViewContainer*>(pList->GetNext(pos));
            if (pContainer->IsOutputWindow() && pContainer->GetConnection() == pRoot->GetConnection())
                windows.push_back(dynamic_cast<CSampleView*>(pContainer->GetWindow()));
        }
        return windows;
    }
    static std::string Text(CSampleView* pEditor)
    {
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        const int nLast = pBuffer->GetLineCount() - 1;
        CString text;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
        return text.GetString();
    }
    // The user's own editor: Ctrl+M on the root, with a statement typed in.
    CSampleView* UsersEditor()
    {
        Select(pRoot);
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        EXPECT_TRUE(AfxTestKeyPress(Main(), "Ctrl+M"));
        AfxPumpTestEvents(1);
        auto* pFrame = dynamic_cast<AChildFrm*>(Main()->MDIGetActive());
        auto* pEditor =
            pFrame && pFrame != pBefore ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
        EXPECT_NE(pEditor, nullptr);
        if (pEditor)
            pEditor->ReplaceAllText("SELECT 'mine'");
        return pEditor;
    }

    // Makes the tables in the test's database.
    void CreateTables(std::initializer_list<const char*> statements)
    {
        for (const char* pszStatement : statements)
        {
            CString text(pszStatement);
            admin->UseDatabase(database);
            AMySqlCursor cursor(admin.get(), &text, FALSE);
            ASSERT_EQ(cursor.execute(0), 0) << admin->GetError();
            cursor.close();
        }
    }
    // Extracts the test's database as its node does, with one option of the dialog set to nCheck.
    void ExtractTheDatabase(int nOption, UINT nCheck)
    {
        pNode->m_fnOnExtract = [this] {
            AMySqlUtil().ExtractTablesAndIndexes(static_cast<AMySqlConnection*>(pNode->GetConnection()),
                                                 database);
        };
        AfxSetModalLoopHook(
            [nOption, nCheck](CWnd* pWnd)
            {
                if (dynamic_cast<AExtractDDLDlg*>(pWnd))
                {
                    pWnd->CheckDlgButton(static_cast<int>(AExtractDDLDlg::ControlOf(nOption)), nCheck);
                    pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                }
            });
        ExtractThroughTheMenu();
    }

    // The test's database as the MySQL tree shows it, below the root.
    ATreeElement* InsertDatabaseNode()
    {
        auto* pDatabase = new ATreeMySqlDatabase(&database);
        if (!pDatabase->InsertIntoTree(WorkBar()->GetWorkTree(), pRoot))
        {
            delete pDatabase;
            return nullptr;
        }
        WorkBar()->AddElement(pDatabase, pDatabase->GetTreeItem());
        return pDatabase;
    }
    // Extracts the node through the menu with the options dialog's indexes on.
    void ExtractWithIndexes(ATreeElement* pTarget)
    {
        AfxSetModalLoopHook(
            [](CWnd* pWnd)
            {
                if (dynamic_cast<AExtractDDLDlg*>(pWnd))
                {
                    pWnd->CheckDlgButton(
                        static_cast<int>(AExtractDDLDlg::ControlOf(AExtractDDLDlg::kIncludeIndexes)),
                        BST_CHECKED);
                    pWnd->SendMessage(WM_COMMAND, IDOK, 0);
                }
            });
        ExtractThroughTheMenu(pTarget);
    }
    // A session of the test's own on the server, for the locks the extract meets.
    std::unique_ptr<AMySqlConnection> NewSession()
    {
        auto pSession = std::make_unique<AMySqlConnection>(nullptr);
        CString host = Host(), user = User(), password = Password(), port = Port();
        EXPECT_EQ(pSession->connect(&host, &user, &password, &port), 0) << pSession->GetError();
        return pSession;
    }
    static bool RunOn(AMySqlConnection* pSession, const CString& statement)
    {
        return AMySqlUtil::Run(pSession, statement, FALSE) != FALSE;
    }
    // The first column of the first row; empty when there is none.
    static std::string QueryOn(AMySqlConnection* pSession, const CString& statement)
    {
        CString text = statement, value(' ', 4096);
        AMySqlCursor cursor(pSession, &text, FALSE);
        cursor.describeSelect(pSession, &value);
        std::string result;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            result = value.GetString();
        cursor.close();
        return result;
    }
    // Asks the server until a statement that starts with the text waits for a metadata lock;
    // FALSE when *pbGiveUp was set before.
    static bool WaitUntilWaitingForLock(AMySqlConnection* pSession, const CString& statementStart,
                                        const std::atomic<bool>* pbGiveUp = nullptr)
    {
        const CString count = "SELECT COUNT(*) FROM information_schema.processlist WHERE state = 'Waiting "
                              "for table metadata lock' AND info LIKE " +
                              AMySqlConnection::QuoteValue(statementStart + "%");
        while (QueryOn(pSession, count) == "0")
        {
            if (pbGiveUp && pbGiveUp->load())
                return false;
            Sleep(10);
        }
        return true;
    }

    ATreeElement* pRoot = nullptr;
    AExtractableNode* pNode = nullptr;
    std::vector<std::string> dialogs;
    int nBoxes = 0;
};

const char* const kTable = "-- Creation of table orders\nCREATE TABLE shop.orders (id int(11) NOT NULL)\n/\n";
const char* const kIndex = "-- Creation of index by_date\nCREATE INDEX by_date ON shop.orders (placed)\n/\n";
const char* const kUser = "-- Creation of user clerk\nGRANT USAGE ON *.* TO 'clerk'@'%'\n/\n";
} // namespace

TEST_F(ExtractDDLMySqlTest, ExtractThroughTheMenuWritesTheScriptsInOrderAndAppendsASecondRun)
{
    CSampleView* pMine = UsersEditor();
    ASSERT_NE(pMine, nullptr);
    // The generators read the catalogue on the root's session, on the run's worker.
    ARecordingNode::DDLEntry index = Entry("orders.by_date", 307, 50, kIndex);
    index.fnPrepare = [](ARecordingDDL& generator)
    { generator.m_strStatement = "SELECT COUNT(*) FROM information_schema.STATISTICS"; };
    pNode->m_ddl = {index, Entry("orders", 303, 100, kTable)};
    DriveDialogs();
    ExtractThroughTheMenu();

    EXPECT_EQ(dialogs, std::vector<std::string>{"Extract DDL options"});
    EXPECT_EQ(nBoxes, AExtractDDLDlg::kOptionCount);
    std::vector<CSampleView*> windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_NE(windows[0], pMine);
    EXPECT_EQ(Text(windows[0]), std::string(kTable) + kIndex) << "the table (100) before its index (50)";
    EXPECT_EQ(Text(pMine), "SELECT 'mine'") << "the user's own editor is not written to";
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    pNode->m_ddl = {Entry("orders", 303, 100, "-- once more\n/\n")};
    ExtractThroughTheMenu();
    windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Text(windows[0]), std::string(kTable) + kIndex + "-- once more\n/\n") << "appended below";
    EXPECT_EQ(Text(pMine), "SELECT 'mine'");
    EXPECT_FALSE(windows[0]->LocateTextBuffer()->IsReadOnly());
    EXPECT_TRUE(windows[0]->IsWindowEnabled());
}

TEST_F(ExtractDDLMySqlTest, ARunHoldingAnAccountGeneratorAsksForThePassword)
{
    pNode->m_ddl = {Entry("clerk", 310, 25, kUser), Entry("orders", 303, 100, kTable)};
    DriveDialogs();
    ExtractThroughTheMenu();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Extract DDL options", "password"}));
    ASSERT_EQ(ARecordingDDL::Records().size(), 2u);
    EXPECT_EQ(ARecordingDDL::Records()[1].name, "shop.clerk");
    EXPECT_EQ(ARecordingDDL::Records()[1].password, "Welcome1");
    EXPECT_EQ(ADDLGenerator::GetInitialPassword(), "") << "forgotten when the run ended";
}

TEST_F(ExtractDDLMySqlTest, CancelBreaksOffAGeneratorInASlowStatement)
{
    HANDLE hStarted = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    ARecordingNode::DDLEntry slow = Entry("orders", 303, 100, kTable);
    slow.fnPrepare = [hStarted](ARecordingDDL& generator)
    {
        generator.m_strStatement = "SELECT SLEEP(600)";
        generator.m_hStarted = hStarted;
    };
    pNode->m_ddl = {slow, Entry("orders.by_date", 307, 50, kIndex)};
    DriveDialogs();
    std::thread user(
        [hStarted]
        {
            WaitForSingleObject(hStarted, INFINITE);
            const HWND hProgress = FindTopLevelWindow("Extract all selected objects");
            ::PostMessage(hProgress, WM_COMMAND, IDCANCEL, 0);
        });
    ExtractThroughTheMenu();
    user.join();
    CloseHandle(hStarted);
    ASSERT_EQ(ARecordingDDL::Records().size(), 1u) << "the run stopped with the held generator";
    EXPECT_TRUE(ScriptWindows().empty()) << "nothing written";
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), database.GetString())
        << "the session runs the next statement";
}

TEST_F(ExtractDDLMySqlTest, ExtractingADatabaseThroughTheMenuWritesItsTablesThenItsIndexesOnce)
{
    ASSERT_NO_FATAL_FAILURE(CreateTables(
        {"CREATE TABLE orders (id int NOT NULL, placed date, PRIMARY KEY (id), INDEX by_date (placed))",
         "CREATE TABLE parts (id int NOT NULL, name varchar(20) DEFAULT 'x')"}));
    // The dialog's choices, with the indexes: the table queues its index again, and the run writes it once.
    ExtractTheDatabase(AExtractDDLDlg::kIncludeIndexes, BST_CHECKED);
    const std::vector<CSampleView*> windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 1u) << FirstBox();
    const std::string db = database.GetString();
    EXPECT_EQ(Text(windows[0]), "-- Drop the table orders\nDROP TABLE " + db +
                                    ".orders\n/\n"
                                    "-- Creation of table orders\nCREATE TABLE " +
                                    db +
                                    ".orders(\n"
                                    "\tid int(11) not null,\n\tplaced date,\n\tPRIMARY KEY(id))\n"
                                    "\t\tENGINE = InnoDB\n\tROW_FORMAT = dynamic\n/\n"
                                    "-- Drop the table parts\nDROP TABLE " +
                                    db +
                                    ".parts\n/\n"
                                    "-- Creation of table parts\nCREATE TABLE " +
                                    db +
                                    ".parts(\n"
                                    "\tid int(11) not null,\n\tname varchar(20)  DEFAULT 'x')\n"
                                    "\t\tENGINE = InnoDB\n\tROW_FORMAT = dynamic\n/\n"
                                    "-- Drop the index by_date\nDROP INDEX by_date ON " +
                                    db +
                                    ".orders\n/\n"
                                    "-- Creation of index by_date\nCREATE INDEX by_date ON " +
                                    db +
                                    ".orders(\n"
                                    "\tplaced)\n/\n");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ExtractDDLMySqlTest, WithIncludeDropSqlOffTheScriptsHoldNoDrop)
{
    ASSERT_NO_FATAL_FAILURE(CreateTables({"CREATE TABLE kept (id int NOT NULL, PRIMARY KEY (id))"}));
    ExtractTheDatabase(AExtractDDLDlg::kIncludeDrop, BST_UNCHECKED);
    const std::vector<CSampleView*> windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 1u) << FirstBox();
    const std::string script = Text(windows[0]);
    EXPECT_NE(script.find("CREATE TABLE " + std::string(database.GetString()) + ".kept"), std::string::npos)
        << script;
    EXPECT_EQ(script.find("DROP"), std::string::npos) << script;
}

namespace
{
// A top-level window that tells when it was painted.
class APaintedWnd : public CWnd
{
public:
    ~APaintedWnd() override { CloseHandle(hPainted); }
    BOOL Create()
    {
        return CreateEx(0, AfxRegisterWndClass(0), "painted", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 120,
                        60, nullptr, nullptr);
    }
    HANDLE hPainted = CreateEvent(nullptr, TRUE, FALSE, nullptr);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
            SetEvent(hPainted);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

// The database extract read the catalogue on the user-interface thread: a server held by a lock
// froze every window until the lock went, and the progress window's Cancel could not be pressed.
TEST_F(ExtractDDLMySqlTest, ADatabaseExtractHeldByALockKeepsTheWindowsPaintingAndCancelEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(
        CreateTables({"CREATE TABLE src (id int NOT NULL, v int, PRIMARY KEY (id), INDEX iv (v))",
                      "CREATE TABLE held LIKE src"}));
    ATreeElement* pDatabase = InsertDatabaseNode();
    ASSERT_NE(pDatabase, nullptr);
    // One session holds src; a second one recreates held from it and, waiting for src, holds held
    // exclusively: the index read of held waits until the lock goes.
    std::unique_ptr<AMySqlConnection> pLocker = NewSession(), pCreator = NewSession(),
                                      pWatcher = NewSession();
    APaintedWnd painted;
    ASSERT_TRUE(painted.Create());
    AfxPumpTestEvents(1);
    const CString held = AMySqlConnection::QuoteName(database) + ".`held`";
    const CString src = AMySqlConnection::QuoteName(database) + ".`src`";
    ASSERT_TRUE(RunOn(pLocker.get(), "LOCK TABLES " + src + " WRITE")) << pLocker->GetError();
    std::thread creator([&] { RunOn(pCreator.get(), "CREATE OR REPLACE TABLE " + held + " LIKE " + src); });
    WaitUntilWaitingForLock(pWatcher.get(), "CREATE OR REPLACE TABLE " + held);

    bool bPainted = false;
    std::atomic<bool> bExtractEnded{false};
    std::thread user(
        [&]
        {
            if (!WaitUntilWaitingForLock(pWatcher.get(), "SHOW INDEX FROM " + held, &bExtractEnded))
                return;
            ResetEvent(painted.hPainted);
            // The call is carried to the user-interface thread: a frozen one takes it only later.
            std::thread invalidate([&] { ::InvalidateRect(painted.GetSafeHwnd(), nullptr, TRUE); });
            // Only a frozen window makes this wait end by its bound; then the lock goes, so that
            // the run ends and the test reports it.
            bPainted = WaitForSingleObject(painted.hPainted, 60000) == WAIT_OBJECT_0;
            if (bPainted)
                ::PostMessage(FindTopLevelWindow("Extract all selected objects"), WM_COMMAND, IDCANCEL, 0);
            else
                RunOn(pLocker.get(), "UNLOCK TABLES");
            invalidate.join();
        });
    ExtractWithIndexes(pDatabase);
    bExtractEnded = true;
    user.join();
    EXPECT_TRUE(bPainted) << "the window painted while the extract waited for the server";
    EXPECT_TRUE(ScriptWindows().empty()) << "the cancelled run wrote nothing";
    EXPECT_EQ(boxes, std::vector<std::string>{AfxLoadText(1167).GetString()}) << "only the cancel question";

    RunOn(pLocker.get(), "UNLOCK TABLES");
    creator.join();
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), database.GetString()) << "the session goes on";
    boxes.clear();
    ExtractWithIndexes(pDatabase);
    const std::vector<CSampleView*> windows = ScriptWindows();
    ASSERT_EQ(windows.size(), 1u) << FirstBox();
    const std::string name = database.GetString();
    auto table = [&](const std::string& table)
    {
        return "-- Drop the table " + table + "\nDROP TABLE " + name + "." + table +
               "\n/\n-- Creation of table " + table + "\nCREATE TABLE " + name + "." + table +
               "(\n\tid int(11) not null,\n\tv int(11),\n\tPRIMARY KEY(id))\n\t\tENGINE = "
               "InnoDB\n\tROW_FORMAT = "
               "dynamic\n/\n";
    };
    auto index = [&](const std::string& table)
    {
        return "-- Drop the index iv\nDROP INDEX iv ON " + name + "." + table +
               "\n/\n-- Creation of index iv\nCREATE "
               "INDEX iv ON " +
               name + "." + table + "(\n\tv)\n/\n";
    };
    EXPECT_EQ(Text(windows[0]), table("held") + table("src") + index("held") + index("src"));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
