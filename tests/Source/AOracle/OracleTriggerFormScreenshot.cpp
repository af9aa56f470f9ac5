// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens a new trigger from the Triggers folder of the table EMP (Insert and Update of SAL,
// a WHEN clause and referencing names) and renders it into docs/screenshots/oracle-trigger-form.png;
// then opens an SQL editor on "SELECT e. FROM emp e" and renders the main window with the source
// help popup listing EMP's columns at the caret into oracle-source-help.png. Run from the source
// root: build/bin/oracle_trigger_form_screenshot [folder].
#include "Frames/ATabFrm.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleSourceHelp.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "Forms/CUIThreadShowHelper.h"

#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    if (!PrepareOracleStandIn(
            standIn,
            {"DELETE FROM sys.all_users", "DELETE FROM sys.all_objects",
             "INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
             "INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT', 'EMP'), ('SCOTT', 'DEPT')",
             "INSERT INTO sys.all_views(owner, view_name) VALUES ('SCOTT', 'EMP_V')",
             "INSERT INTO sys.all_objects(owner, object_name, object_type, status) SELECT owner, table_name, "
             "'TABLE', 'VALID' FROM sys.all_tables",
             "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES ('SCOTT', "
             "'EMP', "
             "'EMPNO', 1), ('SCOTT', 'EMP', 'ENAME', 2), ('SCOTT', 'EMP', 'JOB', 3), ('SCOTT', 'EMP', 'SAL', "
             "4), "
             "('SCOTT', 'EMP', 'COMM', 5), ('SCOTT', 'EMP', 'DEPTNO', 6)"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(32787, [](CWnd* pWnd) { AnswerOracleLoginAs(pWnd, "SCOTT"); });
    if (!run.OpenTreePath({"", "Schemas", "SCOTT", "Tables", "EMP", "Triggers"}, false))
        return 1;
    run.Frame()->SendMessage(WM_COMMAND, 32843);
    auto* pFrame = dynamic_cast<ATabFrm*>(run.Frame()->MDIGetActive());
    auto* pForm = pFrame ? dynamic_cast<AOracleTriggerDlg*>(pFrame->GetTabView(0)) : nullptr;
    if (!pForm)
        return 1;
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_TRIGGER)->SetWindowText("EMP_SAL_CHECK");
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_INSERT)->SendMessage(BM_CLICK);
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_UPDATE)->SendMessage(BM_CLICK);
    CWnd* pColumns = pForm->GetDlgItem(AOracleTriggerDlg::IDC_TABLE_COLUMNS);
    const LRESULT nSal =
        pColumns->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("SAL"));
    pColumns->SendMessage(LB_SETSEL, TRUE, nSal);
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_COLUMN_ADD)->SendMessage(BM_CLICK);
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_WHEN)->SetWindowText("new.sal > old.sal * 2");
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_NEW_AS)->SetWindowText("NEW");
    pForm->GetDlgItem(AOracleTriggerDlg::IDC_OLD_AS)->SetWindowText("OLD");
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pFrame, folder + "/oracle-trigger-form.png"))
        return 1;
    ATreeElement* pNode = run.Frame()->GetWorkBarDlg()->GetActiveElement();
    AConnection* pConnection = pNode ? pNode->GetConnection() : nullptr;
    pFrame->SendMessage(WM_CLOSE);

    // An SQL editor with an alias before a typed ".": the popup at the caret.
    run.Frame()->SendMessage(WM_COMMAND, CMainFrame::kIdOpenSqlEditor);
    CMDIChildWnd* pEditorFrame = run.Frame()->MDIGetActive();
    auto* pEditor = pEditorFrame ? dynamic_cast<CSampleView*>(pEditorFrame->GetActiveView()) : nullptr;
    if (!pEditor || !pConnection)
        return 1;
    pEditor->ReplaceAllText("SELECT e. FROM emp e");
    pEditor->PlaceCaretAt(CPoint(9, 0));
    AfxPumpTestEvents(100);
    CPoint point = pEditor->TextToClient(CPoint(9, 1));
    pEditor->ClientToScreen(&point);
    CString first, second = "E";
    AOracleSourceHelp help(pConnection, &first, &second, point.x, point.y, pEditor);
    help.SetStatement(CUIThreadShowHelper::ReadStatement(pEditor));
    if (help.ResolveObjectKind(&help.GetFirstName(), &help.GetSecondName()) != AOracleSourceHelp::kTable)
        return 1;
    bool bSaved = false;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (auto* pPopup = dynamic_cast<AOracleSourceHelp*>(pWnd))
            {
                pPopup->GetList().SetCurSel(pPopup->GetList().FindStringExact(-1, "SAL"));
                AfxPumpTestEvents(100);
                bSaved = SaveScreenshotWithPopups(run.Frame(), {pWnd}, folder + "/oracle-source-help.png");
                pPopup->EndDialog(IDCANCEL);
            }
        });
    help.DoModal();
    AfxSetModalLoopHook({});
    // The editor's text is no file to keep: the program ends without asking.
    pEditor->GetDocument()->SetModifiedFlag(FALSE);
    return bSaved ? 0 : 1;
}
