// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDockContext — switching a bar between docked and floating (see CDockContext.h).
#include "ui/CDockContext.h"

#include "ui/CControlBar.h"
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
