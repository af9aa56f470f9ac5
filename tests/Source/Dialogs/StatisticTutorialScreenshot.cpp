// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder and renders
// the "Create new DBA statistic" dialog with two tab pages to docs/screenshots/dba-statistic.png
// and the tutorial window over a small tutorial folder to docs/screenshots/tutorials.png. No
// server is reached. Run from the source root: build/bin/statistic_tutorial_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/AAddDBAPageDlg.h"
#include "DBAToolBox/AAddDBAStatisticDlg.h"
#include "KnowledgeBase/ATutorial.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"

#include "AFakeConnection.h"

#include "core/WinFile.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>

namespace
{
// Renders two dialogs against one running program and reports each as saved or not. main opens the
// session, starts the program and hands its frame to the first renderer and the session's home
// folder to the second. Controls are filled directly and commands go through SendMessage, so each
// step is complete before the next one reads its outcome. Both renderers show the window, let
// pending events run, save the picture and then destroy the window. A failed picture is counted
// and does not keep the other from being tried.
bool renderStatisticDialog(CMainFrame* pFrame, const std::string& path)
{
    // The dialog holds a pointer to this local object, so its window has to be destroyed before
    // the function returns.
    AFakeConnection connection(DBKIND_MYSQL, "MySQL");
    auto* pDialog = new AAddDBAStatisticDlg(pFrame);
    pDialog->SetConnection(&connection);
    if (!pDialog->Create(pFrame))
        return false;
    pDialog->SetDlgItemText(AAddDBAStatisticDlg::kTitleId, "Table sizes per schema");
    pDialog->SetDlgItemText(AAddDBAStatisticDlg::kStatementId,
                            "SELECT table_schema, COUNT(*) AS tables,\r\n"
                            "       SUM(data_length + index_length) AS bytes\r\n"
                            "FROM information_schema.tables GROUP BY table_schema");
    pDialog->SetDlgItemText(AAddDBAStatisticDlg::kKeyColumnsId, "1");
    // Each message acts as one click on the add button. Two are needed because pages 0 and 1 are
    // both fetched below.
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(AAddDBAStatisticDlg::kAddTabId, BN_CLICKED));
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(AAddDBAStatisticDlg::kAddTabId, BN_CLICKED));
    AAddDBAPageDlg* pFirst = pDialog->GetPage(0);
    AAddDBAPageDlg* pPage = pDialog->GetPage(1);
    pDialog->GetTabCtrl().ShowPage(0);
    pFirst->SetDlgItemText(AAddDBAPageDlg::kTitleId, "Largest tables");
    // Page 1 is shown last, so it is the page seen in the picture; page 0 only gets a title.
    pDialog->GetTabCtrl().ShowPage(1);
    pPage->SetDlgItemText(AAddDBAPageDlg::kTitleId, "Chart");
    pPage->CheckDlgButton(AAddDBAPageDlg::kGraficId, BST_CHECKED);
    pPage->CheckDlgButton(AAddDBAPageDlg::kBarChartId, BST_CHECKED);
    pPage->CheckDlgButton(AAddDBAPageDlg::kRefreshId, BST_CHECKED);
    // Both rows go in before SelectStatement(0), which needs row 0 to exist.
    pPage->GetList().InsertItem(0, "SELECT table_name, data_length FROM information_schema.tables "
                                   "WHERE table_schema = ':1' ORDER BY 2 DESC");
    pPage->GetList().InsertItem(1, "SELECT engine, COUNT(*) FROM information_schema.tables "
                                   "WHERE table_schema = ':1' GROUP BY engine");
    pPage->SelectStatement(0);
    pDialog->ShowWindow(SW_SHOW);
    AfxPumpTestEvents(50);
    // The result is kept in a variable because the window must still exist for the picture but be
    // gone before the return.
    const bool bSaved = SaveScreenshot(pDialog, path);
    pDialog->DestroyWindow();
    return bSaved;
}

bool renderTutorials(const std::string& home, const std::string& path)
{
    const std::string folder = home + "/tutorials";
    ::CreateDirectory(folder.c_str(), nullptr);
    ARegistry key; // Viewlet is a versioned name
    if (!key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE))
        return false;
    // This value names the folder that receives installedviewlet.ivl below; both are written
    // before the dialog is created.
    key.WriteString("Viewlet", folder.c_str());
    key.WriteString("ViewletServer", "https://tutorials.example.org/download/viewlet/");
    key.Close();
    // Each line is a letter, a ten-character date, a name padded with blanks and a title, with no
    // separators. The first reads as I, 2026-03-01, intro and its title. A longer or shorter name
    // needs its blanks adjusted so that the titles stay in one column.
    const char* lines[] = {
        "I2026-03-01intro             Getting started with TarvikSQL\n",
        "I2026-03-14worktree          Projects, connections and the work tree\n",
        "U2026-06-02editor            The SQL editor and its tools\n",
        "N2026-06-20grids             Result grids, autofilters and the export\n",
        "N2026-07-01toolbox           The DBA toolbox and its statistics\n",
    };
    FILE* pFile = fopen((folder + "/installedviewlet.ivl").c_str(), "wb");
    if (!pFile)
        return false;
    // fputs adds no line end, so the one in each string is what separates the entries.
    for (const char* pszLine : lines)
        fputs(pszLine, pFile);
    // Closing writes out the buffered text, so the file is complete before the dialog is created.
    fclose(pFile);
    ATutorial dialog;
    if (!dialog.Create(ATutorial::IDD, nullptr))
        return false;
    dialog.SendMessage(WM_COMMAND, ATutorial::kSelectNewCommand);
    dialog.GetList().SelectRows(2, 2);
    dialog.ShowWindow(SW_SHOW);
    AfxPumpTestEvents(50);
    const bool bSaved = SaveScreenshot(&dialog, path);
    dialog.DestroyWindow();
    return bSaved;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    int nFailures = 0;
    {
        // Nobody is there to click, so every message box is answered with IDOK. The hook is set
        // before InitInstance to cover boxes raised during the start.
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pFrame == nullptr)
            return 1;
        if (!renderStatisticDialog(pFrame, folder + "/dba-statistic.png"))
            ++nFailures;
        if (!renderTutorials(session.GetHome(), folder + "/tutorials.png"))
            ++nFailures;
        // The frame goes while the program object still lives, and the hook is removed after it so
        // that a box raised on closing is answered too.
        pFrame->DestroyWindow();
        AfxSetMessageBoxHook({});
    }
    return nFailures == 0 ? 0 : 1;
}
