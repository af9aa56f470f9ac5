// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Flat header kit: CFlatHeaderCtrl (see CFlatHeaderCtrl.h).
#include "FlatHeader/CFlatHeaderCtrl.h"

#include <algorithm>

// Adds to the standard header control a second record per item, with width limits, style and
// tooltip, and remembers the sort column and a few properties. The records sit in m_items at the
// same index as the control's own items, so items must be inserted and deleted through this class
// to keep the two in step. clampWidth applies the limits when SetItem sets a width, when the
// limits change and while a divider is dragged.
IMPLEMENT_DYNCREATE(CFlatHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CFlatHeaderCtrl, CHeaderCtrl)
ON_NOTIFY_REFLECT_EX(HDN_BEGINTRACK, OnBeginTrack)
ON_NOTIFY_REFLECT_EX(HDN_TRACK, OnTrack)
END_MESSAGE_MAP()

CFlatHeaderCtrl::CFlatHeaderCtrl() = default;
CFlatHeaderCtrl::~CFlatHeaderCtrl() = default;

// The maximum is applied last and so wins over a larger minimum: with a minimum of 50 and a
// maximum of 30, a width of 40 becomes 50, then 30. A negative maximum means no upper limit, and a
// position without a record leaves the width alone.
int CFlatHeaderCtrl::clampWidth(int nPos, int cxy) const
{
    if (nPos < 0 || nPos >= static_cast<int>(m_items.size()))
        return cxy;
    const HDITEMEX& ex = m_items[static_cast<size_t>(nPos)];
    cxy = std::max(cxy, ex.iMinWidth);
    if (ex.iMaxWidth >= 0)
        cxy = std::min(cxy, ex.iMaxWidth);
    return cxy;
}

int CFlatHeaderCtrl::InsertItem(int nPos, HDITEM* phdi)
{
    // The control inserts first, because the record belongs at the index it returns, which need
    // not be nPos.
    const int nIndex = CHeaderCtrl::InsertItem(nPos, phdi);
    if (nIndex < 0)
        return nIndex;
    m_items.insert(m_items.begin() + std::min<size_t>(static_cast<size_t>(nIndex), m_items.size()),
                   HDITEMEX());
    // An insertion at or before the sorted item moves it right: sort item 2 becomes 3 after an
    // insertion at 1. Without a sort, -1 stays, as nIndex is at least 0 here.
    if (m_iSortItem >= nIndex)
        ++m_iSortItem;
    return nIndex;
}

BOOL CFlatHeaderCtrl::DeleteItem(int nPos)
{
    if (!CHeaderCtrl::DeleteItem(nPos))
        return FALSE;
    if (nPos >= 0 && nPos < static_cast<int>(m_items.size()))
        m_items.erase(m_items.begin() + nPos);
    // Deleting the sorted item ends the sort; deleting one to its left moves the index down, say
    // from 3 to 2.
    if (m_iSortItem == nPos)
        m_iSortItem = -1;
    else if (m_iSortItem > nPos)
        --m_iSortItem;
    return TRUE;
}

BOOL CFlatHeaderCtrl::SetItem(int nPos, HDITEM* phdi)
{
    if (phdi == nullptr)
        return FALSE;
    // The width is clamped in a copy, so the caller's structure is left unchanged.
    HDITEM copy = *phdi;
    if (copy.mask & HDI_WIDTH)
        copy.cxy = clampWidth(nPos, copy.cxy);
    return CHeaderCtrl::SetItem(nPos, &copy);
}

BOOL CFlatHeaderCtrl::GetItemEx(int nPos, HDITEMEX* pItem) const
{
    if (pItem == nullptr || nPos < 0 || nPos >= static_cast<int>(m_items.size()))
        return FALSE;
    const HDITEMEX& ex = m_items[static_cast<size_t>(nPos)];
    if (pItem->nMask & HDI_EX_STYLE)
        pItem->nStyle = ex.nStyle;
    if (pItem->nMask & HDI_EX_MINWIDTH)
        pItem->iMinWidth = ex.iMinWidth;
    if (pItem->nMask & HDI_EX_MAXWIDTH)
        pItem->iMaxWidth = ex.iMaxWidth;
    if (pItem->nMask & HDI_EX_TOOLTIP)
        pItem->strToolTip = ex.strToolTip;
    return TRUE;
}

BOOL CFlatHeaderCtrl::SetItemEx(int nPos, const HDITEMEX* pItem)
{
    if (pItem == nullptr || nPos < 0 || nPos >= static_cast<int>(m_items.size()))
        return FALSE;
    HDITEMEX& ex = m_items[static_cast<size_t>(nPos)];
    if (pItem->nMask & HDI_EX_STYLE)
        ex.nStyle = pItem->nStyle;
    // A negative minimum is stored as 0, whereas a negative maximum is kept below, since it means
    // unlimited.
    if (pItem->nMask & HDI_EX_MINWIDTH)
        ex.iMinWidth = std::max(0, pItem->iMinWidth);
    if (pItem->nMask & HDI_EX_MAXWIDTH)
        ex.iMaxWidth = pItem->iMaxWidth;
    if (pItem->nMask & HDI_EX_TOOLTIP)
        ex.strToolTip = pItem->strToolTip;
    // New limits act on the present width at once: an item 120 wide that is given a maximum of 80
    // shrinks to 80.
    if (pItem->nMask & (HDI_EX_MINWIDTH | HDI_EX_MAXWIDTH))
    {
        HDITEM hdi = {};
        hdi.mask = HDI_WIDTH;
        if (CHeaderCtrl::GetItem(nPos, &hdi) && clampWidth(nPos, hdi.cxy) != hdi.cxy)
        {
            hdi.cxy = clampWidth(nPos, hdi.cxy);
            CHeaderCtrl::SetItem(nPos, &hdi);
        }
    }
    return TRUE;
}

