// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CTarvikApp's capture of the key that starts a script bound to it (windows
// that pre-translate messages offer key messages here first; the thread's WM_CANCELJOURNAL goes
// on to the macro manager), and the name of the script workbench's script.
#include "CTarvikApp.h"

#include "Adaptor/CBasicEditWnd.h"
#include "CHookManagerDlg.h"
#include "CMainFrame.h"

#include "ui/WinHook.h"

BOOL CTarvikApp::ProcessAdaptorKey(MSG* pMsg)
{
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame == nullptr || !pFrame->IsAdaptorMode() || pMsg == nullptr)
        return FALSE;
    const UINT message = pMsg->message;
    if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_SYSKEYDOWN && message != WM_SYSKEYUP)
        return FALSE;
    const BOOL bDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    switch (pMsg->wParam)
    {
    case VK_SHIFT:
        pFrame->SetAdaptorShift(bDown);
        return TRUE;
    case VK_CONTROL:
        pFrame->SetAdaptorControl(bDown);
        return TRUE;
    case VK_MENU:
        pFrame->SetAdaptorAlt(bDown);
        return TRUE;
    default:
        break;
    }
    if (pFrame->IsAdaptorKeyTaken())
        return TRUE;
    if (pFrame->IsAdaptorSkipKey())
    {
        pFrame->SetAdaptorSkipKey(FALSE);
        return TRUE;
    }
    pFrame->SetAdaptorKeyTaken(TRUE);
    pFrame->RunAdaptorForKey(static_cast<int>(LOWORD(pMsg->wParam)));
    pFrame->SetAdaptorMode(FALSE);
    return TRUE;
}

CString CTarvikApp::GetScriptEditName() const
{
    CBasicEditWnd* pEditor = GetScriptEditWnd();
    CString name = pEditor ? pEditor->GetFileName() : CString();
    if (name.IsEmpty() && pEditor && pEditor->GetSafeHwnd())
        pEditor->GetWindowText(name);
    return name;
}

BOOL CTarvikApp::PreTranslateMessage(MSG* pMsg)
{
    if (ProcessAdaptorKey(pMsg))
        return TRUE;
    // The journal hooks were removed from outside (Ctrl+Break during a playback): the macro
    // manager, when there is one, winds its recording or playback up.
    if (pMsg->message == WM_CANCELJOURNAL && !pMsg->hwnd)
    {
        CMainFrame* pFrame = GetMainFrame();
        if (pFrame && pFrame->GetMacroDialog())
            return pFrame->GetMacroDialog()->PreTranslateMessage(pMsg);
    }
    return CWinApp::PreTranslateMessage(pMsg);
}
