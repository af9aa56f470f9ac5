// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphDC, the drawing surface of the XGraph chart. The chart draws in screen
// pixels everywhere; on a printer this surface multiplies every coordinate by the ratio of the
// printer's resolution to the screen's, the pen and font selectors (CPenSelector, CFontSelector)
// scale widths and heights the same way, and a printer of at most two colours makes the chart
// draw black and white. On the screen (paint DC, memory DC, window DC) nothing is scaled.
// Printing is the platform DC's own m_bPrinting flag. User-interface thread only.
#pragma once

#include "ui/CDC.h"

class CXGraphDC : public CDC
{
public:
    CXGraphDC() = default;

    // Reads LOGPIXELSX/Y of the screen (a DC of the application's main window, or of the screen
    // when there is none, released afterwards) and of the target, and sets the scale factors to
    // target resolution / screen resolution (1 when either is unknown). The target is monochrome
    // when it has at most two colours: BITSPIXEL x PLANES of 1, or NUMCOLORS of 1 or 2.
    void ComputeScale(HDC hTarget);

    // In place: x values times the x factor, y values times the y factor, truncated. The factors
    // are computed against this surface's own handle first when they are not known yet.
    void ScaleRect(LPRECT lpRect);
    void ScalePoint(LPPOINT lpPoint);
    void Scale(int& x, int& y);

    // The CDC operations, on scaled coordinates while printing, else unchanged. Polygon and
    // Polyline scale a copy of the points; FillSolidRect's width and height scale like coordinates.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    void DrawFocusRect(LPCRECT lpRect);
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    // While printing a DT_CALCRECT call scales the caller's rectangle itself (so what it measures
    // comes back in device units) and any other call a copy of it.
    using CDC::DrawText;
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override;

    BOOL IsMonochrome() const { return m_bMonochrome; }
    void SetMonochrome(BOOL bMonochrome) { m_bMonochrome = bMonochrome != FALSE; }
    BOOL IsPrintingScaled() const { return m_bPrinting; }
    // Switches the scaling of coordinates on or off (the chart's print pass turns it on).
    void SetPrinting(BOOL bPrinting) { m_bPrinting = bPrinting; }
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }
    // Gives the factors directly (a surface that draws like another one takes its factors).
    void SetScale(float fScaleX, float fScaleY)
    {
        m_fScaleX = fScaleX;
        m_fScaleY = fScaleY;
        m_bScaleComputed = true;
    }

private:
    void EnsureScale();
    // Two x and y pairs (corners, or a corner and extents), scaled while printing.
    void ScaleCornersWhenPrinting(int& x1, int& y1, int& x2, int& y2);
    int ScaleX(int x) const { return static_cast<int>(x * m_fScaleX); }
    int ScaleY(int y) const { return static_cast<int>(y * m_fScaleY); }

    bool m_bScaleComputed = false;
    bool m_bMonochrome = false; // draw black and white (set by ComputeScale or SetMonochrome)
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
};
