// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CRectTracker (see CRectTracker.h): its geometry, drawing, cursors and the tracking
// loop under capture.
#include "ui/CRectTracker.h"

#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CPen.h"
#include "ui/CResourceManager.h"
#include "ui/CWnd.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

namespace
{
// The sides a handle moves.
struct MovedSides
{
    bool left, top, right, bottom;
};

// Every value that is not one of the eight handles, hitNothing included, falls to the default and
// moves all four sides. Callers must therefore rule out hitNothing first, as Track does.
MovedSides SidesOf(int nHit)
{
    switch (nHit)
    {
    case CRectTracker::hitTopLeft:
        return {true, true, false, false};
    case CRectTracker::hitTopRight:
        return {false, true, true, false};
    case CRectTracker::hitBottomRight:
        return {false, false, true, true};
    case CRectTracker::hitBottomLeft:
        return {true, false, false, true};
    case CRectTracker::hitTop:
        return {false, true, false, false};
    case CRectTracker::hitRight:
        return {false, false, true, false};
    case CRectTracker::hitBottom:
        return {false, false, false, true};
    case CRectTracker::hitLeft:
        return {true, false, false, false};
    default: // the middle moves all four
        return {true, true, true, true};
    }
}

// Diagonally or directly opposite handles move along the same line and share a cursor, so the
// eight handles need four shapes. HitTest names handles by their place on the normalized
// rectangle, so the cursor suits what is on screen even when m_rect is inverted.
LPCTSTR CursorOf(int nHit)
{
    switch (nHit)
    {
    case CRectTracker::hitTopLeft:
    case CRectTracker::hitBottomRight:
        return IDC_SIZENWSE;
    case CRectTracker::hitTopRight:
    case CRectTracker::hitBottomLeft:
        return IDC_SIZENESW;
    case CRectTracker::hitTop:
    case CRectTracker::hitBottom:
        return IDC_SIZENS;
    case CRectTracker::hitLeft:
    case CRectTracker::hitRight:
        return IDC_SIZEWE;
    default:
        return IDC_SIZEALL;
    }
}
} // namespace

// The 8 by 8 minimum is enforced by AdjustRect during a drag, not here: a smaller m_rect may still
// be set and shown.
CRectTracker::CRectTracker() : m_sizeMin(8, 8) {}

CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle) : m_nStyle(nStyle), m_sizeMin(8, 8)
{
    if (lpSrcRect)
        m_rect = *lpSrcRect;
}

// ---- Geometry ---------------------------------------------------------------------------------------

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const
{
    // The work is done on a normalized copy, because InflateRect would shrink an inverted
    // rectangle instead of growing it.
    CRect rect = m_rect;
    rect.NormalizeRect();
    int nGrow = 0;
    // The band is counted once: outside handles plus a hatched border still grow by one handle
    // size, and a line adds nothing to that. With m_rect (10,10,50,40) and handle size 6 the
    // result is (4,4,56,46); with just a line it is (9,9,51,41).
    if (m_nStyle & (resizeOutside | hatchedBorder))
        nGrow = m_nHandleSize;
    else if (m_nStyle & (solidLine | dottedLine))
        nGrow = 1;
    rect.InflateRect(nGrow, nGrow);
    *lpTrueRect = rect;
}

// Bit i of the result stands for handle i. Draw and HitTest both use this mask, so a handle that
// is not drawn cannot be hit.
UINT CRectTracker::GetHandleMask() const
{
    CRect rect = m_rect;
    rect.NormalizeRect();
    UINT mask = 0x0F; // the corners
    // The middle handles appear only where three handles fit side by side, or they would crowd the
    // corners. With size 6, a width of 18 shows top and bottom; 17 does not.
    if (rect.Width() >= 3 * m_nHandleSize)
        mask |= (1u << hitTop) | (1u << hitBottom);
    if (rect.Height() >= 3 * m_nHandleSize)
        mask |= (1u << hitLeft) | (1u << hitRight);
    return mask;
}

