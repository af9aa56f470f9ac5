// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CLBTabCtrl, the flat tab control (see the header).
#include "Dialogs/Controls/CLBTabCtrl.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <cstring>

// Paints the tab row and page frame into a memory bitmap and copies only the updated area to the
// screen. PreSubclassWindow creates the font and pens and measures the page and arrow rectangles
// that the drawing, hover and invalidation code share. Mouse messages move the hot tab and ask for
// small repaints, one of which draws the hovered tab alone. A selection change takes WS_VISIBLE
// away while pages switch; the reflected TCN_SELCHANGE gives it back, reads the new selection and
// repaints the row.
BEGIN_MESSAGE_MAP(CLBTabCtrl, CTabCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_HSCROLL()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_NOTIFY_REFLECT_EX(TCN_SELCHANGING, OnSelChanging)
ON_NOTIFY_REFLECT_EX(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

CLBTabCtrl::CLBTabCtrl() = default;

CLBTabCtrl::~CLBTabCtrl()
{
    // The pens stay null if no window was ever subclassed, hence the test before each delete.
    for (HPEN hPen : {m_hPenDkShadow, m_hPenHighlight, m_hPenShadow})
        if (hPen)
            ::DeleteObject(hPen);
    if (m_hFont)
        ::DeleteObject(m_hFont);
}

// Runs when the window is attached, and needs the tabs to exist because the top of the page area
// comes from tab 0. m_rcPage and m_rcSpin are set nowhere else in this class.
void CLBTabCtrl::PreSubclassWindow()
{
    CTabCtrl::PreSubclassWindow();
    NONCLIENTMETRICS ncm;
    std::memset(&ncm, 0, sizeof ncm);
    // The call uses cbSize to tell which layout of the structure it gets, so it must be set first.
    ncm.cbSize = sizeof ncm;
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    // Font and pens are created once, so attaching again does not leak the earlier handles.
    if (!m_hFont)
        m_hFont = ::CreateFontIndirect(&ncm.lfMenuFont);
    if (!m_hPenDkShadow)
    {
        m_hPenDkShadow = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
        m_hPenHighlight = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        m_hPenShadow = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    }

    // The control's own scroll arrows become the flat spin, a little inside the row.
    for (HWND hChild = ::GetWindow(GetSafeHwnd(), GW_CHILD); hChild;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        char className[16] = {};
        ::GetClassName(hChild, className, 16);
        if (CString(className).CompareNoCase("msctls_updown32") != 0)
            continue;
        CRect r;
        ::GetWindowRect(hChild, &r);
        // The child is moved in its parent's coordinates, so the screen rectangle is converted
        // before it is adjusted.
        ScreenToClient(&r);
        r.DeflateRect(3, 2);
        // Together with the deflation this keeps the right edge and moves the others: (100, 0,
        // 140, 20) becomes (103, 2, 137, 18) and then (106, 7, 140, 23).
        r.OffsetRect(3, 5);
        ::MoveWindow(hChild, r.left, r.top, r.Width(), r.Height(), TRUE);
        // An empty m_rcSpin means that there are no arrows; the drawing code tests for that before
        // it cuts anything.
        m_rcSpin = r;
        if (!m_Spin.GetSafeHwnd())
            m_Spin.SubclassWindow(hChild);
        break;
    }
    m_nCurSel = GetCurSel();
    GetClientRect(&m_rcPage);
    CRect first;
    GetItemRect(0, &first);
    // OnPaint draws the page frame only if the selected tab's bottom equals this value, that is,
    // if the tab lies in the row next to the page.
    m_rcPage.top = first.bottom;
}

// Goes through the tabs by index and takes one that starts right of 0, no further right than the
// best so far and strictly lower. Within one row the first match therefore stays: lefts of -60, 2,
// 70 and 140 with equal bottoms give 1.
int CLBTabCtrl::FindFirstVisibleTab()
{
    int best = 0;
    int left = 100000;
    int bottom = 0;
    const int count = GetItemCount();
    for (int i = 0; i < count - 1; ++i)
    {
        CRect r;
        GetItemRect(i, &r);
        if (r.left > 0 && r.left <= left && r.bottom > bottom)
        {
            best = i;
            left = r.left;
            bottom = r.bottom;
        }
    }
    return best;
}

// Without a selection the result is all -1, which callers recognise by its negative left. With
// neighbours on both sides (60, 2, 120, 21) becomes (57, 2, 123, 21), and raising it sets the top
// to 0.
CRect CLBTabCtrl::SelectedRect(BOOL bRaise)
{
    CRect s;
    if (m_nCurSel < 0 || !GetItemRect(m_nCurSel, &s))
        return CRect(-1, -1, -1, -1);
    if (m_nCurSel != FindFirstVisibleTab())
        s.left -= 3;
    // Probes 5 pixels beyond the right edge: only if another tab is there does the selected one
    // grow over it, so the last tab keeps its width.
    TCHITTESTINFO hti = {};
    hti.pt.x = s.right + 5;
    hti.pt.y = s.bottom - 4;
    if (HitTest(&hti) >= 0)
        s.right += 3;
    if (bRaise)
        s.top -= 2;
    return s;
}

// Draws only the text, into the DC passed in; the outline is left to DrawItemBorder.
void CLBTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const HGDIOBJ hOldFont = m_hFont ? pDC->SelectObject(static_cast<HGDIOBJ>(m_hFont)) : nullptr;
    char text[256] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // One less than the zeroed buffer, so the text stays terminated even when it is cut.
    item.cchTextMax = 255;
    const int nTab = static_cast<int>(lpDrawItemStruct->itemID);
    GetItem(nTab, &item);
    const CRect tab(lpDrawItemStruct->rcItem);
    CRect r = tab;
    r.OffsetRect(1, 4);
    pDC->SetBkMode(TRANSPARENT);
    if (m_rcSpin.IsRectEmpty() || tab.right < m_rcSpin.left)
        pDC->DrawText(text, -1, &r, DT_CENTER | DT_SINGLELINE);
    else
    {
        // Cut by the arrows: left-aligned and clipped before them.
        r.left += 4;
        // SelectedRect moved this tab's left edge out by 3; adding it back keeps the text from
        // jumping when the tab is selected.
        if (nTab == m_nCurSel && nTab != FindFirstVisibleTab())
            r.left += 3;
        r.right = m_rcSpin.left - 5;
        pDC->DrawText(text, -1, &r, DT_LEFT | DT_SINGLELINE);
    }
    if (hOldFont)
        pDC->SelectObject(hOldFont);
}

// Draws one connected line from the bottom left, up, across the top and down the right side. The
// right side takes the dark pen when bit 1 is set and the shadow pen when no flag is. LineTo
// leaves out its end point, so the right side aims one past the last pixel wanted.
void CLBTabCtrl::DrawItemBorder(CDC* pDC, CRect& r, UINT nFlags)
{
    r.bottom -= 1;
    // A tab scrolled off to the left gets no outline.
    if (r.left <= 0)
        return;
    const bool selected = (nFlags & 2) != 0;
    CPen* pOld = pDC->SelectObject(CPen::FromHandle(m_hPenHighlight));
    pDC->MoveTo(r.left, selected ? r.bottom + 2 : r.bottom);
    pDC->LineTo(r.left, r.top + 2);
    pDC->LineTo(r.left + 2, r.top);
    bool cut = false;
    if (!m_rcSpin.IsRectEmpty() && r.right >= m_rcSpin.left)
    {
        r.right = m_rcSpin.left - 4;
        pDC->LineTo(r.right, r.top);
        cut = true;
    }
    else
        pDC->LineTo(r.right - 2, r.top);

    if (nFlags & 1)
        pDC->SelectObject(CPen::FromHandle(m_hPenDkShadow));
    else if (nFlags == 0)
        pDC->SelectObject(CPen::FromHandle(m_hPenShadow));
    const int end = selected ? r.bottom + 2 : r.bottom + 1;
    if (!cut)
    {
        pDC->LineTo(r.right, r.top + 2);
        pDC->LineTo(r.right, end);
    }
    else
    {
        // The zigzag of a tab that runs under the arrows.
        const int h = r.Height();
        // With top 2, bottom 20 and so h 18, the points lie at y 7, 13, 16 and 19, with x at 1,
        // -1, 2 and 2 from r.right.
        const int x = r.right + 1;
        int y = r.top + 2 + h / 5;
        int lastX = r.right;
        const struct
        {
            int dx;
            int dy;
        } steps[] = {{0, 0}, {-2, h / 3}, {1, h / 5}, {1, h / 5}};
        for (const auto& step : steps)
        {
            y += step.dy;
            // In a low tab the steps could pass the base line; the rest are dropped and the last x
            // is carried down to the end.
            if (y >= r.bottom)
                break;
            lastX = x + step.dx;
            pDC->LineTo(lastX, y);
        }
        pDC->LineTo(lastX, end);
    }
    pDC->SelectObject(pOld);
}

// DrawFocusRect inverts pixels, so a second call on the same spot would erase the frame. OnPaint
// fills the selected tab's background just before this runs.
void CLBTabCtrl::DrawFocus(CDC* pDC)
{
    CRect tab;
    if (m_nCurSel < 0 || !GetItemRect(m_nCurSel, &tab) || tab.left < 0)
        return;
    CRect r = SelectedRect(FALSE);
    if (m_rcSpin.IsRectEmpty() || r.right < m_rcSpin.left)
        r.DeflateRect(3, 0);
    else
    {
        r.right = m_rcSpin.left - 6;
        r.left += 3;
    }
    r.top += 1;
    pDC->DrawFocusRect(&r);
}

// There are two ways through: a hot redraw draws the hovered tab alone, any other paint draws the
// frame and the unselected tabs. Both end with the selected tab if the update touches it.
void CLBTabCtrl::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CRect update(paint.m_ps.rcPaint);
    if (update.IsRectEmpty())
        update = client;

    CDC dc;
    dc.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    CPen* pOldPen = dc.GetCurrentPen();
    dc.FillSolidRect(&update, ::GetSysColor(COLOR_BTNFACE));
    dc.SetTextColor(RGB(0, 0, 0));

    // The rectangle is taken by value because DrawItemBorder changes it; the text is drawn first,
    // with the uncut rectangle.
    auto drawTab = [&](int nTab, CRect r, UINT nFlags)
    {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_TAB;
        dis.CtlID = GetDlgCtrlID();
        dis.itemID = static_cast<UINT>(nTab);
        dis.hwndItem = GetSafeHwnd();
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = r;
        DrawItem(&dis);
        DrawItemBorder(&dc, r, nFlags);
    };

    const CRect s = SelectedRect(TRUE);
    CRect meet;
    if (m_bHotRedraw)
    {
        // Cleared at once so that the next paint is a full one again.
        m_bHotRedraw = FALSE;
        CRect r;
        if (m_nHotTab >= 0 && GetItemRect(m_nHotTab, &r))
        {
            r.DeflateRect(1, 0);
            r.top -= 2;
            drawTab(m_nHotTab, r, 1);
        }
    }
    else
    {
        // The top line lies at y1, one below the tab's bottom, and leaves a gap from s.left to
        // s.right. If the arrows cut the tab, the line starts again 2 pixels before them.
        if (meet.IntersectRect(&update, &m_rcPage) && s.bottom == m_rcPage.top)
        {
            // The page frame, open where the selected tab joins it.
            const CRect& P = m_rcPage;
            const int y1 = s.bottom + 1;
            dc.SelectObject(CPen::FromHandle(m_hPenHighlight));
            dc.MoveTo(P.left, P.bottom + 1);
            dc.LineTo(P.left, P.top + 1);
            if (s.left >= 0)
            {
                dc.LineTo(s.left, y1);
                if (!m_rcSpin.IsRectEmpty() && s.right >= m_rcSpin.left)
                    dc.MoveTo(m_rcSpin.left - 2, y1);
                else
                    dc.MoveTo(s.right, y1);
            }
            dc.LineTo(P.right - 2, y1);
            dc.SelectObject(CPen::FromHandle(m_hPenShadow));
            dc.LineTo(P.right - 2, P.bottom - 2);
            dc.LineTo(P.left, P.bottom - 2);
            dc.SelectObject(CPen::FromHandle(m_hPenDkShadow));
            dc.MoveTo(P.right - 1, y1);
            dc.LineTo(P.right - 1, P.bottom - 1);
            dc.LineTo(P.left - 2, P.bottom - 1);
        }
        const int count = GetItemCount();
        for (int i = 0; i < count; ++i)
        {
            CRect r;
            if (i == m_nCurSel || !GetItemRect(i, &r) || !meet.IntersectRect(&update, &r))
                continue;
            // A tab that begins under the arrows stays hidden: cut at the arrows, its outline
            // would run backwards over the tab they cut.
            if (!m_rcSpin.IsRectEmpty() && r.left >= m_rcSpin.left)
                continue;
            r.DeflateRect(1, 0);
            drawTab(i, r, 0);
        }
    }
    // Drawn last because its widened rectangle covers the edges of its neighbours, a hovered one
    // included. The test on s.left also rules out the all -1 rectangle.
    if (meet.IntersectRect(&update, &s) && s.left > 0)
    {
        dc.FillSolidRect(&s, ::GetSysColor(COLOR_BTNFACE));
        drawTab(m_nCurSel, s, 3);
        if (m_bFocused)
            DrawFocus(&dc);
    }

    paint.BitBlt(update.left, update.top, update.Width(), update.Height(), &dc, update.left, update.top,
                 SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC, and bitmap is destroyed before
    // dc, so the old objects go back first.
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBitmap);
}

