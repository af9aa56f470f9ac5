// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CTabCtrl, messages to a tab control (see CTabCtrl.h).
#include "ui/CTabCtrl.h"

#include "ui/CImageList.h"
#include "ui/CToolTipCtrl.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace
{
LRESULT send(const CTabCtrl* pTab, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pTab->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CTabCtrl::CTabCtrl() = default;

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TABCONTROL, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CTabCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::CreateEx(dwExStyle, WC_TABCONTROL, nullptr, dwStyle, rect, pParentWnd, nID);
}

CImageList* CTabCtrl::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(send(this, TCM_GETIMAGELIST)));
}

CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    const LPARAM list = reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr);
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(send(this, TCM_SETIMAGELIST, 0, list)));
}

int CTabCtrl::GetItemCount() const
{
    return static_cast<int>(send(this, TCM_GETITEMCOUNT));
}

BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const
{
    return static_cast<BOOL>(send(this, TCM_GETITEM, nItem, reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem)
{
    return static_cast<BOOL>(send(this, TCM_SETITEM, nItem, reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

BOOL CTabCtrl::SetItemExtra(int nBytes)
{
    return static_cast<BOOL>(send(this, TCM_SETITEMEXTRA, nBytes));
}

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    return static_cast<BOOL>(send(this, TCM_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(lpRect)));
}

int CTabCtrl::GetCurSel() const
{
    return static_cast<int>(send(this, TCM_GETCURSEL));
}

int CTabCtrl::SetCurSel(int nItem)
{
    return static_cast<int>(send(this, TCM_SETCURSEL, nItem));
}

int CTabCtrl::GetCurFocus() const
{
    return static_cast<int>(send(this, TCM_GETCURFOCUS));
}

void CTabCtrl::SetCurFocus(int nItem)
{
    send(this, TCM_SETCURFOCUS, nItem);
}

CSize CTabCtrl::SetItemSize(CSize size)
{
    const auto old = static_cast<DWORD>(send(this, TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy)));
    return CSize(LOWORD(old), HIWORD(old));
}

void CTabCtrl::SetPadding(CSize size)
{
    send(this, TCM_SETPADDING, 0, MAKELPARAM(size.cx, size.cy));
}

int CTabCtrl::SetMinTabWidth(int cx)
{
    return static_cast<int>(send(this, TCM_SETMINTABWIDTH, 0, cx));
}

int CTabCtrl::GetRowCount() const
{
    return static_cast<int>(send(this, TCM_GETROWCOUNT));
}

CToolTipCtrl* CTabCtrl::GetToolTips() const
{
    return CWnd::FromHandleAs<CToolTipCtrl>(reinterpret_cast<HWND>(send(this, TCM_GETTOOLTIPS)));
}

void CTabCtrl::SetToolTips(CToolTipCtrl* pWndTip)
{
    send(this, TCM_SETTOOLTIPS, reinterpret_cast<WPARAM>(pWndTip ? pWndTip->GetSafeHwnd() : nullptr));
}

DWORD CTabCtrl::GetExtendedStyle() const
{
    return static_cast<DWORD>(send(this, TCM_GETEXTENDEDSTYLE));
}

DWORD CTabCtrl::SetExtendedStyle(DWORD dwNewStyle, DWORD dwExMask)
{
    return static_cast<DWORD>(send(this, TCM_SETEXTENDEDSTYLE, dwExMask, static_cast<LPARAM>(dwNewStyle)));
}

DWORD CTabCtrl::GetItemState(int nItem, DWORD dwMask) const
{
    TCITEM item = {};
    item.mask = TCIF_STATE;
    item.dwStateMask = dwMask;
    return GetItem(nItem, &item) ? item.dwState : 0;
}

BOOL CTabCtrl::SetItemState(int nItem, DWORD dwMask, DWORD dwState)
{
    TCITEM item = {};
    item.mask = TCIF_STATE;
    item.dwStateMask = dwMask;
    item.dwState = dwState;
    return SetItem(nItem, &item);
}

LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem)
{
    return static_cast<LONG>(send(this, TCM_INSERTITEM, nItem, reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
}

LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam)
{
    TCITEM item = {};
    item.mask = nMask;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(nItem, &item);
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
    return static_cast<BOOL>(send(this, TCM_DELETEITEM, nItem));
}

BOOL CTabCtrl::DeleteAllItems()
{
    return static_cast<BOOL>(send(this, TCM_DELETEALLITEMS));
}

void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect)
{
    send(this, TCM_ADJUSTRECT, bLarger, reinterpret_cast<LPARAM>(lpRect));
}

int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const
{
    return static_cast<int>(send(this, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

BOOL CTabCtrl::HighlightItem(int idItem, BOOL fHighlight)
{
    return static_cast<BOOL>(send(this, TCM_HIGHLIGHTITEM, idItem, MAKELPARAM(fHighlight, 0)));
}

void CTabCtrl::DeselectAll(BOOL fExcludeFocus)
{
    send(this, TCM_DESELECTALL, fExcludeFocus);
}

void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}
