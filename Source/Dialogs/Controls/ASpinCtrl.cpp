// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ASpinCtrl, the flat up-down control with step width, greyed limits
// and typed numbers (see ASpinCtrl.h).
#include "Dialogs/Controls/ASpinCtrl.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

// Clicks and typed numbers meet in OnDeltaPos: the control's own UDN_DELTAPOS is reflected there,
// and OnBuddyUpdate builds the same notification with delta 0 from the buddy's text and sends it
// by way of the parent. OnDeltaPos updates the position, limit state and pressed flag and
// invalidates; OnPaint turns that state into greyed and pressed arrows. Init loads the state from
// the window itself, so it has to run again once the base class has taken in a new range or buddy.
// Unregister undoes Init's listener registration before the buddy changes or the window goes.
BEGIN_MESSAGE_MAP(ASpinCtrl, CSpinButtonCtrl)
ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltaPos)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_DESTROY()
END_MESSAGE_MAP()

ASpinCtrl::ASpinCtrl() = default;

ASpinCtrl::~ASpinCtrl() = default;

BOOL ASpinCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CSpinButtonCtrl::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // If creation has already run this, the pen check keeps the existing pens and Init merely
    // reads the state again.
    PreSubclassWindow();
    return TRUE;
}

void ASpinCtrl::PreSubclassWindow()
{
    CSpinButtonCtrl::PreSubclassWindow();
    if (!m_pen3DLight.GetSafeHandle())
    {
        m_pen3DLight.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_3DLIGHT));
        m_pen3DDkShadow.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_3DDKSHADOW));
        m_penBtnShadow.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_BTNSHADOW));
        m_penBtnHighlight.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        m_penBtnFace.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_BTNFACE));
    }
    Init();
}

void ASpinCtrl::SetStep(int nStep)
{
    SendMessage(ASPIN_SETSTEP, static_cast<WPARAM>(nStep), 0);
}

void ASpinCtrl::Init()
{
    if (!m_hWnd)
        return;
    CWnd* pBuddy = GetBuddy();
    m_hBuddy = pBuddy ? pBuddy->GetSafeHwnd() : nullptr;
    const DWORD dwStyle = GetStyle();
    // Nothing here sets the flag back to TRUE. The range, position and buddy registration below
    // are skipped, and OnDeltaPos and OnPaint leave the work to the plain control.
    if (dwStyle & UDS_WRAP)
        m_bOwnerDrawn = FALSE;
    if (!m_bOwnerDrawn)
        return;
    if (dwStyle & UDS_ALIGNRIGHT)
        m_nAlign = 1;
    else if (dwStyle & UDS_ALIGNLEFT)
        m_nAlign = 2;
    if (dwStyle & UDS_HORZ)
        m_bVertical = FALSE;
    int nLower = 0;
    int nUpper = 0;
    GetRange32(nLower, nUpper);
    // std::clamp in OnDeltaPos needs the limits in ascending order; OnPaint needs to know if they
    // were swapped. A range given as 100 to 0 is stored as 0 and 100 with m_bRangeInverted TRUE.
    // Equal limits count as inverted too.
    if (nLower < nUpper)
    {
        m_bRangeInverted = FALSE;
        m_nLower = nLower;
        m_nUpper = nUpper;
    }
    else
    {
        m_bRangeInverted = TRUE;
        m_nLower = nUpper;
        m_nUpper = nLower;
    }
    GetClientRect(&m_rcClient);
    m_nPos = GetPos32();
    m_nLimitState = m_nPos == m_nLower ? 2 : m_nPos == m_nUpper ? 1 : 0;
    if (m_hBuddy && ::IsWindow(m_hBuddy))
    {
        char szClass[5] = "";
        ::GetClassName(m_hBuddy, szClass, sizeof szClass);
        if (std::strcmp(szClass, "Edit") == 0)
        {
            m_bBuddyIsEdit = TRUE;
            AfxSetNotifyListener(m_hBuddy, m_hWnd);
        }
    }
    Invalidate(FALSE);
}

