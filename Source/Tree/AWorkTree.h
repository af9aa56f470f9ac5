// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: AWorkTree, the tree control of the work bar's Project page that shows the
// project and every open connection with its loaded objects. Besides the caret item any number of
// items may carry the selected state bit (TVIS_SELECTED): Ctrl clicks toggle one item, Shift
// clicks and Shift+Up/Down select a run from an anchor, and a plain click or a typed key ends
// such a selection. The walks below find the selected items in display order, and the commands
// that act on several nodes at once use them.
//
// The tree routes its reflected notifications to the nodes (selection change: OnSetFocus;
// expansion: OnExpanding, refused once after a double click; right click: the node's or the
// multi-selection context menu), lets only nodes that enable Edit text rename their label, and
// keeps a font and a text colour per item (nodes mark unsaved items in italics and invalid
// objects in red), drawn through the control's custom drawing. It reaches the work bar through
// the main frame; without one (tests on a bare tree) the node routing does nothing.
// Drag and drop: items dragged inside the tree move (or leave clones) where they are dropped
// (AWorkTreeDrag.cpp, AWorkTreeDrop.cpp); text from other programs becomes a project file through
// the tree's AWorkTreeDropTarget; files from the desktop become project files and folders.
// UI thread only.
#pragma once

#include "ui/CFont.h"
#include "ui/CTreeCtrl.h"
#include "ui/OleDragDrop.h"

#include <memory>
#include <unordered_map>
#include <vector>

class ATreeHost;
class AWorkTreeDropTarget;
class CImageList;
class COleDataObject;

class AWorkTree : public CTreeCtrl
{
    DECLARE_DYNAMIC(AWorkTree)
    friend class AWorkTreeDropTarget;

public:
    // Longest label the in-place edit box takes.
    static constexpr int kMaxLabelLength = 50;

    // One entry of the multi-selection context menu.
    struct MultiCommand
    {
        UINT nCommand;    // 0: separator
        UINT nStringId;   // caption; 0 takes the menu's default caption
        int nMaskBit;     // the bit every selected node's multi-select mask must have
        bool bWithIcon;   // appended through AMenu::AppendCommand (with its icon)
        bool bConnection; // grayed in views without a connection
    };
    static const MultiCommand kMultiCommands[];
    static const int kMultiCommandCount;
    // The mask bit of a command of the multi-selection menu; 0 for any other command.
    static int MultiSelectBitOf(UINT nCommand);
    // TRUE when the multi-select mask of every selected node (of a shown item with a node) has
    // the bit: the rule of the multi-selection menu's entries.
    BOOL SelectionAllows(int nMaskBit);

    AWorkTree();
    ~AWorkTree() override;

    // Makes the item the caret item (it gets the selected bit, the old caret item loses it);
    // null removes the caret.
    BOOL SelectItem(HTREEITEM hItem);
    // The first item in display order, from the root item on and among the items whose parents
    // are all expanded, that has the selected bit; null when none has.
    HTREEITEM GetFirstSelectedItem() const;
    // The next such item after hItem; null when there is none or hItem is not shown.
    HTREEITEM GetNextSelectedItem(HTREEITEM hItem) const;
    // TRUE when at least two shown items are selected.
    BOOL HasMultipleSelection() const;
    // TRUE when the walk over the selected items meets the item.
    BOOL IsItemSelected(HTREEITEM hItem) const;
    // The tree's flag that enables the main frame's Save command (57603) when no document takes
    // it; 0 until set.
    BOOL IsSaveEnabled() const { return m_bSaveEnabled; }
    void SetSaveEnabled(BOOL bEnabled) { m_bSaveEnabled = bEnabled; }
    // Removes the selected bit from every shown item.
    void ClearSelection();
    // Selects the shown items from one end to the other (in either order) and nothing else, the
    // to-item becoming the caret item. FALSE (only the items before it cleared) when neither end
    // is shown.
    BOOL SelectItems(HTREEITEM hFrom, HTREEITEM hTo);
    // The shown item whose row holds the client point; null when pTree is no window or the point
    // lies outside its client area.
    static HTREEITEM GetItemAtPoint(CTreeCtrl* pTree, int x, int y);
    // The item a Shift selection extends from; null when none.
    HTREEITEM GetAnchorItem() const { return m_hAnchor; }

    // Set by the work bar on every expansion to the expanding node's children-loaded flag.
    void SetChildrenLoaded(BOOL bLoaded) { m_bChildrenLoaded = bLoaded; }
    BOOL GetChildrenLoaded() const { return m_bChildrenLoaded; }
    // TRUE while items are dragged with the mouse (the drag itself belongs to drag and drop).
    BOOL IsDragging() const { return m_bDragging; }

