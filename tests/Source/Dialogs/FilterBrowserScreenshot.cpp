// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, writes
// two filter files, and renders the filter browser with one filter shown (three kinds in it, the
// first selected with two name restrictions) to docs/screenshots/filter-browser.png, and the work
// bar's Project page with its buttons and filter chooser to docs/screenshots/project-page.png.
// Run from the source root: build/bin/filter_browser_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "TreeFilter/ABrowseFilterDlg.h"
#include "TreeFilter/ABrowseFilterNewDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DockableWindow/AWorkBarProject.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"
#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"

#include "ui/CListCtrl.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinListView.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Drives the real application from start to teardown without a user. Filter files and a registry
// value are prepared first, then a modal-loop hook operates the filter dialog from inside its own
// DoModal call, and the project page is captured once that dialog has closed. Both captures share
// one failure counter, which decides the exit code. The session must be ready before anything else
// runs, and it outlives the application, which lives in an inner scope.
int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    const std::string filters = session.GetHome() + "/filters";
    std::filesystem::create_directories(filters);
    std::ifstream dtd(TARVIK_SHARE_DIR "/filters/filter.dtd");
    std::ostringstream dtdText;
    dtdText << dtd.rdbuf();
    // The unnamed stream is closed at the end of this statement, so the DTD is completely written
    // before the filter files are created beside it.
    std::ofstream(filters + "/filter.dtd") << dtdText.str();
    ABrowseFilterNewDlg::WriteFilterFile((filters + "/Oracle tables.xml").c_str(), "Oracle tables",
                                         "Tables and views of the HR schema");
    ABrowseFilterNewDlg::WriteFilterFile((filters + "/Invalid code.xml").c_str(), "Invalid code",
                                         "Only invalid packages and procedures");

    int nFailures = 0;
    {
        // Answers every message box with OK, so that none waits for a user.
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pFrame == nullptr)
            return 1;
        {
            // The inner scope ends the registry object's life before the window work starts. The
            // value names the folder just filled, and it is written before the dialog is
            // constructed.
            ARegistry registry;
            registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE);
            registry.WriteString("Filter", filters.c_str());
        }
        pFrame->ShowWindow(SW_RESTORE);
        pFrame->MoveWindow(0, 0, 1000, 680);
        pFrame->GetWorkBar()->SetVertSize(CSize(300, 400));
        pFrame->RecalcLayout();

        // Installed before DoModal, because that call does not return until the dialog ends. Other
        // modal windows are left alone by the cast below.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pDlg = dynamic_cast<ABrowseFilterDlg*>(pWnd);
                if (pDlg == nullptr)
                    return;
                pDlg->SelectFilterName("Oracle tables");
                pDlg->OnFilterSelChange();
                auto* pAvailable = static_cast<CListCtrl*>(pDlg->GetDlgItem(ABrowseFilterDlg::kAvailableId));
                for (int nRow : {0, 1, 2})
                    pAvailable->SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
                pDlg->OnAdd();
                auto* pInFilter = static_cast<CListCtrl*>(pDlg->GetDlgItem(ABrowseFilterDlg::kInFilterId));
                pInFilter->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                pDlg->OnElementClick();
                // CheckDlgButton changes the check mark without sending a click notification, so
                // the handler is called by hand afterwards. The same holds for the sort box.
                pDlg->CheckDlgButton(ABrowseFilterDlg::kHideNodeId, BST_UNCHECKED);
                pDlg->OnHideNode();
                pDlg->CheckDlgButton(ABrowseFilterDlg::kSortedId, BST_CHECKED);
                pDlg->OnSortedByName();
                auto* pList = static_cast<CListBox*>(pDlg->GetDlgItem(ABrowseFilterDlg::kRestrictionsId));
                pList->AddString("EMP%");
                pList->AddString("DEPT% || JOB%");
                AfxPumpTestEvents(200);
                if (!SaveScreenshot(pDlg, folder + "/filter-browser.png"))
                    ++nFailures;
                // Ends the modal loop, letting DoModal return; IDCANCEL closes the dialog without
                // going through OK.
                pDlg->EndDialog(IDCANCEL);
            });
        {
            ABrowseFilterDlg dlg(pFrame);
            dlg.DoModal();
        }
        // The hook's lambda captures locals by reference, so it is removed as soon as the dialog
        // is done.
        AfxSetModalLoopHook({});

        AWorkBarProject* pPage = app.GetWorkBarDlg()->GetProjectPage();
        // MFC normally sends this message when its message loop is idle. No such loop is run here,
        // so the update of the button states is requested directly.
        pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
        AfxPumpTestEvents(200);
        if (!SaveScreenshot(pPage, folder + "/project-page.png"))
            ++nFailures;
        pFrame->DestroyWindow();
    }
    return nFailures == 0 ? 0 : 1;
}