void ASpinCtrl::Unregister()
{
    if (m_bBuddyIsEdit && m_hBuddy && AfxGetNotifyListener(m_hBuddy) == m_hWnd)
        AfxSetNotifyListener(m_hBuddy, nullptr);
    m_bBuddyIsEdit = FALSE;
}

LRESULT ASpinCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case ASPIN_SETSTEP:
        m_nStep = static_cast<int>(wParam);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_UPDATE && m_bBuddyIsEdit && reinterpret_cast<HWND>(lParam) == m_hBuddy)
        {
            OnBuddyUpdate();
            return 0;
        }
        break;
    case UDM_SETBUDDY:
    {
        // Unregister needs the old m_hBuddy, the base class then switches buddies, and Init picks
        // up the new one through GetBuddy. In another order the old edit would stay registered or
        // be read again.
        Unregister();
        const LRESULT result = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
        Init();
        const HWND hNew = reinterpret_cast<HWND>(wParam);
        // Places the spin directly after its buddy in the z-order, which is also a dialog's tab
        // order. A null wParam, which detaches the buddy, skips this.
        if (hNew && ::IsWindow(hNew))
            ::SetWindowPos(m_hWnd, hNew, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return result;
    }
    case UDM_SETRANGE:
    case UDM_SETRANGE32:
    {
        // The base class must store the new limits first, because Init reads them back with
        // GetRange32.
        const LRESULT result = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
        Init();
        return result;
    }
    default:
        break;
    }
    return CSpinButtonCtrl::WindowProc(message, wParam, lParam);
}

void ASpinCtrl::OnBuddyUpdate()
{
    CString text;
    ::GetWindowText(m_hBuddy, text.GetBuffer(256), 256);
    text.ReleaseBuffer();
    const int nLength = ::GetWindowTextLength(m_hBuddy);
    // The first read holds 255 characters and the terminator; longer text was cut off and is read
    // again at its full length.
    if (nLength >= 256)
    {
        ::GetWindowText(m_hBuddy, text.GetBuffer(nLength + 1), nLength + 1);
        text.ReleaseBuffer();
    }
    // Digit groups separated by no-break spaces (U+00A0) count as one number.
    text.Replace("\xC2\xA0", "");
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = UDN_DELTAPOS;
    // atoi stops at the first character that is no digit: "12a" gives 12, an empty field 0.
    // OnDeltaPos clamps the number afterwards, so with limits 5 to 100 an emptied field counts as
    // 5.
    nm.iPos = std::atoi(text.GetString());
    nm.iDelta = 0;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

BOOL ASpinCtrl::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (!m_bOwnerDrawn)
        return FALSE; // the parent simply receives it
    auto* pNM = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    // A click starts from the control's position. A typed number is measured against the stored
    // one: the control would read the typed text itself back from its buddy.
    if (pNM->iDelta != 0)
        m_nPos = GetPos32();
    const int nPosition = m_nPos;
    pNM->iDelta *= m_nStep;
    // Added in 64 bits so that the sum cannot overflow before the clamp. With limits 0 to 100,
    // step 10 and position 95, an up click gives 105, clamped to 100 and accepted; the next gives
    // 110, clamped to 100 again, which equals the position and is refused. The clamped value feeds
    // m_nPos and the limit state, while pNM carries the scaled delta on unclamped.
    const long long next =
        std::clamp<long long>(static_cast<long long>(pNM->iPos) + pNM->iDelta, m_nLower, m_nUpper);
    const int nNew = static_cast<int>(next);
    if (nNew == nPosition)
    {
        *pResult = 1; // refused; the parent does not hear of it
        return TRUE;
    }
    if (pNM->iDelta != 0)
        m_bPressed = TRUE;
    if (nNew > m_nLower && nNew < m_nUpper)
        m_nLimitState = 0;
    else
    {
        if (nNew == m_nUpper)
            m_nLimitState = m_nLower == m_nUpper ? 3 : 1;
        else
            m_nLimitState = 2;
        // An arrow that has just reached its limit is to appear greyed, so the pressed look is
        // withdrawn.
        m_bPressed = FALSE;
    }
    m_nPos = nNew;
    Invalidate(FALSE);
    *pResult = 0;
    return FALSE;
}

