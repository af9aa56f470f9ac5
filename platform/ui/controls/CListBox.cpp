// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CListBox, messages to a list box (see CListBox.h).
#include "ui/CListBox.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace
{
LRESULT send(const CListBox* pList, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pList->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CListBox::CListBox() = default;

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTBOX, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const
{
    return static_cast<int>(send(this, LB_GETCOUNT));
}
int CListBox::AddString(LPCTSTR lpszItem)
{
    return static_cast<int>(send(this, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    return static_cast<int>(
        send(this, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::DeleteString(UINT nIndex)
{
    return static_cast<int>(send(this, LB_DELETESTRING, nIndex));
}
void CListBox::ResetContent()
{
    send(this, LB_RESETCONTENT);
}
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    return static_cast<int>(
        send(this, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
int CListBox::GetTextLen(int nIndex) const
{
    return static_cast<int>(send(this, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    return static_cast<DWORD_PTR>(send(this, LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(
        send(this, LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
void* CListBox::GetItemDataPtr(int nIndex) const
{
    return reinterpret_cast<void*>(GetItemData(nIndex));
}
int CListBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    return static_cast<int>(
        send(this, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return static_cast<int>(
        send(this, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    return static_cast<int>(
        send(this, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::InitStorage(int nItems, UINT nBytes)
{
    return static_cast<int>(send(this, LB_INITSTORAGE, static_cast<WPARAM>(nItems), nBytes));
}
int CListBox::GetCurSel() const
{
    return static_cast<int>(send(this, LB_GETCURSEL));
}
int CListBox::SetCurSel(int nSelect)
{
    return static_cast<int>(send(this, LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
int CListBox::GetSel(int nIndex) const
{
    return static_cast<int>(send(this, LB_GETSEL, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    return static_cast<int>(send(this, LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex));
}
int CListBox::GetSelCount() const
{
    return static_cast<int>(send(this, LB_GETSELCOUNT));
}
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const
{
    return static_cast<int>(
        send(this, LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex)));
}
int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem)
{
    return static_cast<int>(
        send(this, LB_SELITEMRANGE, static_cast<WPARAM>(bSelect), MAKELONG(nFirstItem, nLastItem)));
}
int CListBox::GetCaretIndex() const
{
    return static_cast<int>(send(this, LB_GETCARETINDEX));
}
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll)
{
    return static_cast<int>(send(this, LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), !bScroll));
}
void CListBox::SetAnchorIndex(int nIndex)
{
    send(this, LB_SETANCHORINDEX, static_cast<WPARAM>(nIndex));
}
int CListBox::GetAnchorIndex() const
{
    return static_cast<int>(send(this, LB_GETANCHORINDEX));
}
int CListBox::GetTopIndex() const
{
    return static_cast<int>(send(this, LB_GETTOPINDEX));
}
int CListBox::SetTopIndex(int nIndex)
{
    return static_cast<int>(send(this, LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<int>(
        send(this, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return static_cast<int>(
        send(this, LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELONG(cyItemHeight, 0)));
}
int CListBox::GetItemHeight(int nIndex) const
{
    return static_cast<int>(send(this, LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}
int CListBox::GetHorizontalExtent() const
{
    return static_cast<int>(send(this, LB_GETHORIZONTALEXTENT));
}
void CListBox::SetHorizontalExtent(int cxExtent)
{
    send(this, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(cxExtent));
}
void CListBox::SetColumnWidth(int cxWidth)
{
    send(this, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(cxWidth));
}
BOOL CListBox::SetTabStops(int nTabStops, LPINT rgTabStops)
{
    return static_cast<BOOL>(
        send(this, LB_SETTABSTOPS, static_cast<WPARAM>(nTabStops), reinterpret_cast<LPARAM>(rgTabStops)));
}
void CListBox::SetTabStops()
{
    send(this, LB_SETTABSTOPS);
}
BOOL CListBox::SetTabStops(const int& cxEachStop)
{
    return static_cast<BOOL>(send(this, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&cxEachStop)));
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    const int n = GetTextLen(nIndex);
    if (n < 0)
    {
        rString.Empty();
        return;
    }
    GetText(nIndex, rString.GetBuffer(n + static_cast<int>(sizeof(DWORD_PTR))));
    rString.ReleaseBuffer(n);
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    const DWORD result = static_cast<DWORD>(send(this, LB_ITEMFROMPOINT, 0, MAKELONG(pt.x, pt.y)));
    bOutside = HIWORD(result) != 0;
    return LOWORD(result);
}

// The base class draws nothing: a list box with an owner-draw style needs a class that draws.
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    return 0;
}
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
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
