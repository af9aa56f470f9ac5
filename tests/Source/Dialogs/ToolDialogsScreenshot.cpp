// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder and
// renders the small tool dialogs into docs/screenshots/: the logo's blending (command 32973) to
// alpha-blending-dialog.png, the date picker to calendar-dialog.png and the project node's
// properties, made private with a password, to project-properties-dialog.png. Run from the
// source root: build/bin/tool_dialogs_screenshot [folder].
#include "ATreeProject.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DialogScreenshotRun.h"
#include "Dialogs/ACalendarDlg.h"
#include "Dialogs/AProjectPropertiesDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ScreenshotSupport.h"

#include "ui/CComboBox.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    int nFailures = 0;
    {
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        AWorkBarDlg* pWorkBar = pFrame ? pFrame->GetWorkBarDlg() : nullptr;
        if (pWorkBar == nullptr)
            return 1;
        {
            DialogScreenshotRun run(folder);
            run.RenderNextAs("alpha-blending-dialog.png");
            pFrame->SendMessage(WM_COMMAND, 32973);
            run.RenderNextAs("calendar-dialog.png");
            ACalendarDlg calendar(pFrame);
            calendar.DoModal();
            nFailures += run.ExitCode();
        }

        ATreeProject* pProject = pWorkBar->GetProjectElement();
        pProject->SetPrivate(1);
        pProject->OnProperties();
        AProjectPropertiesDlg* pDialog = pProject->GetPropertiesDialog();
        if (pDialog == nullptr)
            return 1;
        pDialog->GetDlgItem(AProjectPropertiesDlg::kUsePasswordId)->SendMessage(BM_CLICK);
        pDialog->SetDlgItemText(AProjectPropertiesDlg::kPasswordId, "Open Sesame");
        pDialog->SetDlgItemText(AProjectPropertiesDlg::kConfirmationId, "Open Sesame");
        AfxPumpTestEvents(50);
        if (!SaveScreenshot(pDialog, folder + "/project-properties-dialog.png"))
            ++nFailures;
        pFrame->DestroyWindow();
        AfxSetMessageBoxHook({});
    }
    return nFailures == 0 ? 0 : 1;
}