void ASpinCtrl::GetHalves(CRect& rcFirst, CRect& rcSecond) const
{
    CRect area(m_rcClient);
    // Beside a buddy, two pixels at the top, bottom and outer side stay free for the sunken edge
    // that OnPaint draws.
    if (m_hBuddy && ::IsWindow(m_hBuddy) && m_nAlign != 0)
    {
        area.top += 2;
        area.bottom -= 2;
        if (m_nAlign == 1)
            area.right -= 2;
        else
            area.left += 2;
    }
    rcFirst = area;
    rcSecond = area;
    if (m_bVertical)
    {
        // An odd middle line belongs to neither half. A client height of 21 beside a buddy leaves
        // rows 2 to 19, so h is 17 / 2 = 8 and the halves are 2 to 10 and 11 to 19.
        const int h = area.Height() / 2;
        rcFirst.bottom = area.top + h;
        rcSecond.top = area.bottom - h;
    }
    else
    {
        const int w = area.Width() / 2;
        rcFirst.right = area.left + w;
        rcSecond.left = area.right - w;
    }
}

BOOL ASpinCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // OnPaint covers the whole client area from a memory bitmap, so erasing first would just add
    // flicker.
    return TRUE;
}

void ASpinCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Emptied so that the next pressed paint looks up the half under the mouse; later paints of
    // the same press reuse the half found.
    m_rcPressed.SetRectEmpty();
    CSpinButtonCtrl::OnLButtonDown(nFlags, point);
}

void ASpinCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    // m_bPressed lasts for one paint, so once the pressed arrow has been drawn, this repaint shows
    // it released.
    Invalidate(TRUE);
    UpdateWindow();
    CSpinButtonCtrl::OnLButtonUp(nFlags, point);
}

void ASpinCtrl::OnDestroy()
{
    // Has to happen while m_hWnd is still valid, since Unregister compares it with the registered
    // listener.
    Unregister();
    CSpinButtonCtrl::OnDestroy();
}

void ASpinCtrl::DrawGreyed(CDC* pDC, const CRect& rcHalf)
{
    CRect inner(rcHalf);
    inner.DeflateRect(1, 1);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    std::vector<CPoint> arrow;
    // The arrow is recognised by its pure black pixels, with the outermost button edge left out of
    // the search. They are collected before anything is written, because the passes below recolour
    // them.
    for (int y = inner.top; y < inner.bottom; ++y)
        for (int x = inner.left; x < inner.right; ++x)
            if (pDC->GetPixel(x, y) == RGB(0, 0, 0))
                arrow.emplace_back(x, y);
    for (const CPoint& p : arrow)
        pDC->SetPixel(p.x, p.y, face);
    for (const CPoint& p : arrow)
        pDC->SetPixel(p.x + 1, p.y + 1, highlight);
    // Drawn last so that the arrow wins over its own highlight: for arrow pixels (5,5) and (6,6),
    // the highlight of the first lands on the second and is covered here.
    for (const CPoint& p : arrow)
        pDC->SetPixel(p.x, p.y, shadow);
}

void ASpinCtrl::DrawPressed(CDC* pDC, const CRect& rc)
{
    const int l = rc.left;
    const int t = rc.top;
    const int r = rc.right;
    int b = rc.bottom;
    // Copies the half onto itself one pixel right and down, so the arrow appears pushed in; the
    // lines below then replace the raised edge with a sunken one.
    pDC->BitBlt(l + 1, t + 1, rc.Width() - 1, rc.Height() - 1, pDC, l, t, SRCCOPY);
    // From here b is the last row inside the half, not the one after it. LineTo leaves out its end
    // point, which is why some lines run one pixel further, to l - 1.
    b = b - 1;
    CPen* old = pDC->SelectObject(&m_penBtnShadow);
    pDC->MoveTo(l, b - 1);
    pDC->LineTo(l, t);
    pDC->LineTo(r - 1, t);
    pDC->SelectObject(&m_penBtnHighlight);
    pDC->LineTo(r - 1, b);
    pDC->LineTo(l - 1, b);
    pDC->SelectObject(&m_pen3DDkShadow);
    pDC->MoveTo(l + 1, b - 2);
    pDC->LineTo(l + 1, t + 1);
    pDC->LineTo(r - 2, t + 1);
    pDC->SelectObject(&m_pen3DLight);
    pDC->LineTo(r - 2, b - 1);
    pDC->LineTo(l, b - 1);
    pDC->SelectObject(&m_penBtnFace);
    pDC->MoveTo(l + 2, b - 2);
    pDC->LineTo(l + 2, t + 2);
    pDC->LineTo(r - 2, t + 2);
    pDC->SelectObject(old);
}

