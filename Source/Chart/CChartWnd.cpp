// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the chart control's plot window: composing, the kept pictures, the tooltip,
// double clicks on points and the Ctrl-drag that tilts 3D charts.
#include "Chart/CChartWnd.h"

#include "Chart/CChartMemDC.h"

#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"

#include <algorithm>

namespace
{
// Composes the chart off screen and keeps the result, so painting is a plain copy. Refresh runs
// Compose, shows the picture and stores both the whole of it and the plot area; OnPaint copies the
// stored whole, and Draw composes afresh for another DC without replacing either. The scroll and
// full-redraw flags are shared with the series data for kind 512. Mouse moves either drive the
// tooltip through HitTest or tilt the chart, which asks the parent for a redraw.
bool isTimeKind(int nKind)
{
    return nKind == 256 || nKind == 512;
}

bool isPieKind(int nKind)
{
    return nKind == 5 || nKind == 6;
}
} // namespace

BEGIN_MESSAGE_MAP(CChartWnd, CChartWndBase)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CChartWnd::CChartWnd() = default;

CChartWnd::~CChartWnd()
{
    // The window goes while the tooltip and the pictures are still there.
    if (GetSafeHwnd())
        DestroyWindow();
}

int CChartWnd::SetChartType(int nCode)
{
    m_nKind = m_data.SetType(nCode);
    // The data receives addresses of members of this window, so it sees later changes to the flags
    // and the kept picture without being told.
    if (m_nKind == 512)
        m_data.WireScrollState(&m_bScroll, &m_bFullRedraw, &m_plotAreaPicture);
    ForgetHover();
    return m_nKind;
}

int CChartWnd::SetFont(BYTE nSize, LPCTSTR lpszFace, BYTE nFlags)
{
    if (CChartWndBase::SetFont(nSize, lpszFace, nFlags) ||
        CreateChartFont(m_pVerticalFont, nSize, lpszFace, nFlags, 900))
        return 1;
    // This window owns the fonts and the scale gets plain pointers, so they are handed over again
    // whenever the fonts are replaced.
    m_scale.SetFonts(m_pVerticalFont.get(), m_pFont.get());
    return 0;
}

void CChartWnd::ForgetHover()
{
    // With the pointer cleared, the next hover asks for the text again even when it meets the same
    // point.
    m_pLastHovered = nullptr;
    if (m_tooltip.GetSafeHwnd() && m_tooltip.IsWindowVisible())
        m_tooltip.ShowWindow(SW_HIDE);
}

void CChartWnd::Compose(CChartMemDC* pDC, BOOL bFullRedraw, CRect* pArea)
{
    // Besides serving this pass, a non-empty m_rcLayout tells OnSize that the chart has been
    // composed before.
    GetClientRect(&m_rcLayout);
    pDC->FillSolidRect(&m_rcLayout, m_crBk);
    pDC->SetTextColor(m_crText);
    CRect area = m_rcLayout;
    area.DeflateRect(5, 5);
    if (m_nKind == 2)
    {
        double fMin = 0;
        // One more than the largest point count: 12 points give a range of 0 to 13 in steps of 1.
        double fMax = m_data.GetMaxPointCount() + 1;
        m_scale.SetRange(static_cast<int>(C2DScale::kXAxis), fMin, fMax);
        m_scale.SetAxisSteps(static_cast<int>(C2DScale::kXAxis), 1.0, 1.0);
    }
    m_scale.SetColor(m_crText);
    // The scale goes first: the series are drawn against it, and the area is passed by address so
    // that the caller gets it as the scale left it.
    m_scale.Draw(pDC, &area);
    if (m_scale.YRangeChanged())
    {
        // The kept plot area was drawn to the old y range, so shifting it would mix two scales.
        // Both flags must be set before m_data.Draw.
        m_bScroll = FALSE;
        m_bFullRedraw = TRUE;
    }
    // FALSE does not clear the flag, so a full redraw that is already pending survives.
    if (bFullRedraw)
        m_bFullRedraw = TRUE;
    m_data.Draw(pDC, &m_scale);
    m_data.DrawIcons(pDC, &m_scale);
    *pArea = area;
}

