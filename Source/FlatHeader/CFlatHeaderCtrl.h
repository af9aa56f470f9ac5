// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Flat header kit: CFlatHeaderCtrl, the header of the report control. Over the platform's header
// control it keeps, per header item, extended information (flags, minimum and maximum width, tip
// text), keeps item widths within their limits while the user drags a divider or a caller sets a
// width, shows one sort mark (ascending or descending), and stores a few numbered properties (the
// window a column may be dragged onto among them). User-interface thread only.
#pragma once

#include "core/CString.h"
#include "ui/CHeaderCtrl.h"

#include <vector>

// Extended item flags (bits 16-23 of a report column's format are handed over as these).
#define HDF_EX_AUTOWIDTH 0x0001   // the item may be fitted to its contents
#define HDF_EX_INCLUDESORT 0x0002 // room for the sort mark is counted in the item's width
#define HDF_EX_FIXEDWIDTH 0x0004  // the user cannot drag the item's divider
#define HDF_EX_TOOLTIP 0x0008     // the item shows its tip text when the mouse rests on it

// Mask bits of HDITEMEX.
#define HDI_EX_STYLE 0x0001
#define HDI_EX_MINWIDTH 0x0002
#define HDI_EX_MAXWIDTH 0x0004
#define HDI_EX_TOOLTIP 0x0008

// Numbered properties of SetProperty.
#define FH_PROPERTY_SPACING 1        // gap in pixels between image, text and sort mark
#define FH_PROPERTY_ARROW 2          // size in pixels of the sort mark
#define FH_PROPERTY_STATICBORDER 3   // draw a static border
#define FH_PROPERTY_DONTDROPCURSOR 4 // cursor resource shown where a drag cannot drop
#define FH_PROPERTY_DROPTARGET 5     // window (HWND) a column may be dragged onto; 0 none

struct HDITEMEX
{
    UINT nMask = 0;     // HDI_EX_ bits: which of the fields below are read or written
    UINT nStyle = 0;    // HDF_EX_ flags
    int iMinWidth = 0;  // the item is never narrower
    int iMaxWidth = -1; // the item is never wider; -1 no limit
    CString strToolTip; // tip text; empty: none
};

class CFlatHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNCREATE(CFlatHeaderCtrl)
public:
    CFlatHeaderCtrl();
    ~CFlatHeaderCtrl() override;

    // The header operations, keeping the extended records in step with the items. InsertItem and
    // SetItem keep a given width within the item's limits.
    int InsertItem(int nPos, HDITEM* phdi);
    BOOL DeleteItem(int nPos);
    BOOL SetItem(int nPos, HDITEM* phdi);

    // The extended information of header item nPos; FALSE for an item that does not exist.
    // SetItemEx narrows the item's current width into new limits.
    BOOL GetItemEx(int nPos, HDITEMEX* pItem) const;
    BOOL SetItemEx(int nPos, const HDITEMEX* pItem);

    // Puts the sort mark on header item nItem (ascending or descending) and takes it off every
    // other item; nItem -1 clears the mark. FALSE for an item that does not exist.
    BOOL SetSortColumn(int nItem, BOOL bAscending);
    // The item with the sort mark (-1 none) and, when asked, its direction.
    int GetSortColumn(BOOL* pbAscending = nullptr) const;

    // A numbered property (FH_PROPERTY_); FALSE for a number it does not know.
    BOOL SetProperty(UINT nProperty, DWORD_PTR dwValue);
    DWORD_PTR GetProperty(UINT nProperty) const;

    // The tip text of the item under a client point, empty when it has none.
    CString GetTipText(CPoint point);

protected:
    afx_msg BOOL OnBeginTrack(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnTrack(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The width within the limits of item nPos.
    int clampWidth(int nPos, int cxy) const;

    std::vector<HDITEMEX> m_items; // by header item index
    int m_iSortItem = -1;
    BOOL m_bSortAscending = TRUE;
    int m_iSpacing = 3;
    int m_iArrowSize = 8;
    BOOL m_bStaticBorder = FALSE;
    UINT m_nDontDropCursor = 0;
    HWND m_hDropTarget = nullptr;
};
