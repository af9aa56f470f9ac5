// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens the index form from the Indexes folder of the table EMP, moves two of its columns
// into the index, makes it unique and renders the form's page and its Show DDL page into
// docs/screenshots/oracle-index-form.png and oracle-index-ddl.png. Run from the source root:
// build/bin/oracle_index_form_screenshot [folder].
#include "Frames/ATabFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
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
             "INSERT INTO sys.all_objects(owner, object_name, object_type, status) SELECT owner, table_name, "
             "'TABLE', 'VALID' FROM sys.all_tables",
             "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES ('SCOTT', "
             "'EMP', "
             "'EMPNO', 1), ('SCOTT', 'EMP', 'ENAME', 2), ('SCOTT', 'EMP', 'JOB', 3), ('SCOTT', 'EMP', "
             "'HIREDATE', "
             "4), ('SCOTT', 'EMP', 'DEPTNO', 5)",
             "INSERT INTO sys.user_tablespaces(tablespace_name) VALUES ('USERS'), ('INDX')"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(32787, [](CWnd* pWnd) { AnswerOracleLoginAs(pWnd, "SCOTT"); });
    // New on the table's Indexes folder: the form starts with the table chosen.
    if (!run.OpenTreePath({"", "Schemas", "SCOTT", "Tables", "EMP", "Indexes"}, false))
        return 1;
    run.Frame()->SendMessage(WM_COMMAND, 32843);
    auto* pFrame = dynamic_cast<ATabFrm*>(run.Frame()->MDIGetActive());
    auto* pForm = pFrame ? dynamic_cast<AOracleIndexDlg*>(pFrame->GetTabView(0)) : nullptr;
    if (!pForm)
        return 1;
    // Chooses an item of a combo box as the user does.
    auto choose = [pForm](int nId, const char* pszText)
    {
        CWnd* pCombo = pForm->GetDlgItem(nId);
        const LRESULT nIndex = pCombo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                   reinterpret_cast<LPARAM>(pszText));
        pCombo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nIndex));
        pForm->SendMessage(WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    };
    choose(AOracleIndexDlg::IDC_TABLESPACE, "INDX");
    CWnd* pColumns = pForm->GetDlgItem(AOracleIndexDlg::IDC_TABLE_COLUMNS);
    pColumns->SendMessage(LB_SETSEL, TRUE, 4);
    pColumns->SendMessage(LB_SETSEL, TRUE, 1);
    pForm->GetDlgItem(AOracleIndexDlg::IDC_ADD)->SendMessage(BM_CLICK);
    pForm->GetDlgItem(AOracleIndexDlg::IDC_UNIQUE)->SendMessage(BM_CLICK);
    pForm->GetDlgItem(AOracleIndexDlg::IDC_INDEX)->SetWindowText("EMP_DEPT_NAME");
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pFrame, folder + "/oracle-index-form.png"))
        return 1;
    if (!pFrame->SelectTab(1))
        return 1;
    AfxPumpTestEvents(100);
    return SaveScreenshot(pFrame, folder + "/oracle-index-ddl.png") ? 0 : 1;
}
