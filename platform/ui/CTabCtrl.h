// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CTabCtrl, the tab control as MFC offers it: every member sends the tab message
// (TCM_ ...) to the window. Owner-drawn tabs (TCS_OWNERDRAWFIXED) reach DrawItem through the
// parent's reflection of WM_DRAWITEM. Used by the program's tab strips (CTabCtrlSSL, ATabFrm ...).
#pragma once

#include "core/CString.h"
#include "ui/CWnd.h"
#include "ui/WinTab.h"

class CImageList;
class CToolTipCtrl;

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl();

    // Makes a "SysTabControl32" child window (TCS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- Attributes ----
    CImageList* GetImageList() const;
    // The list stays the caller's; returns the old one.
    CImageList* SetImageList(CImageList* pImageList);
    int GetItemCount() const;
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL SetItemExtra(int nBytes);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    int GetCurSel() const;
    // Selects without notifying the parent; returns the previous selection, -1 on failure.
    int SetCurSel(int nItem);
    int GetCurFocus() const;
    // Tabs: selects as the user does (with TCN_SELCHANGING/TCN_SELCHANGE); buttons: moves the focus.
    void SetCurFocus(int nItem);
    CSize SetItemSize(CSize size);
    void SetPadding(CSize size);
    int SetMinTabWidth(int cx);
    int GetRowCount() const;
    CToolTipCtrl* GetToolTips() const;
    void SetToolTips(CToolTipCtrl* pWndTip);
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle, DWORD dwExMask = 0);
    DWORD GetItemState(int nItem, DWORD dwMask) const;
    BOOL SetItemState(int nItem, DWORD dwMask, DWORD dwState);

    // ---- Operations ----
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    LONG InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    // bLarger FALSE: the display area of a window rectangle; TRUE: the window for a display area.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    BOOL HighlightItem(int idItem, BOOL fHighlight = TRUE);
    void DeselectAll(BOOL fExcludeFocus);

    // Owner-drawn tabs: draws tab lpDrawItemStruct->itemID (the base draws nothing).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
