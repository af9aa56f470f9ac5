// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxSplitterWnd, the flat splitter of the frames that show an outlook bar
// beside a view (the stored-unit editors' frame among them): no borders, bars of 4 pixels in the
// button face colour, and a strip of 8 pixels at the top with an etched line along the edge above
// the panes. The frames create it static with one row and two columns and set the column widths
// themselves. User-interface thread only.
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

    int GetTopOffset() const { return m_nTopOffset; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int m_nTopOffset = 8;     // pixels left empty above the panes
    bool m_bEtchedLine = true; // the two-pixel line along the top edge
};
