// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridRow, a row's block of cells (see AGridRow.h).
#include "GridCtrl/AGridRow.h"

#include <algorithm>
#include <utility>

void AGridRow::SetSize(int nCells)
{
    if (nCells < 0)
        nCells = 0;
    if (nCells == m_nSize)
        return;
    std::unique_ptr<AGridCell[]> pCells;
    if (nCells > 0)
    {
        pCells = std::make_unique<AGridCell[]>(static_cast<size_t>(nCells));
        const int nKept = std::min(nCells, m_nSize);
        for (int c = 0; c < nKept; ++c)
            pCells[c] = std::move(m_pCells[c]);
    }
    m_pCells = std::move(pCells);
    m_nSize = nCells;
}
