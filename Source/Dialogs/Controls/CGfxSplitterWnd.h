// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxSplitterWnd, the flat splitter of the frames that show an outlook bar
// beside a view (the stored-unit editors' frame among them): no borders, bars of 4 pixels in the
// button face colour, and a strip of 8 pixels at the top with an etched line along the edge above
// the panes. Dragging a bar shows a solid inverted band; the panes move when the button is
// released. The frames create it static with one row and two columns and set the column widths
// themselves; the window-tab bar recognises it and takes the view of pane (0, 1). User-interface
// thread only.
#pragma once

#include "Dialogs/Controls/ASplitterWnd.h"

class CGfxSplitterWnd : public ASplitterWnd
{
    DECLARE_DYNCREATE(CGfxSplitterWnd)
public:
    CGfxSplitterWnd();
    ~CGfxSplitterWnd() override;

    // The client area less the top offset.
    void GetInsideRect(CRect& rect) const override;
    // The base's layout below the top offset; a pane with a client edge (or itself a splitter)
    // lies 2 pixels larger on every side, so that its sunken edge does not show between the flat
    // bars.
    void RecalcLayout() override;

    int GetTopOffset() const { return m_nTopOffset; }

    // Draws one part of the splitter: type 0 a split box, 1 a bar, 2 an intersection, 3 a
    // border (nothing). Without a DC the rectangle is only invalidated.
    virtual void OnDrawSplitter(CDC* pDC, int nType, const CRect& rect);
    // Inverts rect (the tracking band) on the client area.
    virtual void OnInvertTracker(const CRect& rect);
    // The band currently shown while a bar is dragged; empty when none.
    const CRect& GetTrackerRect() const { return m_rcTracker; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    int m_nTopOffset = 8;      // pixels left empty above the panes
    bool m_bEtchedLine = true; // the two-pixel line along the top edge
    CRect m_rcTracker;         // the inverted band while a bar is dragged

    // The band of the bar being dragged when the mouse is at point.
    CRect TrackerAt(CPoint point) const;
    void MoveTracker(const CRect& rect);
};
