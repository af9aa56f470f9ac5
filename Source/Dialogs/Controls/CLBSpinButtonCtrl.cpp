// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CLBSpinButtonCtrl, the flat up-down control (see the header). An edit buddy's
// text changes reach the control as copies of the edit's EN_UPDATE notification (the platform's
// notify listener); a process-wide table maps each edit buddy to its up-down.
#include "Dialogs/Controls/CLBSpinButtonCtrl.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace
{
// Edit buddy -> (buddy, up-down); user-interface thread only.
std::map<HWND, std::pair<HWND, HWND>>& buddyMap()
{
    // Allocated once and not freed, so the table still exists for a control destroyed while the
    // process shuts down.
    static auto* map = new std::map<HWND, std::pair<HWND, HWND>>;
    return *map;
}

// A width of 0 gives a line one pixel thick. The caller owns the pen.
HPEN makePen(int nIndex)
{
    return ::CreatePen(PS_SOLID, 0, ::GetSysColor(nIndex));
}

// Leaves the pen selected and the current position at x2, y2, so that callers can go on with
// LineTo. They must put the old pen back themselves.
void line(CDC* pDC, HPEN hPen, int x1, int y1, int x2, int y2)
{
    pDC->SelectObject(CPen::FromHandle(hPen));
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}
} // namespace

BEGIN_MESSAGE_MAP(CLBSpinButtonCtrl, CSpinButtonCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

CLBSpinButtonCtrl::CLBSpinButtonCtrl() = default;

CLBSpinButtonCtrl::~CLBSpinButtonCtrl()
{
    for (HPEN hPen : {m_hPen3DLight, m_hPen3DDkShadow, m_hPenShadow, m_hPenHighlight, m_hPenFace})
        if (hPen)
            ::DeleteObject(hPen);
}

void CLBSpinButtonCtrl::PreSubclassWindow()
{
    CSpinButtonCtrl::PreSubclassWindow();
    // The pens are made once and kept until the destructor, even if the control is attached to a
    // window again.
    if (!m_hPen3DLight)
    {
        m_hPen3DLight = makePen(COLOR_3DLIGHT);
        m_hPen3DDkShadow = makePen(COLOR_3DDKSHADOW);
        m_hPenShadow = makePen(COLOR_BTNSHADOW);
        m_hPenHighlight = makePen(COLOR_BTNHIGHLIGHT);
        m_hPenFace = makePen(COLOR_BTNFACE);
    }
    Init();
}

// Reads buddy, style, range and position back from the control, so it has to run again after each
// message that changes them; WindowProc sees to that for the range and the buddy.
void CLBSpinButtonCtrl::Init()
{
    m_hBuddy = reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY));
    const DWORD style = GetStyle();
    // A wrapping control has no end at which an arrow could be disabled, so it gives up the flat
    // look and is left to the base.
    if (style & UDS_WRAP)
        m_bFlat = FALSE;
    if (!m_bFlat)
        return;
    m_nBuddySide = (style & UDS_ALIGNRIGHT) ? 1 : (style & UDS_ALIGNLEFT) ? 2 : 0;
    if (style & UDS_HORZ)
        m_bVertical = FALSE;

    int lower = 0;
    int upper = 0;
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    // The platform allows a range that runs backwards, such as 100 to 0. It is stored as 0 to 100,
    // so that m_nLower <= m_nUpper holds for the clamping in OnDeltaPos, and m_bReversed tells
    // OnPaint which arrow leads where.
    if (lower < upper)
        m_bReversed = FALSE;
    else
        std::swap(lower, upper);
    m_nLower = lower;
    m_nUpper = upper;
    GetClientRect(&m_rcClient);
    // The position is in the low word, and the cast restores its sign: 0xFFFB becomes -5. A value
    // outside the range falls back to the lower limit.
    m_nPos = static_cast<short>(LOWORD(GetPos()));
    if (m_nPos < m_nLower || m_nPos > m_nUpper)
        m_nPos = m_nLower;
    // 2 stands for the lower limit, 1 for the upper and 0 for a position between them.
    m_nLimitState = m_nPos == m_nLower ? 2 : m_nPos == m_nUpper ? 1 : 0;

    if (m_hBuddy && ::IsWindow(m_hBuddy))
    {
        // Room for five characters and the terminator: a longer class name is cut to five and so
        // can't be taken for "Edit".
        char className[6] = {};
        ::GetClassName(m_hBuddy, className, 6);
        if (CString(className).CompareNoCase("Edit") == 0)
        {
            m_bEditBuddy = TRUE;
            auto& map = buddyMap();
            auto it = map.find(m_hBuddy);
            // The newest up-down takes over an edit that another one had registered;
            // RemoveBuddyHook allows for this.
            if (it == map.end() || it->second.second != GetSafeHwnd())
                map[m_hBuddy] = {m_hBuddy, GetSafeHwnd()};
            ::AfxSetNotifyListener(m_hBuddy, GetSafeHwnd());
        }
    }
    Invalidate(FALSE);
}