// Reports the background as erased; OnPaint fills the updated area itself, which avoids flicker.
BOOL CLBTabCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CLBTabCtrl::InvalidateTab(int nTab)
{
    CRect r;
    if (nTab < 0 || !GetItemRect(nTab, &r))
        return;
    // Takes in the 2 pixels by which a hovered tab is drawn higher; without them its top line
    // would stay behind.
    r.top -= 2;
    if (!m_rcSpin.IsRectEmpty() && r.right > m_rcSpin.left)
        r.right = m_rcSpin.left;
    InvalidateRect(&r, FALSE);
}

void CLBTabCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bHotTracking)
    {
        // A TME_LEAVE request ends with the one WM_MOUSELEAVE it delivers, so it is made again on
        // the first move after that.
        if (!m_bTracking)
        {
            TRACKMOUSEEVENT tme = {};
            tme.cbSize = sizeof tme;
            tme.dwFlags = TME_LEAVE;
            tme.hwndTrack = GetSafeHwnd();
            m_bTracking = ::TrackMouseEvent(&tme);
        }
        TCHITTESTINFO hti = {};
        hti.pt = point;
        const int tab = HitTest(&hti);
        if (tab != m_nHotTab)
        {
            const int old = m_nHotTab;
            m_nHotTab = static_cast<short>(tab);
            if (old >= 0 && old != m_nCurSel)
            {
                // Painted at once, in full mode, because the ValidateRect below would otherwise
                // throw this request away.
                InvalidateTab(old);
                UpdateWindow();
            }
            if (tab >= 0 && tab != m_nCurSel)
            {
                // Leaves the hovered tab as the only invalid area. A hot redraw fills the whole
                // update area but draws no other unselected tab, so a larger area would blank
                // them.
                ValidateRect(nullptr);
                m_bHotRedraw = TRUE;
                InvalidateTab(tab);
                UpdateWindow();
            }
        }
    }
    CTabCtrl::OnMouseMove(nFlags, point);
}

