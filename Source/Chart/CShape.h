// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CShape, the colour marker of a legend entry: a filled square with a one-pixel
// outline, centred across the window when it is wider than high. It passes the mouse up like the
// chart's other windows, so a click on a marker reaches the host too. UI thread only.
#pragma once

#include "Chart/CChartWndBase.h"

class CShape : public CChartWndBase
{
public:
    // Background the button-face colour, black fill and outline.
    CShape();

    void SetFillColor(COLORREF color) { m_crFill = color; }
    COLORREF GetFillColor() const { return m_crFill; }
    void SetOutlineColor(COLORREF color) { m_crOutline = color; }
    COLORREF GetOutlineColor() const { return m_crOutline; }

    // Fills the client rectangle with the background and draws the square of side min(width,
    // height), inset (width - side) / 2 from the left.
    void Draw(CDC* pDC) override;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_crFill = 0;
    COLORREF m_crOutline = 0;
};
