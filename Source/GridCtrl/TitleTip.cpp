// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CTitleTip, the tip that shows a clipped cell text whole (see TitleTip.h).
#include "GridCtrl/TitleTip.h"

#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"
#include "ui/WinUser.h"

namespace
{
// Shows clipped text in a pop-up and hands mouse and key input back to the windows below. Show
// measures the text, and if it is too wide places the window and captures the mouse. From then on
// OnMouseMove watches the hover rectangle and PreTranslateMessage watches buttons and keys; both
// call Hide, which releases the capture, and pass the input on. The parent given to Create
// supplies the coordinates and default font and receives input when no other window is found, so
// it has to outlive the use of the tip.
constexpr LPCTSTR kTitleTipClassName = "ZTitleTip";
}

BEGIN_MESSAGE_MAP(CTitleTip, CWnd)
ON_WM_MOUSEMOVE()
ON_WM_PAINT()
END_MESSAGE_MAP()

CTitleTip::CTitleTip()
{
    // Registered here so that the class exists before Create. COLOR_INFOBK + 1 is the Win32 way to
    // name a system colour as background brush.
    AfxRegisterNamedWndClass(kTitleTipClassName, CS_SAVEBITS,
                             reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1)));
}

CTitleTip::~CTitleTip()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

BOOL CTitleTip::Create(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTitleTipClassName, nullptr, WS_POPUP | WS_BORDER,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr);
}

BOOL CTitleTip::IsShowing() const
{
    return GetSafeHwnd() != nullptr && IsWindowVisible();
}

void CTitleTip::Show(CRect rectTitle, LPCTSTR lpszTitleText, int xoffset, LPRECT lpHoverRect,
                     const LOGFONT* lpLogFont)
{
    if (GetSafeHwnd() == nullptr || m_pParentWnd == nullptr || rectTitle.IsRectEmpty())
        return;

    m_rectHover = lpHoverRect != nullptr ? CRect(*lpHoverRect) : rectTitle;
    m_pParentWnd->ClientToScreen(&m_rectHover);
    ScreenToClient(&m_rectHover);

    // A visible tip just gets its hover rectangle renewed. GetFocus is null when no window of this
    // thread has the focus, and then no tip opens.
    if (IsWindowVisible() || CWnd::GetFocus() == nullptr)
        return;

    m_pParentWnd->ClientToScreen(&rectTitle);
    CFont font;
    CFont* pFont = m_pParentWnd->GetFont();
    if (lpLogFont != nullptr && font.CreateFontIndirect(lpLogFont))
        pFont = &font;
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(pFont);
    m_strText = lpszTitleText;
    // OnPaint draws the same blanks around the text, so the measured width has to include them.
    const CString strShown = " " + m_strText + " ";
    CSize size = dc.GetTextExtent(strShown);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    size.cx += tm.tmOverhang;
    dc.SelectObject(pOldFont);

    CRect rectDisplay = rectTitle;
    rectDisplay.left += xoffset;
    // For a title from 100 to 200 and offset 4, a text 90 wide gives 104 + 90 + 4 = 198, beyond
    // the limit of 196, and is shown; one 88 wide ends at 196 and is not.
    rectDisplay.right = rectDisplay.left + size.cx + xoffset;

    // Only a text that does not fit is shown.
    if (rectDisplay.right <= rectTitle.right - xoffset)
        return;
    m_bHasFont = lpLogFont != nullptr;
    // Copied because OnPaint builds the font again later, when the caller's LOGFONT may be gone.
    if (m_bHasFont)
        m_lf = *lpLogFont;
    // SWP_NOACTIVATE leaves activation and focus where they are.
    SetWindowPos(&wndTop, rectDisplay.left, rectDisplay.top, rectDisplay.Width(), rectDisplay.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Invalidate();
    // With the capture, moves outside the tip still arrive here, which is how OnMouseMove notices
    // that the mouse has left.
    SetCapture();
}

void CTitleTip::Hide()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // A capture that another window holds is left alone.
    if (GetCapture() == this)
        ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CTitleTip::OnPaint()
{
    CPaintDC dc(this);
    CFont font;
    CFont* pFont = m_pParentWnd != nullptr ? m_pParentWnd->GetFont() : nullptr;
    if (m_bHasFont && font.CreateFontIndirect(&m_lf))
        pFont = &font;
    CFont* pOldFont = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 0, " " + m_strText + " ");
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont);
}

void CTitleTip::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_rectHover.PtInRect(point))
    {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    // Hidden before the lookup, as WindowFromPoint would otherwise find the tip itself.
    Hide();
    ClientToScreen(&point);
    CWnd* pWnd = WindowFromPoint(point);
    if (pWnd == this || pWnd == nullptr)
        pWnd = m_pParentWnd;
    if (pWnd == nullptr)
        return;
    // The hit test takes screen coordinates. For a client hit the point is then converted to the
    // target's client coordinates; a non-client message keeps screen coordinates and carries the
    // hit code in wParam.
    const int hittest = static_cast<int>(pWnd->SendMessage(WM_NCHITTEST, 0, MAKELONG(point.x, point.y)));
    if (hittest == HTCLIENT)
    {
        pWnd->ScreenToClient(&point);
        pWnd->PostMessage(WM_MOUSEMOVE, nFlags, MAKELONG(point.x, point.y));
    }
    else
        pWnd->PostMessage(WM_NCMOUSEMOVE, hittest, MAKELONG(point.x, point.y));
}

BOOL CTitleTip::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    {
        // The casts to short keep negative coordinates, which occur left of or above the tip while
        // it has the capture: -5 arrives as 65531.
        CPoint pt(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
        ClientToScreen(&pt);
        // Looked up while the tip is still visible, so a press on the tip itself goes to the
        // parent.
        CWnd* pWnd = WindowFromPoint(pt);
        if (pWnd == this || pWnd == nullptr)
            pWnd = m_pParentWnd;
        Hide();
        if (pWnd == nullptr)
            return TRUE;
        const int hittest = static_cast<int>(pWnd->SendMessage(WM_NCHITTEST, 0, MAKELONG(pt.x, pt.y)));
        if (hittest == HTCLIENT)
        {
            pWnd->ScreenToClient(&pt);
            pWnd->PostMessage(pMsg->message, pMsg->wParam, MAKELONG(pt.x, pt.y));
        }
        else
        {
            const UINT nNcMessage = pMsg->message == WM_LBUTTONDOWN   ? WM_NCLBUTTONDOWN
                                    : pMsg->message == WM_RBUTTONDOWN ? WM_NCRBUTTONDOWN
                                                                      : WM_NCMBUTTONDOWN;
            pWnd->PostMessage(nNcMessage, hittest, MAKELONG(pt.x, pt.y));
        }
        return TRUE;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        if (m_pParentWnd != nullptr)
            m_pParentWnd->PostMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        break;
    }
    // Once the thread has lost the focus, the next message seen here hides the tip and is dropped.
    if (CWnd::GetFocus() == nullptr)
    {
        Hide();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}
