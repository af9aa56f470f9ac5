// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AOracleStoredUnitTreeCtrl, the outline pane beside the editor of a
// stored PL/SQL unit: functions, procedures and anonymous blocks with their variables,
// exceptions, labels and types grouped in folders. The outline examiner's items are added one by
// one (AddItem); BuildTree makes the tree items; the collapsed branches and the selection survive
// a rebuild. The examination worker hands a refresh over as a vector of items
// (AOracleStoredUnitClass), applied on the user-interface thread (ApplyOutline): the worker never
// touches the tree.
#pragma once

#include "Dialogs/Controls/ATreeCtrl.h"
#include "Grammars/AOracleStoredUnitClass.h"

#include "core/CPtrList.h"
#include "core/CString.h"
#include "core/CStringArray.h"

#include <mutex>
#include <vector>

class AOracleStoredUnitTreeCtrl : public ATreeCtrl
{
    DECLARE_DYNCREATE(AOracleStoredUnitTreeCtrl)
public:
    enum Kind
    {
        kVariable = 0,
        kFunction = 1,
        kProcedure = 2,
        kFolder = 3,
        kException = 4,
        kLabel = 6,
        kType = 7,
        kAnonymousBlock = 8,
    };
    static constexpr int kMaxDepth = 30;

    // An item as the outline examiner reports it.
    using Element = AOracleStoredUnitClass;

    AOracleStoredUnitTreeCtrl();
    ~AOracleStoredUnitTreeCtrl() override;

    // Appends a record (no tree item yet).
    AOracleStoredUnitClass* AddItem(int nLine, int nColumn, const char* pszName, int nKind);
    // Inserts the recorded elements from pos under hParent; (null, null) for the whole list.
    // Returns where it stopped (null at the end of the list).
    POSITION BuildTree(HTREEITEM hParent, POSITION pos);
    // Deletes every record and restarts the folder numbering at -1000; with bDeleteItems also
    // every tree item.
    void RemoveAllItems(BOOL bDeleteItems);
    AOracleStoredUnitClass* FindElement(HTREEITEM hItem) const;
    // The item of that exact name and kind nearest to nPosition (line * 1000 + column).
    HTREEITEM FindNearestItem(const CString& strName, int nKind, int nPosition, BOOL bSelect);
    void SaveCollapsedState();
    void RestoreCollapsedState();
    // Puts the caret of the active editor on the element of hItem (its line, and the occurrence of
    // its name nearest to its column), scrolls that line to the editor's top and gives that view
    // the focus. Nothing without an active view; an active view that is no editor only gets the
    // focus.
    void GoToElement(HTREEITEM hItem);
    // The caret column for an element named strName recorded at zero-based column nColumn of
    // strLine: the occurrence starting at or before nColumn when it is nearer than the first one
    // at or after it, else that one; -1 when the name does not occur there.
    static int ChooseCaretColumn(const CString& strLine, const CString& strName, int nColumn);

    // One whole refresh on the window's thread: keeps the collapsed branches and the selected
    // element, rebuilds from elements, expands, restores. Called from another thread it only
    // leaves the elements for the window's thread (replacing elements left before and not yet
    // applied) and posts it a message, so it never waits for that thread; the first refresh of
    // the program also repaints the tree's parent (the outline bar). Nothing without a window.
    void ApplyOutline(std::vector<Element> elements);

    void ExpandAll() override;
    void CollapseAll() override;
    void TrackContextMenu() override;

    int GetRecordCount() const { return static_cast<int>(m_records.GetCount()); }

protected:
    afx_msg void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnApplyOutline(WPARAM wParam, LPARAM lParam);
    afx_msg void OnJumpToElement();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM InsertElement(AOracleStoredUnitClass* pRecord, HTREEITEM hParent);
    void ApplyOutlineHere(const std::vector<Element>& elements);

    std::mutex m_pendingLock;              // guards the two members below (any thread)
    std::vector<Element> m_pendingOutline; // left by another thread for the window's thread
    BOOL m_bOutlinePending = FALSE;

    CPtrList m_records{10}; // AOracleStoredUnitClass, owned, in the order added
    int m_nDepth = 0;
    BOOL m_bWalking = FALSE; // expand/collapse all runs: expanding items does not select them
    int m_nFolderLine = -1000;
    CStringArray m_collapsedNames;
    CStringArray m_collapsedKinds;
    CStringArray m_collapsedPositions;
};
