// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, opens a
// few MDI windows (an SQL file, a procedure editor and the index form), keeps them small in the top left
// corner so that the empty client area shows the tinted logo, and renders the main window with its window-tab
// bar into a PNG file, by default docs/screenshots/window-tabs.png. The desktop colour is set to the classic
// blue, since the platform's black desktop leaves the logo nothing to tint. Run from the source root:
// build/bin/window_tabs_screenshot [file].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "MainWindowScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "TabView/CViewManager.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/window-tabs.png";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    const INT element = COLOR_BACKGROUND;
    const COLORREF crDesktop = RGB(58, 110, 165);
    ::SetSysColors(1, &element, &crDesktop);

    int nResult = 1;
    {
        MainWindowScreenshotRun run(1100, 720, false);
        if (run.IsReady())
        {
            CTarvikApp& app = run.App();
            CMainFrame* pFrame = run.Frame();
            const int nOffsets[] = {0, 40, 80};
            int n = 0;
            auto place = [&]
            {
                if (CMDIChildWnd* pChild = pFrame->MDIGetActive())
                {
                    pChild->MoveWindow(nOffsets[n], nOffsets[n], 520, 300);
                    ++n;
                }
            };
            const std::string sqlFile = session.GetHome() + "/orders.sql";
            std::ofstream(sqlFile) << "SELECT o.order_id, c.name\n  FROM orders o\n  JOIN customers c"
                                      " ON c.customer_id = o.customer_id;\n";
            app.OpenSqlFile(sqlFile.c_str());
            place();
            app.OpenProcedureTemplate();
            place();
            app.OpenOracleIndexTemplate();
            place();
            pFrame->RefreshWindowTabs();
            pFrame->RecalcLayout();
            pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
            pFrame->GetViewManager()->OnUpdateCmdUI(pFrame, FALSE);
            AfxPumpTestEvents(300);
            if (SaveScreenshot(pFrame, output))
                nResult = 0;
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the main window could not be rendered to %s\n", output.c_str());
    return nResult;
}
