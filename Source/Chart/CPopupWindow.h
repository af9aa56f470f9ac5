// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CPopupWindow, the tooltip of the chart's plot window: one line of text in a
// raised frame, sized to its text. A child of the plot window (id 111). UI thread only.
#pragma once

#include "Chart/CChartWndBase.h"

class CPopupWindow : public CChartWndBase
{
public:
    // Sizes the window to the text measured in its font, 4 pixels wider on the left and right and
    // 2 pixels taller at top and bottom (keeping its position), and makes it the window text.
    void SetText(LPCTSTR lpszText);

    // The background, the centred text one pixel down, and the raised frame: black along the
    // bottom and right, the darkened background one pixel inside them, white inside the left and
    // top edges.
    void Draw(CDC* pDC) override;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
