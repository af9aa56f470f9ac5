// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CHyperLink, the link label, and OpenLink (see CHyperLink.h).
#include "Windows/CHyperLink.h"

#include "core/CString.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"
#include "ui/MessageBox.h"
#include "ui/ShellApi.h"
#include "ui/WinControls.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <cctype>

// Turns a static control into a link that opens its URL on a click or the space bar.
// PreSubclassWindow does the setup, in which the font must come before the sizing and the sizing
// before the tooltip. Mouse and focus handlers keep m_bOverControl and m_bActive, and the colour
// follows at the next paint, when CtlColor asks GetTextColor. Clicks and the space bar meet in
// FollowLink, which calls OpenLink and then either marks the link visited or reports the error
// code.
IMPLEMENT_DYNAMIC(CHyperLink, CStatic)

const COLORREF CHyperLink::g_crLinkColor = RGB(0, 0, 255);
const COLORREF CHyperLink::g_crActiveColor = RGB(0, 128, 128);
const COLORREF CHyperLink::g_crVisitedColor = RGB(128, 0, 128);
const COLORREF CHyperLink::g_crHoverColor = RGB(255, 0, 0);
HCURSOR CHyperLink::g_hLinkCursor = nullptr;

namespace
{
const UINT kCantOpenLinkId = 549;
// SetURL must pass the same id that PreSubclassWindow registered, or the tip text would not be
// found.
const UINT_PTR kToolId = 1;

// The scheme of a link ("http" of "http://..."), empty for a local path.
CString schemeOf(const CString& url)
{
    const int colon = url.Find(':');
    if (colon < 2) // none, or a drive letter
        return CString();
    for (int i = 0; i < colon; ++i)
    {
        // The cast matters: isalnum is undefined for the negative values that bytes above 127 give
        // where char is signed.
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return CString();
    }
    CString scheme = url.Left(colon);
    scheme.MakeLower();
    return scheme;
}
} // namespace

// As with ShellExecute, a value above 32 means success. A refused scheme gives SE_ERR_NOASSOC,
// which is 31, so FollowLink reports it like a missing file association. An empty scheme passes
// the test, and the text goes on to ShellExecute as a path.
HINSTANCE OpenLink(LPCTSTR lpszUrl, int nShowCmd)
{
    CString url(lpszUrl ? lpszUrl : "");
    url.Trim();
    const CString scheme = schemeOf(url);
    // Only links a browser, mail program or file viewer handles; nothing that could run commands.
    if (!scheme.IsEmpty() && scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "file")
        return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_NOASSOC));
    return ::ShellExecute(nullptr, "open", url, nullptr, nullptr, nShowCmd);
}

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_MOUSEMOVE()
ON_WM_NCHITTEST()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CHyperLink::CHyperLink() = default;

CHyperLink::~CHyperLink()
{
    m_linkFont.DeleteObject();
}

HINSTANCE CHyperLink::OpenURL(LPCTSTR lpszUrl, int nShowCmd)
{
    return OpenLink(lpszUrl, nShowCmd);
}

// Hover wins over active, and active over visited. A focused, visited link under the mouse gets
// the hover colour with StyleUseHover, the active colour without it, and the visited colour if
// StyleNoActiveColor is set as well.
COLORREF CHyperLink::GetTextColor() const
{
    if (m_bOverControl && (m_dwStyle & StyleUseHover))
        return g_crHoverColor;
    if (!(m_dwStyle & StyleNoActiveColor) && m_bActive)
        return g_crActiveColor;
    return m_bVisited ? g_crVisitedColor : g_crLinkColor;
}

void CHyperLink::SetDefaultCursor()
{
    if (g_hLinkCursor == nullptr)
        g_hLinkCursor = ::LoadCursor(nullptr, IDC_HAND);
}

