// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens the database link form for the connection's root in create mode, fills in a shared
// link with its passwords and renders the form's page and its Show DDL page (passwords masked)
// into docs/screenshots/oracle-link-form.png and oracle-link-ddl.png. Run from the source root:
// build/bin/oracle_link_form_screenshot [folder].
#include "Frames/ATabFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"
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
    if (!PrepareOracleStandIn(standIn,
                              {"INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ATabFrm* pFrame = OpenOracleFormAsScott(run, &CTarvikApp::OpenOracleDatabaseLinkTemplate);
    auto* pForm = pFrame ? dynamic_cast<AOracleDatabaseLinkDlg*>(pFrame->GetTabView(0)) : nullptr;
    if (!pForm)
        return 1;
    pForm->GetDlgItem(AOracleDatabaseLinkDlg::IDC_LINK)->SetWindowText("SALES.WORLD");
    pForm->GetDlgItem(AOracleDatabaseLinkDlg::IDC_SHARED)->SendMessage(BM_CLICK);
    pForm->GetDlgItem(AOracleDatabaseLinkDlg::IDC_USER)->SetWindowText("SALES");
    pForm->GetDlgItem(AOracleDatabaseLinkDlg::IDC_PASSWORD)->SetWindowText("s3cret");
    pForm->GetDlgItem(AOracleDatabaseLinkDlg::IDC_AUTH_USER)->SetWindowText("GATE");
    pForm->GetDlgItem(AOracleDatabaseLinkDlg::IDC_AUTH_PASSWORD)->SetWindowText("g4te");
    pForm->GetDlgItem(AOracleDatabaseLinkDlg::IDC_CONNECT_STRING)->SetWindowText("sales-db:1521/SALES");
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pFrame, folder + "/oracle-link-form.png"))
        return 1;
    if (!pFrame->SelectTab(1))
        return 1;
    AfxPumpTestEvents(100);
    return SaveScreenshot(pFrame, folder + "/oracle-link-ddl.png") ? 0 : 1;
}
