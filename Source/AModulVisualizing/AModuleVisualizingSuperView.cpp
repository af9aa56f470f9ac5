// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleVisualizingSuperView, the zooming and panning scroll view (see the header).
#include "AModulVisualizing/AModuleVisualizingSuperView.h"

#include "AModulVisualizing/APanOriginWnd.h"

#include "core/CCmdTarget.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(AModuleVisualizingSuperView, CScrollView)

BEGIN_MESSAGE_MAP(AModuleVisualizingSuperView, CScrollView)
ON_WM_MOUSEWHEEL()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// Origin mark and cursor stand 15 pixels up and left of where the middle button went down.
constexpr int kPanOffset = 15;
constexpr int kOriginSize = 30;
// A scale counts as the floor within this much: steps of 0.1 add up to 0.1000001 or 0.0999999.
constexpr float kScaleTolerance = 0.001f;
} // namespace

AModuleVisualizingSuperView::AModuleVisualizingSuperView() = default;

AModuleVisualizingSuperView::~AModuleVisualizingSuperView()
{
    delete m_pOriginWnd;
}

void AModuleVisualizingSuperView::SetZoomExtent(int /*nMode*/, int cx, int cy, CSize sizePage, CSize sizeLine)
{
    if (cx == 0 && cy == 0)
        cx = cy = 1;
    m_sizeLogical = CSize(std::max(cx, 1), std::max(cy, 1));
    // The device extent of a screen DC with unit extents: the same numbers.
    m_sizeBaseDevice = m_sizeLogical;
    m_totalDev = m_sizeLogical; // the scroll sizes are device pixels; OnPrepareDC maps
    m_sizeBasePage = sizePage;
    m_sizeBaseLine = sizeLine;
    RecalcDeviceSizes();
    OnScaleChanged();
}

void AModuleVisualizingSuperView::RecalcDeviceSizes()
{
    if (m_totalDev.cx < 0 || m_totalDev.cy < 0)
        return; // an invalid extent
    // The scroll view's sizes in device pixels: a page of 0 is a tenth of the extent, a line of 0
    // a tenth of the page; the bars follow and the window is painted anew.
    const CSize sizeLogical = m_sizeLogical;
    CScrollView::SetScrollSizes(MM_TEXT, m_totalDev, CSize(m_sizeBasePage.cx, std::abs(m_sizeBasePage.cy)),
                                CSize(m_sizeBaseLine.cx, std::abs(m_sizeBaseLine.cy)));
    m_sizeLogical = sizeLogical;
}

void AModuleVisualizingSuperView::IncreaseZoom(const CPoint* pPoint, float fStep)
{
    SetScale(m_fZoomScale + fStep);
    ApplyZoomAt(pPoint);
}

void AModuleVisualizingSuperView::DecreaseZoom(const CPoint* pPoint, float fStep)
{
    SetScale(m_fZoomScale - fStep);
    ApplyZoomAt(pPoint);
}

void AModuleVisualizingSuperView::ApplyZoomAt(const CPoint* pLogical)
{
    const CPoint point = pLogical ? *pLogical : GetViewCenter();
    // At least one pixel, however small the scale.
    m_totalDev = CSize(std::max(1, static_cast<int>(m_sizeBaseDevice.cx * m_fZoomScale)),
                       std::max(1, static_cast<int>(m_sizeBaseDevice.cy * m_fZoomScale)));
    RecalcDeviceSizes();
    CenterViewOn(point);
    // The whole picture changed: nothing the scroll moved may stay.
    if (m_hWnd)
        Invalidate(TRUE);
    OnScaleChanged();
}

void AModuleVisualizingSuperView::CenterViewOn(CPoint logical)
{
    LogicalToDevice(&logical, 1);
    CenterOnPoint(logical + GetDeviceScrollPosition());
}

CPoint AModuleVisualizingSuperView::GetViewCenter()
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&client);
    CPoint centre(client.Width() / 2, client.Height() / 2);
    DeviceToLogical(&centre, 1);
    return centre;
}

void AModuleVisualizingSuperView::DeviceToLogical(LPPOINT pPoints, int nCount)
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.DPtoLP(pPoints, nCount);
}

void AModuleVisualizingSuperView::LogicalToDevice(LPPOINT pPoints, int nCount)
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.LPtoDP(pPoints, nCount);
}

void AModuleVisualizingSuperView::OnScaleChanged() {}

void AModuleVisualizingSuperView::SetScale(float fScale)
{
    m_fZoomScale = fScale;
}

void AModuleVisualizingSuperView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    if (pDC == nullptr)
        return;
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(m_sizeLogical);
    pDC->SetViewportExt(m_totalDev);
    const CPoint position = m_hWnd ? GetDeviceScrollPosition() : CPoint(0, 0);
    pDC->SetViewportOrg(-position.x, -position.y);
}

BOOL AModuleVisualizingSuperView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

// ---- Mouse wheel: zoom with exactly Ctrl, nothing with exactly Shift ----

BOOL AModuleVisualizingSuperView::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    if (nFlags == MK_CONTROL)
    {
        // The point under the mouse stays under the mouse's new centre of view.
        CPoint logical = point;
        ScreenToClient(&logical);
        DeviceToLogical(&logical, 1);
        if (zDelta <= 0)
        {
            if (m_fZoomScale > kZoomFloor + kScaleTolerance)
                DecreaseZoom(&logical, kZoomStep);
        }
        else
            IncreaseZoom(&logical, kZoomStep);
        return TRUE;
    }
    if (nFlags == MK_SHIFT)
        return TRUE;
    return CScrollView::OnMouseWheel(nFlags, zDelta, point);
}

// ---- Middle-button pan ----

