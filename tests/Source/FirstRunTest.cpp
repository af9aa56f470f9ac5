// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The README's first run, end to end, on the real program (offscreen): scripts/run makes the
// settings folder (the delivered preference.xml and the demo Firebird database; building and
// starting are left out), then, with nothing clicked before, Database > Connect > Connect to
// Interbase, OK on the demo profile, the root, Tables, CUSTOMER and its Columns opened with the
// keyboard, Ctrl+M, a SELECT of the view ORDER_TOTAL with F9, the rows
// in the grid, Export to CSV from the grid's menu and the file it writes. Every command goes
// through the menus' and the program's own update handlers, so an entry a user would find grey
// fails the test.
#include "ResultView/ABrowseGridCtrl.h"
#include "AInterbase/AInterLoginDlg.h"
#include "Tree/AWorkTree.h"
#include "ResultView/CBrowseChildFrame.h"
#include "CMainFrame.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Export/AExportDataDlg.h"
#include "Frames/AConnectionSwitcher.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "AProgramConnectionServices.h"
#include "Registry/APreferenceStore.h"
#include "ResultView/CUIThreadBrowse.h"

#include "MainFrameTestSupport.h"
#include "ProgramResourcesTest.h"
#include "TestServerEnv.h"
#include "support/TestSupport.h"

#include "core/KernelObjects.h"
#include "ui/CMenu.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinMenu.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr UINT kConnectInterbase = 32898;
constexpr UINT kExportData = 8810;

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class FirstRunTest : public ProgramResourcesTest
{
protected:
    FirstRunTest() : env("firebird") {}

    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(env.IsValid()) << env.Error();
        setenv("FIREBIRD_LOCK", env.Get("FIREBIRD_LOCK").c_str(), 1);
        setenv("FIREBIRD_TMP", env.Get("FIREBIRD_TMP").c_str(), 1);
        home = tarvik::test::SettingsFolder();
        scratch = std::filesystem::path(home).parent_path().string();
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxSetTrackPopupMenuHook({});
        if (app && app->GetMainFrame() && app->GetMainFrame()->GetSafeHwnd())
        {
            // The editor's text is the test's: nothing to save.
            if (CSampleDoc* pDoc = window.pEditor ? window.pEditor->GetDocument() : nullptr)
                pDoc->SetModifiedFlag(FALSE);
            app->GetMainFrame()->DestroyWindow();
        }
        app.reset();
        AfxSetMessageBoxHook({});
        UnregisterClass("TarvikSQLClass", nullptr);
        ProgramResourcesTest::TearDown();
    }

    // scripts/run of this checkout in a scratch copy whose build step does nothing and whose
    // program only returns, under a umask that leaves files readable by others.
    void RunScript()
    {
        namespace fs = std::filesystem;
        const fs::path root = fs::path(scratch) / "checkout";
        fs::create_directories(root / "scripts");
        fs::create_directories(root / "build" / "bin");
        fs::copy_file(fs::path(TARVIK_SOURCE_DIR) / "scripts" / "run", root / "scripts" / "run");
        fs::create_directory_symlink(fs::path(TARVIK_SOURCE_DIR) / "share", root / "share");
        for (const fs::path& stub : {root / "scripts" / "build", root / "build" / "bin" / "tarvik"})
        {
            std::ofstream(stub) << "#!/bin/sh\nexit 0\n";
            fs::permissions(stub, fs::perms::owner_all);
        }
        // isql-fb of the test run's Firebird.
        const fs::path tools = fs::path(scratch) / "tools";
        fs::create_directories(tools);
        fs::create_symlink(env.Get("TARVIK_FB_ISQL"), tools / "isql-fb");
        const std::string command =
            "PATH=" + Quoted(tools.string()) + ":\"$PATH\" TARVIK_HOME=" + Quoted(home) +
            " TARVIK_BUILD_DIR=" + Quoted((root / "build").string()) + " " +
            Quoted((root / "scripts" / "run").string()) + " >" + Quoted(scratch + "/run.log") + " 2>&1";
        const mode_t old = ::umask(022);
        const int nStatus = std::system(command.c_str());
        ::umask(old);
        ASSERT_EQ(nStatus, 0) << tarvik::test::ReadFile(scratch + "/run.log");
    }

    void StartProgram()
    {
        app = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(app->InitInstance());
        // As the program's start does: server messages become message boxes.
        AProgramConnectionServices::Install();
    }
    // The lines of a started program (FirstRunProgram.cpp) up to its "ready" line (or its end),
    // the lines after SIGTERM, and how it ended.
    struct Started
    {
        std::vector<std::string> before;
        std::vector<std::string> after;
        int status = -1; // waitpid status
    };
    // Starts the program on the settings folder, lets it go the first run with the statement, ends
    // its session with SIGTERM once it is ready, as a desktop session does at logout, and waits
    // for its end. Its own output goes to program.log in the scratch folder.
    Started EndSessionAfter(const std::string& statement)
    {
        Started started;
        const std::string log = scratch + "/program.log";
        std::vector<std::string> env;
        for (char** p = environ; *p; ++p)
        {
            const std::string entry = *p;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "TARVIK_HOME" && name != "QT_QPA_PLATFORM")
                env.push_back(entry);
        }
        env.push_back("TARVIK_HOME=" + home);
        env.push_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char*> argv{const_cast<char*>(TARVIK_FIRST_RUN_PROGRAM),
                                const_cast<char*>(statement.c_str()), nullptr};
        std::vector<char*> envp;
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        int lines[2] = {-1, -1};
        if (::pipe(lines) != 0)
            return started;
        const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            ::dup2(lines[1], 1);
            ::dup2(logFd, 2);
            ::close(lines[0]);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(lines[1]);
        ::close(logFd);
        std::FILE* pLines = ::fdopen(lines[0], "r");
        std::vector<std::string>* pInto = &started.before;
        char buffer[4096];
        while (pid > 0 && pLines && std::fgets(buffer, sizeof buffer, pLines))
        {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            pInto->push_back(line);
            if (line.rfind("ready", 0) == 0 || line.rfind("failed", 0) == 0)
            {
                ::kill(pid, SIGTERM);
                pInto = &started.after;
            }
        }
        if (pLines)
            std::fclose(pLines);
        while (pid > 0 && ::waitpid(pid, &started.status, 0) < 0 && errno == EINTR)
        {
        }
        return started;
    }
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    CMainFrame* Main() { return app->GetMainFrame(); }
    AWorkBarDlg* WorkBar() { return Main()->GetWorkBarDlg(); }

    ::testing::AssertionResult MenuEntryEnabled(UINT nID) { return MainMenuEntryEnabled(Main(), nID); }

    // Waits for the window's run, serving what the browse thread carries to this thread.
    void Finish()
    {
        if (CUIThreadBrowse* pThread = window.pResult->GetBrowseThread())
            ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, INFINITE), WAIT_OBJECT_0);
        AfxPumpTestEvents(1);
        ASSERT_EQ(window.pResult->GetBrowseThread(), nullptr);
    }

    tarvik::test::TestServerEnv env;
    std::string home;
    std::string scratch;
    std::unique_ptr<CTarvikApp> app;
    std::vector<std::string> boxes;
    struct
    {
        CBrowseChildFrame* pFrame = nullptr;
        CSampleView* pEditor = nullptr;
        CMyGridView* pResult = nullptr;
    } window;
};
} // namespace

