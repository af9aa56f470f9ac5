// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CHeaderCtrl, messages to a header control (see CHeaderCtrl.h).
#include "ui/CHeaderCtrl.h"

#include "ui/CImageList.h"

// Operates a header control through HDM_ messages. An item has two numbers, its index, which the
// item calls use, and its place from left to right, which changes when columns are rearranged; the
// order calls translate between them. Drawing requests from the control come back through
// OnChildNotify to DrawItem.
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace
{
LRESULT send(const CHeaderCtrl* pHeader, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(pHeader->GetSafeHwnd(), message, wParam, lParam);
}
} // namespace

CHeaderCtrl::CHeaderCtrl() = default;

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_HEADER, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CHeaderCtrl::GetItemCount() const
{
    return static_cast<int>(send(this, HDM_GETITEMCOUNT));
}
int CHeaderCtrl::InsertItem(int nPos, HDITEM* phdi)
{
    // The reply is the index of the new item, or -1 on failure; an nPos past the end appends.
    return static_cast<int>(
        send(this, HDM_INSERTITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(phdi)));
}
BOOL CHeaderCtrl::DeleteItem(int nPos)
{
    return static_cast<BOOL>(send(this, HDM_DELETEITEM, static_cast<WPARAM>(nPos)));
}
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const
{
    // The mask in *pHeaderItem must be set before the call, as it tells the control which fields
    // to fill.
    return static_cast<BOOL>(
        send(this, HDM_GETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem)
{
    return static_cast<BOOL>(
        send(this, HDM_SETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<BOOL>(
        send(this, HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CHeaderCtrl::Layout(HDLAYOUT* pHeaderLayout)
{
    // The caller supplies both the rectangle and the WINDOWPOS that the structure points to; the
    // control works out its own place in them.
    return static_cast<BOOL>(send(this, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(pHeaderLayout)));
}
int CHeaderCtrl::HitTest(LPHDHITTESTINFO pHeaderHitTestInfo)
{
    // The reply is the index of the item hit, or -1, and the structure's flags tell which part of
    // the header was hit.
    return static_cast<int>(send(this, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(pHeaderHitTestInfo)));
}
int CHeaderCtrl::OrderToIndex(int nOrder) const
{
    // With the items shown in the order 2, 0, 1, OrderToIndex(0) gives 2.
    return static_cast<int>(send(this, HDM_ORDERTOINDEX, static_cast<WPARAM>(nOrder)));
}
BOOL CHeaderCtrl::SetOrderArray(int iCount, LPINT piArray)
{
    // The array lists item indexes from left to right, and iCount should equal the number of
    // items.
    return static_cast<BOOL>(
        send(this, HDM_SETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}
int CHeaderCtrl::SetHotDivider(CPoint pt)
{
    // TRUE says that lParam holds a point, x in the low word and y in the high word. The overload
    // below sends FALSE and an item index.
    return static_cast<int>(send(this, HDM_SETHOTDIVIDER, TRUE, MAKELONG(pt.x, pt.y)));
}
int CHeaderCtrl::SetHotDivider(int nIndex)
{
    // An nIndex of -1 removes the highlight.
    return static_cast<int>(send(this, HDM_SETHOTDIVIDER, FALSE, nIndex));
}
int CHeaderCtrl::SetBitmapMargin(int nWidth)
{
    return static_cast<int>(send(this, HDM_SETBITMAPMARGIN, static_cast<WPARAM>(nWidth)));
}
int CHeaderCtrl::GetBitmapMargin() const
{
    return static_cast<int>(send(this, HDM_GETBITMAPMARGIN));
}

BOOL CHeaderCtrl::GetOrderArray(LPINT piArray, int iCount)
{
    // A negative count stands for all items, so piArray then needs room for GetItemCount()
    // entries.
    if (iCount < 0)
        iCount = GetItemCount();
    return static_cast<BOOL>(
        send(this, HDM_GETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}

CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList)
{
    // A null pImageList is sent as a null handle; the reply is the handle of the previous list,
    // wrapped for the caller below.
    const LRESULT old = send(this, HDM_SETIMAGELIST, 0,
                             reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr));
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(old));
}

CImageList* CHeaderCtrl::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(send(this, HDM_GETIMAGELIST)));
}

// The base class draws nothing: an HDF_OWNERDRAW item needs a class that draws.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    // pResult may be null, so the result is stored only on request; the return value alone marks
    // the message as handled.
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}
