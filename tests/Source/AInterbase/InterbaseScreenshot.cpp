// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the demo database made as scripts/run makes it (isql-fb, share/demo/tarvik-demo.sql), sends
// Connect to Interbase, renders the login into docs/screenshots/interbase-login.png, presses OK
// and renders the main window with the new root into interbase-root.png, then with the root,
// Tables, ORDER_LINE, its Constraints, Primary Key and Foreign Key Constraints (selected) opened into
// interbase-tree.png. Run from the source root:
// build/bin/interbase_screenshot [folder].
#include "AInterbase/AInterLoginDlg.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    if (!session.MakeDemoDatabase())
        return 1;

    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    int failures = 0;
    run.Connect(32898,
                [&](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                    {
                        if (!ProgramScreenshotRun::SaveDialog(pLogin, folder + "/interbase-login.png"))
                            ++failures;
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                    }
                });
    if (!run.SaveMainWindow(folder + "/interbase-root.png"))
        ++failures;
    // The root's folders, Tables, ORDER_LINE and its keys.
    if (!run.OpenTreePath({"", "Tables", "ORDER_LINE", "Constraints", "Primary Key"}) ||
        !run.OpenTreePath({"", "Tables", "ORDER_LINE", "Constraints", "Foreign Key Constraints"}) ||
        !run.SaveMainWindow(folder + "/interbase-tree.png"))
        ++failures;
    return failures == 0 ? 0 : 1;
}