    // ---- Item drags ----
    // Timers of an item drag: the auto-scroll timer ticks every 75 ms while the drag runs; the
    // hover timer restarts with every mouse move and opens or closes the item under a mouse
    // that rested for a second (also during text drags from other programs).
    static constexpr UINT_PTR kAutoScrollTimer = 1;
    static constexpr UINT kAutoScrollElapse = 75;
    static constexpr UINT_PTR kHoverTimer = 1080;
    static constexpr UINT kHoverElapse = 1000;
    // TRUE for every item: any item may be dragged.
    virtual BOOL CanDragItem(HTREEITEM hItem);
    // The item a drag over hItem drops on: the item itself, null when it is the dragged item.
    virtual HTREEITEM GetDropTargetItem(HTREEITEM hItem);
    // Highlights the item under the point as drop target, keeps its neighbours in view and
    // answers copy with Ctrl held (MK_CONTROL), move otherwise. Nothing in the program calls it.
    virtual DROPEFFECT OnDragOverItem(DWORD dwKeyState, CPoint point);
    // The item being dragged and the item it would drop on; null when none.
    HTREEITEM GetDraggedItem() const { return m_hDragItem; }
    HTREEITEM GetDropTargetItemNow() const { return m_hDropTarget; }
    // The running timers' ids (0 when not running) and the auto-scroll ticks of this drag.
    UINT_PTR GetAutoScrollTimer() const { return m_nAutoScrollTimer; }
    UINT_PTR GetHoverTimer() const { return m_nHoverTimer; }
    UINT GetAutoScrollTicks() const { return m_nAutoScrollTicks; }
    // One tick of the auto-scroll timer with the cursor at ptCursor (screen): the drag image
    // follows the cursor and the tree scrolls while the cursor is near or beyond its edges.
    void AutoScrollTick(CPoint ptCursor);

    // ---- Text drops from other programs ----
    // Creates and registers the tree's drop target for text (nothing when it has one); traces
    // and goes without it when registration fails. Also lets the tree take dropped files.
    void RegisterDropTarget();
    // TRUE while the tree's drop target is registered.
    BOOL HasDropTarget() const { return m_pDropTarget != nullptr; }
    // Set while a drag of another program is over the tree.
    void SetOleDragOver(BOOL bOver) { m_bOleDragOver = bOver; }
    BOOL IsOleDragOver() const { return m_bOleDragOver; }
    // The process-wide flag that text is dragged over the tree: a selection change then starts
    // the hover timer.
    static void SetOleDragOverTree(BOOL bOver);
    static BOOL IsOleDragOverTree();
    // Text dropped: saved as a file added under the active node when that is a project or
    // folder (SaveDroppedText), information 1477 otherwise.
    void DropText(COleDataObject* pDataObject, CPoint point);
    // Asks for a file name (the document manager's save prompt, "unknown.sql" proposed), writes
    // the dropped text into it byte for byte and adds the file under the active node. Nothing
    // without an editor document, when cancelled or when the file cannot be made.
    void SaveDroppedText(COleDataObject* pDataObject, CPoint point);

    // ---- Moving items (drops and the Project page's move buttons) ----
    // Most selected items one move takes along; further selected items stay where they are.
    static constexpr int kMaxMovedItems = 10240;
    // Drops the dragged item, or every selected item in display order when several are selected,
    // on the target.
    void MoveSelectedItems(HTREEITEM hDragged, HTREEITEM hTarget);
    // Drops one item on a target: into a project or folder (first when the target already is its
    // parent, else last), after a file or clone; a database object dropped on a project or folder
    // leaves a clone there and stays. Nothing on a missing node or target.
    void DropItem(HTREEITEM hItem, HTREEITEM hTarget);
    // Re-creates one item under hNewParent after hInsertAfter, its node moving along (a database
    // object that is no clone, folder, file or connection root is cloned instead and stays).
    // The new item, the clone's item, or null.
    HTREEITEM MoveItem(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hInsertAfter, BOOL bDeleteOld);
    // MoveItem without deleting, then the whole subtree under the new item. The old subtree stays.
    HTREEITEM MoveFolderItem(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hInsertAfter);
    // Re-creates one item directly after the target under the target's parent (also an item
    // without node); the old item stays.
    HTREEITEM InsertItemAfter(HTREEITEM hItem, HTREEITEM hTarget);
    // InsertItemAfter, then the item's subtree under the new item. The old item stays.
    HTREEITEM CopyItemAfter(HTREEITEM hItem, HTREEITEM hTarget);
    // Called for every re-created item with the old and the new item; nothing in the base.
    virtual void OnItemCopied(HTREEITEM hOld, HTREEITEM hNew);

    // ---- Dropped files ----
    // Adds dropped paths to the project as the dropped-files message does: files under the active
    // project or folder node (question 883 when the active node is neither), folders as project
    // folders with their content; Escape asks 884 between paths.
    void AddDroppedPaths(const std::vector<CString>& paths);
    // Adds the folder's entries under the active node: files as project files, folders (and
    // entries that cannot be read as files) as project folders, recursively. Links to folders
    // are not followed. FALSE when the user interrupted or a folder could not be made.
    BOOL AddDroppedFolder(const CString& strPath);

