// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CheckerCtrl, a long run of numbered blocks drawn as a grid of small coloured
// cells that scrolls vertically (the tablespace high-water-mark checker draws one cell per block).
// A left click shows the block's number while the button is held; a right click posts it to the
// parent.
//
// Layout: cells sit on a pitch of 9 pixels across and 11 down; the cell of window row r and
// column c spans (9c + 1, 11r + 1) to (9c + 8, 11r + 10), right and bottom exclusive. Pixels on the
// grid lines belong to no cell.
#pragma once

#include "ui/CBrush.h"
#include "ui/CWnd.h"

#include "core/CArray.h"

// Posted to the parent on a right click on a block: wParam the control id, lParam the block number.
#define WM_CHECKER_BLOCK (WM_USER + 100)

class CheckerCtrl : public CWnd
{
public:
    CheckerCtrl();
    ~CheckerCtrl() override;

    // Makes the window (client edge, no title) with the given style, place, parent and id; the
    // parent receives the right-click message. Returns what window creation returned.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);
    // Lays the grid out on the current client area for nTotal blocks numbered from nStartNumber and
    // resets every colour to 0xFCFCFC. The scroll position is kept. The client area must hold at
    // least one cell.
    void SetTotalBlocks(UINT nTotal, int nStartNumber);
    // Stores the colour of block nNumber (not redrawn); a number outside the run is ignored.
    void SetBlock(UINT nNumber, COLORREF colour);
    // Redraws the whole window.
    void Refresh();

    // The block index under a client point, or -1 on a grid line, past the last block or past the
    // last column.
    int HitTest(CPoint point) const;
    // The rectangle the number label takes for a click at point showing nTextLength characters.
    CRect GetTipRect(CPoint point, int nTextLength) const;

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetVisibleBlocks() const { return m_nVisibleBlocks; }
    int GetScrollMax() const { return m_nScrollMax; }
    int GetScrollRow() const { return m_nScrollPos; }
    int GetFirstVisible() const { return m_nFirstVisible; }
    BOOL IsShowingTip() const { return m_bShowingTip; }
    CRect GetTipRect() const { return m_rectTip; }
    COLORREF GetBlock(UINT nNumber) const;
    UINT GetTotalBlocks() const { return m_nTotalBlocks; }
    int GetStartNumber() const { return m_nStartNumber; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Moves the view by nRows rows (negative: up) and scrolls the drawn content with it.
    void ScrollRows(int nRows);

    CWnd* m_pParent = nullptr; // receives WM_CHECKER_BLOCK
    UINT m_nID = 0;
    int m_nStartNumber = 0;     // number of the block at index 0
    BOOL m_bShowingTip = FALSE; // a number label is drawn and the mouse captured
    CRect m_rectTip;            // where the label is drawn, client coordinates
    int m_nVisibleBlocks = 0;   // m_nRows x m_nColumns
    int m_nFirstVisible = 0;    // index of the first block of the top row
    int m_nScrollPos = 0;       // the top visible row
    int m_nScrollMax = 0;       // the highest row that can be scrolled to the top
    CRect m_rectClient;         // taken by SetTotalBlocks
    int m_nColumns = 0;
    int m_nRows = 0;
    UINT m_nTotalBlocks = 0;
    CBrush m_brushBack;                   // COLOR_WINDOW
    CArray<COLORREF, COLORREF> m_colours; // one per block index
};
