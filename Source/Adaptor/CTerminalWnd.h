// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CTerminalWnd, the "Terminal" window of the script engine's console: a
// top-level window at (100, 100), 400 x 300, with both scroll bars, that paints the engine's
// c_terminal (its lines, the input line and its caret) in the terminal font (BasicSetTerminalFont;
// the stock fixed-pitch font while none is set) and hands keys, scroll bar moves, size changes and
// the close box back to it. Made hidden by CAdaptorWindowProvider with the engine; closing it only
// hides it. User-interface thread.
#pragma once

#include "ui/CWnd.h"

#include "basic/windows/c_terminal_window.h"

class CDC;
class c_terminal;

class CTerminalWnd : public CWnd, public c_terminal_window
{
public:
    static constexpr LPCTSTR kClassName = "OrnithTerminal";

    explicit CTerminalWnd(c_terminal& terminal);
    ~CTerminalWnd() override;

    // Registers the class and creates the window hidden; FALSE when that fails.
    BOOL Create();

    // ---- c_terminal_window ----
    HWND GetHandle() const override { return m_hWnd; }
    void Present() override;
    void Withdraw() override;
    void ScrollContent(int nDx, int nDy) override;
    void Redraw(const RECT* pRect) override;
    void UpdateScrollBars() override;
    void UpdateCaret() override;
    void TakeFocus() override;

    c_terminal& GetTerminal() { return m_terminal; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnClose();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    // The terminal font, or the stock fixed-pitch one.
    static HFONT Font();
    void ApplyScrollBar(int nBar);
    // One row's text at (x, y), a character every character width.
    void DrawRow(CDC& dc, int x, int y, const CString& text) const;

    c_terminal& m_terminal;
    bool m_bCaretMade = false; // the caret exists in this window
};
