// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: GradientProgressCtrl, a progress bar that fills its done part with colour bands
// running from a start colour to an end colour and can print the percentage over it. The splash
// window shows the start-up progress with it. No Qt; user-interface thread only.
#pragma once

#include "core/CString.h"
#include "ui/CProgressCtrl.h"

class CDC;

class GradientProgressCtrl : public CProgressCtrl
{
public:
    // Range 0..100 at 0, red to cyan on the desktop colour, white percentage, percentage off.
    GradientProgressCtrl();
    ~GradientProgressCtrl() override;

    // Keeps the range (and the position at its lower end) and hands it to the bar.
    void SetRange(int nLower, int nUpper);
    // Keeps the position and hands it to the bar, which repaints.
    void SetPos(int nPos);
    void SetStartColor(COLORREF color) { m_clrStart = color; }
    void SetEndColor(COLORREF color) { m_clrEnd = color; }
    void ShowPercent(BOOL bShow) { m_bShowPercent = bShow; }

    int GetCurrentPosition() const { return m_nCurrentPosition; }
    COLORREF GetBackgroundColor() const { return m_clrBkGround; }
    // The percentage text of a position: "33%" for 33 of 100, "67%" for 2 of 3.
    static CString FormatPercent(int nPosition, int nUpper);

protected:
    // Inside the range (both ends excluded) the gradient up to the done width, the rest in the
    // background colour; at or outside either end the whole bar in the button face colour.
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    // The bands from the left edge; the band that crosses the done width is drawn whole, and the
    // background colour fills from its right edge on.
    void DrawGradient(CDC* pDC, const CRect& client, int nDoneWidth);

    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nCurrentPosition = 0;
    COLORREF m_clrStart;
    COLORREF m_clrEnd;
    COLORREF m_clrBkGround;
    COLORREF m_clrText;
    BOOL m_bShowPercent = FALSE;
};
