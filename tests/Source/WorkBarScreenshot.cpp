// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, fills
// the work bar's project with a connection (a stand-in root), a folder and files of every kind,
// and renders the work bar into a PNG file, by default docs/screenshots/work-bar.png.
// Run from the source root: build/bin/work_bar_screenshot [file].
#include "AFakeRootNode.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ScreenshotSupport.h"

#include "ui/CBitmap.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/work-bar.png";
    ScreenshotSession session(true);
    int nResult = 1;
    if (session.IsReady())
    {
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        AFakeRootNode::InstallFactories();
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        AWorkBarDlg* pWorkBar = pFrame ? pFrame->GetWorkBarDlg() : nullptr;
        if (pWorkBar)
        {
            pFrame->ShowWindow(SW_RESTORE);
            pFrame->MoveWindow(0, 0, 900, 600);
            AWorkTree* pTree = pWorkBar->GetWorkTree();
            ATreeProject* pProject = pWorkBar->GetProjectElement();
            const CString user("scott"), password("tiger"), connect("orcl");
            pWorkBar->InsertNewOracleRoot(&user, &password, &connect);
            pTree->SelectItem(pProject->GetTreeItem());
            const CString folder("/home/ann/reports");
            ATreeElement* pFolder = pWorkBar->InsertNewFolder(&folder);
            for (const char* pszFile : {"/home/ann/reports/orders.sql", "/home/ann/reports/notes.txt",
                                        "/home/ann/reports/chart.gif", "/home/ann/reports/logo.JPG",
                                        "/home/ann/reports/alert.wav", "/home/ann/reports/theme.mp3"})
                pWorkBar->AddFile(pszFile);
            pTree->SelectItem(pProject->GetTreeItem());
            pWorkBar->AddFile("/home/ann/setup.sql");
            pTree->Expand(pProject->GetTreeItem(), TVE_EXPAND);
            pTree->Expand(pFolder->GetTreeItem(), TVE_EXPAND);
            pTree->SelectItem(pFolder->GetTreeItem());
            pFrame->GetWorkBar()->SetVertSize(CSize(240, 330));
            pFrame->RecalcLayout();
            AfxPumpTestEvents(300);
            if (SaveScreenshot(pFrame->GetWorkBar(), output))
                nResult = 0;
            pFrame->DestroyWindow();
        }
        AFakeRootNode::InstallFactories(FALSE);
    }
    if (nResult != 0)
        std::fprintf(stderr, "the work bar could not be rendered to %s\n", output.c_str());
    return nResult;
}
