// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the cancel poll of long-running loops and the document name of a window.
// UI thread.
#include "CTarvikApp.h"

#include "DBUtilities/AUtil.h"
#include "Windows/ViewContainer.h"

#include "ui/WindowFunctions.h"

BOOL CTarvikApp::IsCancelRequested()
{
    AUtil().PumpMessages();
    return TakeCancelRequest();
}

BOOL CTarvikApp::TakeCancelRequest()
{
    // An Escape waiting for the main window is taken; any other message stays for its owner. The
    // cancel flag counts whether or not a message was waiting.
    BOOL bEscape = FALSE;
    MSG msg{};
    CWnd* pMainWnd = m_pMainWnd;
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr &&
        ::PeekMessage(&msg, pMainWnd->GetSafeHwnd(), WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) &&
        msg.wParam == VK_ESCAPE)
    {
        ::PeekMessage(&msg, pMainWnd->GetSafeHwnd(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        bEscape = TRUE;
    }
    if (m_bCancel)
    {
        m_bCancel = FALSE;
        return TRUE;
    }
    return bEscape;
}

const CString* CTarvikApp::GetDocumentNameOfWindow(CCmdTarget* pWindow) const
{
    CWnd* pWnd = dynamic_cast<CWnd*>(pWindow);
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    CWnd* pFirstSibling = pWnd->GetWindow(GW_HWNDFIRST);
    CWnd* pParent = pWnd->GetParent();
    const HWND hFirstSibling = pFirstSibling != nullptr ? pFirstSibling->GetSafeHwnd() : nullptr;
    const HWND hParent = pParent != nullptr ? pParent->GetSafeHwnd() : nullptr;
    for (POSITION pos = m_viewContainerList.GetHeadPosition(); pos != nullptr;)
    {
        auto* pContainer = static_cast<ViewContainer*>(m_viewContainerList.GetNext(pos));
        const HWND hFrame =
            pContainer->GetFrame() != nullptr ? pContainer->GetFrame()->GetSafeHwnd() : nullptr;
        if (hFrame != nullptr && (hFrame == hFirstSibling || hFrame == hParent))
            return &pContainer->GetDisplayName();
    }
    return nullptr;
}
