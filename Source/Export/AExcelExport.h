// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AExcelExport, the Excel workbook writer. It drives the application's
// AExcel: a new workbook (.xlsx) gets the grid's header texts in row 1 and each exported row in
// the rows below, every value a string in the cell of its A1 name; the workbook is saved when the
// export closes. A cell the sheet refuses stays empty and the export goes on.
#pragma once

#include "Export/AExport.h"

class AExcel;

class AExcelExport : public AExport
{
public:
    AExcelExport(CMyGridView* pView, CSampleView* pEditorView);

    BOOL Open(CString fileName) override;
    void Close() override;
    BOOL ReadRow() override;
    // Excel receives every value through AExcel::PutCell.
    void WriteLine() override {}

    // The A1 name of a cell: column letters (1 A, 26 Z, 27 AA, 702 ZZ, 703 AAA) and the row.
    static CString GetCellName(int nRow, int nColumn);

private:
    int m_nExcelRow = 1;
    BOOL m_bHeaderWritten = FALSE;
    AExcel* m_pExcel = nullptr;
    BOOL m_bWorkbookOpen = FALSE;
};
