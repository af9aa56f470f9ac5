// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's project commands — new, save, save as, open and merge —
// which ask, set a mode flag and hand over to the work bar or the document manager — and the
// removal of folders and clone nodes from the project.
#include "CMainFrame.h"

#include "Tree/ATreeElement.h"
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
    // The documents' Save commands save the project while the work bar has the focus; the flag
    // goes back as it was, or later document saves would keep saving the project.
    const BOOL bFocused = IsWorkBarFocused();
    SetWorkBarFocused(TRUE);
    SaveProject();
    SetWorkBarFocused(bFocused);
}

int CMainFrame::SaveProject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    return pWorkBar ? pWorkBar->SaveProject() : 0;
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
    SaveProject();
    SetSaveProjectAsMode(FALSE);
}

void CMainFrame::OnDeleteFolder()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr ||
        !AskYesNo(LoadText(783, "Are you sure, that you want to remove the folder from the project ?")))
        return;
    ATreeElement* pNode = pWorkBar->GetActiveElement();
    if (pNode == nullptr || pNode->GetElementType() != 2)
        return;
    pWorkBar->RemoveElement(pNode, TRUE, FALSE);
    pWorkBar->SetProjectSaved(FALSE); // also rewrites the main title
}

void CMainFrame::OnRemoveClone()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        RemoveCloneAfterQuestion(pWorkBar->GetActiveElement());
}

BOOL CMainFrame::RemoveCloneAfterQuestion(ATreeElement* pNode)
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr || AUtil().AskQuestionById(1010) == IDNO)
        return FALSE;
    // The project node is the tree's root and never removed.
    if (pNode == nullptr || pNode == pWorkBar->GetProjectElement())
        return FALSE;
    pWorkBar->RemoveElement(pNode, TRUE, FALSE);
    return TRUE;
}