BOOL CFlatHeaderCtrl::SetSortColumn(int nItem, BOOL bAscending)
{
    const int nCount = GetItemCount();
    // -1 passes: no index matches it, so the loop only takes arrows away.
    if (nItem < -1 || nItem >= nCount)
        return FALSE;
    for (int i = 0; i < nCount; ++i)
    {
        HDITEM hdi = {};
        hdi.mask = HDI_FORMAT;
        if (!CHeaderCtrl::GetItem(i, &hdi))
            continue;
        int fmt = hdi.fmt & ~(HDF_SORTUP | HDF_SORTDOWN);
        if (i == nItem)
            fmt |= bAscending ? HDF_SORTUP : HDF_SORTDOWN;
        // Items whose arrow stays the same are not written again.
        if (fmt != hdi.fmt)
        {
            hdi.fmt = fmt;
            CHeaderCtrl::SetItem(i, &hdi);
        }
    }
    m_iSortItem = nItem;
    m_bSortAscending = bAscending;
    return TRUE;
}

int CFlatHeaderCtrl::GetSortColumn(BOOL* pbAscending) const
{
    if (pbAscending)
        *pbAscending = m_bSortAscending;
    return m_iSortItem;
}

BOOL CFlatHeaderCtrl::SetProperty(UINT nProperty, DWORD_PTR dwValue)
{
    switch (nProperty)
    {
    case FH_PROPERTY_SPACING:
        m_iSpacing = static_cast<int>(dwValue);
        break;
    case FH_PROPERTY_ARROW:
        m_iArrowSize = static_cast<int>(dwValue);
        break;
    case FH_PROPERTY_STATICBORDER:
        m_bStaticBorder = dwValue != 0;
        break;
    case FH_PROPERTY_DONTDROPCURSOR:
        m_nDontDropCursor = static_cast<UINT>(dwValue);
        break;
    case FH_PROPERTY_DROPTARGET:
        m_hDropTarget = reinterpret_cast<HWND>(dwValue);
        break;
    default:
        return FALSE;
    }
    // Properties can be set before the window exists; there is nothing to repaint then.
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

DWORD_PTR CFlatHeaderCtrl::GetProperty(UINT nProperty) const
{
    switch (nProperty)
    {
    case FH_PROPERTY_SPACING:
        return static_cast<DWORD_PTR>(m_iSpacing);
    case FH_PROPERTY_ARROW:
        return static_cast<DWORD_PTR>(m_iArrowSize);
    case FH_PROPERTY_STATICBORDER:
        return static_cast<DWORD_PTR>(m_bStaticBorder);
    case FH_PROPERTY_DONTDROPCURSOR:
        return m_nDontDropCursor;
    case FH_PROPERTY_DROPTARGET:
        return reinterpret_cast<DWORD_PTR>(m_hDropTarget);
    default:
        return 0;
    }
}

CString CFlatHeaderCtrl::GetTipText(CPoint point)
{
    HDHITTESTINFO hit = {};
    hit.pt = point;
    const int nItem = HitTest(&hit);
    // A point on a divider is reported with a flag other than HHT_ONHEADER and so gets no tip.
    if (nItem < 0 || nItem >= static_cast<int>(m_items.size()) || !(hit.flags & HHT_ONHEADER))
        return CString();
    return m_items[static_cast<size_t>(nItem)].strToolTip;
}

// A divider of a fixed-width item cannot be dragged.
BOOL CFlatHeaderCtrl::OnBeginTrack(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<NMHEADER*>(pNMHDR);
    const int nItem = pHeader->iItem;
    if (nItem >= 0 && nItem < static_cast<int>(m_items.size()) &&
        (m_items[static_cast<size_t>(nItem)].nStyle & HDF_EX_FIXEDWIDTH))
    {
        *pResult = TRUE;
        return TRUE; // refused; the parent hears nothing of it
    }
    return FALSE;
}

// While the divider moves the width stays within the item's limits.
BOOL CFlatHeaderCtrl::OnTrack(NMHDR* pNMHDR, LRESULT* /*pResult*/)
{
    auto* pHeader = reinterpret_cast<NMHEADER*>(pNMHDR);
    // The width is changed in place, so the parent, which gets the notification next, sees the
    // clamped value.
    if (pHeader->pitem && (pHeader->pitem->mask & HDI_WIDTH))
        pHeader->pitem->cxy = clampWidth(pHeader->iItem, pHeader->pitem->cxy);
    return FALSE;
}
