// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the hint dialog, the confirmation dialog and the compile
// confirmation, the private project's password dialog and the export dialog offscreen into PNG
// files docs/screenshots/hint-dialog.png, confirm-dialog.png, compile-confirm-dialog.png,
// project-password-dialog.png and export-dialog.png. Run from the source root: build/bin/dialog_screenshots
// [folder].
#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/AExportDataDlg.h"
#include "Dialogs/AInformationDlg.h"
#include "Dialogs/AOracleCompileConfirmDlg.h"
#include "Dialogs/AProjectPasswordDlg.h"
#include "ScreenshotSupport.h"

#include "ui/CBitmap.h"
#include "ui/CListBox.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
std::string g_folder = "docs/screenshots";
int g_failures = 0;

// The modal-loop hook: selects a line where there is a list, renders the dialog and closes it.
void renderAs(const char* name)
{
    AfxSetModalLoopHook(
        [name](CWnd* pWnd)
        {
            if (auto* list = static_cast<CListBox*>(pWnd->GetDlgItem(1087)))
                list->SetSel(1, TRUE);
            AfxPumpTestEvents(200);
            if (!SaveScreenshot(pWnd, g_folder + "/" + name))
                ++g_failures;
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        g_folder = argv[1];
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    CWinApp app("TarvikDialogScreenshots");

    renderAs("hint-dialog.png");
    AInformationDlg hint;
    hint.SetText("Statements of a script run one after the other; the first error stops the script.", 17);
    hint.DoModal();

    CStringArray drops;
    for (const char* line :
         {"Drop object: HR.EMPLOYEES", "Drop object: HR.DEPARTMENTS", "Drop object: HR.JOBS",
          "Drop object: HR.EMP_DETAILS_VIEW", "Drop object: HR.LOCATIONS"})
        drops.Add(line);
    renderAs("confirm-dialog.png");
    AConfirmDlg confirm;
    confirm.SetSource(FALSE, &drops);
    confirm.DoModal();

    CStringArray compiles;
    for (const char* line :
         {"Compile all procedures: HR", "Compile all views: HR", "Compile object: HR.PAY_RAISE",
          "Compile object: HR.SECURE_DML", "Compile all objects in database: ORCL-SCOTT"})
        compiles.Add(line);
    renderAs("compile-confirm-dialog.png");
    AOracleCompileConfirmDlg compile;
    compile.SetSource(FALSE, &compiles);
    compile.SetCompileDependent(TRUE);
    compile.DoModal();

    // The password dialog with a typed password, which it hides.
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            pWnd->SetDlgItemText(AProjectPasswordDlg::kPasswordId, "secret");
            AfxPumpTestEvents(200);
            if (!SaveScreenshot(pWnd, g_folder + "/project-password-dialog.png"))
                ++g_failures;
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    AProjectPasswordDlg password;
    password.DoModal();

    // The export dialog with the INSERT script chosen, a table name and a file.
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            auto* pDialog = static_cast<AExportDataDlg*>(pWnd);
            pDialog->SelectFormat(AExportDataDlg::kInsertId);
            pDialog->SetDlgItemText(AExportDataDlg::kTableId, "EMP_COPY");
            pDialog->SetDlgItemText(AExportDataDlg::kFileId, "/home/scott/exports/emp.sql");
            pDialog->CheckDlgButton(AExportDataDlg::kZipId, BST_CHECKED);
            AfxPumpTestEvents(200);
            if (!SaveScreenshot(pWnd, g_folder + "/export-dialog.png"))
                ++g_failures;
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    AExportDataDlg exportDialog;
    exportDialog.DoModal();

    AfxSetModalLoopHook({});
    return g_failures ? 1 : 0;
}
