// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CRichEditCtrl, the rich edit control as MFC offers it: every member sends the
// edit or rich edit message to the window. Positions are bytes of the UTF-8 text with a
// paragraph break counting one. Used where the program shows formatted text.
#pragma once

#include "core/CString.h"
#include "ui/CWnd.h"
#include "ui/WinRichEdit.h"

class CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl();

    // Makes a "RichEdit20A" child window (ES_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- Text and selection ----
    long GetTextLength() const; // as WM_GETTEXTLENGTH: breaks count two
    void GetSel(CHARRANGE& cr) const;
    void GetSel(long& nStartChar, long& nEndChar) const;
    // (0, -1) selects everything; (-1, any) removes the selection.
    void SetSel(CHARRANGE& cr);
    void SetSel(long nStartChar, long nEndChar);
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    CString GetSelText() const;
    int GetTextRange(int nFirst, int nLast, CString& refString) const;
    WORD GetSelectionType() const;
    void LimitText(long nChars = 0);
    long GetLimitText() const;

    // ---- Formats ----
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT2& cf);
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetWordCharFormat(CHARFORMAT& cf);
    // The format of the selection; dwMask keeps the properties shared by all of it.
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    // Returns the previous background colour.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);

    // ---- Lines ----
    int GetLineCount() const;
    long LineFromChar(long nIndex) const;
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    int GetLine(int nIndex, LPTSTR lpszBuffer) const;
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;

    // ---- State and events ----
    DWORD SetEventMask(DWORD dwEventMask);
    DWORD GetEventMask() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    BOOL CanPaste(UINT nFormat = 0) const;
    void HideSelection(BOOL bHide, BOOL bPerm);
    void Copy();
    void Cut();
    void Paste();
    void Clear();

    // ---- Streams (SF_TEXT, optionally with SFF_SELECTION) ----
    long StreamIn(int nFormat, EDITSTREAM& es);
    long StreamOut(int nFormat, EDITSTREAM& es);
};
