// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridOwnerView, what CGridCtrl tells the view that owns it (the result view): the
// row that scrolling brought to the top, so that the view can fetch more rows, and the mouse
// entering and leaving the grid. The grid holds a plain pointer set by its owner and never owns
// the view. User-interface thread only.
#pragma once

#include "core/CPoint.h"
#include "core/WinTypes.h"

class AGridOwnerView
{
public:
    virtual ~AGridOwnerView() = default;

    // Scrolling brought nTopRow to the top of a grid of nRowCount rows; bToEnd: the user jumped to
    // the end (the view then reads every remaining row, and the other two are 0).
    virtual void OnGridScroll(int nTopRow, int nRowCount, BOOL bToEnd) = 0;
    // The mouse moved over the grid, and left it.
    virtual void OnGridMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}
    virtual BOOL OnGridMouseLeave() { return TRUE; }
};