// Gives the square of a handle whether or not GetHandleMask shows it; callers test the mask
// themselves. For (10,10,50,40) with size 6, the outside top-left handle is (4,4,10,10) and the
// inside one (10,10,16,16).
CRect CRectTracker::GetHandleRect(int nHandle) const
{
    CRect r = m_rect;
    r.NormalizeRect();
    const int h = m_nHandleSize;
    // Outside handles lie on the band around r, inside ones on the band just within it.
    const bool outside = (m_nStyle & resizeOutside) != 0;
    const int left = outside ? r.left - h : r.left;
    const int right = outside ? r.right : r.right - h;
    const int top = outside ? r.top - h : r.top;
    const int bottom = outside ? r.bottom : r.bottom - h;
    // Centres the handle along the side: left 10, width 40 and size 6 give 10 + 34 / 2 = 27, so
    // the top handle spans x 27 to 33.
    const int midX = r.left + (r.Width() - h) / 2;
    const int midY = r.top + (r.Height() - h) / 2;
    CPoint corner;
    switch (nHandle)
    {
    case hitTopLeft:
        corner = CPoint(left, top);
        break;
    case hitTopRight:
        corner = CPoint(right, top);
        break;
    case hitBottomRight:
        corner = CPoint(right, bottom);
        break;
    case hitBottomLeft:
        corner = CPoint(left, bottom);
        break;
    case hitTop:
        corner = CPoint(midX, top);
        break;
    case hitRight:
        corner = CPoint(right, midY);
        break;
    case hitBottom:
        corner = CPoint(midX, bottom);
        break;
    // This is hitLeft, and also the answer for any value outside the eight handles.
    default:
        corner = CPoint(left, midY);
        break;
    }
    return CRect(corner.x, corner.y, corner.x + h, corner.y + h);
}

int CRectTracker::HitTest(CPoint point) const
{
    CRect trueRect;
    GetTrueRect(&trueRect);
    if (!trueRect.PtInRect(point))
        return hitNothing;
    // Handles are tried before the body because inside handles lie on it and would otherwise be
    // reported as hitMiddle. Where handles overlap on a tiny rectangle, the lowest index wins.
    if (m_nStyle & (resizeOutside | resizeInside))
    {
        const UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i)
            if ((mask & (1u << i)) && GetHandleRect(i).PtInRect(point))
                return i;
    }
    // Between the outside handles only a hatched band belongs to the tracker.
    CRect body = m_rect;
    body.NormalizeRect();
    // The frame line lies inside the true rectangle but outside the body, so with left at 10 and a
    // solid line, a point at x 9 gets this far and is still a miss.
    if (!(m_nStyle & hatchedBorder) && !body.PtInRect(point))
        return hitNothing;
    return hitMiddle;
}

// Swaps left with right, and top with bottom, when m_rect is inverted on that axis. With right
// less than left, hitTopLeft becomes hitTopRight; inverted both ways, it becomes hitBottomRight.
int CRectTracker::NormalizeHit(int nHandle) const
{
    // The middle and a miss have no mirror image, and the check also keeps the index within the
    // eight-entry tables.
    if (nHandle < 0 || nHandle >= hitMiddle)
        return nHandle;
    const bool flipX = m_rect.right < m_rect.left;
    const bool flipY = m_rect.bottom < m_rect.top;
    // Both tables are indexed by the hit value, in the order top-left, top-right, bottom-right,
    // bottom-left, top, right, bottom, left. Reordering the hit constants means reordering these.
    static const int kFlipX[8] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight,
                                  hitTop,      hitLeft,    hitBottom,     hitRight};
    static const int kFlipY[8] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft,
                                  hitBottom,     hitRight,       hitTop,      hitLeft};
    if (flipX)
        nHandle = kFlipX[nHandle];
    if (flipY)
        nHandle = kFlipY[nHandle];
    return nHandle;
}

// ---- Drawing ----------------------------------------------------------------------------------------

