// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CWheelPanWnd, middle-button panning of a view or control.
#include "AutoPane/CWheelPanWnd.h"

#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/CRgn.h"
#include "ui/CScrollBar.h"
#include "ui/CWinApp.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Cursor resources of the directions, indexed by CWheelPanWnd::Direction.
const UINT kDirectionCursors[] = {941, 939, 938, 940, 937};

// TRUE when the target cannot scroll along the bar: its scroll-bar control is disabled or, without
// one, the window lacks the scroll-bar style.
BOOL CannotScroll(CWnd* pTarget, int nBar, DWORD dwStyle)
{
    // A scroll-bar control decides alone when the target has one; the window style counts only
    // without it.
    if (CScrollBar* pBar = pTarget->GetScrollBarCtrl(nBar))
        return !pBar->IsWindowEnabled();
    return (pTarget->GetStyle() & dwStyle) == 0;
}
} // namespace

BOOL StartWheelPan(CWnd* pTarget)
{
    // The object has to come from the heap, because PostNcDestroy deletes it together with its
    // window.
    auto* pPan = new CWheelPanWnd;
    if (pPan->Create(pTarget))
        return TRUE;
    if (pPan->GetSafeHwnd() != nullptr)
        pPan->DestroyWindow(); // deletes the object
    else
        delete pPan;
    return FALSE;
}

BEGIN_MESSAGE_MAP(CWheelPanWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_MBUTTONDOWN()
ON_WM_KILLFOCUS()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CWheelPanWnd::~CWheelPanWnd() = default;

BOOL CWheelPanWnd::Create(CWnd* pTarget)
{
    if (pTarget == nullptr || pTarget->GetSafeHwnd() == nullptr)
        return FALSE;
    m_pTarget = pTarget;
    m_hTarget = pTarget->GetSafeHwnd();
    // Both flags are settled before a window is made, so a target that cannot scroll fails early,
    // and Scroll relies on them later.
    m_bNoVertical = CannotScroll(pTarget, SB_VERT, WS_VSCROLL);
    m_bNoHorizontal = CannotScroll(pTarget, SB_HORZ, WS_HSCROLL);
    if (m_bNoVertical && m_bNoHorizontal)
        return FALSE;
    m_nMarkOffset = !m_bNoVertical && !m_bNoHorizontal ? 0 : (m_bNoVertical ? 26 : 52);

    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS);
    // The window starts at 1 x 1 and gets its 30 x 30 place from MoveWindow once the mouse
    // position is known.
    if (!CreateEx(WS_EX_TOOLWINDOW, strClass, "", WS_POPUP | WS_CLIPSIBLINGS, 0, 0, 1, 1, nullptr, nullptr))
        return FALSE;
    ::SetWindowRgn(GetSafeHwnd(), ::CreateEllipticRgn(2, 2, 29, 29), FALSE);
    m_bmpMarks.LoadBitmap(kIdMarks);

    POINT cursor{};
    ::GetCursorPos(&cursor);
    // The shift centres the window on the click: a click at (400, 300) puts the corner and the
    // pointer at (385, 285) and the window spans 30 pixels from there. Because the pointer sits on
    // the origin, the first step measures an offset of 0. OnDestroy adds the 15 back.
    cursor.x -= 15;
    cursor.y -= 15;
    ::SetCursorPos(cursor.x, cursor.y);
    m_origin = cursor;
    m_pTarget->ScreenToClient(&m_origin);
    CRect rect(m_origin, CSize(30, 30));
    m_pTarget->ClientToScreen(&rect);
    MoveWindow(&rect, TRUE);
    ShowWindow(SW_SHOW);
    // With the capture, a second middle click reaches OnMButtonDown even when the pointer has left
    // the small window.
    SetCapture();

    m_nTimer = SetTimer(kTimerId, 10, nullptr);
    return TRUE;
}

UINT CWheelPanWnd::GetDirectionCursor(int nDirection)
{
    return nDirection >= kNeutral && nDirection <= kRight ? kDirectionCursors[nDirection]
                                                          : kDirectionCursors[0];
}

void CWheelPanWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // This also keeps the window from drawing while it is still 1 x 1.
    if (rect.Width() < kMarkSize || rect.Height() < kMarkSize || m_bmpMarks.GetSafeHandle() == nullptr)
        return;
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOld = memDC.SelectObject(&m_bmpMarks);
    const int x = rect.left + std::max(1, (rect.Width() - kMarkSize) / 2);
    const int y = rect.top + std::max(1, (rect.Height() - kMarkSize) / 2);
    dc.BitBlt(x, y, kMarkSize, kMarkSize, &memDC, m_nMarkOffset, 0, SRCCOPY);
    // The mark bitmap must leave the memory context before that context is destroyed, as it is
    // used again by the next paint.
    memDC.SelectObject(pOld);
}

