// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxSplitterWnd, the flat splitter (see CGfxSplitterWnd.h).
#include "KnowledgeBase/CGfxSplitterWnd.h"

#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"

IMPLEMENT_DYNCREATE(CGfxSplitterWnd, CSplitterWnd)

BEGIN_MESSAGE_MAP(CGfxSplitterWnd, ASplitterWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

CGfxSplitterWnd::CGfxSplitterWnd()
{
    m_cxSplitterGap = 4;
    m_cySplitterGap = 4;
}

CGfxSplitterWnd::~CGfxSplitterWnd() = default;

void CGfxSplitterWnd::GetInsideRect(CRect& rect) const
{
    ASplitterWnd::GetInsideRect(rect);
    rect.top += m_nTopOffset;
    if (rect.top > rect.bottom)
        rect.top = rect.bottom;
}

BOOL CGfxSplitterWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CGfxSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The bars and the top strip are all button face; the panes paint themselves.
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    if (m_bEtchedLine)
    {
        dc.FillSolidRect(client.left, client.top, client.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(client.left, client.top + 1, client.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
}
