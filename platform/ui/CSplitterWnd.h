// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSplitterWnd, a window that divides its area into rows and columns of panes
// (views or other windows) separated by split bars the user drags. A static splitter has a
// fixed grid made by CreateStatic and filled by CreateView; a dynamic one (Create) starts with
// one pane and splits or joins up to its maximum. A row or column whose ideal size falls below
// its minimum collapses: its panes are hidden and the others take the room.
//
// Layout: panes have the ids AFX_IDW_PANE_FIRST + 16 * row + column; between two columns (or
// rows) lies a bar of m_cxSplitterGap (m_cySplitterGap) pixels; the last column (row) takes
// what is left.
//
// Shared scroll bars: a splitter made with WS_HSCROLL (WS_VSCROLL), or given that scroll style,
// has one horizontal scroll bar under each column along its bottom (ids AFX_IDW_HSCROLL_FIRST +
// column) and one vertical bar beside each row along its right (AFX_IDW_VSCROLL_FIRST + row).
// A view in a pane without bars of its own uses them (CView::GetScrollBarCtrl), and the bar's
// WM_HSCROLL (WM_VSCROLL) goes to every pane of its column (row).
#pragma once

#include "core/CSize.h"
#include "core/AfxRes.h"
#include "ui/CWnd.h"

#include <memory>
#include <vector>

struct CCreateContext;
class CScrollBar;
class CView;

// The dynamic splitter's style bit (with the window style).
#define SPLS_DYNAMIC_SPLIT 0x0001

class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // ---- Creation ----
    // A dynamic splitter of at most nMaxRows x nMaxCols (each 1 or 2) with one pane of the
    // context's view class; sizeMin: the smallest pane before it collapses.
    BOOL Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT,
                UINT nID = AFX_IDW_PANE_FIRST);
    // A static splitter of nRows x nCols (1..16) empty panes; fill each with CreateView.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // Makes a view of pViewClass in pane (row, col), for the context's document; sizeInit is
    // the pane's ideal width and height. FALSE when the pane is taken or the view fails.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                            CCreateContext* pContext);
    // Destroys the view in pane (row, col); the frame's active view moves to another pane.
    virtual void DeleteView(int row, int col);

    // ---- Panes ----
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetMaxRowCount() const { return m_nMaxRows; }
    int GetMaxColumnCount() const { return m_nMaxCols; }
    // The window in pane (row, col); nullptr when the pane is empty.
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const;
    // TRUE when pWnd is one of the panes, with its row and column.
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    // The active pane (the frame's active view when it is a pane of this splitter).
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

    // ---- Shared scroll bars ----
    // WS_HSCROLL and/or WS_VSCROLL: shows (making them when needed) or hides the shared bars;
    // call RecalcLayout after it.
    void SetScrollStyle(DWORD dwStyle);
    DWORD GetScrollStyle() const;

    // ---- Sizes ----
    // The current and smallest height of a row / width of a column.
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    // Places the panes and bars for the current sizes (call after Set...Info).
    virtual void RecalcLayout();
    // The area the panes and split bars share, in client coordinates: the client area less the
    // strips of the shared scroll bars; a derived splitter may keep a margin free (the layout,
    // hit test and dragging all start from it).
    virtual void GetInsideRect(CRect& rect) const;

    // ---- Dynamic splitting ----
    // Window > Split: a dynamic splitter of one pane splits in half (columns first); a split one
    // joins again. FALSE when there is nothing to do.
    virtual BOOL DoKeyboardSplit();
    // Activates the next (bPrev: previous) visible pane, wrapping around.
    virtual void ActivateNext(BOOL bPrev = FALSE);
    BOOL IsDynamic() const { return m_pDynamicViewClass != nullptr; }
    virtual BOOL SplitRow(int cyBefore);
    virtual BOOL SplitColumn(int cxBefore);
    virtual void DeleteRow(int rowDelete);
    virtual void DeleteColumn(int colDelete);

    int m_cxSplitterGap = 7; // width of a vertical split bar
    int m_cySplitterGap = 7; // height of a horizontal split bar

protected:
    struct CRowColInfo
    {
        int nMinSize = 0;   // below this the row or column collapses
        int nIdealSize = 0; // what the user or program asked for
        int nCurSize = 0;   // what the last layout gave (0: collapsed)
    };

    BOOL CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID);
    // A shared scroll bar (SBS_HORZ or SBS_VERT) with the id; FALSE when it cannot be made.
    virtual BOOL CreateScrollBarCtrl(DWORD dwStyle, UINT nID);
    // Makes the bars the scroll style asks for the current rows and columns and shows or hides
    // every one of them.
    void ShowSharedScrollBars();
    // Places the shared bars along the bottom and the right of the inside rectangle.
    void LayoutScrollBars(const CRect& inside);
    // Where a split bar lies: 1 + column index of a vertical bar, or -(1 + row index) of a
    // horizontal one; 0 for none.
    int HitTestBar(CPoint pt) const;
    // The split bar a press or the cursor at pt takes (HitTestBar's code); the mouse handling asks
    // this, so a splitter can refuse dragging.
    virtual int HitTest(CPoint pt) const { return HitTestBar(pt); }
    // Commands the splitter does not handle itself go on to its parent frame, as if the panes sat
    // on the frame (a command sent to a view's parent reaches the frame also in a split window).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    // A shared bar's scroll goes to every pane of its column (row).
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void ForwardSharedScroll(UINT message, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    int m_nMaxRows = 1;
    int m_nMaxCols = 1;
    int m_nRows = 0;
    int m_nCols = 0;
    BOOL m_bHasHScroll = FALSE;
    BOOL m_bHasVScroll = FALSE;
    CSize m_sizeMin{0, 0};
    CRuntimeClass* m_pDynamicViewClass = nullptr;
    std::vector<CRowColInfo> m_rowInfo;
    std::vector<CRowColInfo> m_colInfo;
    std::vector<std::unique_ptr<CScrollBar>> m_scrollBars; // the shared bars made so far
    int m_nTracking = 0;    // the bar being dragged (see HitTestBar), 0 when none
    int m_nTrackOffset = 0; // where in the bar the drag started
};
