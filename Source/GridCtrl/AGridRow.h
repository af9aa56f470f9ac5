// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridRow, one row of CGridCtrl: its cells, in place, in storage order (the column
// order of the grid maps display columns onto these positions). Its length always equals the
// grid's column count.
//
// Layout: one heap block of GetSize() cells (20 bytes each, see AGridCell.h) and the row object
// itself (a pointer and a count) in the grid's row vector. A cell stays where it is while its row
// lives, whatever happens to other rows: inserting, deleting and sorting rows move row objects,
// never the cells' block. Only SetSize moves the cells of the row (column count changes), and
// the row going deletes them. Movable, not copyable.
#pragma once

#include "GridCtrl/AGridCell.h"

#include <memory>

class AGridRow
{
public:
    AGridRow() = default;
    explicit AGridRow(int nCells) { SetSize(nCells); }

    int GetSize() const { return m_nSize; }
    // The cell at a storage position (0 <= nCell < GetSize()).
    AGridCell* GetAt(int nCell) const { return &m_pCells[nCell]; }
    // Keeps the first cells (moved to a new block), makes the new ones empty and deletes the rest.
    void SetSize(int nCells);

private:
    std::unique_ptr<AGridCell[]> m_pCells;
    int m_nSize = 0;
};
