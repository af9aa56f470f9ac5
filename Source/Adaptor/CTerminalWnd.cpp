// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the "Terminal" window of the script engine's console.
#include "Adaptor/CTerminalWnd.h"

#include "basic/BasicApi.h"
#include "basic/windows/c_terminal.h"

#include "core/Utf8.h"
#include "core/WinMessages.h"
#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WinUser.h"
#include "ui/WindowFunctions.h"

#include <string>
#include <vector>

// Paints the text a c_terminal holds and passes the user's keys, scrolling, resizing and closing
// back to it. The window keeps no text of its own, only whether its caret exists. The terminal
// drives it through the c_terminal_window methods, and OnPaint reads lines and positions from the
// terminal each time. The first paint also measures the font and gives the terminal the metrics
// that layout depends on.
BEGIN_MESSAGE_MAP(CTerminalWnd, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_CLOSE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

CTerminalWnd::CTerminalWnd(c_terminal& terminal) : m_terminal(terminal) {}

CTerminalWnd::~CTerminalWnd()
{
    // Messages sent during destruction can still reach these handlers, which use m_terminal, so
    // the terminal must outlive this object.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CTerminalWnd::Create()
{
    if (!AfxRegisterNamedWndClass(kClassName, 0,
                                  reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1))))
        return FALSE;
    if (!CreateEx(WS_EX_CLIENTEDGE, kClassName, "Terminal", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                  100, 100, 400, 300, nullptr, nullptr))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    // Gives the terminal its first size directly, without waiting for a size message.
    m_terminal.OnSize(client.Width(), client.Height());
    return TRUE;
}

HFONT CTerminalWnd::Font()
{
    // Asked for at each call and not kept, so a paint uses the font set at that time.
    HFONT hFont = BasicGetTerminalFont();
    return hFont ? hFont : static_cast<HFONT>(::GetStockObject(ANSI_FIXED_FONT));
}

// ---- c_terminal_window ----

void CTerminalWnd::Present()
{
    ShowWindow(SW_SHOW);
    SetForegroundWindow();
}

void CTerminalWnd::Withdraw()
{
    ShowWindow(SW_HIDE);
}

void CTerminalWnd::ScrollContent(int nDx, int nDy)
{
    if (nDx != 0 || nDy != 0)
        ScrollWindow(nDx, nDy);
}

void CTerminalWnd::Redraw(const RECT* pRect)
{
    InvalidateRect(pRect, TRUE);
}

void CTerminalWnd::UpdateScrollBars()
{
    ApplyScrollBar(SB_VERT);
    ApplyScrollBar(SB_HORZ);
}