void CRectTracker::Draw(CDC* pDC) const
{
    if (!pDC)
        return;
    // Pens, brushes and the background mode are changed below; the matching RestoreDC gives the
    // caller its context back as it was.
    const int nSaved = pDC->SaveDC();
    CRect r = m_rect;
    r.NormalizeRect();
    const int h = m_nHandleSize;
    if (m_nStyle & (solidLine | dottedLine))
    {
        CPen pen((m_nStyle & dottedLine) ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0));
        pDC->SelectObject(&pen);
        // Without the null brush, Rectangle would paint over what the tracker surrounds.
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SetBkMode(TRANSPARENT);
        CRect frame = r;
        frame.InflateRect(1, 1);
        pDC->Rectangle(&frame);
        // Takes the local pen out of the context before its destructor runs, since a GDI object
        // must not be deleted while selected. The hatch brush is swapped out below for the same
        // reason.
        pDC->SelectStockObject(BLACK_PEN);
    }
    if (m_nStyle & hatchedBorder)
    {
        CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
        pDC->SelectObject(&hatch);
        pDC->SelectStockObject(NULL_PEN);
        pDC->SetBkMode(TRANSPARENT);
        // Four strips around r; Rectangle without a pen fills up to right - 1 and bottom - 1.
        const CRect strips[4] = {CRect(r.left - h, r.top - h, r.right + h, r.top),
                                 CRect(r.left - h, r.bottom, r.right + h, r.bottom + h),
                                 CRect(r.left - h, r.top, r.left, r.bottom),
                                 CRect(r.right, r.top, r.right + h, r.bottom)};
        // The extra 1 makes up for the missing pen: a strip from x 4 to 10 is passed as 4 to 11
        // and fills pixels 4 to 9.
        for (const CRect& strip : strips)
            pDC->Rectangle(strip.left, strip.top, strip.right + 1, strip.bottom + 1);
        pDC->SelectStockObject(WHITE_BRUSH);
    }
    if (m_nStyle & (resizeOutside | resizeInside))
    {
        // Handles come last so that they lie on top of the line and the hatching.
        const UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i)
            if (mask & (1u << i))
                pDC->FillSolidRect(GetHandleRect(i), RGB(0, 0, 0));
    }
    pDC->RestoreDC(nSaved);
}

// DrawFocusRect inverts pixels, so a second call with the same rectangle erases the first. Track's
// outline depends on that, and an override must keep it.
void CRectTracker::DrawTrackerRect(LPCRECT lpRect, CWnd*, CDC* pDC, CWnd*)
{
    CRect rect = *lpRect;
    rect.NormalizeRect();
    pDC->DrawFocusRect(&rect);
}