LRESULT CLBTabCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    m_bTracking = FALSE;
    const int old = m_nHotTab;
    m_nHotTab = -1;
    if (old >= 0 && old != m_nCurSel)
    {
        InvalidateTab(old);
        UpdateWindow();
    }
    return 0;
}

// Passes only the thumb position to the control itself, then repaints the 8 pixels before the
// arrows. With the arrows at 200 a cut outline ends at 196 and its zigzag runs from 195 to 198,
// all inside that strip.
void CLBTabCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (nSBCode == SB_THUMBPOSITION)
        Default();
    CRect client;
    GetClientRect(&client);
    CRect strip(m_rcSpin.left - 8, client.top, m_rcSpin.left, m_rcSpin.bottom + 2);
    InvalidateRect(&strip, TRUE);
    UpdateWindow();
}

void CLBTabCtrl::OnSetFocus(CWnd* pOldWnd)
{
    // Set before the base call, so a paint during that call already sees the new state.
    m_bFocused = TRUE;
    CTabCtrl::OnSetFocus(pOldWnd);
}

void CLBTabCtrl::OnKillFocus(CWnd* pNewWnd)
{
    m_bFocused = FALSE;
    CTabCtrl::OnKillFocus(pNewWnd);
}

BOOL CLBTabCtrl::OnSelChanging(NMHDR*, LRESULT*)
{
    // No painting while the pages switch.
    ValidateRect(nullptr);
    // Only the style bit changes, the window is not hidden; OnSelChange sets it again.
    ModifyStyle(WS_VISIBLE, 0);
    return FALSE; // the parent sees it too
}

