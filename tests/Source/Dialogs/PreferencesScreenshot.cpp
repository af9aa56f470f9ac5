// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders each tab of the Preferences sheet on the shipped
// preference.xml offscreen into docs/screenshots/preferences-<tab>.png, and the connection folder
// with saved profiles of several kinds into connection-folder.png (its MySQL page) and
// connection-folder-oracle.png and -postgresql.png. Run from the source root:
// build/bin/preferences_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Windows/CFolderPropSheet.h"
#include "Windows/FolderDlg.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/CListCtrl.h"
#include "ui/CPropertySheet.h"
#include "ui/WinListView.h"
#include "ui/UiTestHooks.h"

#include <memory>
#include <string>
#include <utility>

int main(int argc, char** argv)
{
    std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    CTarvikApp app;
    auto pFrame = std::make_unique<CMainFrame>(CString(session.GetHome().c_str()));
    app.SetPreferenceStore(pFrame->GetPreferenceStore());
    int failures = 0;
    const char* const names[] = {"general", "fonts-and-colors", "editor", "templates", "ftp-manager"};
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
            for (int i = 0; pSheet && i < pSheet->GetPageCount(); ++i)
            {
                pSheet->SetActivePage(i);
                AfxPumpTestEvents(100);
                if (!SaveScreenshot(pWnd, folder + "/preferences-" + names[i] + ".png"))
                    ++failures;
            }
            if (pSheet)
                pSheet->PressButton(PSBTN_CANCEL);
        });
    pFrame->ShowPreferences();

    APreferenceStore* pStore = pFrame->GetPreferenceStore();
    for (const char* host : {"db1.example.org", "localhost", ""})
    {
        const CString values[] = {host, "3306", "root", "", "Sales", ""};
        pStore->AppendConnection(APreferenceStore::kMySql, values);
    }
    const CString oracle[] = {"scott", "", "ORCL", "NORMAL", ""};
    pStore->AppendConnection(APreferenceStore::kOracle, oracle);
    for (const char* database : {"inventory", "billing"})
    {
        const CString postgres[] = {"postgres", "", "pg.example.org", "5432", database};
        pStore->AppendConnection(APreferenceStore::kPostgreSQL, postgres);
    }
    // The MySQL page, then the pages of two other kinds.
    const std::pair<int, const char*> pages[] = {{1, "connection-folder.png"},
                                                 {0, "connection-folder-oracle.png"},
                                                 {4, "connection-folder-postgresql.png"}};
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd);
            for (const auto& [nPage, pszFile] : pages)
            {
                if (pSheet)
                    pSheet->SetActivePage(nPage);
                AfxPumpTestEvents(100);
                if (pSheet && pSheet->GetActiveList())
                    pSheet->GetActiveList()->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                AfxPumpTestEvents(100);
                if (!SaveScreenshot(pWnd, folder + "/" + pszFile))
                    ++failures;
            }
            if (pSheet)
                pSheet->PressButton(PSBTN_CANCEL);
        });
    FolderDlg().ShowConnectionFolder(1);
    AfxSetModalLoopHook({});
    pFrame.reset();
    return failures == 0 ? 0 : 1;
}
