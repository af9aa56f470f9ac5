// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens the job window in create mode with a job text, a time and an interval template,
// and renders its two pages into docs/screenshots/oracle-job-form.png and oracle-job-source.png;
// then runs the call wizard of a procedure with two IN arguments and renders its pages into
// oracle-call-values.png, oracle-call-parameters.png and oracle-call-editor.png. Run from the
// source root: build/bin/oracle_job_call_screenshot [folder].
#include "AOracle/ATreeOracleStoredCode.h"
#include "Frames/ATabFrm.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleJobDlg.h"
#include "Dialogs/OracleDialogs/AOracleJobView.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "Wizard/WizardDlg.h"

#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <string>

namespace
{
// Sends the dialog the BN_CLICKED command that a pressed button would send, with the control's
// handle in lParam. The button itself gets no message, so pDialog must be the window that handles
// the id: the wizard for IDOK, the page for its own options.
void click(CWnd* pDialog, UINT nId)
{
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(static_cast<int>(nId))->GetSafeHwnd()));
}

// Types a value into the selected row of the values page.
void typeValue(AOracleProcWizard3& page, int nRow, const char* pszValue)
{
    CFuncWizardComboBox& combo = page.GetArgumentCombo();
    combo.SetCurSel(nRow);
    // As in Win32, setting the selection from code raises no CBN_SELCHANGE, so it is sent by hand
    // to let the page react to the new row before the typing starts.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(AOracleProcWizard3::kArgumentsId, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo.GetSafeHwnd()));
    combo.GetEdit().SetFocus();
    // The range 0 to -1 selects the whole text, so the typed value replaces what the edit held
    // instead of being added to it.
    combo.GetEdit().SendMessage(EM_SETSEL, 0, -1);
    AfxTestTypeText(&combo.GetEdit(), pszValue);
}
} // namespace

// Returns 1 at the first setup or job window step that fails; pictures written before that stay on
// disk.
int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    // The arguments are inserted out of order: P_PRICE has position 2 and P_NAME position 1. The
    // values typed further down go by position, "Green tea" to row 0 and "3.5" to row 1.
    if (!PrepareOracleStandIn(
            standIn,
            {"INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
             "INSERT INTO sys.dba_jobs(job, schema_user, what, broken) VALUES (3, 'SCOTT', 'purge_log;', "
             "'N'), "
             "(8, 'HR', 'refresh_stats;', 'N')",
             "INSERT INTO sys.all_arguments(owner, object_name, argument_name, position, sequence, in_out, "
             "data_type) VALUES ('SCOTT', 'SET_PRICE', 'P_PRICE', 2, 2, 'IN', 'NUMBER'), ('SCOTT', "
             "'SET_PRICE', 'P_NAME', 1, 1, 'IN', 'VARCHAR2')"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;

    // The job window.
    ATabFrm* pFrame = OpenOracleFormAsScott(run, &CTarvikApp::OpenOracleJobTemplate);
    auto* pForm = pFrame ? dynamic_cast<AOracleJobDlg*>(pFrame->GetTabView(0)) : nullptr;
    // A non-null pForm implies a non-null pFrame, so SelectTab is reached only with a frame.
    if (!pForm || !pFrame->SelectTab(AOracleJobDlg::kSourcePage))
        return 1;
    auto* pSource = dynamic_cast<AOracleJobView*>(pFrame->GetTabView(AOracleJobDlg::kSourcePage));
    if (!pSource)
        return 1;
    pSource->ReplaceAllText(
        "BEGIN\n   dbms_stats.gather_schema_stats('SCOTT');\n   log_it('stats done');\nEND;");
    // An empty selection and the cursor at the first character keep the picture free of
    // highlighted text.
    pSource->SetSelection(CPoint(0, 0), CPoint(0, 0));
    pSource->SetCursorPos(CPoint(0, 0));
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pFrame, folder + "/oracle-job-source.png"))
        return 1;
    pFrame->SelectTab(0);
    pForm->GetDlgItem(AOracleJobDlg::IDC_DATE)->SetWindowText("6-1-2024");
    pForm->GetDlgItem(AOracleJobDlg::IDC_TIME)->SetWindowText("6:0:0");
    CWnd* pTemplates = pForm->GetDlgItem(AOracleJobDlg::IDC_TEMPLATES);
    // The index is zero-based, so 2 picks the third template; the CBN_SELCHANGE below tells the
    // form about it.
    pTemplates->SendMessage(CB_SETCURSEL, 2);
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(AOracleJobDlg::IDC_TEMPLATES, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(pTemplates->GetSafeHwnd()));
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pFrame, folder + "/oracle-job-form.png"))
        return 1;

    // The call wizard of SCOTT.SET_PRICE.
    AWorkBarDlg* pWorkBar = run.Frame()->GetWorkBarDlg();
    ATreeElement* pRoot = pWorkBar->GetActiveElement();
    const CString owner = "SCOTT", name = "SET_PRICE";
    // The node is built by hand instead of being opened from the tree; its owner and name must
    // match the all_arguments rows inserted above.
    auto* pProcedure = new ATreeOracleProcedure(&owner, &name);
    pProcedure->SetName(name);
    if (!pRoot || !pProcedure->InsertIntoTree(pWorkBar->GetWorkTree(), pRoot))
        return 1;
    // Comes after InsertIntoTree, because this call and the selection below use the node's tree
    // item.
    pWorkBar->AddElement(pProcedure, pProcedure->GetTreeItem());
    pWorkBar->GetWorkTree()->SelectItem(pProcedure->GetTreeItem());
    bool bSaved = true;
    // Must be set before OnExecute, which runs the wizard modally: the hook drives the pages from
    // inside that call. It captures locals by reference.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pWizard = dynamic_cast<WizardDlg*>(pWnd);
            // The page order differs from the class numbers: page 0 is AOracleProcWizard3, page 1
            // AOracleProcWizard1 and page 2 AOracleProcWizard2. Other modal windows are left
            // alone.
            auto* pValues = pWizard ? dynamic_cast<AOracleProcWizard3*>(pWizard->GetPage(0)) : nullptr;
            if (pValues == nullptr)
                return;
            typeValue(*pValues, 0, "Green tea");
            typeValue(*pValues, 1, "3.5");
            AfxPumpTestEvents(100);
            // After one failed picture the later ones are skipped, but the clicks go on so that
            // the wizard still reaches its end.
            bSaved = bSaved && SaveScreenshot(pWizard, folder + "/oracle-call-values.png");
            click(pWizard, IDOK);
            click(pWizard->GetPage(1), AOracleProcWizard1::kOutToOutputId);
            click(pWizard->GetPage(1), AOracleProcWizard1::kCommitId);
            AfxPumpTestEvents(100);
            bSaved = bSaved && SaveScreenshot(pWizard, folder + "/oracle-call-parameters.png");
            click(pWizard, IDOK);
            click(pWizard->GetPage(2), AOracleProcWizard2::kOpenInEditorId);
            AfxPumpTestEvents(100);
            bSaved = bSaved && SaveScreenshot(pWizard, folder + "/oracle-call-editor.png");
            // The third IDOK is given on the last page; the two before it moved the wizard on a
            // page.
            click(pWizard, IDOK);
        });
    pProcedure->OnExecute();
    // Removes the hook while the locals it refers to still exist.
    AfxSetModalLoopHook({});
    return bSaved ? 0 : 1;
}
