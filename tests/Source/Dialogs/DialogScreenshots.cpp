// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the hint dialog, the confirmation dialog and the compile
// confirmation, the private project's password dialog and the export dialog offscreen into PNG
// files docs/screenshots/hint-dialog.png, confirm-dialog.png, compile-confirm-dialog.png,
// project-password-dialog.png, export-dialog.png and user-defined-autofilter-dialog.png. Run from
// the source root: build/bin/dialog_screenshots [folder].
#include "Dialogs/ABrowseUserDefinedDlg.h"
#include "Tree/AConfirmDlg.h"
#include "Export/AExportDataDlg.h"
#include "Dialogs/AInformationDlg.h"
#include "Tree/AOracleCompileConfirmDlg.h"
#include "Dialogs/AProjectPasswordDlg.h"
#include "DialogScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CBitmap.h"
#include "ui/CListBox.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// Selects a line where the dialog has a list.
void selectListLine(CWnd* pWnd)
{
    if (auto* list = static_cast<CListBox*>(pWnd->GetDlgItem(1087)))
        list->SetSel(1, TRUE);
}
} // namespace

int main(int argc, char** argv)
{
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    DialogScreenshotRun run(argc > 1 ? argv[1] : "docs/screenshots");
    CWinApp app("TarvikDialogScreenshots");

    run.RenderNextAs("hint-dialog.png", selectListLine);
    AInformationDlg hint;
    hint.SetText("Statements of a script run one after the other; the first error stops the script.", 17);
    hint.DoModal();

    CStringArray drops;
    for (const char* line :
         {"Drop object: HR.EMPLOYEES", "Drop object: HR.DEPARTMENTS", "Drop object: HR.JOBS",
          "Drop object: HR.EMP_DETAILS_VIEW", "Drop object: HR.LOCATIONS"})
        drops.Add(line);
    run.RenderNextAs("confirm-dialog.png", selectListLine);
    AConfirmDlg confirm;
    confirm.SetSource(FALSE, &drops);
    confirm.DoModal();

    CStringArray compiles;
    for (const char* line :
         {"Compile all procedures: HR", "Compile all views: HR", "Compile object: HR.PAY_RAISE",
          "Compile object: HR.SECURE_DML", "Compile all objects in database: ORCL-SCOTT"})
        compiles.Add(line);
    run.RenderNextAs("compile-confirm-dialog.png", selectListLine);
    AOracleCompileConfirmDlg compile;
    compile.SetSource(FALSE, &compiles);
    compile.SetCompileDependent(TRUE);
    compile.DoModal();

    // The password dialog with a typed password, which it hides.
    run.RenderNextAs("project-password-dialog.png",
                     [](CWnd* pWnd) { pWnd->SetDlgItemText(AProjectPasswordDlg::kPasswordId, "secret"); });
    AProjectPasswordDlg password;
    password.DoModal();

    // The export dialog with the INSERT script chosen, a table name and a file.
    run.RenderNextAs("export-dialog.png",
                     [](CWnd* pWnd)
                     {
                         auto* pDialog = static_cast<AExportDataDlg*>(pWnd);
                         pDialog->SelectFormat(AExportDataDlg::kInsertId);
                         pDialog->SetDlgItemText(AExportDataDlg::kTableId, "EMP_COPY");
                         pDialog->SetDlgItemText(AExportDataDlg::kFileId, "/home/scott/exports/emp.sql");
                         pDialog->CheckDlgButton(AExportDataDlg::kZipId, BST_CHECKED);
                     });
    AExportDataDlg exportDialog;
    exportDialog.DoModal();

    // The user-defined autofilter of a numeric column: between two values, saved under a name.
    run.RenderNextAs("user-defined-autofilter-dialog.png", [](CWnd*) {});
    ABrowseUserDefinedDlg userDefined;
    userDefined.SetFirstOperator(3);
    userDefined.SetFirstValue("1000");
    userDefined.SetSecondOperator(5);
    userDefined.SetSecondValue("5000");
    userDefined.SetName("Middle salaries");
    userDefined.DoModal();

    return run.ExitCode();
}
