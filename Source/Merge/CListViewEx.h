// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CListViewEx, a report list view that draws its rows itself so that a
// selected row is highlighted across all its columns up to the window's right edge, with the
// row's small image and every text shortened with "..." to fit its column. Base of the folder
// compare view (CDirView). User-interface thread only: the text buffers belong to the class.
#pragma once

#include "Frames/AListView.h"

class CDC;

class CListViewEx : public AListView
{
    DECLARE_DYNCREATE(CListViewEx)

public:
    // Report view with fixed owner-drawn rows; full-row drawing on.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The base's update (the view's container); a derived view then sets the container's title.
    void OnInitialUpdate() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    BOOL IsFullRowSelection() const { return m_bFullRowSel; }
    // Column 0 inserts a new row at nRow with the text; another column sets that cell's text.
    void SetCell(int nRow, int nColumn, const char* pszText);
    // The small image of the row's first column.
    void SetRowImage(int nRow, int nImage);

    // The text as it is when it fits nColumnWidth with nOffset to spare, else as many of its
    // first characters as fit with "..." after them (at least the first character). A shortened
    // text lives in a buffer of the class until the next call.
    const char* FitTextToWidth(CDC* pDC, const char* pszText, int nColumnWidth, int nOffset) const;

    // The whole width the highlight of a row reaches when it ends left of the client's edge.
    void SetSelToClientEdge(BOOL bOn) { m_bSelToClientEdge = bOn; }

protected:
    CListViewEx();

    // Invalidates the highlight of the focused row and, unless the list shows its selection
    // always, of every selected row; then updates the window at once.
    void InvalidateHighlights();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnListSetImageList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSetTextColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSetTextBkColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSetBkColor(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bFullRowSel = FALSE;
    UINT m_nLabelFormat;            // extra DrawText format of the first column (DT_EXPANDTABS)
    BOOL m_bSelToClientEdge = TRUE; // highlights reach the client's right edge
    int m_nClientWidth = 0;         // from the last WM_SIZE
    int m_cxStateImageOffset = 0;   // width of one state image, or 0
    COLORREF m_crText;              // text of rows not highlighted
    COLORREF m_crTextBack;          // background of rows not highlighted
    COLORREF m_crBack;              // the list's background

private:
    // Whether the list is in report view and the other window is not one of the view's children.
    bool RepaintsHighlightsOnFocus(CWnd* pOther) const;
};
