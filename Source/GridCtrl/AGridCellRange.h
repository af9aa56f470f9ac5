// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCellRange, a block of cells of CGridCtrl given by its first and last row and
// display column (inclusive). A plain value; any thread.
#pragma once

#include "GridCtrl/AGridCellId.h"

class AGridCellRange
{
public:
    explicit AGridCellRange(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1)
        : minRow(nMinRow), minCol(nMinCol), maxRow(nMaxRow), maxCol(nMaxCol)
    {
    }

    // TRUE when the block lies inside a grid of nRows x nCols and is not reversed.
    bool IsValid(int nRows, int nCols) const
    {
        return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && maxRow < nRows && maxCol < nCols &&
               minRow <= maxRow && minCol <= maxCol;
    }
    // Number of cells; meaningful for a block that is not reversed.
    long long Count() const
    {
        return static_cast<long long>(maxRow - minRow + 1) * static_cast<long long>(maxCol - minCol + 1);
    }
    AGridCellId GetTopLeft() const { return AGridCellId(minRow, minCol); }
    bool operator==(const AGridCellRange& o) const
    {
        return minRow == o.minRow && minCol == o.minCol && maxRow == o.maxRow && maxCol == o.maxCol;
    }

    int minRow;
    int minCol;
    int maxRow;
    int maxCol;
};
