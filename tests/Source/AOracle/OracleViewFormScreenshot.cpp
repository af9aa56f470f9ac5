// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott, opens the view form in create mode, writes a query on its Source page, fills the aliases
// with Auto add, renames one, sets WITH READ ONLY and a comment, and renders the three pages into
// docs/screenshots/oracle-view-form.png, oracle-view-source.png and oracle-view-comments.png. Run
// from the source root: build/bin/oracle_view_form_screenshot [folder].
#include "Frames/ATabFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleViewCommentDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewView.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    if (!PrepareOracleStandIn(standIn,
                              {"INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
                               "CREATE TABLE emp (empno NUMBER, ename VARCHAR2(10), deptno NUMBER)"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ATabFrm* pFrame = OpenOracleFormAsScott(run, &CTarvikApp::OpenOracleViewTemplate);
    auto* pForm = pFrame ? dynamic_cast<AOracleViewDlg*>(pFrame->GetTabView(0)) : nullptr;
    if (!pForm || !pFrame->SelectTab(AOracleViewDlgFrame::kSourcePage))
        return 1;
    auto* pSource = dynamic_cast<AOracleViewView*>(pFrame->GetTabView(AOracleViewDlgFrame::kSourcePage));
    if (!pSource)
        return 1;
    pSource->ReplaceRange(CPoint(0, 0), CPoint(0, 0),
                          "SELECT empno,\n       ename,\n       deptno\nFROM   emp\nWHERE  deptno = 10");
    pSource->SetSelection(CPoint(0, 0), CPoint(0, 0));
    pSource->SetCursorPos(CPoint(0, 0));
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pFrame, folder + "/oracle-view-source.png"))
        return 1;
    pFrame->SelectTab(AOracleViewDlgFrame::kMainPage);
    for (int nId : {AOracleViewDlg::IDC_SCHEMA, AOracleViewDlg::IDC_TYPE_OWNER})
        pForm->GetDlgItem(nId)->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>("SCOTT"));
    pForm->GetDlgItem(AOracleViewDlg::IDC_VIEW)->SetWindowText("EMP_10");
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    pForm->OnAutoAdd();
    if (pForm->GetAliasRowCount() == 0)
        return 1;
    pForm->GetAliasRow(0)->alias = "ID";
    pForm->FillAliasList();
    pForm->GetDlgItem(AOracleViewDlg::IDC_WITH)->SendMessage(BM_CLICK);
    AfxPumpTestEvents(100);
    if (!SaveScreenshot(pFrame, folder + "/oracle-view-form.png"))
        return 1;
    if (!pFrame->SelectTab(AOracleViewDlgFrame::kCommentsPage))
        return 1;
    auto* pComments =
        dynamic_cast<AOracleViewCommentDlg*>(pFrame->GetTabView(AOracleViewDlgFrame::kCommentsPage));
    if (!pComments)
        return 1;
    pComments->GetDlgItem(AOracleViewCommentDlg::IDC_VIEW_COMMENT)
        ->SetWindowText("The staff of department 10");
    AfxPumpTestEvents(100);
    return SaveScreenshot(pFrame, folder + "/oracle-view-comments.png") ? 0 : 1;
}
