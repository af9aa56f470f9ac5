// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences, adds
// two saved DB2 and NORQ profiles each, opens the DB2 and the NORQ login and renders them into
// docs/screenshots/db2-login.png and norq-login.png (then cancels them; nothing connects). Run
// from the source root: build/bin/db2_norq_screenshot [folder].
#include "ADB2/ADB2LoginDlg.h"
#include "ANORQ/ANORQLoginDlg.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    int failures = 0;
    AfxSetMessageBoxHook(
        [](LPCTSTR text, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "message: %s\n", text);
            return IDOK;
        });
    CTarvikApp app;
    CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
    if (pFrame == nullptr)
        return 1;
    APreferenceStore& store = *app.GetPreferenceStore();
    store.AddDB2Connection("db2host", "SAMPLE", "DB2ADMIN", "");
    store.AddDB2Connection("", "TOOLSDB", "", "");
    store.AddNORQConnection("ann", "", "gateway", "5000");
    store.AddNORQConnection("bob", "", "gateway2", "5001");
    auto shoot = [&](CDialog& dialog, const std::string& file)
    {
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (pWnd != &dialog)
                    return;
                AfxPumpTestEvents(100);
                if (!SaveScreenshot(pWnd, folder + "/" + file))
                    ++failures;
                dialog.EndDialog(IDCANCEL);
            });
        dialog.DoModal();
        AfxSetModalLoopHook({});
    };
    ADB2LoginDlg db2;
    shoot(db2, "db2-login.png");
    ANORQLoginDlg norq;
    shoot(norq, "norq-login.png");
    pFrame->DestroyWindow();
    return failures == 0 ? 0 : 1;
}
