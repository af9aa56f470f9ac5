// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterGridView, the "Columns" page of the Oracle cluster
// window: a grid of the cluster's key columns (mark, row number, name, type, length, scale). For a
// new cluster it starts with ten empty editable rows that the plus/minus toolbar (Add column 32921,
// Drop column 32922, also Alt with the numeric-pad plus and minus) extends and shrinks; it builds
// the key column list of the form's CREATE CLUSTER. An existing cluster's columns are read from the
// dictionary through the statement runner and shown read-only. The page works on the connection of
// the cluster form (AOracleClusterDlg), the window's first page; its SELECT and the column list
// come from AOracleClusterSql. User-interface thread only.
#pragma once

#include "ResultView/CMyGridView.h"

#include "core/CStringArray.h"
#include "ui/CImageList.h"

#include <vector>

class AConnection;
class AOracleClusterDlg;

class AOracleClusterGridView : public CMyGridView
{
    DECLARE_DYNCREATE(AOracleClusterGridView)
public:
    // After the edit grid's mark, number, name and type (CMyGridView::EditGridColumn).
    enum Column : int
    {
        kLengthColumn = kTypeColumn + 1,
        kScaleColumn,
        kColumnCount,
    };

    ~AOracleClusterGridView() override;

    // ---- What the form reads ----
    // The key column list of the grid's rows.
    CString GetColumnList();
    // The cell's text; empty when the cell does not exist.
    CString GetCellText(int nRow, int nColumn);
    int GetRowCount();
    // The grid rows including the header, which is also the row the next added row takes.
    int GetRowCounter() const { return m_nRowCounter; }
    // The cluster form of page 1 and its mode and names; FALSE and empty without one.
    AOracleClusterDlg* GetClusterForm() const;
    BOOL IsExistingObject() const;
    CString GetFormSchema() const;
    CString GetFormObjectName() const;

    // ---- Building the grid ----
    // With bCreate the grid window is made first; then it is set up, the header written and (with
    // bCreate) the rows filled: ten empty rows for a new cluster, its columns otherwise.
    void SetUpGrid(BOOL bCreate);
    void SetUpHeader(CGridCtrl* pGrid);
    void FillColumns();
    // Add column (32921): an empty row at the end.
    void AddColumn();
    // Drop column (32922): the selected rows go, the rest are numbered anew.
    void DropSelectedColumns();

protected:
    AOracleClusterGridView();

    void OnInitialUpdate() override;
    // Printing draws the grid on the printer; the screen is the grid window's.
    void OnDraw(CDC* pDC) override;

    afx_msg void OnAddColumn();
    afx_msg void OnDropColumn();
    // Add and drop only for a new cluster.
    afx_msg void OnUpdateColumnCommand(CCmdUI* pCmdUI);
    afx_msg void OnSaveObject();
    afx_msg void OnUpdateSaveObject(CCmdUI* pCmdUI);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    AConnection* connection() const;
    // Row nRow of a new cluster: an empty mark cell (with the blank image when bImage), the number
    // and empty editable cells, the type a choice of the data types.
    void setNewRow(int nRow, BOOL bImage);
    void readDataTypes();

    int m_nRowCounter = 0;
    CImageList m_images;
    CStringArray m_types; // the Type cells' choices
};
