// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's side of the work bar: the dialog in the work bar, the
// caption with the project's name, the question about an unsaved project on closing, the
// commands that add connections, folders and files, and the release of the catalogue and the
// nodes when the frame goes.
#include "CMainFrame.h"

#include "AAllElements.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"

#include "core/Diagnostics.h"
#include "ui/CFileDialog.h"

#include <vector>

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

void CMainFrame::OnEditText()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->EditActiveLabel();
}

void CMainFrame::OnCopyText()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->CopyActiveText();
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

// ---- Commands that add to the work tree ----

void CMainFrame::OnConnectOracle()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewOracleRoot();
}

void CMainFrame::OnConnectMySql()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewMySqlRoot();
}

void CMainFrame::OnConnectInterbase()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewInterbaseRoot();
}

void CMainFrame::OnConnectVelocis()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewVelocisRoot();
}

void CMainFrame::OnConnectPostgreSQL()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewPostgreSQLRoot();
}

void CMainFrame::OnConnectMSSQL()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewMSSQLRoot();
}

void CMainFrame::OnConnectDB2()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewDB2Root();
}

void CMainFrame::OnConnectIngres()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewIngresRoot();
}

void CMainFrame::OnConnectAnalytic()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewAnalyticRoot();
}

void CMainFrame::OnConnectArchiver()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewArchiverRoot();
}

void CMainFrame::OnConnectNORQ()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewNORQRoot();
}

void CMainFrame::OnNewProjectFolder()
{
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->InsertNewFolder(nullptr);
}

void CMainFrame::OnAddFilesToProject()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    if (pWorkBar == nullptr)
        return;
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                       LoadText(1416, "All Files (*.*)|*.*||"), this);
    // Room for many chosen names.
    std::vector<char> names(64 * 1024, '\0');
    dialog.m_ofn.lpstrFile = names.data();
    dialog.m_ofn.nMaxFile = static_cast<DWORD>(names.size());
    if (dialog.DoModal() != IDOK)
        return;
    for (POSITION pos = dialog.GetStartPosition(); pos;)
        pWorkBar->AddFile(dialog.GetNextPathName(pos));
}
