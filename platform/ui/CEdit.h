// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CEdit, the edit control as MFC offers it: every member sends the edit message
// (EM_ ...) to the window, so a subclass of CEdit sees those messages in its own map first.
// Positions, lengths and limits are bytes of the UTF-8 text; the lines of a multi-line edit end
// in "\r\n". Used by dialogs, forms and the program's edit subclasses.
#pragma once

#include "ui/CWnd.h"
#include "ui/WinControls.h"

class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();

    // Makes an "Edit" child window (ES_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- Text and state ----
    BOOL CanUndo() const;
    int GetLineCount() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    // Selection: start and end bytes (end past the last selected byte).
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    // nStartChar -1 removes the selection; nEndChar -1 selects to the end.
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    // Copies line nIndex (not terminated) into lpszBuffer; returns the bytes copied.
    int GetLine(int nIndex, LPTSTR lpszBuffer) const; // the first WORD of the buffer gives its size
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;
    int LineFromChar(int nIndex = -1) const;
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    void LineScroll(int nLines, int nChars = 0);
    int GetFirstVisibleLine() const;
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL SetTabStops(int nTabStops, LPINT rgTabStops);
    void SetMargins(UINT nLeft, UINT nRight);
    void EmptyUndoBuffer();

    // ---- Clipboard and undo ----
    BOOL Undo();
    void Clear();
    void Copy();
    void Cut();
    void Paste();
};
