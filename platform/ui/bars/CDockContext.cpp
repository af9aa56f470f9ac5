// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDockContext — switching a bar between docked and floating (see CDockContext.h).
#include "ui/CDockContext.h"

#include "core/AfxRes.h"
#include "ui/CControlBar.h"
#include "ui/CDockBar.h"
#include "ui/CFrameWnd.h"

CDockContext::CDockContext(CControlBar* pBar) : m_pBar(pBar), m_pDockSite(pBar ? pBar->m_pDockSite : nullptr)
{
    m_dwMRUFloatStyle = CBRS_ALIGN_TOP;
    m_ptMRUFloatPos = CPoint(100, 100);
}

void CDockContext::ToggleDocking()
{
    if (!m_pBar || !m_pDockSite)
        return;
    if (m_pBar->IsFloating())
    {
        // Back to the side it came from, or the first side it may dock on.
        UINT nID = m_uMRUDockID;
        m_pDockSite->DockControlBar(m_pBar, nID,
                                    m_rectMRUDockPos.IsRectEmpty() ? nullptr : &m_rectMRUDockPos);
    }
    else
    {
        m_pDockSite->FloatControlBar(m_pBar, m_ptMRUFloatPos, m_dwMRUFloatStyle);
    }
    m_pDockSite->RecalcLayout();
}

void CDockContext::EndDrag(CPoint pt)
{
    if (!m_pBar || !m_pDockSite)
        return;
    // The sides reach this far into the area the view has now.
    constexpr int kReach = 24;
    CRect rectView;
    m_pDockSite->GetClientRectForView(&rectView);
    m_pDockSite->ClientToScreen(&rectView);
    struct Side
    {
        DWORD dwAlign;
        UINT nID;
        bool bNear;
    };
    const Side sides[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP, pt.y < rectView.top + kReach},
                          {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM, pt.y >= rectView.bottom - kReach},
                          {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT, pt.x < rectView.left + kReach},
                          {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT, pt.x >= rectView.right - kReach}};
    CRect rectFrame;
    m_pDockSite->GetWindowRect(&rectFrame);
    if (rectFrame.PtInRect(pt))
    {
        for (const Side& side : sides)
        {
            if (!side.bNear || !(m_pBar->m_dwDockStyle & side.dwAlign) ||
                !m_pDockSite->GetControlBar(side.nID))
                continue;
            CRect rect(pt, CSize(1, 1));
            m_pDockSite->DockControlBar(m_pBar, side.nID, &rect);
            m_pDockSite->RecalcLayout();
            return;
        }
    }
    m_pDockSite->FloatControlBar(m_pBar, pt, m_dwMRUFloatStyle);
    m_pDockSite->RecalcLayout();
}