int CWheelPanWnd::GetPanStep(CPoint offset, int& nAmount)
{
    const int nDx = std::abs(offset.x);
    const int nDy = std::abs(offset.y);
    const bool bHorizontal = nDy < nDx;
    int nDirection = bHorizontal ? (offset.x <= 0 ? kLeft : kRight) : (offset.y <= 0 ? kUp : kDown);
    // An offset of (20, -50) gives kUp with 50 / 8 = 6. An offset of (3, -6) gives amount 0 but
    // still kUp, since 6 is not below 5: the cursor shows the direction before scrolling begins.
    nAmount = (bHorizontal ? nDx : nDy) / 8;
    if (nAmount == 0 && nDx < 5 && nDy < 5)
        nDirection = kNeutral;
    return nDirection;
}

void CWheelPanWnd::OnTimer(UINT nIDEvent)
{
    // The handle is looked up and only pointers are compared, so a target that is gone is never
    // dereferenced. DestroyWindow deletes this object; no member may be touched after it.
    if (nIDEvent == m_nTimer && m_nTimer != 0)
    {
        // A target closed while panning (a shortcut, a script) takes the panning with it.
        if (CWnd::FromHandlePermanent(m_hTarget) != m_pTarget)
            DestroyWindow();
        else
            PanStep();
    }
    else
        CWnd::OnTimer(nIDEvent);
}

void CWheelPanWnd::PanStep()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    m_pTarget->ScreenToClient(&cursor);
    int nAmount = 0;
    // The offset is taken from the fixed origin, not from the last step, so a mouse held still
    // keeps scrolling at a steady speed.
    const int nDirection = GetPanStep(CPoint(cursor.x - m_origin.x, cursor.y - m_origin.y), nAmount);
    if (nAmount > 0)
        Scroll(nDirection, nAmount);
    // A cursor the resources lack is not set, so the mouse pointer never disappears.
    if (HCURSOR hCursor = AfxGetApp() ? AfxGetApp()->LoadCursor(kDirectionCursors[nDirection]) : nullptr)
        ::SetCursor(hCursor);
}

void CWheelPanWnd::Scroll(int nDirection, int nAmount)
{
    const bool bVertical = nDirection == kUp || nDirection == kDown;
    // Movement along a barred axis is dropped here, though PanStep still shows the cursor of that
    // direction.
    if ((bVertical && m_bNoVertical) || (!bVertical && m_bNoHorizontal))
        nAmount = 0;
    const int nOldH = m_pTarget->GetScrollPos(SB_HORZ);
    const int nOldV = m_pTarget->GetScrollPos(SB_VERT);
    int nNewH = nOldH + (nDirection == kLeft ? -nAmount : nDirection == kRight ? nAmount : 0);
    int nNewV = nOldV + (nDirection == kUp ? -nAmount : nDirection == kDown ? nAmount : 0);
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. From
    // position 3, a step of 6 to the left ends at 0.
    nNewH = std::clamp(nNewH, 0, std::max(0, m_pTarget->GetScrollLimit(SB_HORZ)));
    nNewV = std::clamp(nNewV, 0, std::max(0, m_pTarget->GetScrollLimit(SB_VERT)));
    if (nNewH == nOldH && nNewV == nOldV)
        return;
    if (nNewH != nOldH)
        m_pTarget->SetScrollPos(SB_HORZ, nNewH, TRUE);
    if (nNewV != nOldV)
        m_pTarget->SetScrollPos(SB_VERT, nNewV, TRUE);
    // One scroll position counts as one pixel: going from 40 to 46 shifts the contents by -6.
    m_pTarget->ScrollWindow(nOldH - nNewH, nOldV - nNewV);
    if (nNewH != nOldH)
    {
        CScrollBar* pBar = m_pTarget->GetScrollBarCtrl(SB_HORZ);
        // The positions are already set when the target's handler runs. The bar's handle is null
        // for a scroll bar that belongs to the window itself, as in the system's own messages.
        m_pTarget->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, nNewH),
                               reinterpret_cast<LPARAM>(pBar ? pBar->GetSafeHwnd() : nullptr));
    }
    if (nNewV != nOldV)
    {
        CScrollBar* pBar = m_pTarget->GetScrollBarCtrl(SB_VERT);
        m_pTarget->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, nNewV),
                               reinterpret_cast<LPARAM>(pBar ? pBar->GetSafeHwnd() : nullptr));
    }
    m_pTarget->UpdateWindow();
}

void CWheelPanWnd::OnMButtonDown(UINT, CPoint)
{
    DestroyWindow();
}

void CWheelPanWnd::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // This comes last because it deletes the object.
    DestroyWindow();
}

void CWheelPanWnd::OnDestroy()
{
    // A capture that another window has taken meanwhile is left alone.
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
    if (m_nTimer != 0)
        KillTimer(m_nTimer);
    m_nTimer = 0;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::SetCursorPos(cursor.x + 15, cursor.y + 15);
    CWnd::OnDestroy();
}

void CWheelPanWnd::PostNcDestroy()
{
    // The object ends with its window; nothing else refers to it.
    delete this;
}