void CChartWnd::Refresh()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    // Declared before the DC so that it is destroyed after it, once it is no longer selected.
    CBitmap picture;
    CChartMemDC memDC(&dc, &client, &picture);
    CRect area;
    Compose(&memDC, FALSE, &area);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &memDC, 0, 0, SRCCOPY);
    // Set after composing, so it counts for the next pass, when the picture kept below is there to
    // be shifted.
    if (m_data.GetDropped() && m_nKind == 512)
        m_bScroll = TRUE;
    m_rcPlotArea = area;
    // The old picture is released only now because Compose may still have used it through the
    // wired pointer.
    m_plotAreaPicture.DeleteObject();
    {
        // Compatible with memDC, which holds a colour bitmap; a memory DC with its default bitmap
        // would yield a monochrome one. The block ends the DC so that the picture is free for
        // later selection.
        CChartMemDC kept(&memDC, &area, &m_plotAreaPicture);
        kept.BitBlt(0, 0, area.Width(), area.Height(), &memDC, area.left, area.top, SRCCOPY);
    }
    m_wholePicture.DeleteObject();
    {
        CChartMemDC kept(&memDC, &client, &m_wholePicture);
        kept.BitBlt(0, 0, client.Width(), client.Height(), &memDC, 0, 0, SRCCOPY);
    }
}

void CChartWnd::Draw(CDC* pDC)
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    CBitmap picture;
    CChartMemDC memDC(pDC, &client, &picture);
    CRect area;
    Compose(&memDC, TRUE, &area);
    pDC->BitBlt(0, 0, client.Width(), client.Height(), &memDC, 0, 0, SRCCOPY);
}

CChartPoint* CChartWnd::HitTest(POINT pt) const
{
    if (isTimeKind(m_nKind))
        return nullptr;
    // A pie looks at series 0 only. Elsewhere the search runs backwards, so where regions overlap
    // the last series and its highest index win.
    const int nSeries = isPieKind(m_nKind) ? std::min(1, m_data.GetSeriesCount()) : m_data.GetSeriesCount();
    for (int s = nSeries - 1; s >= 0; --s)
    {
        const CSeries* pSeries = m_data.GetSeries(s);
        const int nPoints = pSeries->GetPointCount();
        // For areas only point 0 is tested: 7 points give a start of 0, and an empty series gives
        // -1, which skips the loop.
        const int nFirst = m_nKind == 513 ? std::min(nPoints, 1) - 1 : nPoints - 1;
        for (int i = nFirst; i >= 0; --i)
        {
            CChartPoint* pPoint = pSeries->GetPoint(i);
            if (pPoint->m_rgnHit.GetSafeHandle() && pPoint->m_rgnHit.PtInRegion(pt))
                return pPoint;
        }
    }
    return nullptr;
}

CPoint CChartWnd::TooltipPosition(const CRect& box, int w, int h) const
{
    CRect client;
    GetClientRect(&client);
    int x;
    int y;
    if (isPieKind(m_nKind))
    {
        // The slice's anchor tells its side by sign: the tooltip reaches towards the centre.
        x = box.left < 1 ? -box.left : box.left - w;
        y = box.top < 1 ? -box.top : box.top - h;
    }
    else
    {
        // Every alignment is the bottom-right one: the tooltip's corner on the box's corner.
        x = box.right - w;
        y = box.bottom - h;
    }
    if (x < client.left)
        x = client.left + 10;
    if (y < client.top)
        y = client.top + 10;
    // Runs after the left check and so has the last word. In a client area 400 wide, a tooltip of
    // 80 at 350 would reach 430 and moves to 310.
    if (x + w > client.right)
        x = client.right - w - 10;
    if (y + h > client.bottom)
        y = client.bottom - h - 10;
    return CPoint(x, y);
}

void CChartWnd::OnHover(POINT pt)
{
    CChartPoint* pPoint = HitTest(pt);
    if (!pPoint)
    {
        ForgetHover();
        return;
    }
    if (!m_tooltip.IsWindowVisible())
        m_tooltip.ShowWindow(SW_SHOWNA);
    // Staying on one point costs no message to the parent and no move of the tooltip.
    if (pPoint == m_pLastHovered)
        return;
    CRect box;
    CRgn& anchor = pPoint->m_rgnAnchor.GetSafeHandle() ? pPoint->m_rgnAnchor : pPoint->m_rgnHit;
    anchor.GetRgnBox(&box);
    // Remains as the text when there is no parent or the parent leaves the string alone.
    CString strText = "MessageTextHere";
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CHART_TIPTEXT, reinterpret_cast<WPARAM>(pPoint),
                             reinterpret_cast<LPARAM>(&strText));
    m_tooltip.SetText(strText);
    CRect rcTip;
    // Measured after SetText, so the position is worked out from the size the tooltip has with its
    // new text.
    m_tooltip.GetWindowRect(&rcTip);
    const CPoint pos = TooltipPosition(box, rcTip.Width(), rcTip.Height());
    m_tooltip.SetWindowPos(nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_tooltip.Invalidate();
    m_pLastHovered = pPoint;
}

