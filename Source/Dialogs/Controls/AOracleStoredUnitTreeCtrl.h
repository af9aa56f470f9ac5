// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AOracleStoredUnitTreeCtrl, the outline pane beside the editor of a
// stored PL/SQL unit: functions, procedures and anonymous blocks with their variables,
// exceptions, labels and types grouped in folders. The outline parser feeds it element by element
// (AddElement); BuildTree makes the items; the collapsed branches and the selection survive a
// rebuild. A refresh is prepared by the examination worker as a list of records (ElementList)
// and applied on the user-interface thread (ApplyOutline): the worker never touches the tree.
#pragma once

#include "Dialogs/Controls/ATreeCtrl.h"

#include "core/CPtrList.h"
#include "core/CString.h"
#include "core/CStringArray.h"

#include <vector>

// One outline element. Line and column are 1-based; folders have negative lines; an end marker
// has an empty name and line and column -1.
class AOracleStoredUnitClass
{
public:
    int m_nLine = -1;
    int m_nColumn = -1;
    CString m_strName;
    int m_nKind = -1;
    HTREEITEM m_hItem = nullptr; // the tree item showing the element; null until built
    BOOL m_bExpanded = TRUE;

    int Position() const { return m_nLine * 1000 + m_nColumn; }
};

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

    // An element as the parser reports it (for a refresh prepared off the window's thread).
    struct Element
    {
        int nLine;
        int nColumn;
        CString strName;
        int nKind;
    };

    AOracleStoredUnitTreeCtrl();
    ~AOracleStoredUnitTreeCtrl() override;

    // Appends a record (no tree item yet).
    AOracleStoredUnitClass* AddElement(int nLine, int nColumn, const char* pszName, int nKind);
    // Inserts the recorded elements from pos under hParent; (null, null) for the whole list.
    // Returns where it stopped (null at the end of the list).
    POSITION BuildTree(HTREEITEM hParent, POSITION pos);
    // Deletes every record; with bDeleteItems also every tree item.
    void Clear(BOOL bDeleteItems);
    AOracleStoredUnitClass* FindElement(HTREEITEM hItem) const;
    // The item of that exact name and kind nearest to nPosition (line * 1000 + column).
    HTREEITEM FindNearestItem(const CString& strName, int nKind, int nPosition, BOOL bSelect);
    void SaveCollapsedState();
    void RestoreCollapsedState();
    // Puts the caret of the active editor on the element of hItem (its line, and the occurrence of
    // its name nearest to its column) and gives that view the focus. Nothing without an active
    // view; an active view that is no editor only gets the focus.
    void GoToElement(HTREEITEM hItem);
    // The caret column for an element named strName recorded at zero-based column nColumn of
    // strLine: the occurrence starting at or before nColumn when it is nearer than the first one
    // at or after it, else that one; -1 when the name does not occur there.
    static int ChooseCaretColumn(const CString& strLine, const CString& strName, int nColumn);

    // One whole refresh on the window's thread: keeps the collapsed branches and the selected
    // element, rebuilds from elements, expands, restores. A call from another thread is carried
    // to the window's thread.
    void ApplyOutline(const std::vector<Element>& elements);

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

    CPtrList m_records{10}; // AOracleStoredUnitClass, owned, in the order added
    int m_nDepth = 0;
    BOOL m_bWalking = FALSE; // expand/collapse all runs: expanding items does not select them
    int m_nFolderLine = -1000;
    CStringArray m_collapsedNames;
    CStringArray m_collapsedKinds;
    CStringArray m_collapsedPositions;
};
