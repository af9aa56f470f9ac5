// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CComboBox, messages to a combo box (see CComboBox.h).
#include "ui/CComboBox.h"

// Turns calls on a combo box object into CB_ messages, or WM_ ones for the clipboard, through a
// small send helper, and casts the reply to the declared type. The plain wrappers check nothing,
// so an error reaches the caller as the control's own negative code, such as CB_ERR. In the other
// direction OnChildNotify takes the owner-draw messages and calls the hooks that a derived class
// fills in.
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace
{
LRESULT send(const CComboBox* pBox, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pBox->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CComboBox::CComboBox() = default;

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_COMBOBOX, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const
{
    return static_cast<int>(send(this, CB_GETCOUNT));
}
int CComboBox::AddString(LPCTSTR lpszString)
{
    return static_cast<int>(send(this, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    // Unlike CB_ADDSTRING, this message does not sort, even with CBS_SORT; an nIndex of -1
    // appends.
    return static_cast<int>(
        send(this, CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::DeleteString(UINT nIndex)
{
    // The reply is the number of strings left. Later items move up by one index, so a loop that
    // deletes should run from the end.
    return static_cast<int>(send(this, CB_DELETESTRING, nIndex));
}
void CComboBox::ResetContent()
{
    send(this, CB_RESETCONTENT);
}
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    // The message carries no buffer size: lpszText needs room for GetLBTextLen(nIndex) characters
    // and the terminator.
    return static_cast<int>(
        send(this, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}
int CComboBox::GetLBTextLen(int nIndex) const
{
    return static_cast<int>(send(this, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    // CB_ERR has the same bits as a stored value of -1, so the two cannot be told apart from the
    // result.
    return static_cast<DWORD_PTR>(send(this, CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(
        send(this, CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
void* CComboBox::GetItemDataPtr(int nIndex) const
{
    // A failed read gives a pointer with all bits set, not null, because CB_ERR is cast as it is.
    return reinterpret_cast<void*>(GetItemData(nIndex));
}
int CComboBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    // Matches the start of an item, beginning with the one after nStartAfter and wrapping round at
    // the end; -1 searches from the first item.
    return static_cast<int>(
        send(this, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return static_cast<int>(
        send(this, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    return static_cast<int>(
        send(this, CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::Dir(UINT attr, LPCTSTR lpszWildCard)
{
    return static_cast<int>(send(this, CB_DIR, attr, reinterpret_cast<LPARAM>(lpszWildCard)));
}
int CComboBox::InitStorage(int nItems, UINT nBytes)
{
    return static_cast<int>(send(this, CB_INITSTORAGE, static_cast<WPARAM>(nItems), nBytes));
}
int CComboBox::GetCurSel() const
{
    return static_cast<int>(send(this, CB_GETCURSEL));
}
int CComboBox::SetCurSel(int nSelect)
{
    // An nSelect of -1 clears the selection; CB_ERR is then the normal reply, not a failure.
    return static_cast<int>(send(this, CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
DWORD CComboBox::GetEditSel() const
{
    // The start is in the low word and the end in the high word: a selection from 2 to 5 reads as
    // 0x00050002.
    return static_cast<DWORD>(send(this, CB_GETEDITSEL));
}
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    // Both ends share one lParam, 16 bits each: SetEditSel(0, -1) packs to 0xFFFF0000, which
    // selects all the text.
    return static_cast<BOOL>(send(this, CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar)));
}
BOOL CComboBox::LimitText(int nMaxChars)
{
    return static_cast<BOOL>(send(this, CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
}
void CComboBox::Clear()
{
    send(this, WM_CLEAR);
}
void CComboBox::Copy()
{
    send(this, WM_COPY);
}
void CComboBox::Cut()
{
    send(this, WM_CUT);
}
void CComboBox::Paste()
{
    send(this, WM_PASTE);
}
void CComboBox::ShowDropDown(BOOL bShowIt)
{
    send(this, CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt));
}
BOOL CComboBox::GetDroppedState() const
{
    return static_cast<BOOL>(send(this, CB_GETDROPPEDSTATE));
}
void CComboBox::GetDroppedControlRect(LPRECT lprect) const
{
    send(this, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(lprect));
}
int CComboBox::SetDroppedWidth(UINT nWidth)
{
    return static_cast<int>(send(this, CB_SETDROPPEDWIDTH, nWidth));
}
int CComboBox::GetDroppedWidth() const
{
    return static_cast<int>(send(this, CB_GETDROPPEDWIDTH));
}
int CComboBox::SetExtendedUI(BOOL bExtended)
{
    return static_cast<int>(send(this, CB_SETEXTENDEDUI, static_cast<WPARAM>(bExtended)));
}
BOOL CComboBox::GetExtendedUI() const
{
    return static_cast<BOOL>(send(this, CB_GETEXTENDEDUI));
}
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    // An nIndex of -1 means the selection field instead of a list item. The height travels in the
    // low word.
    return static_cast<int>(
        send(this, CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELONG(cyItemHeight, 0)));
}
int CComboBox::GetItemHeight(int nIndex) const
{
    return static_cast<int>(send(this, CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}
int CComboBox::GetTopIndex() const
{
    return static_cast<int>(send(this, CB_GETTOPINDEX));
}
int CComboBox::SetTopIndex(int nIndex)
{
    return static_cast<int>(send(this, CB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}
UINT CComboBox::GetHorizontalExtent() const
{
    return static_cast<UINT>(send(this, CB_GETHORIZONTALEXTENT));
}
void CComboBox::SetHorizontalExtent(UINT nExtent)
{
    send(this, CB_SETHORIZONTALEXTENT, nExtent);
}
BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const
{
    // The caller must set cbSize in the structure before the call.
    return static_cast<BOOL>(send(this, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(pcbi)));
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    const int n = GetLBTextLen(nIndex);
    // A bad index gives CB_ERR; the string is emptied so that the caller does not go on with an
    // old value.
    if (n < 0)
    {
        rString.Empty();
        return;
    }
    // For an owner-draw box without CBS_HASSTRINGS the control writes the item data, a DWORD_PTR,
    // instead of text, hence the extra room. With n = 5 and 64-bit pointers this asks for 13
    // characters.
    GetLBText(nIndex, rString.GetBuffer(n + static_cast<int>(sizeof(DWORD_PTR))));
    rString.ReleaseBuffer(n);
}

// The base class draws nothing: a combo box with an owner-draw style needs a class that draws.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
// Leaves the structure as the sender filled it in.
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    // Zero means equal, so a sorted owner-draw box without strings gets no order until a derived
    // class compares.
    return 0;
}
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case WM_COMPAREITEM:
    {
        // The result is an order (-1, 0 or 1), so this case returns by itself; the shared TRUE
        // below would say that the first item sorts after the second.
        const int result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        if (pResult)
            *pResult = result;
        return TRUE;
    }
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}