AModuleVisualizingSuperView::PanDirection AModuleVisualizingSuperView::PanDirectionOf(CSize offset,
                                                                                      int* pAmount)
{
    const int dx = offset.cx;
    const int dy = offset.cy;
    const bool bVertical = std::abs(dy) >= std::abs(dx);
    const int d = bVertical ? dy : dx;
    const int nAmount = std::abs(d) / 8;
    if (pAmount)
        *pAmount = nAmount;
    if (nAmount == 0 && std::abs(dx) < 5 && std::abs(dy) < 5)
        return kPanNeutral;
    if (bVertical)
        return d <= 0 ? kPanUp : kPanDown;
    return d <= 0 ? kPanLeft : kPanRight;
}

void AModuleVisualizingSuperView::OnMButtonDown(UINT nFlags, CPoint point)
{
    if ((nFlags & MK_CONTROL) || nFlags != MK_MBUTTON)
    {
        CScrollView::OnMButtonDown(nFlags, point);
        return;
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    cursor.Offset(-kPanOffset, -kPanOffset);
    ::SetCursorPos(cursor.x, cursor.y);
    m_ptPanOrigin = cursor;
    ScreenToClient(&m_ptPanOrigin);
    m_bPanning = TRUE;
    SetCapture();
    m_nPanTimer = SetTimer(kPanTimer, kPanPeriod, nullptr);
    delete m_pOriginWnd;
    m_pOriginWnd = new APanOriginWnd;
    if (m_pOriginWnd->Create(this))
    {
        m_pOriginWnd->SetWindowPos(nullptr, m_ptPanOrigin.x, m_ptPanOrigin.y, kOriginSize, kOriginSize,
                                   SWP_NOZORDER | SWP_NOACTIVATE);
        m_pOriginWnd->ShowWindow(SW_SHOWNA);
    }
    // A marker that cannot be made leaves the pan without one.
}

void AModuleVisualizingSuperView::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kPanTimer || !m_bPanning)
    {
        CScrollView::OnTimer(nIDEvent);
        return;
    }
    PanStep();
}

void AModuleVisualizingSuperView::PanStep()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    int nAmount = 0;
    const PanDirection direction = PanDirectionOf(CSize(cursor - m_ptPanOrigin), &nAmount);
    const BOOL bMarker = m_pOriginWnd && m_pOriginWnd->GetSafeHwnd();
    if (nAmount > 0)
    {
        if (bMarker)
            m_pOriginWnd->ShowWindow(SW_HIDE);
        PanScroll(direction, nAmount);
        if (bMarker)
        {
            m_pOriginWnd->SetWindowPos(nullptr, m_ptPanOrigin.x, m_ptPanOrigin.y, kOriginSize, kOriginSize,
                                       SWP_NOZORDER | SWP_NOACTIVATE);
            m_pOriginWnd->ShowWindow(SW_SHOWNA);
            m_pOriginWnd->UpdateWindow();
        }
    }
    UINT nCursor = kCursorNeutral;
    switch (direction)
    {
    case kPanUp:
        nCursor = kCursorUp;
        break;
    case kPanLeft:
        nCursor = kCursorLeft;
        break;
    case kPanDown:
        nCursor = kCursorDown;
        break;
    case kPanRight:
        nCursor = kCursorRight;
        break;
    default:
        break;
    }
    if (HCURSOR hCursor = AfxLoadCursor(nCursor))
        ::SetCursor(hCursor);
}

void AModuleVisualizingSuperView::PanScroll(PanDirection direction, int nAmount)
{
    // Both bars must be there to pan.
    const BOOL bHorz = (GetStyle() & WS_HSCROLL) && GetScrollLimit(SB_HORZ) > 0;
    const BOOL bVert = (GetStyle() & WS_VSCROLL) && GetScrollLimit(SB_VERT) > 0;
    if (!bHorz || !bVert)
        nAmount = 0;
    const int nOldX = GetScrollPos(SB_HORZ);
    const int nOldY = GetScrollPos(SB_VERT);
    int x = nOldX;
    int y = nOldY;
    switch (direction)
    {
    case kPanLeft:
        x -= nAmount;
        break;
    case kPanRight:
        x += nAmount;
        break;
    case kPanUp:
        y -= nAmount;
        break;
    case kPanDown:
        y += nAmount;
        break;
    default:
        break;
    }
    x = std::clamp(x, 0, std::max(GetScrollLimit(SB_HORZ), 0));
    y = std::clamp(y, 0, std::max(GetScrollLimit(SB_VERT), 0));
    if (x == nOldX && y == nOldY)
        return;
    if (x != nOldX)
        SetScrollPos(SB_HORZ, x);
    if (y != nOldY)
        SetScrollPos(SB_VERT, y);
    ScrollWindow(nOldX - x, nOldY - y);
    UpdateWindow();
}

void AModuleVisualizingSuperView::OnMButtonUp(UINT nFlags, CPoint point)
{
    if (m_bPanning)
    {
        EndPan();
        // The cursor goes back to where the button went down. It stays shown: nothing would show
        // a hidden cursor again.
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ::SetCursorPos(cursor.x + kPanOffset, cursor.y + kPanOffset);
    }
    CScrollView::OnMButtonUp(nFlags, point);
}

void AModuleVisualizingSuperView::EndPan()
{
    if (m_pOriginWnd)
    {
        if (m_pOriginWnd->GetSafeHwnd())
            m_pOriginWnd->DestroyWindow();
        delete m_pOriginWnd;
        m_pOriginWnd = nullptr;
    }
    m_bPanning = FALSE;
    ::ReleaseCapture();
    if (m_nPanTimer)
        KillTimer(m_nPanTimer);
    m_nPanTimer = 0;
}

void AModuleVisualizingSuperView::OnDestroy()
{
    if (m_bPanning)
        EndPan();
    CScrollView::OnDestroy();
}
