// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens the primary key form of SCOTT.EMP in create mode, moves a column into the key and
// changes the index storage, and renders the form's page and its storage page into
// docs/screenshots/oracle-key-form.png and oracle-key-storage.png. Run from the source root:
// build/bin/oracle_key_form_screenshot [folder].
#include "Frames/ATabFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleStorageDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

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
            {"INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
             "INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT','EMP'), ('SCOTT','DEPT')",
             "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES "
             "('SCOTT','EMP','EMPNO',1), ('SCOTT','EMP','ENAME',2), ('SCOTT','EMP','DEPTNO',3)",
             "INSERT INTO sys.user_tablespaces(tablespace_name) VALUES ('USERS'), ('INDX')"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(32787, [](CWnd* pWnd) { AnswerOracleLoginAs(pWnd, "SCOTT"); });
    if (!run.OpenTreePath({""}, false))
        return 1;
    ATreeElement* pRoot = run.Frame()->GetWorkBarDlg()->GetActiveElement();
    pRoot->SetSchema("SCOTT");
    pRoot->SetObjectName("EMP");
    run.App().SetFormElement(pRoot, FALSE);
    run.App().SetAlterMode(FALSE);
    if (!run.App().OpenOraclePrimaryKeyTemplate())
        return 1;
    auto* pFrame = dynamic_cast<ATabFrm*>(run.Frame()->MDIGetActive());
    auto* pForm = pFrame ? dynamic_cast<AOraclePrimaryKeyDlg*>(pFrame->GetTabView(0)) : nullptr;
    if (!pForm)
        return 1;
    pForm->GetDlgItem(AOraclePrimaryKeyDlg::IDC_CONSTRAINT)->SetWindowText("PK_EMP");
    CWnd* pList = pForm->GetDlgItem(AOraclePrimaryKeyDlg::IDC_AVAILABLE);
    pList->SendMessage(
        LB_SETSEL, TRUE,
        pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("EMPNO")));
    pForm->GetDlgItem(AOraclePrimaryKeyDlg::IDC_ADD)->SendMessage(BM_CLICK);
    pForm->GetDlgItem(AOraclePrimaryKeyDlg::IDC_EXCEPTIONS)->SetWindowText("EXCEPTIONS");
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pFrame, folder + "/oracle-key-form.png"))
        return 1;
    if (!pFrame->SelectTab(1))
        return 1;
    CWnd* pStorage = pFrame->GetTabView(1);
    if (!pStorage)
        return 1;
    pStorage->GetDlgItem(AOracleStorageDlg::IDC_INITIAL)->SetWindowText("64");
    pStorage->GetDlgItem(AOracleStorageDlg::IDC_NEXT)->SetWindowText("1");
    AfxPumpTestEvents(100);
    return SaveScreenshot(pFrame, folder + "/oracle-key-storage.png") ? 0 : 1;
}