BOOL CLBTabCtrl::OnSelChange(NMHDR*, LRESULT*)
{
    m_nHotTab = -1;
    ValidateRect(nullptr);
    // Must come before the invalidation below, since a window without WS_VISIBLE gets no paint.
    ModifyStyle(0, WS_VISIBLE);
    m_nCurSel = GetCurSel();
    if (m_Spin.GetSafeHwnd())
    {
        // The flat arrows' limit state follows the scrolled row.
        NMUPDOWN nm = {};
        nm.hdr.hwndFrom = m_Spin.GetSafeHwnd();
        nm.hdr.idFrom = m_Spin.GetDlgCtrlID();
        nm.hdr.code = UDN_DELTAPOS;
        nm.iPos = FindFirstVisibleTab();
        // A zero delta reports the position without asking for a move.
        nm.iDelta = 0;
        SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
    }
    CRect client;
    GetClientRect(&client);
    // Reaches 2 below the page top so that the frame line at m_rcPage.top + 1 is redrawn with its
    // new gap.
    CRect row(client.left, client.top, m_rcSpin.IsRectEmpty() ? client.right : m_rcSpin.left,
              m_rcPage.top + 2);
    InvalidateRect(&row, FALSE);
    UpdateWindow();
    return FALSE; // the parent sees it too
}

// The platform sends no TCN_SELCHANGE for a selection set by message, so one is sent to the parent
// here. Its reflection runs OnSelChange, which restores WS_VISIBLE; the parent therefore also sees
// selections made by code.
LRESULT CLBTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TCM_SETCURSEL)
    {
        ModifyStyle(WS_VISIBLE, 0);
        const LRESULT result = CTabCtrl::WindowProc(message, wParam, lParam);
        NMHDR nm = {};
        nm.hwndFrom = GetSafeHwnd();
        nm.idFrom = GetDlgCtrlID();
        nm.code = TCN_SELCHANGE;
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
        return result;
    }
    return CTabCtrl::WindowProc(message, wParam, lParam);
}