void CHyperLink::PreSubclassWindow()
{
    CString text;
    GetWindowText(text);
    // Text and URL fill in for each other: a label without a URL links to its own text, and one
    // without text shows its URL.
    if (m_strURL.IsEmpty())
        m_strURL = text;
    if (text.IsEmpty())
        SetWindowText(m_strURL);
    // Clicks and cursor requests reach a static only with SS_NOTIFY.
    ModifyStyle(0, SS_NOTIFY);
    if (CFont* pFont = GetFont())
    {
        LOGFONT lf = {};
        pFont->GetLogFont(&lf);
        lf.lfUnderline = (m_dwStyle & StyleUnderline) ? TRUE : FALSE;
        m_linkFont.DeleteObject();
        if (m_linkFont.CreateFontIndirect(&lf))
            CStatic::SetFont(&m_linkFont);
        // The text is measured with m_linkFont, so this has to follow the creation of the font. A
        // control without a font loses StyleAutoSize instead.
        PositionWindow();
    }
    else
        m_dwStyle &= ~static_cast<DWORD>(StyleAutoSize);
    if (!(m_dwStyle & StyleNoHandCursor))
        SetDefaultCursor();
    CRect rect;
    // Read after PositionWindow, so the tooltip area matches the size the control ends up with.
    GetClientRect(&rect);
    m_toolTip.Create(this);
    m_toolTip.AddTool(this, m_strURL, &rect, kToolId);
    CStatic::PreSubclassWindow();
}

// Before the window exists only the URL is stored, and PreSubclassWindow uses it later. The window
// text is not changed, and it is that text, not the URL, which PositionWindow measures.
void CHyperLink::SetURL(CString strURL)
{
    m_strURL = strURL;
    if (m_hWnd)
    {
        ShowWindow(SW_HIDE);
        PositionWindow();
        if (m_toolTip.GetSafeHwnd())
            m_toolTip.UpdateTipText(strURL, this, kToolId);
        ShowWindow(SW_SHOW);
    }
}

BOOL CHyperLink::ModifyLinkStyle(DWORD dwRemove, DWORD dwAdd, BOOL bUpdate)
{
    // A bit in both masks is contradictory, so the call fails and leaves the style unchanged.
    if (dwRemove & dwAdd)
        return FALSE;
    m_dwStyle = (m_dwStyle & ~dwRemove) | dwAdd;
    if (bUpdate && m_hWnd)
    {
        if ((dwRemove | dwAdd) & StyleUnderline)
        {
            if (CFont* pFont = GetFont())
            {
                LOGFONT lf = {};
                pFont->GetLogFont(&lf);
                lf.lfUnderline = (m_dwStyle & StyleUnderline) ? TRUE : FALSE;
                ShowWindow(SW_HIDE);
                CFont font;
                font.CreateFontIndirect(&lf);
                // The current font may be m_linkFont itself, so its description was copied into lf
                // before this delete. Detach hands the new handle over; otherwise the local CFont
                // would delete it on leaving the block.
                m_linkFont.DeleteObject();
                m_linkFont.Attach(font.Detach());
                CStatic::SetFont(&m_linkFont);
                if (m_dwStyle & StyleAutoSize)
                    PositionWindow();
                ShowWindow(SW_SHOW);
            }
        }
        if (dwAdd & StyleAutoSize)
            PositionWindow();
        // A link drawn in the hover colour would keep it until some other repaint.
        if (dwRemove & StyleUseHover)
            Invalidate();
    }
    return TRUE;
}

void CHyperLink::PositionWindow()
{
    if (!m_hWnd || !(m_dwStyle & StyleAutoSize))
        return;
    CRect rcWnd;
    GetWindowRect(&rcWnd);
    CRect rcClient;
    GetClientRect(&rcClient);
    const int cxFrame = rcWnd.Width() - rcClient.Width();
    const int cyFrame = rcWnd.Height() - rcClient.Height();
    // SetWindowPos expects a child's position in the parent's client coordinates.
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rcWnd);
    CString text;
    GetWindowText(text);
    CSize extent;
    {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(&m_linkFont);
        extent = dc.GetTextExtent(text);
        dc.SelectObject(pOld);
    }
    const DWORD dwStyle = GetStyle();
    CRect rc(rcClient);
    // For a client area of 200 by 40 and a text of 60 by 16, SS_CENTERIMAGE keeps rows 12 to 28,
    // otherwise 0 to 16. Across, SS_CENTER gives 70 to 130, SS_RIGHT 140 to 200 and the default 0
    // to 60. A text wider than the area makes the centred deflation negative, so the control grows
    // on both sides.
    if (dwStyle & SS_CENTERIMAGE)
        rc.DeflateRect(0, (rc.Height() - extent.cy) / 2);
    else
        rc.bottom = rc.top + extent.cy;
    if (dwStyle & SS_CENTER)
        rc.DeflateRect((rc.Width() - extent.cx) / 2, 0);
    else if (dwStyle & SS_RIGHT)
        rc.left = rc.right - extent.cx;
    else
        rc.right = rc.left + extent.cx;
    SetWindowPos(nullptr, rcWnd.left + rc.left, rcWnd.top + rc.top, rc.Width() + cxFrame,
                 rc.Height() + cyFrame, SWP_NOZORDER);
    Invalidate();
}

