// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CHeaderCtrl, the header control as MFC offers it: every member sends the HDM_
// message to the window, and DrawItem receives the parent's reflected WM_DRAWITEM for items with
// HDF_OWNERDRAW. Used by list views (their header window), the report control and the program's
// header subclasses.
#pragma once

#include "ui/CWnd.h"
#include "ui/CommCtrl.h"

class CImageList;

class CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    CHeaderCtrl();

    // Makes a "SysHeader32" child window (HDS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    // Inserts before item nPos (at the end when past it); returns the new item's index or -1.
    int InsertItem(int nPos, HDITEM* phdi);
    BOOL DeleteItem(int nPos);
    // Fills the fields of pHeaderItem that its mask names; FALSE for a wrong index.
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
    // Changes the named fields; the parent hears HDN_ITEMCHANGING (and may refuse) and HDN_ITEMCHANGED.
    BOOL SetItem(int nPos, HDITEM* pHeaderItem);
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    // The header's place at the top of pHeaderLayout->prc, which loses the header's height.
    BOOL Layout(HDLAYOUT* pHeaderLayout);
    int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo);
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
    // The item shown at display position nOrder.
    int OrderToIndex(int nOrder) const;
    // The items in display order; iCount -1 means all.
    BOOL GetOrderArray(LPINT piArray, int iCount = -1);
    BOOL SetOrderArray(int iCount, LPINT piArray);
    // Marks the divider nearest to the client point (or at display position nIndex); -1 removes it.
    int SetHotDivider(CPoint pt);
    int SetHotDivider(int nIndex);
    int SetBitmapMargin(int nWidth);
    int GetBitmapMargin() const;

    // Draws an HDF_OWNERDRAW item (reached through the parent's reflection).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
