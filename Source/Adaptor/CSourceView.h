// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CSourceView, the source pane of the script editor frame. It edits the frame's
// text buffer with the script language's colouring (keywords, strings, apostrophe and REM
// comments), shows breakpoints, the execution point and the error line as the buffer's line flags
// in its margin, and reports the caret position for the frame's status pane.
#pragma once

#include "Editor/CCrystalEditView.h"

#include "core/CString.h"

class CCmdUI;

class CSourceView : public CCrystalEditView
{
    DECLARE_DYNCREATE(CSourceView)
public:
    CSourceView() = default;

    // The buffer of the script editor frame; the view has no document.
    CCrystalTextBuffer* LocateTextBuffer() override;

    // Caret, empty selection and anchor to the start of the line, scrolled into view; nothing
    // for a negative line or one at or beyond the line count.
    void MoveToLine(int nLine);
    // "Ln %d, Col %d" of the caret (1-based; tabs expanded to the tab size).
    CString GetLinePaneText();
    // The caret pane's update handler: that text, the pane enabled.
    void UpdateLinePane(CCmdUI* pCmdUI);
    // The caret pane's text for a line's text before the caret.
    static CString LinePaneText(LPCTSTR pszChars, int nCharIndex, int nLine, int nTabSize);

    // One of the coloured words of the script language (any letter case).
    static BOOL IsKeyword(LPCTSTR pszChars, int nLength);
    // The colour blocks of one line; every line starts and ends in the plain state.
    static void ParseScriptLine(LPCTSTR pszChars, int nLength, ColorBlock* pBuf, int& nActualItems);

    DWORD ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override { CCrystalEditView::OnDraw(pDC); }

protected:
    // Keys, clicks and the editing commands move the caret: after each message and command the
    // view handles, the frame's caret pane shows the caret's place at once, not only at idle.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

private:
    // Hands the caret's place to the script editor frame's caret pane (nothing in another frame).
    void ShowCaretPlace();
};
