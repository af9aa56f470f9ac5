// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's side of the work bar: the dialog in the work bar, the
// caption with the project's name, the question about an unsaved project on closing, and the
// release of the catalogue and the nodes when the frame goes.
#include "CMainFrame.h"

#include "AAllElements.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"

#include "core/Diagnostics.h"

AWorkBarDlg* CMainFrame::GetWorkBarDlg() const
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetWorkBarDlg() : nullptr;
}

CString CMainFrame::ComposeCaption()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    CString strProject;
    if (pWorkBar)
        strProject = pWorkBar->GetProjectName();
    if (strProject.IsEmpty())
        strProject = LoadText(381, "unnamed project");
    CString strCaption;
    strCaption.Format("%s - [%s]", static_cast<LPCTSTR>(LoadText(99, "TarvikSQL")),
                      static_cast<LPCTSTR>(strProject));
    return strCaption;
}

BOOL CMainFrame::CreateWorkBarDialog()
{
    if (!m_wndWorkBarDlg.Create(&m_wndWorkBar))
    {
        TRACE("Failed to create mybar\n");
        return FALSE;
    }
    m_wndWorkBar.SetContentWindow(&m_wndWorkBarDlg);
    return TRUE;
}

BOOL CMainFrame::AskToSaveProject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr || pWorkBar->IsProjectSaved() || pWorkBar->GetProjectName().IsEmpty())
        return TRUE;
    CString strQuestion;
    strQuestion.Format(LoadText(1013, "Project %s has not been saved.\nWould you like to save the project "
                                      "before leaving TarvikSQL ?"),
                       static_cast<LPCTSTR>(pWorkBar->GetProjectName()));
    AUtil util;
    switch (util.AskQuestion(strQuestion, TRUE))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A project that could not be written would be lost with the window.
        return pWorkBar->SaveProject() != 0;
    default:
        return TRUE;
    }
}

void CMainFrame::ReleaseWorkBar()
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp == nullptr)
        return;
    CObList& elements = pApp->GetAllElements();
    for (POSITION pos = elements.GetHeadPosition(); pos;)
        delete elements.GetNext(pos);
    elements.RemoveAll();
    // Another frame's work bar keeps its nodes.
    if (pApp->GetWorkBarDlg() == &m_wndWorkBarDlg)
    {
        m_wndWorkBarDlg.DeleteAllElements();
        pApp->SetWorkBarDlg(nullptr);
    }
}