TEST_F(FirstRunTest, ReadmeFirstRunConnectsQueriesAndExportsTheDemoDatabase)
{
    // ---- ./scripts/run: the settings folder ----
    ASSERT_NO_FATAL_FAILURE(RunScript());
    const std::string preferences = home + "/preference.xml";
    struct stat info = {};
    ASSERT_EQ(::stat(preferences.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the settings file is private from the start";
    ASSERT_TRUE(std::filesystem::exists(home + "/demo/tarvik-demo.fdb"));

    ASSERT_NO_FATAL_FAILURE(StartProgram());
    AWorkTree* pTree = WorkBar()->GetWorkTree();

    // ---- Database > Connect > Connect to Interbase, nothing clicked before ----
    ASSERT_TRUE(MenuEntryEnabled(kConnectInterbase));
    CString profile;
    CRect loginRect;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd);
            if (!pLogin)
                return;
            pLogin->GetProfileList().GetWindowText(profile);
            pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        });
    Main()->SendMessage(WM_COMMAND, kConnectInterbase);
    AfxSetModalLoopHook({});
    EXPECT_EQ(profile, CString("(default) - " + home + "/demo/tarvik-demo.fdb - SYSDBA"));

    // The root under the project, selected, and the keyboard with the work tree.
    ATreeElement* pRoot = WorkBar()->PeekActiveElement();
    ASSERT_NE(pRoot, nullptr);
    ASSERT_NE(pRoot, WorkBar()->GetProjectElement()) << (boxes.empty() ? "" : boxes[0]);
    const HTREEITEM hRoot = pRoot->GetTreeItem();
    EXPECT_EQ(pTree->GetItemText(hRoot), "Interbase Database : TARVIK-DEMO.FDB - SYSDBA");
    EXPECT_EQ(pTree->GetSelectedItem(), hRoot);
    EXPECT_EQ(CWnd::GetFocus(), pTree);
    // The work bar shows the label whole.
    Main()->RecalcLayout();
    CRect label, client;
    ASSERT_TRUE(pTree->GetItemRect(hRoot, &label, TRUE));
    pTree->GetClientRect(&client);
    EXPECT_LE(label.right, client.right) << "the root's label is cut";

    // ---- The tree: the root, Tables, CUSTOMER and its Columns, opened with the keyboard ----
    const auto child = [&](HTREEITEM hParent, const char* pszLabel)
    {
        for (HTREEITEM h = pTree->GetChildItem(hParent); h; h = pTree->GetNextSiblingItem(h))
        {
            CString text = pTree->GetItemText(h);
            const int nCount = text.Find(" [");
            if ((nCount >= 0 ? text.Left(nCount) : text) == pszLabel)
                return h;
        }
        return HTREEITEM(nullptr);
    };
    const auto labels = [&](HTREEITEM hParent)
    {
        std::vector<std::string> texts;
        for (HTREEITEM h = pTree->GetChildItem(hParent); h; h = pTree->GetNextSiblingItem(h))
            texts.emplace_back(pTree->GetItemText(h).GetString());
        return texts;
    };
    // Right opens the selected item, Down moves to the next one shown.
    const auto openBelow = [&](HTREEITEM hItem, const char* pszChild)
    {
        ASSERT_EQ(pTree->GetSelectedItem(), hItem);
        ASSERT_TRUE(AfxTestKeyPress(pTree, "Right"));
        const HTREEITEM hChild = child(hItem, pszChild);
        ASSERT_NE(hChild, nullptr) << pszChild << " is not below " << pTree->GetItemText(hItem).GetString();
        while (pTree->GetSelectedItem() != hChild)
            ASSERT_TRUE(AfxTestKeyPress(pTree, "Down"));
    };
    ASSERT_NO_FATAL_FAILURE(openBelow(hRoot, "Tables"));
    std::vector<std::string> folders;
    for (const std::string& text : labels(hRoot))
        folders.push_back(text.substr(0, text.find(" [")));
    EXPECT_EQ(folders, (std::vector<std::string>{"Domains", "Tables", "Indexes", "Views", "Procedures",
                                                 "Triggers", "Generators", "Exceptions", "Roles"}));
    const HTREEITEM hTables = pTree->GetSelectedItem();
    ASSERT_NO_FATAL_FAILURE(openBelow(hTables, "CUSTOMER"));
    ASSERT_NO_FATAL_FAILURE(openBelow(pTree->GetSelectedItem(), "Columns"));
    ASSERT_TRUE(AfxTestKeyPress(pTree, "Right"));
    EXPECT_EQ(labels(pTree->GetSelectedItem()),
              (std::vector<std::string>{"CUST_NO integer NOT NULL", "NAME varchar(60) NOT NULL",
                                        "CITY varchar(40)", "COUNTRY varchar(40)"}));
    const HTREEITEM hProduct = child(hTables, "PRODUCT");
    ASSERT_NE(hProduct, nullptr);
    pTree->Expand(hProduct, TVE_EXPAND);
    const HTREEITEM hProductColumns = child(hProduct, "Columns");
    ASSERT_NE(hProductColumns, nullptr);
    pTree->Expand(hProductColumns, TVE_EXPAND);
    const std::vector<std::string> productColumns = labels(hProductColumns);
    EXPECT_NE(std::find(productColumns.begin(), productColumns.end(), "PRICE numeric(10,2) NOT NULL"),
              productColumns.end());
    EXPECT_TRUE(boxes.empty()) << boxes[0];

    // ---- Ctrl+M where the keyboard is ----
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    ASSERT_TRUE(AfxTestKeyPress(CWnd::GetFocus(), "Ctrl+M"));
    AfxPumpTestEvents(1);
    window.pFrame = dynamic_cast<CBrowseChildFrame*>(Main()->MDIGetActive());
    ASSERT_TRUE(window.pFrame && window.pFrame != pBefore) << "Ctrl+M opened no SQL editor";
    window.pEditor = dynamic_cast<CSampleView*>(window.pFrame->GetEditorView());
    ASSERT_NE(window.pEditor, nullptr);
    window.pResult = window.pEditor->GetResultView();
    ASSERT_NE(window.pResult, nullptr);
    // No tip stands over the new window.
    if (AConnectionSwitcher* pBox = window.pFrame->GetConnectionCombo())
        EXPECT_FALSE(pBox->GetToolTip().IsWindowVisible());

    // ---- A SELECT of the view, F9 ----
    window.pEditor->SetFocus();
    ASSERT_TRUE(AfxTestTypeText(window.pEditor, "SELECT * FROM ORDER_TOTAL ORDER BY ORDER_NO"));
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_NO_FATAL_FAILURE(Finish());
    CGridCtrl& grid = *window.pResult->GetGridCtrl();
    ASSERT_EQ(grid.GetRowCount(), 5) << (boxes.empty() ? "" : boxes[0]);
    std::vector<std::string> rows;
    for (int row = 0; row < grid.GetRowCount(); ++row)
    {
        std::string line;
        for (int col = grid.GetFixedColumnCount(); col < grid.GetColumnCount(); ++col)
            line += (line.empty() ? "" : "|") + std::string(grid.GetItemText(row, col).GetString());
        rows.push_back(line);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "ORDER_NO|CUSTOMER|ORDER_DATE|TOTAL", "1001|Harbour Books|2026-03-02|75.75",
                        "1002|Lindgren & Daughters|2026-03-05|56.00", "1003|Harbour Books|2026-04-11|62.40",
                        "1004|Moreau Atelier|2026-04-20|42.50"}));

    // ---- Export to CSV from the grid's menu ----
    const std::string file = scratch + "/orders.csv";
    UINT nOffered = 0;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND)
        {
            nOffered = ::GetMenuState(hMenu, kExportData, MF_BYCOMMAND);
            return kExportData;
        });
    CRect exportRect;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pDialog = dynamic_cast<AExportDataDlg*>(pWnd);
            if (!pDialog)
                return;
            pDialog->GetWindowRect(&exportRect);
            pDialog->SelectFormat(AExportDataDlg::kAsciiId);
            pDialog->SetDlgItemText(AExportDataDlg::kFileId, file.c_str());
            pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            if (pDialog->ContinueModal())
                pDialog->EndDialog(IDCANCEL);
        });
    CRect cell;
    grid.GetCellRect(2, grid.GetFixedColumnCount(), &cell);
    ASSERT_TRUE(AfxTestClick(&grid, cell.CenterPoint().x, cell.CenterPoint().y));
    ASSERT_TRUE(AfxTestMouse(&grid, WM_RBUTTONDOWN, cell.CenterPoint().x, cell.CenterPoint().y, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(&grid, WM_RBUTTONUP, cell.CenterPoint().x, cell.CenterPoint().y));
    AfxPumpTestEvents(1);
    AfxSetModalLoopHook({});
    AfxSetTrackPopupMenuHook({});
    EXPECT_FALSE(nOffered & (MF_GRAYED | MF_DISABLED)) << "Export data to ... is grey";
    // The dialog stood centred on the main window.
    CRect mainRect;
    Main()->GetWindowRect(&mainRect);
    EXPECT_NEAR(exportRect.CenterPoint().x, mainRect.CenterPoint().x, 1);
    EXPECT_NEAR(exportRect.CenterPoint().y, mainRect.CenterPoint().y, 1);
    // One line a record, ended as the editor's lines are.
    const std::string end = window.pEditor->LocateTextBuffer()->GetLineEnding();
    EXPECT_EQ(tarvik::test::ReadFile(file), "1001,Harbour Books,2026-03-02,75.75" + end +
                                                "1002,Lindgren & Daughters,2026-03-05,56.00" + end +
                                                "1003,Harbour Books,2026-04-11,62.40" + end +
                                                "1004,Moreau Atelier,2026-04-20,42.50" + end);
}

