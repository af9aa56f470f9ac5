// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: AListCellData, the record AListCtrl keeps for every cell: how the
// cell is drawn (text with image, value choice, progress bar), its colours and its tool tip.
// A row's records live in one array that is the row's item data. No window code.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class CStringArray;

struct AListCellData
{
    int nImage = -1;                  // index in the list's small image list; -1 none
    CString strToolTip;               // the cell's tool-tip text; empty: no tip
    BOOL bCombo = FALSE;              // a value choice
    BOOL bPressed = FALSE;            // the choice's drop button is drawn pressed
    CStringArray* pChoices = nullptr; // entries offered; the caller's, not copied
    int nVisibleCount = 10;           // entries the drop-down shows at once
    int nInitialChoice = 0;           // entry that becomes the text of an empty choice cell
    COLORREF crText = 0;              // the cell's text colour (COLOR_WINDOWTEXT at creation)
    COLORREF crBackground = 0;        // the cell's background (COLOR_WINDOW at creation)
    BOOL bProgress = FALSE;           // a progress bar
    int nProgressPercent = 0;         // 0 to 100
    CString strProgressFormat;        // printf format with the percent; empty: "%d%%"
    BOOL bShowProgressText = TRUE;    // the percentage is drawn over the bar
};
