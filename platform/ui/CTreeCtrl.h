// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CTreeCtrl, the tree-view control as MFC offers it: every member sends the tree
// message (TVM_ ...) to the window, so a subclass sees those messages in its own map first.
// Item handles (HTREEITEM) stay valid until the item is deleted; texts are UTF-8. Used by the
// program's trees (ATreeCtrl, AWorkTree, the outline and statistic trees).
#pragma once

#include "core/CString.h"
#include "ui/CWnd.h"
#include "ui/WinTreeView.h"

class CEdit;
class CImageList;

class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl();

    // Makes a "SysTreeView32" child window (TVS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- Attributes ----
    UINT GetCount() const;
    UINT GetIndent() const;
    void SetIndent(UINT nIndent);
    // nImageList TVSIL_NORMAL or TVSIL_STATE. The list stays the caller's; returns the old one.
    CImageList* GetImageList(int nImageList) const;
    CImageList* SetImageList(CImageList* pImageList, int nImageList);
    UINT GetVisibleCount() const;
    SHORT GetItemHeight() const;
    SHORT SetItemHeight(SHORT cyHeight);
    COLORREF GetBkColor() const;
    COLORREF SetBkColor(COLORREF clr);
    COLORREF GetTextColor() const;
    COLORREF SetTextColor(COLORREF clr);
    CEdit* GetEditControl() const;

    // ---- Navigation (NULL when there is no such item) ----
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetLastVisibleItem() const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetDropHilightItem() const;
    // TRUE when the item has children or says it has (cChildren, I_CHILDRENCALLBACK asked).
    BOOL ItemHasChildren(HTREEITEM hItem) const;

    // ---- Items ----
    BOOL GetItem(TVITEM* pItem) const;
    BOOL SetItem(TVITEM* pItem);
    BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    // The item's row (bTextOnly FALSE) or its label; FALSE when the item is not visible.
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    // The check box state of TVS_CHECKBOXES trees (state image 2 is checked).
    BOOL GetCheck(HTREEITEM hItem) const;
    BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);

    // ---- Operations ----
    HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct);
    HTREEITEM InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                         UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    // Inserts nItems items with one message, in their order, each as InsertItem(&insert) does and
    // with its deferred child (as InsertDeferredChild) when deferredChild.pszText is set; each hItem
    // receives the new item, NULL for one that could not be inserted. Returns the number
    // inserted. For the children of a listing, which come in blocks.
    int InsertItems(TVINSERTBLOCKITEM* pItems, int nItems);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    // nCode TVE_EXPAND, TVE_COLLAPSE (| TVE_COLLAPSERESET), TVE_TOGGLE; FALSE when the parent
    // refused or nothing could change.
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL Select(HTREEITEM hItem, UINT nCode);
    BOOL SelectItem(HTREEITEM hItem);
    BOOL SelectDropTarget(HTREEITEM hItem);
    BOOL SelectSetFirstVisible(HTREEITEM hItem);
    BOOL EnsureVisible(HTREEITEM hItem);
    // Starts editing the label (TVN_BEGINLABELEDIT may refuse: NULL).
    CEdit* EditLabel(HTREEITEM hItem);
    BOOL EndEditLabelNow(BOOL fCancelWithoutSave);
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const;
    // A new image list (the caller deletes it) with the item's icon and text; NULL on failure.
    CImageList* CreateDragImage(HTREEITEM hItem);
    BOOL SortChildren(HTREEITEM hItem);
    BOOL SortChildrenCB(LPTVSORTCB pSort);

    // ---- Deferred children ----
    // Gives hItem, which has no child items, a child that the tree makes only once it is needed:
    // when a walk (GetChildItem, the keyboard) reaches it, hItem opens, sorts or gets another
    // child, or MakeDeferredChild asks for it. Until then hItem shows its button and GetCount
    // counts the child; an unmade child has no handle and goes without TVN_DELETEITEM. For the
    // placeholder children of trees that are filled as they open, most of which are never seen.
    // Text and images as InsertItem's. FALSE when hItem is no item or has children (an open item
    // gets its child at once).
    BOOL InsertDeferredChild(HTREEITEM hItem, LPCTSTR lpszItem, int nImage, int nSelectedImage);
    // hItem's deferred child, made now if it was not yet; NULL when it has none or it was deleted.
    HTREEITEM MakeDeferredChild(HTREEITEM hItem);
    // Takes hItem's deferred child back: an unmade one is dropped (NULL); a made one is forgotten
    // and returned, for the caller to delete.
    HTREEITEM TakeDeferredChild(HTREEITEM hItem);
};
