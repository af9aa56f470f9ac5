// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CRichEditCtrl, messages to a rich edit control (see CRichEditCtrl.h).
#include "ui/CRichEditCtrl.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

namespace
{
LRESULT send(const CRichEditCtrl* pCtrl, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pCtrl->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CRichEditCtrl::CRichEditCtrl() = default;

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(RICHEDIT_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

long CRichEditCtrl::GetTextLength() const
{
    return static_cast<long>(send(this, WM_GETTEXTLENGTH));
}

void CRichEditCtrl::GetSel(CHARRANGE& cr) const
{
    send(this, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    CHARRANGE cr = {};
    GetSel(cr);
    nStartChar = cr.cpMin;
    nEndChar = cr.cpMax;
}

void CRichEditCtrl::SetSel(CHARRANGE& cr)
{
    send(this, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    CHARRANGE cr = {static_cast<LONG>(nStartChar), static_cast<LONG>(nEndChar)};
    SetSel(cr);
}

void CRichEditCtrl::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
    send(this, EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
}

CString CRichEditCtrl::GetSelText() const
{
    CHARRANGE cr = {};
    GetSel(cr);
    CString text;
    send(this, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.GetBuffer(cr.cpMax - cr.cpMin + 1)));
    text.ReleaseBuffer();
    return text;
}

int CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const
{
    // An open end (-1) reaches to the end of the text.
    const int end = nLast < 0 ? static_cast<int>(send(this, WM_GETTEXTLENGTH)) : nLast;
    TEXTRANGE tr = {{nFirst, nLast}, refString.GetBuffer(std::max(end - nFirst, 0) + 1)};
    const int n = static_cast<int>(send(this, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr)));
    refString.ReleaseBuffer(n);
    return n;
}

WORD CRichEditCtrl::GetSelectionType() const
{
    return static_cast<WORD>(send(this, EM_SELECTIONTYPE));
}

void CRichEditCtrl::LimitText(long nChars)
{
    send(this, EM_EXLIMITTEXT, 0, nChars);
}

long CRichEditCtrl::GetLimitText() const
{
    return static_cast<long>(send(this, EM_GETLIMITTEXT));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf)
{
    return static_cast<BOOL>(send(this, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& cf)
{
    return static_cast<BOOL>(send(this, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf)
{
    return static_cast<BOOL>(send(this, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT& cf)
{
    return static_cast<BOOL>(
        send(this, EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, reinterpret_cast<LPARAM>(&cf)));
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const
{
    return static_cast<DWORD>(send(this, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const
{
    return static_cast<DWORD>(send(this, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF cr)
{
    return static_cast<COLORREF>(send(this, EM_SETBKGNDCOLOR, bSysColor, static_cast<LPARAM>(cr)));
}

int CRichEditCtrl::GetLineCount() const
{
    return static_cast<int>(send(this, EM_GETLINECOUNT));
}

long CRichEditCtrl::LineFromChar(long nIndex) const
{
    return static_cast<long>(send(this, EM_EXLINEFROMCHAR, 0, nIndex));
}

int CRichEditCtrl::LineIndex(int nLine) const
{
    return static_cast<int>(send(this, EM_LINEINDEX, static_cast<WPARAM>(nLine)));
}

int CRichEditCtrl::LineLength(int nLine) const
{
    return static_cast<int>(send(this, EM_LINELENGTH, static_cast<WPARAM>(nLine)));
}

int CRichEditCtrl::GetLine(int nIndex, LPTSTR lpszBuffer) const
{
    return static_cast<int>(send(this, EM_GETLINE, nIndex, reinterpret_cast<LPARAM>(lpszBuffer)));
}

int CRichEditCtrl::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    if (!lpszBuffer || nMaxLength < static_cast<int>(sizeof(WORD)))
        return 0;
    const WORD size = static_cast<WORD>(std::min(nMaxLength, 0xFFFF));
    std::memcpy(lpszBuffer, &size, sizeof size);
    return GetLine(nIndex, lpszBuffer);
}

DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask)
{
    return static_cast<DWORD>(send(this, EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask)));
}

DWORD CRichEditCtrl::GetEventMask() const
{
    return static_cast<DWORD>(send(this, EM_GETEVENTMASK));
}

BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly)
{
    return static_cast<BOOL>(send(this, EM_SETREADONLY, bReadOnly));
}

BOOL CRichEditCtrl::GetModify() const
{
    return static_cast<BOOL>(send(this, EM_GETMODIFY));
}

void CRichEditCtrl::SetModify(BOOL bModified)
{
    send(this, EM_SETMODIFY, bModified);
}

BOOL CRichEditCtrl::CanUndo() const
{
    return static_cast<BOOL>(send(this, EM_CANUNDO));
}

BOOL CRichEditCtrl::Undo()
{
    return static_cast<BOOL>(send(this, EM_UNDO));
}

void CRichEditCtrl::EmptyUndoBuffer()
{
    send(this, EM_EMPTYUNDOBUFFER);
}

BOOL CRichEditCtrl::CanPaste(UINT nFormat) const
{
    return static_cast<BOOL>(send(this, EM_CANPASTE, nFormat));
}

void CRichEditCtrl::HideSelection(BOOL bHide, BOOL bPerm)
{
    send(this, EM_HIDESELECTION, bHide, bPerm);
}

void CRichEditCtrl::Copy()
{
    send(this, WM_COPY);
}

void CRichEditCtrl::Cut()
{
    send(this, WM_CUT);
}

void CRichEditCtrl::Paste()
{
    send(this, WM_PASTE);
}

void CRichEditCtrl::Clear()
{
    send(this, WM_CLEAR);
}

long CRichEditCtrl::StreamIn(int nFormat, EDITSTREAM& es)
{
    return static_cast<long>(
        send(this, EM_STREAMIN, static_cast<WPARAM>(nFormat), reinterpret_cast<LPARAM>(&es)));
}

long CRichEditCtrl::StreamOut(int nFormat, EDITSTREAM& es)
{
    return static_cast<long>(
        send(this, EM_STREAMOUT, static_cast<WPARAM>(nFormat), reinterpret_cast<LPARAM>(&es)));
}
