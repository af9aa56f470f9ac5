// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CTitleWnd, the title and footer bands of the chart control: up to three texts
// on one line, left, centred and right, over the background colour. UI thread only.
#pragma once

#include "Chart/CChartWndBase.h"

class CTitleWnd : public CChartWndBase
{
public:
    // Part 2 is the left text, 3 the centred one, 4 the right one; other parts are ignored.
    // Nothing is redrawn.
    void SetText(int nPart, LPCTSTR lpszText);
    // The text of part 2, 3 or 4; empty for other parts.
    CString GetText(int nPart) const;

    // Fills the client rectangle and draws every non-empty text, vertically centred in the band
    // less 5 pixels at top and bottom: the left text 5 pixels from the left edge, the right text
    // 5 pixels from the right edge, the centred text in the middle.
    void Draw(CDC* pDC) override;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strLeft;
    CString m_strCenter;
    CString m_strRight;
};
