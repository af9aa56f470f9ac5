// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AOracleStoredUnitClass, one item of a PL/SQL outline: a procedure, function,
// anonymous block, variable or cursor, exception handler, label or type that the outline
// examiner (OracleOutline.h) found, an end marker, or a folder of the outline tree
// (AOracleStoredUnitTreeCtrl, which owns the records it shows). An item is found again after a
// new examination by its name, its kind and its position line * 1000 + column.
#pragma once

#include "core/CString.h"
#include "ui/WinTreeView.h"

class AOracleStoredUnitClass
{
public:
    // Line -1, column -1, empty name, kind -1, no tree item, expanded.
    AOracleStoredUnitClass() = default;
    // An item as the examiner reports it.
    AOracleStoredUnitClass(int nLine, int nColumn, const CString& strName, int nKind)
        : m_nLine(nLine), m_nColumn(nColumn), m_strName(strName), m_nKind(nKind)
    {
    }

    // 1 = first line; -1 for an end marker; a folder has -1000, -2000, ... in creation order.
    int GetLine() const { return m_nLine; }
    void SetLine(int nLine) { m_nLine = nLine; }
    // The examiner's column (see OracleOutline.l); 0 for a folder.
    int GetColumn() const { return m_nColumn; }
    void SetColumn(int nColumn) { m_nColumn = nColumn; }
    // A copy: changing it leaves the record as it is. Empty for an end marker.
    CString GetName() const { return m_strName; }
    void SetName(const CString& strName) { m_strName = strName; }
    // -1 end marker, 0 variable or cursor, 1 function, 2 procedure, 3 folder, 4 exception
    // handler, 6 label, 7 type, 8 anonymous block.
    int GetKind() const { return m_nKind; }
    void SetKind(int nKind) { m_nKind = nKind; }
    // The tree item showing the record; null while it is not shown.
    HTREEITEM GetTreeItem() const { return m_hTreeItem; }
    void SetTreeItem(HTREEITEM hItem) { m_hTreeItem = hItem; }
    BOOL IsExpanded() const { return m_bExpanded; }
    void SetExpanded(BOOL bExpanded) { m_bExpanded = bExpanded; }

    // line * 1000 + column: with the name and the kind, what identifies an item across passes.
    int GetPosition() const { return m_nLine * 1000 + m_nColumn; }

    bool operator==(const AOracleStoredUnitClass& other) const
    {
        return m_nLine == other.m_nLine && m_nColumn == other.m_nColumn && m_strName == other.m_strName &&
               m_nKind == other.m_nKind;
    }

private:
    int m_nLine = -1;
    int m_nColumn = -1;
    CString m_strName;
    int m_nKind = -1;
    HTREEITEM m_hTreeItem = nullptr;
    BOOL m_bExpanded = TRUE;
};
