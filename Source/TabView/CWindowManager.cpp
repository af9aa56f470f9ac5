// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: the MDI client's manager that feeds the window-tab bar.
#include "TabView/CWindowManager.h"

#include "CMainFrame.h"
#include "TabView/CViewManager.h"

#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "ui/CMDIFrameWnd.h"

BEGIN_MESSAGE_MAP(CWindowManager, CWnd)
ON_COMMAND(CWindowManager::kIdFileTabs, OnFileTabs)
ON_UPDATE_COMMAND_UI(CWindowManager::kIdFileTabs, OnUpdateFileTabs)
END_MESSAGE_MAP()

CWindowManager::CWindowManager() = default;

CWindowManager::~CWindowManager()
{
    if (GetSafeHwnd())
        UnsubclassWindow();
}

BOOL CWindowManager::Attach(CMDIFrameWnd* pFrame, CViewManager* pBar, UINT nBarID)
{
    SOFT_ASSERT(pFrame && pBar && pFrame->m_hWndMDIClient, return FALSE);
    if (!SubclassWindow(pFrame->m_hWndMDIClient))
        return FALSE;
    m_pFrame = pFrame;
    m_pBar = pBar;
    return pBar->CreateBar(pFrame, nBarID);
}

void CWindowManager::ToggleTabBar()
{
    if (m_pFrame && m_pBar && m_pBar->GetSafeHwnd())
        m_pFrame->ShowControlBar(m_pBar, (m_pBar->GetStyle() & WS_VISIBLE) == 0, FALSE);
}

CWnd* CWindowManager::TabWindowOf(HWND hChild)
{
    CWnd* pChild = CWnd::FromHandlePermanent(hChild);
    if (pChild == nullptr)
        return nullptr;
    // Only a window with its own CWnd object keeps the same pointer from creation to destruction.
    const HWND hPane = ::GetDlgItem(hChild, AFX_IDW_PANE_FIRST);
    CWnd* pPane = hPane ? CWnd::FromHandlePermanent(hPane) : nullptr;
    return pPane ? pPane : pChild;
}

LRESULT CWindowManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_MDICREATE:
    {
        const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
        const HWND hChild = reinterpret_cast<HWND>(lResult);
        if (hChild && m_pBar)
        {
            if (auto* pMain = dynamic_cast<CMainFrame*>(m_pFrame))
                pMain->SetChildWindowCreated();
            if (CWnd* pWnd = TabWindowOf(hChild))
                m_pBar->AddView("", pWnd);
        }
        return lResult;
    }
    case WM_MDIDESTROY:
        if (m_pBar)
            if (CWnd* pWnd = TabWindowOf(reinterpret_cast<HWND>(wParam)))
                m_pBar->RemoveView(pWnd, TRUE);
        return CWnd::WindowProc(message, wParam, lParam);
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CWindowManager::OnFileTabs()
{
    if (m_pBar == nullptr || m_pBar->GetSafeHwnd() == nullptr)
        return;
    if (auto* pMain = dynamic_cast<CMainFrame*>(m_pFrame))
    {
        if (m_pBar->GetStyle() & WS_VISIBLE)
            pMain->SetWindowTabsOff();
        else
            pMain->SetWindowTabsOn();
    }
    ToggleTabBar();
}

void CWindowManager::OnUpdateFileTabs(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pBar && m_pBar->GetSafeHwnd() && (m_pBar->GetStyle() & WS_VISIBLE) != 0);
}
