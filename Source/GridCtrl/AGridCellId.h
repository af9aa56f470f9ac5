// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCellId, a cell position of CGridCtrl (row, display column). (-1, -1) stands
// for no cell. A plain value; any thread.
#pragma once

class AGridCellId
{
public:
    explicit AGridCellId(int nRow = -1, int nCol = -1) : row(nRow), col(nCol) {}

    // TRUE when both members are 0 or more; whether the grid has that cell is the grid's business.
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const AGridCellId& other) const { return row == other.row && col == other.col; }
    bool operator!=(const AGridCellId& other) const { return !(*this == other); }

    int row;
    int col;
};