// Must run while m_hBuddy still names the old buddy and the control still has its window, since
// both are compared here.
void CLBSpinButtonCtrl::RemoveBuddyHook()
{
    if (!m_bEditBuddy)
        return;
    auto& map = buddyMap();
    auto it = map.find(m_hBuddy);
    // The entry and the listener are removed just when they still belong to this control, so an
    // up-down that has since taken over the edit keeps getting its notifications.
    if (it != map.end() && it->second.second == GetSafeHwnd())
    {
        map.erase(it);
        if (::IsWindow(m_hBuddy) && ::AfxGetNotifyListener(m_hBuddy) == GetSafeHwnd())
            ::AfxSetNotifyListener(m_hBuddy, nullptr);
    }
    m_bEditBuddy = FALSE;
}

LRESULT CLBSpinButtonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
    {
        // A copy of the edit buddy's notification: its text becomes the proposed position.
        const HWND hFrom = reinterpret_cast<HWND>(lParam);
        if (HIWORD(wParam) != EN_UPDATE || !m_bEditBuddy)
            break;
        auto it = buddyMap().find(hFrom);
        if (it == buddyMap().end() || it->second.second != GetSafeHwnd())
            break;
        CString text;
        CWnd::FromHandle(hFrom)->GetWindowText(text);
        // The two-byte form has to go first: removing the single byte alone would leave a stray
        // 0xC2 that ends the number early. With the separator gone, "1", no-break space, "234" is
        // read as 1234.
        text.Replace("\xC2\xA0", ""); // the no-break space that separates thousands
        text.Remove('\xA0');
        NMUPDOWN nm = {};
        nm.hdr.hwndFrom = GetSafeHwnd();
        nm.hdr.idFrom = GetDlgCtrlID();
        nm.hdr.code = UDN_DELTAPOS;
        // Text without a leading number gives 0, which OnDeltaPos then clamps to the range.
        nm.iPos = std::atoi(text);
        nm.iDelta = 0;
        // Sent to the parent like a notification from the control itself, so that it comes back by
        // reflection to OnDeltaPos. A delta of 0 marks it as typed text rather than an arrow
        // click.
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
        return 0;
    }
    case UDM_SETRANGE:
    case UDM_SETRANGE32:
    {
        // The base has to store the new range before Init can read it back.
        const LRESULT result = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
        Init();
        return result;
    }
    case UDM_SETBUDDY:
    {
        // The order matters: the hook is taken off the old buddy, the base switches to the new
        // one, and Init then hooks that. The base's result is kept for the caller.
        RemoveBuddyHook();
        const LRESULT result = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
        Init();
        const HWND hBuddy = reinterpret_cast<HWND>(wParam);
        // Puts the control directly behind its buddy in the z-order, which is also the tab order
        // among the controls of a dialog.
        if (hBuddy && ::IsWindow(hBuddy))
            SetWindowPos(CWnd::FromHandle(hBuddy), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return result;
    }
    default:
        break;
    }
    return CSpinButtonCtrl::WindowProc(message, wParam, lParam);
}

void CLBSpinButtonCtrl::OnDestroy()
{
    // Done before the base, while the window handle is still there for the comparison.
    RemoveBuddyHook();
    CSpinButtonCtrl::OnDestroy();
}

// Handles both arrow clicks and the typed positions sent by WindowProc. Returning TRUE ends the
// notification here, while FALSE lets it go on to the parent.
BOOL CLBSpinButtonCtrl::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (!m_bFlat)
        return FALSE;
    auto* pUD = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    int pos = pUD->iPos + pUD->iDelta;
    // With a range of 0 to 100 and the position at 100, a step of 1 gives 101, is clamped to 100
    // and counts as no change, so it is refused.
    pos = pos < m_nLower ? m_nLower : pos > m_nUpper ? m_nUpper : pos;
    if (pos == m_nPos)
    {
        *pResult = 1;
        return TRUE; // refused; the parent does not see it
    }
    if (pUD->iDelta != 0)
        m_bArrowPressed = TRUE;
    if (pos > m_nLower && pos < m_nUpper)
        m_nLimitState = 0;
    else
    {
        m_nLimitState = m_nLower == m_nUpper ? 3 : pos == m_nUpper ? 1 : 2;
        // A step that reaches a limit shows its arrow disabled, not pressed. From 99 to 100 the
        // state becomes 1 and the pressed mark is dropped.
        m_bArrowPressed = FALSE;
    }
    m_nPos = pos;
    Invalidate(FALSE);
    *pResult = 0;
    return FALSE;
}

