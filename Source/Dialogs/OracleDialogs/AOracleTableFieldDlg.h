// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableFieldDlg, the "Columndefinition" page of the Oracle
// table window: a grid of thirteen columns (drop mark, row number, name, type, size, scale, not
// null, primary key, unique, ref, default, constraint, comment) with one row per table column. A
// new table starts with ten empty rows; an existing one is read from the dictionary (one row per
// column, its check conditions joined by " AND ", the unique-constraint test per column) through
// the statement runner. The user edits cells in place, adds rows, marks loaded rows for dropping
// and removes new ones. The page builds no statement: the table form (AOracleTableDlg) reads its
// cells and the page copies its rows into the form's definition record. User-interface thread
// only.
#pragma once

#include "ResultView/CMyGridView.h"

#include "core/CStringArray.h"
#include "ui/CImageList.h"

#include <functional>
#include <vector>

class AConnection;
class AOracleTableChildFrame;
class AOracleTableDefinition;
class AOracleTableDlg;

class AOracleTableFieldDlg : public CMyGridView
{
    DECLARE_DYNCREATE(AOracleTableFieldDlg)
public:
    // The grid's columns after the edit grid's mark, number, name and type
    // (CMyGridView::EditGridColumn).
    enum Column : int
    {
        kSizeColumn = kTypeColumn + 1,
        kScaleColumn,
        kNotNullColumn,
        kPrimaryKeyColumn,
        kUniqueColumn,
        kRefColumn,
        kDefaultColumn,
        kConstraintColumn,
        kCommentColumn,
        kColumnCount,
    };
    // The images of the mark column.
    enum Mark : int
    {
        kMarked = 0,   // icon 312: the column is to be dropped
        kUnmarked = 1, // icon 417
    };

    // One column of the table as the dictionary gives it.
    struct CatalogueColumn
    {
        CString name, type, length, precision, scale, nullable, defaultValue, comment;
        CString condition; // the check conditions on the column, joined by " AND "
        CString primary;   // "1" when the column is in the primary key, else empty
        BOOL bUnique = FALSE;
    };
    // The SELECT of the table's columns with their comments, check conditions and primary-key
    // flag (owner and table with their apostrophes doubled).
    static CString BuildColumnSelect(const CString& owner, const CString& table);
    // The constraint test of one column: a row when a constraint of the type covers it.
    static CString BuildConstraintSelect(const CString& owner, const CString& table, const CString& column,
                                         const CString& type);
    // Reads the table's columns in their order through the statement runner: a column with
    // several check constraints is one entry whose condition joins them with " AND ", and each
    // column's unique test runs on the worker while the list is read. FALSE (the server's text in
    // error) when the read failed; what was read so far stays in columns. fnRead, when given,
    // sees the columns read so far after each block, on the user-interface thread while the
    // worker reads on (the last entry may still gain conditions from the next block).
    static BOOL ReadColumns(AConnection* pConnection, const CString& owner, const CString& table,
                            std::vector<CatalogueColumn>& columns, CString& error,
                            const std::function<void(const std::vector<CatalogueColumn>&)>& fnRead = {});
    // Whether a constraint of the type covers the column; FALSE without a connection, when the
    // test fails (traced only) or finds nothing.
    static BOOL HasConstraint(AConnection* pConnection, const CString& owner, const CString& table,
                              const CString& column, const CString& type);
    // The size a loaded column shows: its precision, else its length, where the length of a DATE
    // and of a NUMBER of length 22 counts as empty.
    static CString SizeText(const CString& type, const CString& length, const CString& precision);

    ~AOracleTableFieldDlg() override;

    // ---- What the table form reads (rows are grid rows; data rows 1 to the row count - 1) ----
    int GetRowCount();
    // The cell's text, "" when the cell does not exist; kept in one string that the next call
    // replaces.
    const CString& GetCellText(int nRow, int nColumn);
    CString GetColumnName(int nRow);
    CString GetDataType(int nRow);
    CString GetSize(int nRow);
    CString GetScale(int nRow);
    // "Y" for a Not Null cell of "1", "N" for any other text, "" beyond the rows.
    CString GetNotNull(int nRow);
    CString GetPrimaryKey(int nRow);
    CString GetUnique(int nRow);
    CString GetRef(int nRow);
    CString GetDefault(int nRow);
    CString GetConstraint(int nRow);
    CString GetComment(int nRow);
    // The current column lists of the form's definition record take the grid's rows (nothing
    // without a table form or with the header row only).
    void StoreRowsInDefinition();
    // Commands 32922, 8770 and 8873: the rows with a selected Name cell; loaded rows toggle their
    // mark, new rows are removed (highest first); the numbers are written anew.
    void DropSelectedRows();
    // Commands 32921 and 8769: an empty unmarked new row at the end.
    void AddRow();
    // Takes the rows out of the grid whatever their state (the columns a save dropped): the
    // boundary and the next row move down with them and the numbers are written anew.
    void RemoveRows(const std::vector<int>& rows);
    // Rows whose number is below the boundary are loaded (existing) columns.
    void SetLoadedRowCount(int nRows) { m_nLoadedRows = nRows; }
    int GetLoadedRowCount() const { return m_nLoadedRows; }
    // The row the next added row takes.
    int GetNextRow() const { return m_nNextRow; }
    // The constraint test for the table form's table (FALSE without a table form).
    BOOL HasColumnConstraint(const CString& column, const CString& type);

    // ---- Building the grid ----
    // Creates the grid window the first time, sets it up, writes the header and fills the rows:
    // ten new rows in create mode, the table's columns otherwise.
    void CreateGrid(BOOL bCreateMode);
    void SetupHeader();
    void FillRows(BOOL bCreateMode);

protected:
    AOracleTableFieldDlg();

    void OnInitialUpdate() override;
    // Printing draws the grid on the printer; the screen is the grid window's.
    void OnDraw(CDC* pDC) override;

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnAddRow();
    afx_msg void OnDropRows();
    afx_msg void OnSaveObject();
    DECLARE_MESSAGE_MAP()

private:
    AOracleTableChildFrame* GetTableFrame() const;
    AOracleTableDlg* GetTableForm() const;
    AOracleTableDefinition* GetDefinition() const;
    // Writes one cell: text, editor kind, alignment, colours and (when nImage >= 0) image.
    void SetCell(int nRow, int nColumn, const CString& text, int nEditorKind, BOOL bCentred, COLORREF crBk,
                 int nImage = -1);
    // The text of a cell of a data row; "" beyond the rows.
    CString DataCell(int nRow, int nColumn);
    void LoadColumns();
    // Fills the grid rows after the first nFilled from the columns read so far (and renews the
    // last filled row's conditions); the number of rows filled.
    int FillLoadedRows(const std::vector<CatalogueColumn>& columns, int nFilled);

    AConnection* m_pConnection = nullptr; // the page's node's, or the table form's; not owned
    int m_nNextRow = 0;
    int m_nLoadedRows = 0;
    BOOL m_bCreateGrid = TRUE;
    CImageList m_images;
    CStringArray m_types; // the Type cells' choices
    CString m_cellText;   // GetCellText's one string
};