void CChartWnd::Tilt(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    // The full width or height stands for 90 degrees: at a width of 360, x = 180 gives 45. The
    // check above keeps the divisor from being zero.
    const double fx = 90.0 / client.Width();
    const double fy = 90.0 / client.Height();
    if (m_nKind == 6)
    {
        m_data.SetPieDepth(point.x * fx);
        m_data.SetPieTilt(point.y * fy);
    }
    else
    {
        // A drag that leaves the window (the capture follows it) stays within 0 to 90 degrees.
        m_scale.SetXAngle(std::clamp(point.x * fx, 0.0, 90.0));
        m_scale.SetYAngle(std::clamp(point.y * fy, 0.0, 90.0));
    }
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CHART_REDRAW);
}

int CChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChartWndBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_tooltip.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 111);
    m_tooltip.ShowWindow(SW_HIDE);
    // A COLORREF holds blue in its high byte, so this is a pale yellow.
    m_tooltip.SetBkColor(0xC6FFFF);
    m_tooltip.SetFont(10, "Arial", 0);
    return 0;
}

void CChartWnd::OnSize(UINT nType, int cx, int cy)
{
    CChartWndBase::OnSize(nType, cx, cy);
    // The kept plot area has the old size and cannot be shifted into the new one.
    m_bScroll = FALSE;
    // Nothing is composed before the first Refresh or Draw; until a picture is kept, OnPaint fills
    // the background.
    if (!m_rcLayout.IsRectEmpty())
        Refresh();
}

void CChartWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (!m_wholePicture.GetSafeHandle())
    {
        dc.FillSolidRect(&client, m_crBk);
        return;
    }
    // Made without a rectangle and bitmap, because passing them would create a new bitmap instead
    // of using the kept one. The destructor deselects it, so Refresh can delete it later.
    CChartMemDC picture(&dc, nullptr, nullptr);
    picture.SelectObject(&m_wholePicture);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &picture, 0, 0, SRCCOPY);
}

void CChartWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CChartWndBase::OnLButtonDown(nFlags, point);
    if (m_nKind == 1 || m_nKind == 5 || !(nFlags & MK_CONTROL))
        return;
    m_bDragging = TRUE;
    // Capture keeps the moves and the button release coming when the pointer leaves the window.
    SetCapture();
}

void CChartWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    CChartWndBase::OnLButtonUp(nFlags, point);
    m_bDragging = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
}

void CChartWnd::OnCaptureChanged(CWnd* pWnd)
{
    CChartWndBase::OnCaptureChanged(pWnd);
    // Another window may take the capture, and then no button release arrives here to end the
    // drag.
    m_bDragging = FALSE;
}

void CChartWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    CWnd* pParent = GetParent();
    if (!pParent)
        return;
    if (CChartPoint* pPoint = HitTest(point))
        pParent->SendMessage(WM_CHART_POINTDBLCLK, reinterpret_cast<WPARAM>(pPoint), 0);
    else
        ChartForwardMouseToParent(this, WM_LBUTTONDBLCLK, nFlags, point);
}

void CChartWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CChartWndBase::OnMouseMove(nFlags, point);
    if (isTimeKind(m_nKind))
        return;
    if ((m_dwFlags & kTooltips) && !m_bDragging)
        OnHover(point);
    else if (m_tooltip.GetSafeHwnd() && m_tooltip.IsWindowVisible())
        m_tooltip.ShowWindow(SW_HIDE);
    // Letting go of Ctrl ends the drag for good; pressing it again does not resume it, as only
    // OnLButtonDown starts one.
    if (!(nFlags & MK_CONTROL) || !(nFlags & MK_LBUTTON))
        m_bDragging = FALSE;
    if (m_bDragging)
        Tilt(point);
}
