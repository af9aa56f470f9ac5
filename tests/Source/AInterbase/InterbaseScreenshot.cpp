// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the demo database made as scripts/run makes it (isql-fb, share/demo/tarvik-demo.sql), sends
// Connect to Interbase, renders the login into docs/screenshots/interbase-login.png, presses OK
// and renders the main window with the new root into interbase-root.png. Run from the source
// root: build/bin/interbase_screenshot [folder].
#include "AInterbase/AInterLoginDlg.h"
#include "CMainFrame.h"
#include "AWorkTree.h"
#include "CTarvikApp.h"
#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AProgramConnectionServices.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    const std::string demo = session.GetHome() + "/demo/tarvik-demo.fdb";
    const std::string command = "mkdir -p '" + session.GetHome() +
                                "/demo' && { printf \"CREATE DATABASE '%s' USER 'SYSDBA';\\n\" '" + demo +
                                "'; cat share/demo/tarvik-demo.sql; } | isql-fb -q -bail >/dev/null";
    if (std::system(command.c_str()) != 0)
    {
        std::fprintf(stderr, "the demo database could not be made\n");
        return 1;
    }
    const std::string preferences = session.GetHome() + "/preference.xml";
    std::string xml = ReadAll(preferences);
    const size_t at = xml.find("@TARVIK_DEMO_DATABASE@");
    if (at != std::string::npos)
        xml.replace(at, 22, demo);
    std::ofstream(preferences) << xml;

    int failures = 0;
    {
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
        AProgramConnectionServices::Install();
        pFrame->ShowWindow(SW_RESTORE);
        pFrame->MoveWindow(0, 0, 1000, 640);
        pFrame->RecalcLayout();
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                {
                    AfxPumpTestEvents(100);
                    if (!SaveScreenshot(pLogin, folder + "/interbase-login.png"))
                        ++failures;
                    pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                }
            });
        // The project node has the focus, as after a click on it: the connect commands are enabled.
        if (AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg())
            pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
        pFrame->SendMessage(WM_COMMAND, 32898);
        AfxSetModalLoopHook({});
        pFrame->GetWorkBar()->SetVertSize(CSize(330, 560));
        pFrame->RecalcLayout();
        pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
        AfxPumpTestEvents(300);
        if (!SaveScreenshot(pFrame, folder + "/interbase-root.png"))
            ++failures;
        pFrame->DestroyWindow();
    }
    return failures == 0 ? 0 : 1;
}
