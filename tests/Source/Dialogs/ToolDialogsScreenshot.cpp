// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder and
// renders the small tool dialogs into docs/screenshots/: the logo's blending (command 32973) to
// alpha-blending-dialog.png, the date picker to calendar-dialog.png and the project node's
// properties, made private with a password, to project-properties-dialog.png. Run from the
// source root: build/bin/tool_dialogs_screenshot [folder].
#include "Tree/ATreeProject.h"
#include "CMainFrame.h"
#include "DialogScreenshotRun.h"
#include "Dialogs/ACalendarDlg.h"
#include "Tree/AProjectPropertiesDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ProgramScreenshotRun program;
    AWorkBarDlg* pWorkBar = program.IsReady() ? program.Frame()->GetWorkBarDlg() : nullptr;
    if (pWorkBar == nullptr)
        return 1;
    int nFailures = 0;
    {
        DialogScreenshotRun run(folder);
        run.RenderNextAs("alpha-blending-dialog.png");
        program.Frame()->SendMessage(WM_COMMAND, 32973);
        run.RenderNextAs("calendar-dialog.png");
        ACalendarDlg calendar(program.Frame());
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
    if (!ProgramScreenshotRun::SaveDialog(pDialog, folder + "/project-properties-dialog.png"))
        ++nFailures;
    return nFailures == 0 ? 0 : 1;
}
