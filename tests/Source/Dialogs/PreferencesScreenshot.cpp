// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders each tab of the Preferences sheet on the shipped
// preference.xml offscreen into docs/screenshots/preferences-<tab>.png, and the connection folder
// with saved profiles of several kinds into connection-folder.png. Run from the source root:
// build/bin/preferences_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "CFolderPropSheet.h"
#include "FolderDlg.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/CListCtrl.h"
#include "ui/CPropertySheet.h"
#include "ui/WinListView.h"
#include "ui/UiTestHooks.h"

#include <memory>
#include <string>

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
    const CString postgres[] = {"postgres", "", "pg.example.org", "5432", "inventory"};
    pStore->AppendConnection(APreferenceStore::kPostgreSQL, postgres);
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd);
            if (pSheet && pSheet->GetActiveList())
                pSheet->GetActiveList()->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            AfxPumpTestEvents(100);
            if (!SaveScreenshot(pWnd, folder + "/connection-folder.png"))
                ++failures;
            if (pSheet)
                pSheet->PressButton(PSBTN_CANCEL);
        });
    FolderDlg().ShowConnectionFolder(1);
    AfxSetModalLoopHook({});
    pFrame.reset();
    return failures == 0 ? 0 : 1;
}