HBRUSH CHyperLink::CtlColor(CDC* pDC, UINT /*nCtlColor*/)
{
    pDC->SetTextColor(GetTextColor());
    pDC->SetBkMode(TRANSPARENT);
    // The dialog's face: a window here does not show its parent through where it paints nothing.
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

void CHyperLink::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bOverControl)
    {
        m_bOverControl = TRUE;
        Invalidate();
        // With the capture the control still gets mouse moves outside its area, and the first of
        // these ends the hover state below.
        SetCapture();
    }
    else
    {
        CRect rect;
        GetClientRect(&rect);
        if (!rect.PtInRect(point))
        {
            m_bOverControl = FALSE;
            ReleaseCapture();
            Invalidate();
        }
    }
    CStatic::OnMouseMove(nFlags, point);
}

UINT CHyperLink::OnNcHitTest(CPoint /*point*/)
{
    // Reporting the whole control as client area lets mouse messages arrive here instead of
    // passing through to the window behind.
    return HTCLIENT;
}

BOOL CHyperLink::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    if (g_hLinkCursor && !(m_dwStyle & StyleNoHandCursor))
    {
        ::SetCursor(g_hLinkCursor);
        // TRUE ends the cursor handling, so the hand is not replaced by a default cursor.
        return TRUE;
    }
    return FALSE;
}

void CHyperLink::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    if (m_dwStyle & StyleGetFocusOnClick)
        SetFocus();
    if (m_dwStyle & StyleDownClick)
        FollowLink();
    // OnLButtonUp follows the link only when this flag is set. With StyleDownClick the link was
    // already followed above, and the release does nothing.
    m_bActive = TRUE;
}

void CHyperLink::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/)
{
    if (m_bActive && !(m_dwStyle & StyleDownClick))
        FollowLink();
}

void CHyperLink::OnSetFocus(CWnd* /*pOldWnd*/)
{
    m_bActive = TRUE;
    Invalidate();
}

void CHyperLink::OnKillFocus(CWnd* /*pNewWnd*/)
{
    m_bActive = FALSE;
    m_bOverControl = FALSE;
    Invalidate();
}

void CHyperLink::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE)
        FollowLink();
    else
        CStatic::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CHyperLink::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip sees mouse messages only through this relay, and it has no window before
    // PreSubclassWindow has run.
    if (m_toolTip.GetSafeHwnd())
        m_toolTip.RelayEvent(pMsg);
    return CStatic::PreTranslateMessage(pMsg);
}

void CHyperLink::FollowLink()
{
    const int nResult = static_cast<int>(reinterpret_cast<INT_PTR>(OpenLink(m_strURL, SW_SHOW)));
    // 32 itself is still an error code, and GetErrorText has a text for it.
    if (nResult > 32)
    {
        m_bVisited = TRUE;
        Invalidate();
        return;
    }
    ::MessageBeep(MB_ICONWARNING);
    ReportError(nResult);
}

// Takes the codes of ShellExecute up to 32, including the 31 that OpenLink returns for a refused
// scheme. A code without its own text is shown by number, as in "Unknown Error (7) occurred."
CString CHyperLink::GetErrorText(int nCode)
{
    switch (nCode)
    {
    case 0:
        return "The operating system is out\nof memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied\naccess to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26:
        return "A sharing violation occurred. ";
    case 27:
        return "The filename association is\nincomplete or invalid.";
    case 28:
        return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
               "processed.";
    case 31:
        return "There is no application associated\nwith the given filename extension.";
    case 32:
        return "The specified dynamic-link library was not found.";
    default:
    {
        CString text;
        text.Format("Unknown Error (%d) occurred.", nCode);
        return text;
    }
    }
}

void CHyperLink::ReportError(int nError)
{
    CString message;
    message.LoadString(kCantOpenLinkId);
    message += GetErrorText(nError);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}
