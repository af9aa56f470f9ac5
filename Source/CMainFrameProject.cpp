// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's project commands — new, save, save as, open and merge —
// which ask, set a mode flag and hand over to the work bar or the document manager.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "core/AfxRes.h"

void CMainFrame::OnNewProject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return;
    if (!pWorkBar->IsProjectSaved())
    {
        CString strFormat, strQuestion;
        strFormat.LoadString(1008);
        strQuestion.Format(strFormat, pWorkBar->GetProjectName().GetString());
        if (AUtil().AskQuestion(strQuestion, FALSE) == IDNO)
            return;
    }
    pWorkBar->NewProject();
}

void CMainFrame::OnSaveProject()
{
    SetWorkBarFocused(TRUE);
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->SaveProject();
}

void CMainFrame::OnMergeProject()
{
    SetMergeProjectMode(TRUE);
    SendMessage(WM_COMMAND, ID_FILE_OPEN);
    SetMergeProjectMode(FALSE);
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->Invalidate();
}

void CMainFrame::OnOpenProject()
{
    SetOpenProjectMode(TRUE);
    SendMessage(WM_COMMAND, ID_FILE_OPEN);
    SetOpenProjectMode(FALSE);
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->Invalidate();
}

void CMainFrame::OnSaveProjectAs()
{
    SetSaveProjectAsMode(TRUE);
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->SaveProject();
    SetSaveProjectAsMode(FALSE);
}
