// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's media and tool commands on the work tree's active node:
// Play (32947) and Stop (32948) of the project's sound files, the node's help (33010), the DBA
// toolbox of the node's server (8773), the compile errors (1153), a trigger's source (1154) and
// the publishing of a MySQL or SQL Server table to Oracle (1147); the
// forum (32979) with its notice once per run, the FTP access (8823), the logo's blending (32973)
// and the tutorial window (32982); and the frame's status-pane service.
#include "CMainFrame.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"
#include "CTarvikApp.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AAlphaBlendingDlg.h"
#include "KnowledgeBase/ATutorial.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Kernel/AOracleConnection.h"
#include "NORQ/NORQMSSQLWizard.h"
#include "NORQ/NORQWizard.h"

#include "core/CCmdUI.h"

#include "ui/WinSound.h"

namespace
{
// The extension of a path in upper case, without its dot; empty without one.
CString UpperExtension(const CString& path)
{
    const int nSlash = path.ReverseFind('/');
    const int nDot = path.ReverseFind('.');
    if (nDot < 0 || nDot < nSlash)
        return CString();
    CString extension = path.Mid(nDot + 1);
    extension.MakeUpper();
    return extension;
}
} // namespace

ATreeElement* CMainFrame::ActiveWorkNode()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    return pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
}

void CMainFrame::OnPlayMedia()
{
    ATreeElement* pNode = ActiveWorkNode();
    if (pNode == nullptr)
        return;
    auto* pFile = dynamic_cast<ATreeFile*>(pNode);
    const CString path = pFile ? pFile->GetFilePath() : pNode->GetName();
    const CString extension = UpperExtension(path);
    if (extension == "MP3")
    {
        StopMedia();
        // The media layer takes the path as a file URL; no command text is made from it.
        PlayMediaFile(path);
    }
    else if (extension == "WAV" || extension == "MID" || extension == "RMI")
    {
        StopMedia();
        m_soundPlayer.Play(path);
    }
}

void CMainFrame::OnStopMedia()
{
    StopMedia();
}

void CMainFrame::StopMedia()
{
    StopMediaFile();
    m_soundPlayer.Stop();
}

void CMainFrame::OnShowNodeHelp()
{
    if (ATreeElement* pNode = ActiveWorkNode())
        pNode->ShowHelp();
}

void CMainFrame::OnDbaToolbox()
{
    ATreeElement* pNode = ActiveWorkNode();
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp == nullptr || pNode == nullptr)
        return;
    pApp->SetFormElement(pNode, FALSE);
    switch (CTarvikApp::GetDatabaseTypeOfElement(pNode->GetElementType()))
    {
    case 1:
        pApp->OpenOracleDBAToolBoxTemplate();
        break;
    case 2:
        pApp->OpenMySqlDBAToolBoxTemplate();
        break;
    case 6:
        pApp->OpenMSSQLDBAToolBoxTemplate();
        break;
    default:
        break;
    }
}

void CMainFrame::OnShowErrors()
{
    ATreeElement* pNode = ActiveWorkNode();
    auto* pOracle = pNode ? dynamic_cast<AOracleConnection*>(pNode->GetConnection()) : nullptr;
    if (pOracle != nullptr)
        AOracleUtil().ShowCompileErrors(pOracle, pNode->GetSchema(), pNode->GetObjectName(),
                                        pNode->GetElementType(), TRUE);
}

void CMainFrame::OnLoadSourcecode()
{
    constexpr int kOracleTrigger = 130;
    ATreeElement* pNode = ActiveWorkNode();
    if (pNode == nullptr || pNode->GetElementType() != kOracleTrigger)
        return;
    CString kind;
    kind.Format("%d", kOracleTrigger);
    AUtil().OpenStoredUnitAt(pNode->GetSchema(), pNode->GetObjectName(), "1", "1", kind,
                             pNode->GetConnection());
}

void CMainFrame::OnPublishObjectToOracle()
{
    ATreeElement* pNode = ActiveWorkNode();
    AConnection* pConnection = pNode ? pNode->GetConnection() : nullptr;
    if (pConnection == nullptr)
        return;
    if (pConnection->GetKind() == NORQWizard::kMySqlKind)
    {
        NORQWizard generator;
        generator.Run();
    }
    else if (pConnection->GetKind() == NORQWizard::kMSSQLKind)
    {
        NORQMSSQLWizard generator;
        generator.Run();
    }
}

void CMainFrame::OnForum()
{
    constexpr UINT kForumNotice = 1118;
    if (!m_bForumNoticeShown)
    {
        m_bForumNoticeShown = TRUE;
        AUtil().ShowInformationById(kForumNotice, TRUE);
    }
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->OpenForumThreadListTemplate();
}

void CMainFrame::OnFtpAccess()
{
    ShowOutputBar(TRUE);
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg())
        pWorkBar->ShowFTPPage();
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->OpenFtpTemplate();
    if (m_pPreferenceStore && m_pPreferenceStore->GetSettings().m_sFTP_ShowConnect == "1")
        ConnectFtp(nullptr, nullptr, nullptr);
}

void CMainFrame::OnUpdateFtpAccess(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pFtpListView == nullptr);
}

void CMainFrame::OnAlphaBlending()
{
    AAlphaBlendingDlg dialog;
    dialog.DoModal();
}

// ---- Services ----

void CMainFrame::SetStatusPaneText(int nPane, const CString& text)
{
    if (!m_wndStatusBar.GetSafeHwnd())
        return;
    m_wndStatusBar.SetPaneText(nPane, text);
    m_wndStatusBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    m_wndStatusBar.UpdateWindow();
}

void CMainFrame::OnTutorial()
{
    ATutorial dialog;
    dialog.DoModal();
}