BOOL CLBSpinButtonCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint copies a complete picture of the flat control in one go, so erasing first would just
    // make it flicker.
    return TRUE;
}

void CLBSpinButtonCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Cleared before the base runs, so that the first paint after a step finds out anew which
    // button is under the mouse.
    m_rcPressed.SetRectEmpty();
    CSpinButtonCtrl::OnLButtonDown(nFlags, point);
}

void CLBSpinButtonCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    // OnPaint drops the pressed mark after showing it once, so this repaint brings the raised
    // button back.
    Invalidate(TRUE);
    UpdateWindow();
    CSpinButtonCtrl::OnLButtonUp(nFlags, point);
}

// Beside a buddy, 2 pixels are left free at the top, the bottom and the outer side for the frame
// that OnPaint continues around the arrows. Both halves are measured from their own end: with a
// height of 21 they cover 0 to 10 and 11 to 21, and the odd row stays in the face colour.
void CLBSpinButtonCtrl::GetButtonRects(CRect& rcFirst, CRect& rcSecond) const
{
    CRect r;
    GetClientRect(&r);
    if (m_hBuddy && ::IsWindow(m_hBuddy) && m_nBuddySide)
    {
        r.top += 2;
        r.bottom -= 2;
        if (m_nBuddySide == 1)
            r.right -= 2;
        else
            r.left += 2;
    }
    if (m_bVertical)
    {
        const int h = r.Height() / 2;
        rcFirst.SetRect(r.left, r.top, r.right, r.top + h);
        rcSecond.SetRect(r.left, r.bottom - h, r.right, r.bottom);
    }
    else
    {
        const int w = r.Width() / 2;
        rcFirst.SetRect(r.left, r.top, r.left + w, r.bottom);
        rcSecond.SetRect(r.right - w, r.top, r.right, r.bottom);
    }
}

void CLBSpinButtonCtrl::OnPaint()
{
    if (!m_bFlat)
    {
        Default();
        return;
    }
    CPaintDC paint(this);
    CRect c;
    GetClientRect(&c);
    CDC dc;
    dc.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&paint, c.Width(), c.Height());
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    // Taken before the first call of line, which changes the pen without restoring it.
    CPen* pOldPen = dc.GetCurrentPen();
    dc.FillSolidRect(&c, ::GetSysColor(COLOR_BTNFACE));

    CRect first, second;
    GetButtonRects(first, second);
    dc.DrawFrameControl(&first, DFC_SCROLL, m_bVertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT);
    dc.DrawFrameControl(&second, DFC_SCROLL, m_bVertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT);

    // The buddy's sunken frame goes on around the arrows.
    if (m_hBuddy && ::IsWindow(m_hBuddy) && m_nBuddySide == 1)
    {
        line(&dc, m_hPenShadow, c.left, c.top, c.right, c.top);
        line(&dc, m_hPen3DDkShadow, c.left, c.top + 1, c.right - 1, c.top + 1);
        // The line goes on from where the last call of line ended, at the top right corner, down
        // the right side and back along the bottom. The other side below is drawn in the same way.
        dc.SelectObject(CPen::FromHandle(m_hPenHighlight));
        dc.LineTo(c.right - 1, c.bottom - 1);
        dc.LineTo(c.left - 1, c.bottom - 1);
    }
    else if (m_hBuddy && ::IsWindow(m_hBuddy) && m_nBuddySide == 2)
    {
        line(&dc, m_hPenShadow, c.right, c.top, c.left, c.top);
        dc.LineTo(c.left, c.bottom);
        line(&dc, m_hPen3DDkShadow, c.right, c.top + 1, c.left + 1, c.top + 1);
        dc.LineTo(c.left + 1, c.bottom - 1);
        dc.SelectObject(CPen::FromHandle(m_hPenHighlight));
        dc.LineTo(c.right + 1, c.bottom - 1);
    }

    // The arrow that leads past the limit is drawn disabled.
    const CRect* pDisabled = nullptr;
    // For a vertical control at its upper limit this is the up arrow, or the down arrow when the
    // range is reversed. A horizontal one disables the right arrow, or the left when reversed. The
    // lower limit swaps each pair.
    if (m_nLimitState == 1)
        pDisabled = m_bReversed ? (m_bVertical ? &second : &first) : (m_bVertical ? &first : &second);
    else if (m_nLimitState == 2)
        pDisabled = m_bReversed ? (m_bVertical ? &first : &second) : (m_bVertical ? &second : &first);
    if (pDisabled)
        DrawDisabledArrow(&dc, *pDisabled);

    if (m_bArrowPressed)
    {
        // The button is looked up once for each press and then kept, so a mouse that wanders off
        // during repeated steps doesn't change which one looks pressed.
        if (m_rcPressed.IsRectEmpty())
        {
            const DWORD where = ::GetMessagePos();
            CPoint pt(static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where)));
            ScreenToClient(&pt);
            if (first.PtInRect(pt))
                m_rcPressed = first;
            else if (second.PtInRect(pt))
                m_rcPressed = second;
        }
        if (!m_rcPressed.IsRectEmpty())
            DrawPressedButton(&dc, m_rcPressed);
        m_bArrowPressed = FALSE;
    }

    paint.BitBlt(0, 0, c.Width(), c.Height(), &dc, 0, 0, SRCCOPY);
    // The bitmap is destroyed before the memory DC, being declared later, and GDI can't delete a
    // bitmap that is still selected; so it must be deselected here.
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBitmap);
}

