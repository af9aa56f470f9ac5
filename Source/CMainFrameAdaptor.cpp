// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame's part in scripts — the key capture that runs the script bound to
// a key combination, and the script engine's error and end messages.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "Adaptor/CBasicEditWnd.h"
#include "Dialogs/AAdaptorKeyManager.h"
#include "DockableWindow/ATemplateTreeCtrl.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "basic/BasicApi.h"

#include <cstdlib>
#include <vector>

namespace
{
// The progress commands a script sends, the value in the high word.
constexpr UINT kScriptProgressBegin = 1178;
constexpr UINT kScriptProgressPos = 1179;
constexpr UINT kScriptProgressEnd = 1180;

ATemplateTreeCtrl* TemplateTree(CMainFrame* pFrame)
{
    AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg();
    return pWorkBar ? pWorkBar->GetTemplatePage()->GetTemplateTree() : nullptr;
}
} // namespace

void CMainFrame::RunAdaptorForKey(int nKey)
{
    // Combinations are compared by their key texts, read from the key map at each use; the first
    // value in registry order that matches names the script.
    const CString pressed = AAdaptorKeyManager::GetKeyText(m_bAdaptorAlt, m_bAdaptorControl, m_bAdaptorShift,
                                                           static_cast<WORD>(nKey));
    std::vector<AAdaptorKeyManager::KeyValue> values;
    if (pressed.IsEmpty() || !AAdaptorKeyManager::ReadKeyMap(values))
        return;
    for (const AAdaptorKeyManager::KeyValue& value : values)
    {
        if (AAdaptorKeyManager::KeyTextFromData(value.strData) != pressed)
            continue;
        if (ATemplateTreeCtrl* pTree = TemplateTree(this))
            pTree->RunTemplate(value.strName, TRUE);
        return;
    }
}

LRESULT CMainFrame::OnScriptError(WPARAM wParam, LPARAM lParam)
{
    // The record is this window's from now on.
    auto* pRecord = reinterpret_cast<BasicErrorRecord*>(wParam);
    ShowOutputBar(TRUE);
    m_wndOutputBar.ShowAdaptorPane();
    if (pRecord)
    {
        WriteAdaptorOutput(CString(pRecord->szText));
        std::free(pRecord);
    }
    return OnScriptFinished(wParam, lParam);
}

LRESULT CMainFrame::OnScriptFinished(WPARAM, LPARAM)
{
    SetAdaptorScriptRunning(FALSE);
    if (ATemplateTreeCtrl* pTree = TemplateTree(this))
        pTree->CloseRunningNotice();
    return 0;
}

void CMainFrame::OnAdaptorKeys()
{
    m_bAdaptorMode = 1;
    m_bAdaptorSkipKey = 1;
    m_bAdaptorShift = 0;
    m_bAdaptorAlt = 0;
    m_bAdaptorControl = 0;
    m_bAdaptorKeyTaken = 0;
}

void CMainFrame::OnUpdateAdaptorKeys(CCmdUI* pCmdUI)
{
    // Checked while the capture waits for its key; it cannot be armed twice.
    pCmdUI->SetCheck(m_bAdaptorMode ? 1 : 0);
    pCmdUI->Enable(!m_bAdaptorMode);
}

void CMainFrame::OnStopAdaptor()
{
    if (MessageBox(LoadText(1421, "Are you sure you want to stop the running adaptor script ?"),
                   LoadText(5004, "TarvikSQL Question"), MB_ICONQUESTION | MB_YESNO) == IDNO)
        return;
    // The engine's 1027 clears the running flag.
    BasicStop();
}

void CMainFrame::OnAdaptorScript()
{
    auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
    if (CBasicEditWnd* pEditor = pApp ? pApp->GetScriptEditWnd() : nullptr)
        pEditor->ShowWorkbench();
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nValue = HIWORD(wParam);
    switch (LOWORD(wParam))
    {
    case kScriptProgressBegin:
        if (!m_wndStatusBar.IsProgressActive())
        {
            m_wndStatusBar.BeginProgress(1, nValue);
            m_bScriptProgress = TRUE;
        }
        break;
    case kScriptProgressPos:
        if (m_bScriptProgress && m_wndStatusBar.IsProgressActive())
            m_wndStatusBar.SetProgressPos(nValue);
        break;
    case kScriptProgressEnd:
        if (m_bScriptProgress && m_wndStatusBar.IsProgressActive())
        {
            m_wndStatusBar.EndProgress();
            m_wndStatusBar.RedrawWindow();
        }
        m_bScriptProgress = FALSE;
        break;
    default:
        break;
    }
    return AMainFrameServices::OnCommand(wParam, lParam);
}

void CMainFrame::OnUpdateStopAdaptor(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsAdaptorScriptRunning());
}

LRESULT CMainFrame::OnExcelOperation(WPARAM wParam, LPARAM lParam)
{
    auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
    if (!pApp)
        return 0;
    pApp->GetExcel()->Dispatch(wParam, lParam);
    return 1;
}
