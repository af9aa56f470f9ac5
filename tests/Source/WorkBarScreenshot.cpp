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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string home = (std::filesystem::temp_directory_path() / "tarvik-screenshot-XXXXXX").string();
    if (!mkdtemp(home.data()))
    {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("TARVIK_HOME", home.c_str(), 1);
    std::error_code error;
    std::filesystem::copy_file(TARVIK_SHARE_DIR "/preference.xml", home + "/preference.xml", error);
    if (error)
    {
        std::fprintf(stderr, "cannot copy preference.xml into %s\n", home.c_str());
        return 1;
    }

    int nResult = 1;
    if (AfxInitUiForTests() && AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR))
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
            CBitmap bitmap;
            std::filesystem::create_directories(std::filesystem::path(output).parent_path());
            if (AfxRenderWindowToBitmap(pFrame->GetWorkBar(), bitmap, FALSE) &&
                AfxSaveBitmapToFile(bitmap, output.c_str()))
                nResult = 0;
            pFrame->DestroyWindow();
        }
        AFakeRootNode::InstallFactories(FALSE);
    }
    std::filesystem::remove_all(home, error);
    if (nResult != 0)
        std::fprintf(stderr, "the work bar could not be rendered to %s\n", output.c_str());
    return nResult;
}
