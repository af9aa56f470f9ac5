// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CEdit, messages to an edit control (see CEdit.h).
#include "ui/CEdit.h"

#include <algorithm>
#include <cstring>

// Controls an edit window through EM_ messages, with WM_ ones for the clipboard, and keeps no text
// or selection of its own. Two index systems meet here, characters counted from the start of the
// text and lines; LineFromChar and LineIndex convert between them.
IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace
{
LRESULT send(const CEdit* pEdit, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pEdit->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CEdit::CEdit() = default;

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_EDIT, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::CanUndo() const
{
    return static_cast<BOOL>(send(this, EM_CANUNDO));
}

int CEdit::GetLineCount() const
{
    return static_cast<int>(send(this, EM_GETLINECOUNT));
}

BOOL CEdit::GetModify() const
{
    return static_cast<BOOL>(send(this, EM_GETMODIFY));
}

void CEdit::SetModify(BOOL bModified)
{
    send(this, EM_SETMODIFY, bModified);
}

DWORD CEdit::GetSel() const
{
    return static_cast<DWORD>(send(this, EM_GETSEL));
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD start = 0;
    DWORD end = 0;
    // Passes full 32-bit variables, because the packed reply used by the other GetSel has only 16
    // bits for each end.
    send(this, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // The casts to short keep -1 alive: 0xFFFF0000 becomes start 0 and end -1, which selects
    // everything. Without them the end would be 65535.
    SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    send(this, EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    // EM_SETSEL does not scroll, so the caret is brought into view by a second message, after the
    // selection is set.
    if (!bNoScroll)
        send(this, EM_SCROLLCARET);
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
    send(this, EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer) const
{
    // The first WORD of lpszBuffer must already hold the buffer size, and the copied line gets no
    // terminator; the reply is its length.
    return static_cast<int>(send(this, EM_GETLINE, nIndex, reinterpret_cast<LPARAM>(lpszBuffer)));
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    // A buffer too small for the size WORD itself is refused with 0.
    if (!lpszBuffer || nMaxLength < static_cast<int>(sizeof(WORD)))
        return 0;
    // The size has to fit in a WORD: an nMaxLength of 100000 is sent as 65535.
    const WORD size = static_cast<WORD>(std::min(nMaxLength, 0xFFFF));
    // A memcpy, since the text buffer need not be aligned for a WORD.
    std::memcpy(lpszBuffer, &size, sizeof size);
    return GetLine(nIndex, lpszBuffer);
}

void CEdit::LimitText(int nChars)
{
    send(this, EM_LIMITTEXT, static_cast<WPARAM>(nChars));
}

void CEdit::SetLimitText(UINT nMax)
{
    send(this, EM_SETLIMITTEXT, nMax);
}

UINT CEdit::GetLimitText() const
{
    return static_cast<UINT>(send(this, EM_GETLIMITTEXT));
}

int CEdit::LineFromChar(int nIndex) const
{
    return static_cast<int>(send(this, EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)));
}

int CEdit::LineIndex(int nLine) const
{
    // An nLine of -1 means the line with the caret.
    return static_cast<int>(send(this, EM_LINEINDEX, static_cast<WPARAM>(nLine)));
}

int CEdit::LineLength(int nLine) const
{
    return static_cast<int>(send(this, EM_LINELENGTH, static_cast<WPARAM>(nLine)));
}

void CEdit::LineScroll(int nLines, int nChars)
{
    // The order is swapped on purpose: the message takes characters in wParam and lines in lParam.
    send(this, EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines);
}

int CEdit::GetFirstVisibleLine() const
{
    return static_cast<int>(send(this, EM_GETFIRSTVISIBLELINE));
}

void CEdit::SetPasswordChar(TCHAR ch)
{
    // Goes through unsigned char so that a character above 127 is not sign-extended into a huge
    // WPARAM.
    send(this, EM_SETPASSWORDCHAR, static_cast<unsigned char>(ch));
}

TCHAR CEdit::GetPasswordChar() const
{
    return static_cast<TCHAR>(send(this, EM_GETPASSWORDCHAR));
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    return static_cast<BOOL>(send(this, EM_SETREADONLY, bReadOnly));
}

BOOL CEdit::SetTabStops(int nTabStops, LPINT rgTabStops)
{
    return static_cast<BOOL>(send(this, EM_SETTABSTOPS, nTabStops, reinterpret_cast<LPARAM>(rgTabStops)));
}

void CEdit::SetMargins(UINT nLeft, UINT nRight)
{
    // Both flags are set, so both margins change together, 16 bits for each.
    send(this, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}

void CEdit::EmptyUndoBuffer()
{
    send(this, EM_EMPTYUNDOBUFFER);
}

BOOL CEdit::Undo()
{
    return static_cast<BOOL>(send(this, EM_UNDO));
}

void CEdit::Clear()
{
    send(this, WM_CLEAR);
}

void CEdit::Copy()
{
    send(this, WM_COPY);
}

void CEdit::Cut()
{
    send(this, WM_CUT);
}

void CEdit::Paste()
{
    send(this, WM_PASTE);
}