TEST_F(FirstRunTest, SigtermAfterTheFirstRunEndsTheProgramWithoutABox)
{
    // SIGTERM after a join with the view: the main window went, then two boxes "invalid
    // transaction handle (expecting explicit transaction start)" came, and the program lived on
    // until each was answered.
    ASSERT_NO_FATAL_FAILURE(RunScript());
    const struct
    {
        const char* pszCase;
        const char* pszStatement;
        const char* pszReady; // the ready line when the rows are known
    } cases[] = {
        {"a join with the view",
         "SELECT o.ORDER_NO, t.TOTAL FROM SALES_ORDER o JOIN ORDER_TOTAL t ON t.ORDER_NO = o.ORDER_NO",
         "ready 4"},
        {"a fetch that fails part-way", "select cust_no, 1/(cust_no-3) from customer order by cust_no",
         nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const Started started = EndSessionAfter(c.pszStatement);
        const std::string log = tarvik::test::ReadFile(scratch + "/program.log");
        ASSERT_FALSE(started.before.empty()) << log;
        if (c.pszReady)
            EXPECT_EQ(Joined(started.before), std::string(c.pszReady) + "\n") << log;
        else
            EXPECT_EQ(started.before.back().rfind("ready", 0), 0u) << Joined(started.before) << log;
        EXPECT_EQ(Joined(started.after), "") << "no box at the end of the session\n" << log;
        EXPECT_TRUE(WIFEXITED(started.status) && WEXITSTATUS(started.status) == 0)
            << "status " << started.status << "\n"
            << log;
    }
}