// ---- Cursors ----------------------------------------------------------------------------------------

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const
{
    if (nHitTest != HTCLIENT || !pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ::ScreenToClient(pWnd->GetSafeHwnd(), &point);
    // The point is in client coordinates of pWnd, so m_rect has to be in them too.
    const int nHit = HitTest(point);
    if (nHit == hitNothing)
        return FALSE;
    ::SetCursor(::LoadCursor(nullptr, CursorOf(nHit)));
    return TRUE;
}

// ---- Tracking ---------------------------------------------------------------------------------------

void CRectTracker::AdjustRect(int nHandle, LPRECT lpRect)
{
    // Moving the whole rectangle cannot change its size, and when inversion is allowed the sides
    // may cross, so no minimum applies.
    if (nHandle == hitMiddle || m_bAllowInvert)
        return;
    const MovedSides sides = SidesOf(nHandle);
    // The moved side gives way; the fixed one stays where it was.
    if (lpRect->right - lpRect->left < m_sizeMin.cx)
    {
        // An inverted drag has a negative width and is caught as well: left pulled to 60 with
        // right at 50 and a minimum of 8 gives left 42. A top or bottom handle leaves a too narrow
        // width alone.
        if (sides.left)
            lpRect->left = lpRect->right - m_sizeMin.cx;
        else if (sides.right)
            lpRect->right = lpRect->left + m_sizeMin.cx;
    }
    if (lpRect->bottom - lpRect->top < m_sizeMin.cy)
    {
        if (sides.top)
            lpRect->top = lpRect->bottom - m_sizeMin.cy;
        else if (sides.bottom)
            lpRect->bottom = lpRect->top + m_sizeMin.cy;
    }
}

// Track calls this after m_rect has changed, with the previous rectangle, and before the outline
// is redrawn.
void CRectTracker::OnChangedRect(const CRect&) {}

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    const int nHit = HitTest(point);
    if (nHit == hitNothing)
        return FALSE;
    // Kept in a member because AdjustRect has no parameter for it.
    m_bAllowInvert = bAllowInvert;
    // Normalized before the copy is taken, so that the sides named by the hit are the ones that
    // move and the final comparison sees real changes only.
    m_rect.NormalizeRect();
    const CRect rectSave = m_rect;
    const MovedSides sides = SidesOf(nHit);
    const HWND hWnd = pWnd->GetSafeHwnd();
    CWnd* pDrawOn = pWndClipTo ? pWndClipTo : pWnd;
    const HWND hDrawOn = pDrawOn->GetSafeHwnd();

    bool bDrawn = false;
    CRect rectDrawn;
    // Erases the last outline by drawing it again, then draws the new one. A null rectangle
    // therefore just erases, which is how the loop cleans up.
    auto outline = [&](const CRect& rect)
    {
        if (!::IsWindow(hDrawOn))
            return;
        CClientDC dc(pDrawOn);
        if (bDrawn)
            DrawTrackerRect(&rectDrawn, pWndClipTo, &dc, pWnd);
        rectDrawn = rect;
        bDrawn = !rect.IsRectNull();
        if (bDrawn)
            DrawTrackerRect(&rectDrawn, pWndClipTo, &dc, pWnd);
    };

    ::SetCapture(hWnd);
    bool bAccepted = false;
    MSG msg;
    // Losing the capture to another window ends the loop with bAccepted still false, so it counts
    // as a cancel.
    while (::GetCapture() == hWnd)
    {
        if (!::GetMessage(&msg, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam)); // the outer loop ends the program
            break;
        }
        if (msg.message == WM_LBUTTONUP || msg.message == WM_MOUSEMOVE)
        {
            // The macros keep the sign, which matters because under capture the mouse may be left
            // of or above the client area.
            const CPoint now(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
            const int dx = now.x - point.x;
            const int dy = now.y - point.y;
            // Each step starts from the saved rectangle and the whole distance since the press, so
            // clamping never accumulates. With left 10, right 50 and minimum 8, moving the right
            // handle by -60 gives 18, and back to -20 gives 30.
            CRect rect = rectSave;
            if (sides.left)
                rect.left += dx;
            if (sides.right)
                rect.right += dx;
            if (sides.top)
                rect.top += dy;
            if (sides.bottom)
                rect.bottom += dy;
            AdjustRect(nHit, &rect);
            if (rect != m_rect)
            {
                const CRect rectOld = m_rect;
                m_rect = rect;
                OnChangedRect(rectOld);
            }
            if (msg.message == WM_LBUTTONUP)
            {
                // The release position was applied above, so the final rectangle does not depend
                // on a preceding mouse move.
                bAccepted = true;
                break;
            }
            outline(m_rect);
            continue;
        }
        if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN)
            break;
        ::DispatchMessage(&msg);
        if (!::IsWindow(hWnd))
            return FALSE; // the window went away: nothing of it is touched any more
    }
    outline(CRect());
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    // Escape, the right button, a lost capture and a quit all end here with the starting
    // rectangle.
    if (!bAccepted)
        m_rect = rectSave;
    m_rect.NormalizeRect();
    // TRUE means accepted and different: a click without movement returns FALSE.
    return m_rect != rectSave;
}
