// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: C2DScale, the coordinate system of the chart control's plot: the x and y
// ranges with their origin shift, the value-to-pixel mapping, value and per-second time labels,
// the axis titles (the y title turned by 90 degrees), the 3D walls behind bar charts, grid and
// ticks (C2DScaleDraw.cpp), and the automatic ranges the chart control asks for. Owned by the plot
// window, which draws it first on every refresh. UI thread only.
//
// Axis identifiers: 0x10000000 x, 0x20000000 y, 0x80000000 the scale's own flags. Axis style
// bits: 0x01 ticks at major steps, 0x02 at minor steps (on a time axis every second), 0x04 ticks
// 5 pixels into the plot, 0x08 5 pixels out, 0x10 labels, 0x20 grid at the label step, 0x40 grid
// at the minor step, 0x80 axis on its usual side (x bottom, y left; else top, right), 0x100
// automatic range, 0x200 automatic y range from 0, 0x400 (y) a line at 0 when the range reaches
// below it. Own flags: 0x01 axes drawn, 0x02 no axes (pies), 0x100 time axis of the time-line
// kind, 0x200 of the scrolling time-area kind.
// Scale units are values plus the axis origin: a y range always starts at 0 in scale units, an
// x range does when its minimum was negative.
#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CPen.h"

#include <unordered_map>

class CDC;
class CFont;
class CDataSeries;

class C2DScale
{
public:
    static constexpr DWORD kXAxis = 0x10000000;
    static constexpr DWORD kYAxis = 0x20000000;
    static constexpr DWORD kOwnFlags = 0x80000000;

    C2DScale();

    // The y title's font (escapement 900) and the font of labels and the x title; the plot window
    // keeps them.
    void SetFonts(CFont* pVerticalFont, CFont* pNormalFont);
    // Stores the style by the axis bits it carries (both may be given; a value with 0x80000000
    // is the own flags). Whenever the own flags then name a time axis, the x format becomes
    // "%H:%M:%S".
    void SetStyle(DWORD dwValue);
    // The x or y style or the own flags, as stored; 0 for any other value.
    DWORD GetAxisStyle(int nAxis) const;
    void SetAxisSteps(int nAxis, double fMinor, double fMajor);
    // The minor and major step of the x or y axis (0 for other values).
    void GetAxisSteps(int nAxis, double& fMinor, double& fMajor) const;
    void SetAxisTitle(int nAxis, LPCTSTR lpszTitle);
    void SetAxisFormat(int nAxis, const CString& strFormat);
    // Sets an axis range in scale units: equal ends first move DBL_EPSILON apart; the x origin is
    // -min when min < 0, else 0; the y origin is always -min (the y range before is kept for
    // YRangeChanged). The range is [min + origin, max + origin], written back to fMin and fMax.
    void SetRange(int nAxis, double& fMin, double& fMax);
    double GetOrigin(int nAxis) const;
    // TRUE when the y range differs from the one before the last y SetRange.
    BOOL YRangeChanged() const;
    void GetRange(int nAxis, double& fMin, double& fMax) const;
    double GetEffectiveStep(int nAxis) const
    {
        return nAxis == static_cast<int>(kYAxis) ? m_fYStep : m_fXStep;
    }

    // Pixel column and row of a value in scale units over the plot area (shortened by the 3D
    // depth). An empty range maps as if it were one unit wide (a second on a time axis).
    int ValueToX(double v) const;
    int ValueToY(double v) const;
    // Pixels per x unit of that mapping, before truncation.
    double PixelsPerXUnit() const;

    // Draws walls, labels, titles, grid and ticks into pDC within *pArea and shrinks *pArea to the
    // rectangle inside the axes, which the series drawing maps into. Selects the scale's pen and
    // the normal font first; draws nothing more unless the own flags hold 0x01, nor in an empty area.
    void Draw(CDC* pDC, RECT* pArea);
    // The plot area the last Draw left (inside the axes).
    const CRect& GetArea() const { return m_rcArea; }

    void SetColor(COLORREF color) { m_color = color; }
    // 0x1000000: the walls are not filled.
    void SetWallColor(COLORREF color) { m_wallColor = color; }
    COLORREF GetWallColor() const { return m_wallColor; }
    void SetDepth(BYTE nDepth);
    BYTE GetDepth() const { return m_nDepth; }
    void SetXAngle(double fDegrees);
    void SetYAngle(double fDegrees);
    double GetXAngle() const { return m_fXAngle; }
    double GetYAngle() const { return m_fYAngle; }
    // The 3D shifts in pixels: sin(angle) x depth, truncated.
    int DepthX() const;
    int DepthY() const;
    // The last point added pushed out the oldest one (time labels then keep to whole steps).
    void SetDropped(BOOL bDropped) { m_bDropped = bDropped; }

