// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CSortHeaderCtrl, the folder compare list's header, subclassed from the
// list's own header window. A column once marked is drawn by the header itself (HDF_OWNERDRAW):
// its title in the button face and, for the sorted column, a raised triangle pointing up
// (ascending) or down. User-interface thread only.
#pragma once

#include "ui/CHeaderCtrl.h"

class CSortHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CSortHeaderCtrl)

public:
    CSortHeaderCtrl() = default;

    // Marks the column (making it owner-drawn) in the direction given and redraws the header;
    // returns the column marked before (-1 for none).
    virtual int SetSortColumn(int nColumn, BOOL bAscending);
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsAscending() const { return m_bAscending; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    int m_nSortColumn = -1;
    BOOL m_bAscending = TRUE;
};
