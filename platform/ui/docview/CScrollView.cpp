// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CScrollView — scroll sizes, bars and positions, and the DC's viewport origin
// (see CScrollView.h).
#include "ui/CScrollView.h"

#include "core/Diagnostics.h"
#include "ui/CDC.h"
#include "ui/CFrameWnd.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

#include <algorithm>

// Scrolls a view over content larger than its window. SetScrollSizes stores the content, page and
// line sizes, and UpdateBars turns them into scroll bars whenever they or the window size change.
// The bars themselves hold the current position; there is no separate field for it. Bar messages
// and the wheel pass through OnScrollBy, which limits the target and calls ScrollToPosition, and
// OnPrepareDC shifts drawing by the same position.
IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CScrollView::CScrollView() = default;

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    // Other mapping modes fall back to MM_TEXT, which is why logical and device sizes can be the
    // same below.
    SOFT_ASSERT(nMapMode == MM_TEXT, nMapMode = MM_TEXT);
    SOFT_ASSERT(sizeTotal.cx >= 0 && sizeTotal.cy >= 0, return );
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = sizeTotal;
    m_pageDev = sizePage;
    m_lineDev = sizeLine;
    // A zero page becomes a tenth of the content and a zero line a tenth of the page: a height of
    // 1000 gives a page of 100 and a line of 10. The page has to be settled first, as the line is
    // derived from it.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    // Before the window exists the sizes are just kept; the first OnSize applies them.
    if (m_hWnd)
    {
        UpdateBars();
        Invalidate(TRUE);
    }
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    // GetScrollPos is not const, hence the cast; reading the position changes nothing.
    auto* self = const_cast<CScrollView*>(this);
    return CPoint(self->GetScrollPos(SB_HORZ), self->GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    return GetDeviceScrollPosition(); // MM_TEXT: drawing units are pixels
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::UpdateBars()
{
    // SetScrollSizes stores no mode but MM_TEXT, so a mode of 0 means that no sizes have been
    // given yet.
    if (!m_hWnd || m_nMapMode == 0)
        return;
    // The room with neither bar shown decides which bars are needed; a bar takes room from the
    // other direction, which may then need its bar as well.
    CRect client;
    GetClientRect(&client);
    // The client area already lacks the room of a visible bar, so that room is added back before
    // deciding.
    int cx = client.Width() + ((GetStyle() & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int cy = client.Height() + ((GetStyle() & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    bool needH = m_totalDev.cx > cx;
    bool needV = m_totalDev.cy > cy;
    if (needH)
        cy -= GetSystemMetrics(SM_CYHSCROLL);
    if (needV)
        cx -= GetSystemMetrics(SM_CXVSCROLL);
    // The room one bar takes may make the other one needed.
    if (!needH && m_totalDev.cx > cx)
    {
        needH = true;
        cy -= GetSystemMetrics(SM_CYHSCROLL);
    }
    if (!needV && m_totalDev.cy > cy)
    {
        needV = true;
        cx -= GetSystemMetrics(SM_CXVSCROLL);
    }
    const CPoint pos = GetDeviceScrollPosition();
    auto setBar = [this](int nBar, bool need, int total, int page, int position)
    {
        SCROLLINFO si = {sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        if (need)
        {
            // Windows lets a bar go up to nMax - nPage + 1. With a total of 400 and a page of 183,
            // nMax is 399 and the last position 217, which shows exactly the end of the content. A
            // bar that is not needed keeps all zeros, so its position returns to 0.
            si.nMax = total - 1;
            si.nPage = static_cast<UINT>(std::max(page, 0));
            si.nPos = std::clamp(position, 0, std::max(total - page, 0));
        }
        ShowScrollBar(static_cast<UINT>(nBar), need ? TRUE : FALSE);
        SetScrollInfo(nBar, &si, TRUE);
    };
    setBar(SB_HORZ, needH, m_totalDev.cx, cx, pos.x);
    setBar(SB_VERT, needV, m_totalDev.cy, cy, pos.y);
    const CPoint after = GetDeviceScrollPosition();
    // A larger window can pull the position back. The content is then drawn at another offset, so
    // the whole view is repainted.
    if (after != pos)
        Invalidate(TRUE);
}

void CScrollView::ScrollToPosition(POINT pt)
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    // Content smaller than the window gives an upper limit of 0, so it stays at the top left.
    const int x = std::clamp<int>(pt.x, 0, std::max<int>(m_totalDev.cx - client.Width(), 0));
    const int y = std::clamp<int>(pt.y, 0, std::max<int>(m_totalDev.cy - client.Height(), 0));
    const CPoint old = GetDeviceScrollPosition();
    SetScrollPos(SB_HORZ, x);
    SetScrollPos(SB_VERT, y);
    // The position is read back, so the window moves by what the bars really did. Going from 0 to
    // 30 scrolls the pixels by -30, that is, up.
    const CPoint now = GetDeviceScrollPosition();
    if (now != old)
        ScrollWindow(old.x - now.x, old.y - now.y);
}

void CScrollView::CenterOnPoint(CPoint ptCenter)
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    // Points near an edge cannot be centred; ScrollToPosition limits the result.
    ScrollToPosition(CPoint(ptCenter.x - client.Width() / 2, ptCenter.y - client.Height() / 2));
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    if (!pDC || m_nMapMode == 0)
        return;
    pDC->SetMapMode(m_nMapMode);
    const CPoint pos = GetDeviceScrollPosition();
    // The origin moves against the scroll direction: scrolled down by 40, something drawn at y =
    // 100 appears at 60. Drawing code can thus use content coordinates throughout.
    pDC->SetViewportOrg(-pos.x, -pos.y);
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    // Low byte: the horizontal code, high byte: the vertical code (0xFF: none).
    const CPoint pos = GetDeviceScrollPosition();
    int x = pos.x;
    int y = pos.y;
    // One set of codes serves both directions, since SB_LINELEFT and the like have the same values
    // as SB_LINEUP and its group. The value may leave the valid range here; OnScrollBy limits it.
    auto step = [&](UINT code, int& value, int line, int page, int total)
    {
        switch (code)
        {
        case SB_TOP:
            value = 0;
            break;
        case SB_BOTTOM:
            value = total;
            break;
        case SB_LINEUP:
            value -= line;
            break;
        case SB_LINEDOWN:
            value += line;
            break;
        case SB_PAGEUP:
            value -= page;
            break;
        case SB_PAGEDOWN:
            value += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            value = static_cast<int>(nPos);
            break;
        default:
            break;
        }
    };
    step(LOBYTE(nScrollCode), x, m_lineDev.cx, m_pageDev.cx, m_totalDev.cx);
    step(HIBYTE(nScrollCode), y, m_lineDev.cy, m_pageDev.cy, m_totalDev.cy);
    return OnScrollBy(CSize(x - pos.x, y - pos.y), bDoScroll);
}

// Returns whether the position would change, after limiting it to the content. With bDoScroll
// FALSE it only tests and moves nothing.
BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const CPoint pos = GetDeviceScrollPosition();
    CPoint target = pos + sizeScroll;
    CRect client;
    GetClientRect(&client);
    target.x = std::clamp<int>(target.x, 0, std::max<int>(m_totalDev.cx - client.Width(), 0));
    target.y = std::clamp<int>(target.y, 0, std::max<int>(m_totalDev.cy - client.Height(), 0));
    if (target == pos)
        return FALSE;
    if (bDoScroll)
        ScrollToPosition(target);
    return TRUE;
}

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame || m_nMapMode == 0)
        return;
    CRect client;
    GetClientRect(&client);
    CRect frame;
    pFrame->GetWindowRect(&frame);
    // The difference between content and client area is added to the whole frame: content 500 wide
    // in a client area 600 wide makes the frame 100 narrower.
    int cx = m_totalDev.cx - client.Width();
    int cy = m_totalDev.cy - client.Height();
    if (bShrinkOnly)
    {
        // Positive differences are dropped, so the frame never grows in this mode.
        cx = std::min(cx, 0);
        cy = std::min(cy, 0);
    }
    pFrame->SetWindowPos(nullptr, 0, 0, frame.Width() + cx, frame.Height() + cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A non-null bar is a separate control, not a bar of this window, and is left to the base
    // class.
    if (pScrollBar)
    {
        CView::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // The code goes into the half for its direction; 0xFF in the other half matches no case in
    // OnScroll and leaves that direction alone.
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar)
    {
        CView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    if (nFlags & (MK_SHIFT | MK_CONTROL))
        return FALSE;
    // One notch towards the user is -120 and gives 3 lines down; one notch away gives 3 lines up.
    const int lines = -zDelta / 120 * 3;
    // The wheel scrolls vertically if the content has any height, otherwise horizontally. The
    // minimum of 1 keeps the wheel working when the derived line size came out as 0.
    if (m_totalDev.cy > 0)
        return OnScrollBy(CSize(0, lines * std::max<int>(m_lineDev.cy, 1)));
    return OnScrollBy(CSize(lines * std::max<int>(m_lineDev.cx, 1), 0));
}
