// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the floating frame that hands its size to the docking bar it holds.
#include "DockableWindow/ADockingMiniFrame.h"

#include "DockableWindow/ADockingBar.h"

IMPLEMENT_DYNCREATE(ADockingMiniFrame, CMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(ADockingMiniFrame, CMiniDockFrameWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

ADockingMiniFrame::ADockingMiniFrame() = default;

void ADockingMiniFrame::OnSize(UINT nType, int cx, int cy)
{
    ADockingBar* pBar = LoneDockingBar();
    // The frame's own layout sizes the frame to the bar; a size from outside is the user's, and
    // then the bar takes it, laid out without resizing the frame again.
    if (m_bInRecalcLayout || pBar == nullptr || nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0)
    {
        CMiniDockFrameWnd::OnSize(nType, cx, cy);
        return;
    }
    CWnd::OnSize(nType, cx, cy);
    pBar->SetFloatSize(CSize(cx, cy));
    m_bInRecalcLayout = TRUE;
    const CSize size = m_wndDockBar.LayoutBars(0, TRUE);
    m_wndDockBar.MoveWindow(0, 0, size.cx, size.cy, TRUE);
    m_bInRecalcLayout = FALSE;
}

ADockingBar* ADockingMiniFrame::LoneDockingBar() const
{
    if (!m_wndDockBar.m_hWnd || m_wndDockBar.GetDockedVisibleCount() != 1)
        return nullptr;
    for (INT_PTR i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i)
    {
        auto* pBar = static_cast<CControlBar*>(m_wndDockBar.m_arrBars.GetAt(i));
        if (pBar && pBar->IsVisible())
            return dynamic_cast<ADockingBar*>(pBar);
    }
    return nullptr;
}
