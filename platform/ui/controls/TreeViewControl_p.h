// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: TreeViewControl, the state of a "SysTreeView32" window, and TreeViewProc,
// its window procedure. Used through messages only (CTreeCtrl, dialogs, the program).
//
// The tree draws itself through CDC (so a subclass may paint it into a memory DC by passing the
// DC in WM_PAINT's wParam) and takes its input as window messages; it has no inner toolkit
// widget. Items form a linked tree under a hidden root; rows are the visible items (every
// ancestor expanded) in display order, each one item height high, scrolled by whole rows with the
// window's vertical scroll bar. Every change the user makes (selection, expansion, label edit,
// drag start) is first offered to the parent as the notification Windows sends, and a parent that
// refuses it keeps the tree as it was.
#pragma once

#include "core/CSlabStore.h"
#include "ui/CFont.h"
#include "ui/controls/ControlHost_p.h"
#include "ui/WinTreeView.h"

#include <memory>
#include <vector>

class CDC;

// The text and images of deferred children; the tree keeps one of each kind.
struct TreeDeferredChild
{
    CString text;
    int image = 0;
    int selectedImage = 0;
};

// An item of a tree (the type behind HTREEITEM).
struct _TREEITEM
{
    _TREEITEM* parent = nullptr;
    _TREEITEM* first = nullptr; // first child
    _TREEITEM* last = nullptr;  // last child
    _TREEITEM* next = nullptr;
    _TREEITEM* prev = nullptr;
    CString text;
    bool textCallback = false; // LPSTR_TEXTCALLBACK: the parent gives the text on demand
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;    // TVIS_ bits (TVIS_SELECTED is kept for the caret and for program selections)
    int children = -2; // cChildren; -2: whether the item has child items
    LPARAM lParam = 0;
    int level = 0; // 0 for top-level items
    // A child still to be made (CTreeCtrl::InsertDeferredChild; only while the item has no
    // children and is closed), and the child made of it while that lives.
    const TreeDeferredChild* deferred = nullptr;
    _TREEITEM* madeDeferred = nullptr;
};

namespace tarvik::ui
{
class TreeViewControl : public ControlHost
{
public:
    TreeViewControl(WindowWidget* window, const CREATESTRUCT& cs);
    ~TreeViewControl() override;

    // ---- Items ----
    // TRUE for an item of this tree that still exists.
    bool Valid(HTREEITEM hItem) const;
    HTREEITEM Insert(const TVINSERTSTRUCT& tvis);
    // TVM_INSERTITEMBLOCK: each item inserted in order, with its deferred child; the rows and the
    // picture change once for the block. The number inserted.
    int InsertBlock(TVINSERTBLOCKITEM* items, int count);
    // Deletes an item with its subtree (TVN_DELETEITEM for each, children first); TVI_ROOT or
    // NULL deletes all items.
    bool Delete(HTREEITEM hItem);
    bool GetItem(TVITEM& item);
    bool SetItem(const TVITEM& item);
    UINT ItemState(HTREEITEM hItem, UINT mask) const;
    HTREEITEM NextItem(HTREEITEM hItem, UINT code) const;
    bool HasChildren(_TREEITEM* item);
    // The item's text as shown (asked of the parent for callback texts).
    CString TextOf(_TREEITEM* item);
    int Count() const { return static_cast<int>(m_items.Size()) + m_nDeferred; }
    // Deferred children (CTreeCtrl::InsertDeferredChild and its partners).
    bool InsertDeferred(HTREEITEM hItem, const TVITEM& child);
    HTREEITEM MakeDeferred(HTREEITEM hItem);
    HTREEITEM TakeDeferred(HTREEITEM hItem);
    // The item's first child, its deferred child made first.
    _TREEITEM* FirstChild(_TREEITEM* item);
    bool SortChildren(HTREEITEM hParent, bool recurse, PFNTVCOMPARE compare, LPARAM lParamSort);

    // ---- Expansion and selection ----
    // TVM_EXPAND: asks the parent first (TVN_ITEMEXPANDING) unless only the children change.
    bool Expand(HTREEITEM hItem, UINT code, UINT action = TVC_UNKNOWN);
    // TVGN_CARET/DROPHILITE/FIRSTVISIBLE; the caret change may be refused (TVN_SELCHANGING).
    bool Select(HTREEITEM hItem, UINT code, UINT action = TVC_UNKNOWN);
    bool EnsureVisible(_TREEITEM* item);
    HTREEITEM Caret() const { return m_caret; }