void CTerminalWnd::ApplyScrollBar(int nBar)
{
    const c_terminal::ScrollState state =
        nBar == SB_VERT ? m_terminal.GetVerticalScroll() : m_terminal.GetHorizontalScroll();
    if (state.bEnabled)
        ShowScrollBar(nBar, TRUE);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // SIF_DISABLENOSCROLL greys a bar with nothing to scroll. Without it Windows would remove the
    // bar and so change the client area.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = state.nMin;
    info.nMax = state.nMax;
    info.nPage = static_cast<UINT>(state.nPage);
    info.nPos = state.nPos;
    SetScrollInfo(nBar, &info, TRUE);
    // Comes last so that the terminal's own enabled state decides, whatever SetScrollInfo made of
    // the range.
    EnableScrollBar(nBar, state.bEnabled ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CTerminalWnd::UpdateCaret()
{
    const c_terminal::Caret caret = m_terminal.GetCaret();
    // Windows has one caret per message queue, so this window holds it only while it has the
    // focus.
    if (!caret.bShown || ::GetFocus() != m_hWnd || caret.cx <= 0 || caret.cy <= 0)
    {
        if (m_bCaretMade)
        {
            ::HideCaret(m_hWnd);
            ::DestroyCaret();
            m_bCaretMade = false;
        }
        return;
    }
    if (!m_bCaretMade)
    {
        ::CreateCaret(m_hWnd, nullptr, caret.cx, caret.cy);
        // Later calls find the caret made and only move it; every path that destroys it must clear
        // this flag.
        m_bCaretMade = true;
    }
    ::SetCaretPos(caret.x, caret.y);
    ::ShowCaret(m_hWnd);
}

void CTerminalWnd::TakeFocus()
{
    SetFocus();
}

// ---- Messages ----

void CTerminalWnd::OnPaint()
{
    CPaintDC dc(this);
    CFont* pOldFont = dc.SelectObject(CFont::FromHandle(Font()));
    // Must follow the font's selection, which the measurement depends on, and come before the line
    // height and character width are read below.
    if (m_terminal.GetCharWidth() == 0)
    {
        const CSize zero = dc.GetTextExtent("0", 1);
        m_terminal.SetMetrics(zero.cx, zero.cy);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    const int nLineHeight = m_terminal.GetLineHeight();
    // Scrolling right moves the text left: position 3 with a width of 8 gives x = -24.
    const int x = -m_terminal.GetHorizontalPosition() * m_terminal.GetCharWidth();
    // A row's y counts from this line: with 3 first and a height of 16, slot 5 is drawn at 32.
    // Rows above it get a negative y and are clipped.
    const int32_t nFirst = m_terminal.GetFirstVisibleLine();
    const int32_t nCurrent = m_terminal.GetLineCount() - 1;
    // Slot 0 only while it is the current line: the oldest kept line is not shown.
    for (int32_t nSlot = 1; nSlot < nCurrent; ++nSlot)
        DrawRow(dc, x, (nSlot - nFirst) * nLineHeight, m_terminal.GetLine(nSlot));
    // The current line is drawn apart from the loop because the input typed so far is kept
    // separately and must follow it.
    const CString current = CString(m_terminal.GetLine(nCurrent)) + m_terminal.GetInputText().c_str();
    DrawRow(dc, x, (nCurrent - nFirst) * nLineHeight, current);
    dc.SelectObject(pOldFont);
}

void CTerminalWnd::DrawRow(CDC& dc, int x, int y, const CString& text) const
{
    // Every character one measured width on: the caret and the columns meet the text exactly.
    const int nLength = text.GetLength();
    // ExtTextOut takes one advance per byte here. A character's first byte gets the width and its
    // other UTF-8 bytes stay 0: a two-byte letter followed by "1" gives 8, 0, 8 at width 8.
    std::vector<int> advances(static_cast<size_t>(nLength), 0);
    for (int nByte = 0; nByte < nLength; nByte = AfxUtf8NextChar(text, nLength, nByte))
        advances[static_cast<size_t>(nByte)] = m_terminal.GetCharWidth();
    dc.ExtTextOut(x, y, 0, nullptr, text, nLength, advances.data());
}

void CTerminalWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_terminal.OnSize(cx, cy);
}

void CTerminalWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // The focus is already here when this message arrives, so UpdateCaret's focus test passes.
    UpdateCaret();
}

void CTerminalWnd::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // Dropped whatever the terminal says of its caret, since the window taking the focus may need
    // its own.
    if (m_bCaretMade)
    {
        ::HideCaret(m_hWnd);
        ::DestroyCaret();
        m_bCaretMade = false;
    }
}

void CTerminalWnd::OnClose()
{
    // Hidden, never destroyed before the engine: a waiting input ends the run.
    m_terminal.Close();
}

void CTerminalWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    // A letter key arrives twice, here as a key code and in OnChar as the translated character.
    m_terminal.OnKeyDown(nChar);
}

void CTerminalWnd::OnChar(UINT nChar, UINT, UINT)
{
    m_terminal.OnChar(nChar);
}

void CTerminalWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    m_terminal.OnScroll(SB_HORZ, nSBCode, static_cast<int32_t>(nPos));
}

void CTerminalWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // Windows does not move the thumb itself; it moves when ApplyScrollBar sets the terminal's new
    // position.
    m_terminal.OnScroll(SB_VERT, nSBCode, static_cast<int32_t>(nPos));
}
