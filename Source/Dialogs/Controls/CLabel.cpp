// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CLabel, the static text with its own colours and font (see CLabel.h).
#include "Dialogs/Controls/CLabel.h"

#include "core/Diagnostics.h"
#include "ui/CDC.h"
#include "ui/ShellApi.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <cstring>

// Holds a text colour, a background brush and a font, and applies them when the parent's reflected
// colour message asks for them. The font setters change one field of m_lf and have the font
// rebuilt from it, so earlier settings are kept. Setters for text, frame and link style act only
// on an existing window, while colours and fonts may be set before it.
BEGIN_MESSAGE_MAP(CLabel, CStatic)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_LBUTTONDOWN()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CLabel::CLabel() : m_crText(::GetSysColor(COLOR_WINDOWTEXT))
{
    m_hBrush = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(m_lf), &m_lf);
    m_font.CreateFontIndirect(&m_lf);
}

CLabel::~CLabel()
{
    m_font.DeleteObject();
    if (m_hBrush)
        ::DeleteObject(m_hBrush);
}

// Gives the window the font built so far, so font settings made before attaching take effect.
void CLabel::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    SetFont(&m_font, FALSE);
}

void CLabel::redraw()
{
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The window keeps only the font's handle and the old font is deleted here, so the new one must be
// handed over at once.
void CLabel::RecreateFont()
{
    m_font.DeleteObject();
    const BOOL created = m_font.CreateFontIndirect(&m_lf);
    ASSERT(created);
    (void)created;
    if (m_hWnd)
        SetFont(&m_font, FALSE);
}

CLabel& CLabel::SetText(LPCTSTR lpszText)
{
    if (m_hWnd)
        SetWindowText(lpszText);
    return *this;
}

CLabel& CLabel::SetTextColor(COLORREF crText)
{
    m_crText = crText;
    redraw();
    return *this;
}

// The label owns the brush and deletes the previous one, because CtlColor hands out the handle
// without giving it away.
CLabel& CLabel::SetBkColor(COLORREF crBkgnd)
{
    if (m_hBrush)
        ::DeleteObject(m_hBrush);
    m_hBrush = ::CreateSolidBrush(crBkgnd);
    return *this;
}

CLabel& CLabel::SetFontBold(BOOL bBold)
{
    m_lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    RecreateFont();
    redraw();
    return *this;
}

CLabel& CLabel::SetFontItalic(BOOL bItalic)
{
    m_lf.lfItalic = static_cast<BYTE>(bItalic ? 1 : 0);
    RecreateFont();
    redraw();
    return *this;
}

CLabel& CLabel::SetFontUnderline(BOOL bUnderline)
{
    m_lf.lfUnderline = static_cast<BYTE>(bUnderline ? 1 : 0);
    RecreateFont();
    redraw();
    return *this;
}

CLabel& CLabel::SetFontSize(int nSize)
{
    // A negative height asks for the character height without internal leading: 12 is stored as
    // -12.
    m_lf.lfHeight = -nSize;
    RecreateFont();
    redraw();
    return *this;
}

CLabel& CLabel::SetFontName(LPCTSTR lpszFaceName)
{
    const size_t n = lpszFaceName ? std::strlen(lpszFaceName) : 0;
    // A name of 40 characters is cut to 31, leaving room for the terminator; a null pointer gives
    // an empty name.
    const size_t keep = n < LF_FACESIZE - 1 ? n : LF_FACESIZE - 1;
    if (keep)
        std::memcpy(m_lf.lfFaceName, lpszFaceName, keep);
    m_lf.lfFaceName[keep] = '\0';
    RecreateFont();
    redraw();
    return *this;
}

CLabel& CLabel::SetSunken(BOOL bSunken)
{
    // SWP_FRAMECHANGED makes the window work out its frame again; the style bit alone would not
    // show.
    if (m_hWnd)
        ModifyStyleEx(bSunken ? 0 : WS_EX_STATICEDGE, bSunken ? WS_EX_STATICEDGE : 0, SWP_FRAMECHANGED);
    return *this;
}

CLabel& CLabel::SetBorder(BOOL bBorder)
{
    if (m_hWnd)
        ModifyStyle(bBorder ? 0 : WS_BORDER, bBorder ? WS_BORDER : 0, SWP_FRAMECHANGED);
    return *this;
}

CLabel& CLabel::SetHyperlink(BOOL bLink)
{
    // Without SS_NOTIFY a static control lets the mouse through to its parent.
    if (m_hWnd)
        ModifyStyle(bLink ? 0 : SS_NOTIFY, bLink ? SS_NOTIFY : 0);
    return *this;
}

// The cursor stays the caller's: the label never destroys it, so it must outlive its use here.
CLabel& CLabel::SetHyperlinkCursor(HCURSOR hCursor)
{
    m_hCursor = hCursor;
    return *this;
}

HBRUSH CLabel::CtlColor(CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC)
    {
        pDC->SelectObject(&m_font);
        pDC->SetTextColor(m_crText);
        pDC->SetBkMode(TRANSPARENT);
    }
    // The brush paints the background and is returned for any control type; it must stay valid
    // after the call.
    return m_hBrush;
}

void CLabel::OnLButtonDown(UINT nFlags, CPoint point)
{
    CString text;
    GetWindowText(text);
    ::ShellExecute(nullptr, "open", text, nullptr, nullptr, SW_SHOWNORMAL);
    CStatic::OnLButtonDown(nFlags, point);
}

BOOL CLabel::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_hCursor)
    {
        ::SetCursor(m_hCursor);
        // TRUE ends the cursor handling, otherwise the default would replace the cursor just set.
        return TRUE;
    }
    return CStatic::OnSetCursor(pWnd, nHitTest, message);
}