// Needs the arrow to be drawn in pDC already, because the glyph is found by reading its pixels
// back. All points are collected before any is changed.
void CLBSpinButtonCtrl::DrawDisabledArrow(CDC* pDC, const CRect& rcButton)
{
    // The glyph: the arrow's dark pixels inside the button's edges.
    CRect inner = rcButton;
    inner.DeflateRect(2, 2);
    const COLORREF glyph = ::GetSysColor(COLOR_BTNTEXT);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    std::vector<CPoint> points;
    for (int y = inner.top; y < inner.bottom; ++y)
        for (int x = inner.left; x < inner.right; ++x)
            if (pDC->GetPixel(x, y) == glyph)
                points.emplace_back(x, y);
    // Embossed: a highlight glyph one pixel right and down under a shadow glyph.
    for (const CPoint& pt : points)
        pDC->SetPixel(pt.x, pt.y, face);
    // The test keeps the highlight off the button's edge. Shadow is set last and wins where both
    // meet: for glyph pixels 5, 5 and 6, 6, just 7, 7 stays highlighted.
    for (const CPoint& pt : points)
        if (pt.x + 1 < rcButton.right - 1 && pt.y + 1 < rcButton.bottom - 1)
            pDC->SetPixel(pt.x + 1, pt.y + 1, highlight);
    for (const CPoint& pt : points)
        pDC->SetPixel(pt.x, pt.y, shadow);
}

void CLBSpinButtonCtrl::DrawPressedButton(CDC* pDC, const CRect& rcButton)
{
    const int L = rcButton.left;
    const int T = rcButton.top;
    const int R = rcButton.right;
    const int B = rcButton.bottom - 1;
    // Moves the button's picture one pixel right and down, so the arrow appears pushed in. The
    // size is one less each way, so that the copy doesn't leave the button.
    pDC->BitBlt(L + 1, T + 1, rcButton.Width() - 1, rcButton.Height() - 1, pDC, L, T, SRCCOPY);
    CPen* pOld = pDC->GetCurrentPen();
    line(pDC, m_hPenShadow, L, B - 1, L, T);
    pDC->LineTo(R - 1, T);
    pDC->SelectObject(CPen::FromHandle(m_hPenHighlight));
    pDC->LineTo(R - 1, B);
    pDC->LineTo(L - 1, B);
    line(pDC, m_hPen3DDkShadow, L + 1, B - 2, L + 1, T + 1);
    pDC->LineTo(R - 2, T + 1);
    pDC->SelectObject(CPen::FromHandle(m_hPen3DLight));
    pDC->LineTo(R - 2, B - 1);
    pDC->LineTo(L, B - 1);
    // The raised edge moved along with the copy; this third line covers what is left of it inside
    // the two sunken ones.
    line(pDC, m_hPenFace, L + 2, B - 2, L + 2, T + 2);
    pDC->LineTo(R - 2, T + 2);
    pDC->SelectObject(pOld);
}
