// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableFieldDlg, the "Columndefinition" tab of the MySQL table form: a grid of
// thirteen columns (mark, number, name, type, unsigned, binary, size, decimals, not null, default,
// zerofill, auto increment, primary key) with one row per column of the table. A new table starts
// with ten empty rows; an existing one is read from information_schema.COLUMNS by column name
// through the statement runner, and what the cells cannot show of each column is kept with its
// row. The user edits the rows in place, adds rows, marks read rows for dropping and edits SET
// and ENUM value lists (AMySqlSetEnumDlg). The grid owns no statement: the options page asks it
// for its rows (GetRows, GetReadRows) and builds the statements with AMySqlTableSql.
// User-interface thread only.
#pragma once

#include "ResultView/CMyGridView.h"
#include "Dialogs/MySqlDialogs/AMySqlTableSql.h"

#include "ui/CImageList.h"

#include <vector>

class AConnection;
class AMySqlTableChildFrame;

class AMySqlTableFieldDlg : public CMyGridView
{
    DECLARE_DYNCREATE(AMySqlTableFieldDlg)
public:
    // The grid's columns after the edit grid's mark, number, name and type
    // (CMyGridView::EditGridColumn).
    enum Column : int
    {
        kUnsignedColumn = kTypeColumn + 1,
        kBinaryColumn,
        kSizeColumn,
        kDecimalsColumn,
        kNotNullColumn,
        kDefaultColumn,
        kZerofillColumn,
        kAutoIncrementColumn,
        kPrimaryKeyColumn,
        kColumnCount,
    };

    ~AMySqlTableFieldDlg() override;

    // Creates the grid window the first time, sets the grid up, writes its header and fills it:
    // ten empty rows in create mode, the table's columns otherwise.
    void InitGrid(BOOL bCreateMode);
    // The image list and the header row.
    void SetupColumns(CGridCtrl* pGrid);
    void FillRows(BOOL bCreateMode);
    // Appends an empty row marked as kept (commands 32921 and 8769).
    void AddRow();
    // The rows with a selected name cell: read rows toggle their drop mark, added rows go
    // (commands 32922 and 8770).
    void DropSelectedRows();
    // Removes every cell, row and column unless bKeep.
    void ResetGrid(BOOL bKeep);
    // The cell's text; empty for a cell that does not exist.
    CString GetCellText(int nRow, int nColumn);
    int GetRowCount();
    // The first failing check in the output bar with the focus on its cell: FALSE; else TRUE.
    BOOL ValidateColumns();
    // The rows 1 to the last as plain values (a row's kept pieces included), and the rows as they
    // were read (the same index; an added or initial row is an empty record).
    std::vector<AMySqlColumnRow> GetRows();
    std::vector<AMySqlColumnRow> GetReadRows() const;
    // The rows read from the server plus one (the header).
    int GetReadCount() const { return m_nReadCount; }
    // The value-list definition of a grid row (empty when it has none).
    CString GetDefinition(int nRow) const;
    void SetDefinition(int nRow, const CString& definition);
    // Command 1173: the value-list editor for the focus cell's row.
    void OnEditValueList();
    // The connection the grid reads on: the options page's.
    AConnection* GetConnection() const { return m_pConnection; }

protected:
    AMySqlTableFieldDlg();

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnAddRow();
    afx_msg void OnDropRows();
    afx_msg void OnValueList();
    afx_msg void OnSaveObject();
    DECLARE_MESSAGE_MAP()

private:
    // What a grid row holds besides its cells.
    struct RowData
    {
        AMySqlColumnRow read; // the column as it was read (read rows)
        CString definition;   // SET and ENUM: the whole type with its values
    };
    AMySqlTableChildFrame* GetTableFrame() const;
    // Writes one cell: text, editor kind, format, colours and (column 0) image.
    void SetCell(int nRow, int nColumn, const CString& text, int nEditorKind, BOOL bRead, int nImage = -1);
    // Writes a whole row from its values.
    void WriteRow(int nRow, const AMySqlColumnRow& row, BOOL bRead);
    // Reads the table's columns (alter mode).
    void ReadColumns(const CString& database, const CString& table);

    AConnection* m_pConnection = nullptr; // not owned
    int m_nReadCount = 0;
    BOOL m_bFirstTime = TRUE;
    CImageList m_images;
    std::vector<RowData> m_rows; // by grid row; entry 0 (the header) unused
    CStringArray m_types;        // the type choice list
};
