// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ASplitterWnd, the program's splitter window with two panes side by
// side or one above the other, where one pane can be hidden and shown again (the stored-unit
// editors' outline pane, the result grid's second pane). While a pane is hidden the split bar cannot
// be dragged. No Qt; user-interface thread only.
#pragma once

#include "ui/CSplitterWnd.h"

class ASplitterWnd : public CSplitterWnd
{
public:
    ASplitterWnd();
    ~ASplitterWnd() override;

    // Hides the second row (nRow 1), the second column (nColumn 1) or the first column (both 0):
    // the other row or column takes the desktop's height or width as ideal and minimum size, the
    // hidden one 0 and 0, and its pane is hidden and disabled. Nothing when both are non-zero.
    void HidePane(int nRow, int nColumn);
    // Shows that row or column again: of the parent frame's window height (width) H, the other row
    // (column) gets H / dFirstDivisor and this one H / dSecondDivisor as ideal sizes (truncated,
    // minimum 0); the pane is shown and enabled. The views call it with (0, 1, 1.5, 4.0).
    void ShowPane(int nRow, int nColumn, double dFirstDivisor, double dSecondDivisor);
    BOOL AreAllPanesShown() const { return m_bAllShown; }
    // The ideal height of a row and width of a column, as last set.
    int GetRowIdeal(int nRow) const;
    int GetColumnIdeal(int nColumn) const;

    // No split bar is hit while a pane is hidden.
    int HitTest(CPoint pt) const override;
    // The ordinary layout; a hidden pane stays hidden even where the layout leaves it room (a
    // frame wider than the desktop).
    void RecalcLayout() override;

protected:
    BOOL m_bAllShown = TRUE;
    CWnd* m_pHiddenPane = nullptr; // the pane HidePane hid, until ShowPane
};
