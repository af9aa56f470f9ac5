// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxSplitterWnd, the flat splitter (see CGfxSplitterWnd.h).
#include "Dialogs/Controls/CGfxSplitterWnd.h"

#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include "ui/SystemMetrics.h"

IMPLEMENT_DYNCREATE(CGfxSplitterWnd, CSplitterWnd)

BEGIN_MESSAGE_MAP(CGfxSplitterWnd, ASplitterWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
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
    // In a window lower than the top offset the rect becomes empty instead of upside down: with a
    // height of 5 and an offset of 8, top is set back to 5.
    if (rect.top > rect.bottom)
        rect.top = rect.bottom;
}

void CGfxSplitterWnd::RecalcLayout()
{
    // The base places the panes anew, and the 2 pixels are added to that result. MoveWindow wants
    // coordinates of the parent's client area, hence the conversion from screen coordinates below.
    ASplitterWnd::RecalcLayout();
    if (GetSafeHwnd() == nullptr)
        return;
    for (int row = 0; row < m_nRows; ++row)
    {
        for (int col = 0; col < m_nCols; ++col)
        {
            CWnd* pPane = GetPane(row, col);
            if (pPane == nullptr || (pPane->GetStyle() & WS_VISIBLE) == 0)
                continue;
            if ((pPane->GetExStyle() & WS_EX_CLIENTEDGE) == 0 &&
                !pPane->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
                continue;
            CRect rect;
            pPane->GetWindowRect(&rect);
            ScreenToClient(&rect);
            rect.InflateRect(2, 2);
            pPane->MoveWindow(&rect, TRUE);
        }
    }
}

BOOL CGfxSplitterWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CGfxSplitterWnd::OnDrawSplitter(CDC* pDC, int nType, const CRect& rect)
{
    if (pDC == nullptr)
    {
        // The panes are left out of the redraw, since just the splitter's own surface changes.
        RedrawWindow(&rect, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    CRect box(rect);
    switch (nType)
    {
    case 0: // split box
        pDC->Draw3dRect(&box, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_WINDOWFRAME));
        box.DeflateRect(1, 1);
        pDC->Draw3dRect(&box, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        box.DeflateRect(1, 1);
        pDC->FillSolidRect(&box, ::GetSysColor(COLOR_BTNFACE));
        break;
    case 1: // bar
    case 2: // intersection
        pDC->FillSolidRect(&box, ::GetSysColor(COLOR_BTNFACE));
        break;
    default: // borders: none
        break;
    }
}

// Inverting twice restores the picture, so the same call shows and removes the band: 0xC0C0C0
// becomes 0x3F3F3F and then 0xC0C0C0 again. With WS_CLIPCHILDREN the panes would be cut out of the
// DC and the band could not cross them, so nothing is drawn.
void CGfxSplitterWnd::OnInvertTracker(const CRect& rect)
{
    if (rect.IsRectEmpty() || (GetStyle() & WS_CLIPCHILDREN) != 0)
        return;
    CClientDC dc(this);
    CBrush* pOld = dc.SelectObject(CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    if (pOld != nullptr)
        dc.SelectObject(pOld);
}

void CGfxSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The top strip and every bar are button face; the panes paint themselves.
    dc.FillSolidRect(client.left, client.top, client.Width(), m_nTopOffset, ::GetSysColor(COLOR_BTNFACE));
    CRect inside;
    GetInsideRect(inside);
    int x = inside.left;
    // One bar follows each column but the last. With the inside starting at 0 and a first column
    // of 120, the bar covers 120 to 124 and the next column starts at 124. The rows below work the
    // same way.
    for (int col = 0; col + 1 < m_nCols; ++col)
    {
        x += m_colInfo[static_cast<size_t>(col)].nCurSize;
        OnDrawSplitter(&dc, 1, CRect(x, inside.top, x + m_cxSplitterGap, inside.bottom));
        x += m_cxSplitterGap;
    }
    int y = inside.top;
    for (int row = 0; row + 1 < m_nRows; ++row)
    {
        y += m_rowInfo[static_cast<size_t>(row)].nCurSize;
        OnDrawSplitter(&dc, 1, CRect(inside.left, y, inside.right, y + m_cySplitterGap));
        y += m_cySplitterGap;
    }
    // Comes after the top strip, whose fill would otherwise cover the line.
    if (m_bEtchedLine)
    {
        dc.FillSolidRect(client.left, client.top, client.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(client.left, client.top + 1, client.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    // A band shown while dragging stays inverted over what was painted.
    if (!m_rcTracker.IsRectEmpty())
    {
        CBrush* pOld =
            dc.SelectObject(CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
        // MoveTracker will later invert this same rect to remove the band, so repainted pixels
        // must be inverted again or a stripe would remain. The paint DC is clipped to the update
        // region, so pixels that were not repainted keep their state.
        dc.PatBlt(m_rcTracker.left, m_rcTracker.top, m_rcTracker.Width(), m_rcTracker.Height(), PATINVERT);
        if (pOld != nullptr)
            dc.SelectObject(pOld);
    }
}

// A positive m_nTracking gives an upright band that follows x, otherwise a flat one that follows
// y. m_nTrackOffset keeps the band at the spot where it was grabbed: with an offset of 2 and the
// mouse at 130 it covers 128 to 132. The clamp holds it inside the pane area.
CRect CGfxSplitterWnd::TrackerAt(CPoint point) const
{
    CRect inside;
    GetInsideRect(inside);
    if (m_nTracking > 0)
    {
        const int x = std::clamp<int>(point.x - m_nTrackOffset, inside.left, inside.right - m_cxSplitterGap);
        return CRect(x, inside.top, x + m_cxSplitterGap, inside.bottom);
    }
    const int y = std::clamp<int>(point.y - m_nTrackOffset, inside.top, inside.bottom - m_cySplitterGap);
    return CRect(inside.left, y, inside.right, y + m_cySplitterGap);
}

// Keeps m_rcTracker equal to what is inverted on the screen. The old band is inverted away before
// the new one is shown, and an equal rect is skipped, as there would be nothing to change. An
// empty rect just removes the band.
void CGfxSplitterWnd::MoveTracker(const CRect& rect)
{
    if (rect == m_rcTracker)
        return;
    if (!m_rcTracker.IsRectEmpty())
        OnInvertTracker(m_rcTracker);
    m_rcTracker = rect;
    if (!m_rcTracker.IsRectEmpty())
        OnInvertTracker(m_rcTracker);
}

void CGfxSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The base decides whether a bar was hit and sets m_nTracking, so it has to run first.
    ASplitterWnd::OnLButtonDown(nFlags, point);
    if (m_nTracking != 0)
        MoveTracker(TrackerAt(point));
}

void CGfxSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nTracking == 0)
    {
        ASplitterWnd::OnMouseMove(nFlags, point);
        return;
    }
    // Only the band follows the mouse; the panes move on release.
    MoveTracker(TrackerAt(point));
}

void CGfxSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The band must go before the base moves the panes; inverting its rect over a changed picture
    // would leave a trace.
    MoveTracker(CRect());
    ASplitterWnd::OnLButtonUp(nFlags, point);
}

void CGfxSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    // Covers a drag that ends by losing the capture. If the button's release has already removed
    // the band, this does nothing.
    MoveTracker(CRect());
    ASplitterWnd::OnCaptureChanged(pWnd);
}