void ASpinCtrl::OnPaint()
{
    // Tested before CPaintDC is made, since its BeginPaint would validate the window and leave the
    // plain control nothing to paint.
    if (!m_bOwnerDrawn)
    {
        Default();
        return;
    }
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    // GetHalves works from m_rcClient, which may be out of date if the window was resized after
    // Init.
    m_rcClient = client;
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));

    CRect first;
    CRect second;
    GetHalves(first, second);
    memory.DrawFrameControl(&first, DFC_SCROLL, m_bVertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT);
    memory.DrawFrameControl(&second, DFC_SCROLL, m_bVertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT);

    if (m_hBuddy && ::IsWindow(m_hBuddy) && m_nAlign != 0)
    {
        const int l = client.left;
        const int t = client.top;
        const int r = client.right;
        const int b = client.bottom;
        CPen* old = memory.SelectObject(&m_penBtnShadow);
        if (m_nAlign == 1)
        {
            memory.MoveTo(l, t);
            memory.LineTo(r, t);
            memory.SelectObject(&m_pen3DDkShadow);
            memory.MoveTo(l, t + 1);
            memory.LineTo(r - 1, t + 1);
            memory.SelectObject(&m_penBtnHighlight);
            memory.LineTo(r - 1, b - 1);
            memory.LineTo(l - 1, b - 1);
        }
        else
        {
            memory.MoveTo(r, t);
            memory.LineTo(l, t);
            memory.LineTo(l, b);
            memory.SelectObject(&m_pen3DDkShadow);
            memory.MoveTo(r, t + 1);
            memory.LineTo(l + 1, t + 1);
            memory.LineTo(l + 1, b - 1);
            memory.SelectObject(&m_penBtnHighlight);
            memory.LineTo(r + 1, b - 1);
        }
        memory.SelectObject(old);
    }

    // The arrow that cannot move further: limit state, inversion and direction decide the half.
    if (m_nLimitState == 1 || m_nLimitState == 2)
    {
        // At the upper limit of a normal range this is true: a vertical spin greys the up arrow, a
        // horizontal one the right. With a range given as 100 to 0, position 100 is also state 1,
        // but inversion makes it false and the down arrow is greyed.
        const bool firstHalf = (m_nLimitState == 1) != (m_bRangeInverted != FALSE);
        // Vertical: the up (first) half moves towards the upper limit; horizontal: the right one.
        const bool greyFirst = m_bVertical ? firstHalf : !firstHalf;
        DrawGreyed(&memory, greyFirst ? first : second);
    }

    if (m_bPressed)
    {
        // The message position is in screen coordinates and may be negative on a second monitor,
        // hence the signed macros. A point in neither half leaves the rectangle empty and no arrow
        // is drawn pressed.
        if (m_rcPressed.IsRectEmpty())
        {
            const DWORD pos = ::GetMessagePos();
            CPoint pt(GET_X_LPARAM(pos), GET_Y_LPARAM(pos));
            ScreenToClient(&pt);
            if (first.PtInRect(pt))
                m_rcPressed = first;
            else if (second.PtInRect(pt))
                m_rcPressed = second;
        }
        if (!m_rcPressed.IsRectEmpty())
            DrawPressed(&memory, m_rcPressed);
        m_bPressed = FALSE;
    }

    paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // GDI cannot delete a bitmap that is still selected, and bitmap is destroyed before memory.
    memory.SelectObject(oldBitmap);
}