    // ---- Auto-scroll while dragging ----
    struct ScrollStep
    {
        int nSteps = 0; // 0: no scrolling
        UINT nCode = 0; // SB_LINEUP, SB_PAGEUP, SB_TOP, SB_LINEDOWN, SB_PAGEDOWN or SB_BOTTOM
    };
    // The vertical scrolling of one auto-scroll tick for a cursor at y (screen) over a tree whose
    // client rectangle spans top..bottom (screen), with the scroll position at its start or end.
    static ScrollStep VerticalScrollStep(int y, int nTop, int nBottom, BOOL bAtStart, BOOL bAtEnd);

    // ---- Item appearance ----
    // Stores the font the item is drawn in; a new entry has no colour (-1).
    void SetItemFont(HTREEITEM hItem, const LOGFONT& lf);
    // Stores the item's text colour; a new entry has no font (empty face name).
    void SetItemColor(HTREEITEM hItem, COLORREF color);
    // TRUE and the font when the item has an entry with a font.
    BOOL GetItemFont(HTREEITEM hItem, LOGFONT* plf) const;
    // The stored colour; (COLORREF)-1 when the item has no entry.
    COLORREF GetItemColor(HTREEITEM hItem) const;

    // While a label is edited, Enter, Delete, Escape and Ctrl keys go straight to the edit box,
    // so no accelerator of the page or the main frame takes them.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    // Forgets a deleted item's appearance and anchor (a later item may get the same handle);
    // the parent is told as well.
    afx_msg BOOL OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSetFocusNotify(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKillFocusNotify(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClkNotify(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRClickNotify(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginRDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnDestroy();
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    // 32840 Execute and 32843 Add object on the work bar's active node.
    afx_msg void OnExecute();
    afx_msg void OnAddObject();
    // The Project page's move buttons: the page does the work.
    afx_msg void OnMoveCommand(UINT nID);
    afx_msg void OnUpdateMoveCommand(CCmdUI* pCmdUI);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    DECLARE_MESSAGE_MAP()

private:
    // Ends an item drag at the left button's release (client point): the timers stop, the drag
    // image goes, the capture is released and the dragged items move onto the drop target.
    void EndItemDrag(CPoint point);
    // Scrolls by sending WM_VSCROLL nSteps times with nCode, the drag image hidden meanwhile.
    void SendScroll(UINT nMessage, UINT nCode, int nSteps);
    // A selection change made by the program: starts the hover timer during drags and scrolls
    // up when it lands on the first shown item.
    void OnProgramSelChange(const NMTREEVIEW* pTree);
    // Asks question 884 when the user pressed Escape; TRUE when the drop is to stop.
    BOOL DropInterrupted();
    // A dropped folder path: a project folder under the active node with the folder's content.
    // FALSE when the drop must stop.
    BOOL AddDroppedFolderItem(const CString& strPath);
    // A new item under hNewParent after hInsertAfter with the old item's text, images, data and
    // state-image bits (the clone mark with bClone); null when it could not be inserted.
    HTREEITEM RecreateItem(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hInsertAfter, bool bClone);
    // TRUE while the handle names an item of the tree.
    BOOL ItemExists(HTREEITEM hItem) const;
    struct Appearance
    {
        COLORREF color = static_cast<COLORREF>(-1);
        LOGFONT font = {};
    };
    CFont* FontFor(const LOGFONT& lf);
    // Fills the work bar's menu with the multi-selection entries, grayed by the selected nodes.
    void BuildMultiSelectionMenu(ATreeHost* pWorkBar);

    std::unordered_map<HTREEITEM, Appearance> m_appearance;
    std::vector<std::pair<LOGFONT, std::unique_ptr<CFont>>> m_fonts; // made on first use, kept
    HTREEITEM m_hAnchor = nullptr; // the item a Shift selection extends from
    int m_nSelecting = 0;          // > 0 while SelectItem runs (it may open the item's parents)
    BOOL m_bDragging = FALSE;
    CPoint m_ptLastDrag;                                // client point of the last mouse move of an item drag
    std::unique_ptr<AWorkTreeDropTarget> m_pDropTarget; // text drops; null until registered
    BOOL m_bOleDragOver = FALSE;                        // a drag of another program is over the tree
    std::unique_ptr<CImageList> m_pDragImage;           // only while an item drag runs
    HTREEITEM m_hDragItem = nullptr;
    HTREEITEM m_hDropTarget = nullptr;
    UINT_PTR m_nAutoScrollTimer = 0;
    UINT m_nAutoScrollTicks = 0;
    UINT_PTR m_nHoverTimer = 0;
    BOOL m_bChildrenLoaded = TRUE; // kept for the work bar; the tree does not read it
    BOOL m_bSaveEnabled = FALSE;   // enables the main frame's Save (57603)
};
