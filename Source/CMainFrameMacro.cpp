// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's side of the macro recorder: the recording flag with its
// status-bar indicator and recorder cursor, and the commands 8741, 8743 and 8856 that create and
// drive the one macro manager dialog.
#include "CMainFrame.h"

#include "CHookManagerDlg.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"

#include "ui/CMenuCmdUI.h"

namespace
{
// AUtil's cursor requests ask the application's main frame.
BOOL frameIsRecording()
{
    CTarvikApp* pApp = TarvikGetApp();
    CMainFrame* pFrame = pApp ? dynamic_cast<CMainFrame*>(pApp->m_pMainWnd) : nullptr;
    return pFrame && pFrame->IsMacroRecording();
}
} // namespace

void CMainFrame::SetMacroRecording(BOOL bOn)
{
    m_bMacroRecording = bOn ? 1 : 0;
    AUtil::SetRecordingQuery(frameIsRecording);
    if (m_pStatusBar)
    {
        if (bOn)
            m_pStatusBar->SetRecordOn();
        else
            m_pStatusBar->SetRecordOff();
    }
}

void CMainFrame::ForgetMacroDialog(CHookManagerDlg* pDlg)
{
    if (m_pMacroDlg == pDlg)
        m_pMacroDlg = nullptr;
}

BOOL CMainFrame::EnsureMacroDialog()
{
    if (m_pMacroDlg)
        return TRUE;
    auto* pDlg = new CHookManagerDlg(this);
    if (!pDlg->Create())
    {
        delete pDlg;
        return FALSE;
    }
    m_pMacroDlg = pDlg;
    return TRUE;
}

void CMainFrame::OnMacroManager()
{
    if (m_pMacroDlg)
        m_pMacroDlg->ShowWindow(SW_SHOW);
    else
        EnsureMacroDialog();
}

void CMainFrame::OnPlayMacro()
{
    if (m_pMacroDlg)
        m_pMacroDlg->SendMessage(
            WM_COMMAND, MAKEWPARAM(CHookManagerDlg::kStartPlaybackId, BN_CLICKED),
            reinterpret_cast<LPARAM>(
                m_pMacroDlg->GetDlgItem(CHookManagerDlg::kStartPlaybackId)->GetSafeHwnd()));
    else
        EnsureMacroDialog();
}

void CMainFrame::OnRecordMacro()
{
    if (m_pMacroDlg)
    {
        m_pMacroDlg->OnStartRecording();
        return;
    }
    if (EnsureMacroDialog())
        m_pMacroDlg->SendMessage(
            WM_COMMAND, MAKEWPARAM(CHookManagerDlg::kStartRecordingId, BN_CLICKED),
            reinterpret_cast<LPARAM>(
                m_pMacroDlg->GetDlgItem(CHookManagerDlg::kStartRecordingId)->GetSafeHwnd()));
}

void CMainFrame::OnUpdateMacroCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CMainFrame::OnUpdateRecordMacro(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bMacroRecording == 0);
}
