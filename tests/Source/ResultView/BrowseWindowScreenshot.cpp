// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen on the demo database (made with
// isql-fb from share/demo/tarvik-demo.sql, as scripts/run does), connects with the InterBase
// login, opens a browse window with Ctrl+M, types a statement, runs it with F9 and renders the
// main window with the maximised browse window into docs/screenshots/browse-window.png; opens
// the edit-record dialog (Ctrl+E) on the second row into edit-record-dialog.png beside it; then
// switches the result's filter row on, keeps the customers of one country and renders that into
// docs/screenshots/browse-window-filter.png. Run from the source root:
// build/bin/browse_window_screenshot [file [filter file]].
#include "AInterbase/AInterLoginDlg.h"
#include "ResultView/ABrowseGridCtrl.h"
#include "ResultView/CBrowseChildFrame.h"
#include "CMainFrame.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "ResultView/AEditRecordsDlg.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "GridCtrl/InPlaceEdit.h"
#include "GridCtrl/InPlaceList.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/browse-window.png";
    const std::string filterOutput = argc > 2 ? argv[2] : "docs/screenshots/browse-window-filter.png";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    if (!session.MakeDemoDatabase())
        return 1;

    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(32898,
                [](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                });
    CMainFrame* pMain = run.Frame();
    AfxTestKeyPress(pMain, "Ctrl+M");
    AfxPumpTestEvents(50);
    auto* pFrame = dynamic_cast<CBrowseChildFrame*>(pMain->MDIGetActive());
    auto* pEditor = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
    CMyGridView* pResult = pEditor ? pEditor->GetResultView() : nullptr;
    if (!pResult)
    {
        std::fprintf(stderr, "no browse window opened\n");
        return 1;
    }
    pFrame->ShowWindow(SW_MAXIMIZE);
    AfxTestTypeText(pEditor, "SELECT c.CUST_NO, c.NAME, c.CITY, c.COUNTRY\n"
                             "  FROM CUSTOMER c /* every customer */\n"
                             " WHERE c.CUST_NO > 0\n"
                             " ORDER BY c.NAME");
    AfxTestKeyPress(pEditor, "F9");
    if (CUIThreadBrowse* pThread = pResult->GetBrowseThread())
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
    AfxPumpTestEvents(300);
    pMain->RecalcLayout();
    pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    AfxPumpTestEvents(300);
    bool saved = SaveScreenshot(pMain, output);

    const size_t slash = output.rfind('/');
    const std::string dialogOutput =
        (slash == std::string::npos ? std::string() : output.substr(0, slash + 1)) + "edit-record-dialog.png";
    bool dialogSaved = false;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pDlg = dynamic_cast<AEditRecordsDlg*>(pWnd);
            if (!pDlg)
                return;
            AfxPumpTestEvents(300);
            dialogSaved = SaveScreenshot(pDlg, dialogOutput);
            pDlg->EndDialog(IDCANCEL);
        });
    pResult->GetBrowseGridCtrl()->SetSelectedRange(2, 1, 2, 1);
    pResult->SendMessage(WM_COMMAND, 8739);
    AfxSetModalLoopHook({});
    if (!dialogSaved)
        std::fprintf(stderr, "the edit-record dialog could not be rendered to %s\n", dialogOutput.c_str());
    saved = saved && dialogSaved;

    // The filter row, with the customers of one country kept (the country column's list).
    pResult->SendMessage(WM_COMMAND, CMyGridView::kAutoFilterCommand);
    ABrowseGridCtrl& grid = *pResult->GetBrowseGridCtrl();
    grid.EditCell(1, 4, VK_LBUTTON);
    if (auto* pList = dynamic_cast<InPlaceList*>(grid.GetDlgItem(IDC_INPLACE_CONTROL)))
    {
        pList->ShowDropDown(TRUE);
        pList->SetCurSel(pList->FindStringExact(-1, "England"));
        grid.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INPLACE_CONTROL, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(pList->GetSafeHwnd()));
        pList->ShowDropDown(FALSE);
    }
    grid.SetFocus();
    AfxPumpTestEvents(300);
    pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    AfxPumpTestEvents(300);
    saved = SaveScreenshot(pMain, filterOutput) && saved;
    // The program's end closes the window without asking to save the statement.
    if (CSampleDoc* pDoc = pEditor->GetDocument())
        pDoc->SetModifiedFlag(FALSE);
    if (!saved)
        std::fprintf(stderr, "the browse window could not be rendered to %s or %s\n", output.c_str(),
                     filterOutput.c_str());
    return saved ? 0 : 1;
}