    // The text of a label at a value in scale units: on a time axis the local time of the value
    // less the origin in whole seconds, formatted by CTime; otherwise the axis format applied to
    // the value less the origin.
    CString LabelText(int nAxis, double v) const;
    // The label step: fStep doubled while the fSpan / fStep labels of fLabelSize pixels each do
    // not fit into nPixels.
    static double LabelStep(double fSpan, double fStep, int nPixels, double fLabelSize);
    // Rounds to one significant digit, up or down (1, 2, ... 10 times a power of ten).
    static double NiceRound(double x, BOOL bUp);
    // The automatic range of the axis the style names (its axis bit) from the collection, with
    // its steps; the range goes through SetRange and its origin into the collection's offset.
    // x: kinds 1 and 513 [0, NiceRound(largest count - 1, up)], the time kinds the data's x range
    // (now when there is none), other kinds unchanged. y: the y totals rounded outwards, from 0
    // with bit 0x200. Without a single point an axis gets [0, 1].
    void AutoScale(DWORD dwStyle, CDataSeries* pData);

private:
    bool IsTimeAxis() const { return (m_dwOwnFlags & 0x300) != 0; }
    bool XAtBottom() const { return (m_dwXStyle & 0x80) != 0; }
    bool YAtLeft() const { return (m_dwYStyle & 0x80) != 0; }
    void MeasureLabels();
    void DrawTitles();
    void DrawLabels();
    int DrawXLabel(double x, int nShift, int nPreviousRight, int nTop);
    void DrawWalls();
    void DrawGrid();
    void DrawTicks();
    // The first whole second at or after xmin divisible by nStep.
    double FirstMultiple(double fFrom, int nStep) const;
    int TimeLabelStep() const;
    CSize MeasureText(const CString& strText) const;
    // The size of the x label at x: on a time axis from the sizes kept from the draws before
    // (a rolling range measures only its new seconds), else measured.
    CSize MeasureXLabel(double x);
    // Forgets the kept time label sizes when the font, format, origin or device changed.
    void KeepTimeLabelSizes();
    void UpdateShortening();

    CFont* m_pVerticalFont = nullptr;
    CFont* m_pNormalFont = nullptr;
    CString m_strXTitle, m_strYTitle;
    CString m_strXFormat = "%f", m_strYFormat = "%f";
    double m_fXMin = 0.0, m_fXMax = 10.0;
    double m_fYMin = 0.0, m_fYMax = 10.0;
    double m_fPrevYMin = 0.0, m_fPrevYMax = 10.0;
    double m_fXOrigin = 0.0, m_fYOrigin = 0.0;
    double m_fXMinor = 1.0, m_fXMajor = 5.0, m_fXStep = 5.0;
    double m_fYMinor = 1.0, m_fYMajor = 5.0, m_fYStep = 5.0;
    DWORD m_dwXStyle = 0xB9;
    DWORD m_dwYStyle = 0x4B9;
    DWORD m_dwOwnFlags = 0;
    CDC* m_pDC = nullptr; // of the current Draw
    CPen m_pen;           // every line of the scale
    CRect m_rcArea;       // the plot area, shrunk by Draw
    CRect m_rcAreaCopy;   // the area as passed to Draw
    COLORREF m_color = 0; // labels and titles
    COLORREF m_wallColor = 0x1000000;
    BYTE m_nDepth = 30;
    double m_fXAngle = 30.0, m_fYAngle = 30.0;
    BOOL m_bDropped = FALSE;
    // Measured by the current Draw.
    int m_nWidestX = 0, m_nXLabelHeight = 0;
    int m_nWidestY = 0, m_nYLabelHeight = 0;
    int m_nYTitleWidth = 0;
    double m_fXShortening = 0, m_fYShortening = 0; // sin(angle) x depth, what the back plane takes
    // Sizes of time labels by their second, for the font, format, origin and device of strKey.
    struct TimeLabelSizes
    {
        CString strKey;
        std::unordered_map<long long, CSize> sizes;
    } m_timeLabels;
};