    // ---- Layout (client coordinates) ----
    const std::vector<_TREEITEM*>& Rows();
    int RowOf(_TREEITEM* item); // -1 when not visible (an ancestor collapsed)
    // TRUE when every ancestor of the item is expanded, so that it has a row.
    bool IsShown(const _TREEITEM* item) const;
    int ItemHeight() const;
    int VisibleCount() const; // whole rows that fit the client area
    bool ItemRect(HTREEITEM hItem, RECT& rc, bool bTextOnly);
    HTREEITEM HitTest(TVHITTESTINFO& info);
    void SetTop(int row);
    int Top() const { return m_top; }
    void Changed(); // rows changed: scroll bar and repaint
    void UpdateScrollBar();
    HIMAGELIST CreateDragImage(HTREEITEM hItem);

    // ---- Painting ----
    void Paint(CDC* pDC, const RECT& rcPaint);

    // ---- Input (TreeViewInput.cpp) ----
    LRESULT OnKeyDown(WPARAM vk, LPARAM lParam);
    LRESULT OnChar(UINT ch);
    void OnButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    void OnMouseMove(WPARAM wParam, LPARAM lParam);
    void OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDoubleClick(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR id);
    void OnVScroll(int code);
    HWND EditLabel(HTREEITEM hItem);
    bool EndEditLabel(bool bCancel);
    HWND EditWindow() const { return m_edit; }

    HIMAGELIST images[3] = {}; // by TVSIL_ kind
    int indent = 19;
    int itemHeight = -1;         // TVM_SETITEMHEIGHT; -1: from the font and the images
    COLORREF bkColor = CLR_NONE; // CLR_NONE: the system window colour
    COLORREF textColor = CLR_NONE;
    COLORREF lineColor = CLR_DEFAULT;
    HTREEITEM dropHilite = nullptr;

protected:
    void FontChanged() override;

private:
    friend LRESULT CALLBACK TreeEditProc(HWND, UINT, WPARAM, LPARAM);
    void link(_TREEITEM* item, _TREEITEM* parent, HTREEITEM after);
    void unlink(_TREEITEM* item);
    void deleteTree(_TREEITEM* item, bool notify);
    void setLevels(_TREEITEM* item, int level);
    // Makes the item's deferred child, if it has one still to be made.
    void makeDeferred(_TREEITEM* item);
    // Insert under a parent known to be live (the root for the top level).
    _TREEITEM* insertUnder(_TREEITEM* parent, const TVINSERTSTRUCT& tvis);
    // InsertDeferred on an item known to be live, without children or a placeholder.
    void deferChild(_TREEITEM* item, const TVITEM& child);
    void dropDeferred(_TREEITEM* item);
    bool selectCaret(_TREEITEM* item, UINT action);
    bool expandingAllowed(_TREEITEM* item, UINT code, UINT action);
    void collapseHidingCaret(_TREEITEM* item, UINT action);
    NMTREEVIEW notifyRecord(UINT code, UINT action, _TREEITEM* oldItem, _TREEITEM* newItem);
    void fillItem(TVITEM& item, _TREEITEM* p, UINT mask);
    int imageOf(_TREEITEM* item, bool selected);
    CDC& measureDC();
    CFont* fontFor(_TREEITEM* item);
    int textWidth(_TREEITEM* item);
    int itemLeft(_TREEITEM* item) const; // where the item's icon (or label) starts
    int stateWidth(_TREEITEM* item) const;
    int iconWidth() const;
    void paintItem(CDC* pDC, _TREEITEM* item, int row, DWORD customDraw);
    void paintLines(CDC* pDC, _TREEITEM* item, int y);
    void toggleCheck(_TREEITEM* item);
    void beginDrag(bool bRight, POINT pt);
    _TREEITEM* stepVisible(_TREEITEM* item, int steps);
    bool moveCaret(WPARAM vk); // arrow and paging keys; FALSE for other keys
    void expandBranch(_TREEITEM* item);

    _TREEITEM m_root;
    CSlabStore<_TREEITEM> m_items; // every item but the root, made here, for the handle checks
    std::vector<std::unique_ptr<TreeDeferredChild>> m_deferredKinds;
    int m_nDeferred = 0; // deferred children not made yet
    HTREEITEM m_caret = nullptr;
    std::vector<_TREEITEM*> m_rows;
    bool m_rowsDirty = true;
    // A deletion took rows away: the next Rows() sets the first row shown back to the top when it
    // lies beyond them.
    bool m_topCheckPending = false;
    bool m_scrollPending = false;
    // While a block goes in: Changed only notes that the rows changed (m_changeHeld), for one
    // change at the block's end.
    bool m_holdChanges = false;
    bool m_changeHeld = false;
    int m_top = 0;
    CFont m_boldFont;
    std::unique_ptr<CDC> m_measure;
    HWND m_edit = nullptr;
    HTREEITEM m_editItem = nullptr;
    bool m_ending = false;
    // Mouse: the item pressed, where, with which button, and whether it was the caret already.
    HTREEITEM m_pressed = nullptr;
    POINT m_pressPoint = {};
    UINT m_pressButton = 0;
    bool m_pressWasCaret = false;
    bool m_pressOnLabel = false;
};

LRESULT CALLBACK TreeViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
