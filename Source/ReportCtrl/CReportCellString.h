// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportCellString, the cells of one report-control item, one per column index.
//
// Each cell holds an image index, a check state, a text colour index (-1 each: none) and a text
// that may be absent (length -1) or empty (length 0). The cells are kept apart as records, so a
// text may contain any character, the separator included. The item's cell string, the form in
// which every cell is written "(" image "," check "," colour "," length ")" text and then the
// separator, is produced by GetString when it is read. The separator is one process-wide
// character, 0x01 unless SetSeparator changes it. User-interface thread only.
#pragma once

#include "core/CString.h"

#include <vector>

class CReportCellString
{
public:
    // One cell; -1 in the numbers means none.
    struct Cell
    {
        int iImage = -1;
        int iCheck = -1;
        int iTextColor = -1;
        bool bText = false; // the cell has a text (which may be empty)
        CString strText;
    };

    // nCount empty cells.
    void Create(int nCount);
    int GetCount() const { return static_cast<int>(m_cells.size()); }

    // Reads cell n. FALSE when there is no cell n, or when the cell has neither image, check,
    // colour nor text (nothing is stored then). *pnTextMax becomes -1 for a cell without text;
    // otherwise, with a buffer, at most *pnTextMax - 1 bytes of the text are copied and ended
    // with 0 (never a partial UTF-8 sequence). Null pointers are skipped.
    BOOL GetSubItem(int n, int* piImage, int* piCheck, int* piTextColor, LPTSTR pszText,
                    int* pnTextMax) const;
    // The cell itself; null when there is no cell n.
    const Cell* GetCell(int n) const;

    // Inserts a cell before cell n (n = GetCount appends); a null text makes a cell without text.
    // FALSE when n is outside 0 .. GetCount.
    BOOL InsertSubItem(int n, int iImage, int iCheck, int iTextColor, LPCTSTR pszText);
    // Removes cell n; FALSE when there is none.
    BOOL DeleteSubItem(int n);
    // Replaces cell n (InsertSubItem n, then DeleteSubItem n + 1).
    BOOL SetSubItem(int n, int iImage, int iCheck, int iTextColor, LPCTSTR pszText);

    // The cell string of the item ("(%d,%d,%d,%d)%s%s" per cell with the separator).
    CString GetString() const;

    // The process-wide separator and the empty-cell template "(-1,-1,-1,-1)" + separator.
    static void SetSeparator(char chSeparator);
    static char GetSeparator();
    static const char* GetEmptyCell();

private:
    std::vector<Cell> m_cells;
};
