// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CDataSeries, the data behind one chart of the chart control: its series
// (CSeries) in creation order, the chart kind with the capacity that turns the series of the time
// kinds into rolling windows of one-second samples, the x and y totals the automatic ranges use,
// the axis offsets copied from the scale, and the drawing of every kind into a memory DC
// (CDataSeriesDraw.cpp) with the hit and anchor regions it leaves on the points. Owned by the
// plot window. UI thread only.
//
// Kinds: 1 lines (x = point index), 2 3D bars, 3 points, 4 points joined by lines, 5 pie, 6 3D
// pie (the first series only), 256 time lines, 512 scrolling time areas, 513 areas (x = point
// index); any other kind draws nothing. The time kinds' x values are seconds since 1970.
#pragma once

#include "Chart/CSeries.h"

#include "core/CRect.h"

#include <memory>
#include <vector>

class C2DScale;
class CBitmap;
class CChartMemDC;

class CDataSeries
{
public:
    CDataSeries();
    ~CDataSeries();
    CDataSeries(const CDataSeries&) = delete;
    CDataSeries& operator=(const CDataSeries&) = delete;

    // 16, 31, 61, 121, 301, 601: kind 256 with that capacity; 17, 32, 62, 122, 302, 602: kind
    // 512 with the code less one; both give every existing series the new capacity. Any other
    // code is the kind itself with capacity 0 (existing series keep theirs). Returns the kind.
    int SetType(int nCode);
    // Appends a series; on the time kinds it gets the capacity and starts full of samples of y 0,
    // one a second up to now (whole seconds). Returns its index.
    int AddSeries(const CString& strName, COLORREF color);
    // Stores a copy of the point in series nSeries; returns whether the series pushed out its
    // oldest point. A negative index adds nothing and returns FALSE; so does one past the last
    // series.
    BOOL AddPoint(const CChartPoint& point, int nSeries);
    void RecalcTotals();
    // Deletes every series and resets the totals; kind and capacity stay.
    void RemoveAll();

    int GetMaxPointCount() const;
    int GetSeriesCount() const { return static_cast<int>(m_series.size()); }
    // Null past the last series.
    CSeries* GetSeries(int nIndex) const;
    int GetPointCount(int nSeries) const;
    void GetXRange(double& fMin, double& fMax) const
    {
        fMin = m_fMinX;
        fMax = m_fMaxX;
    }
    void GetYRange(double& fMin, double& fMax) const
    {
        fMin = m_fMinY;
        fMax = m_fMaxY;
    }
    int GetKind() const { return m_nKind; }
    WORD GetCapacity() const { return m_nCapacity; }
    BOOL GetDropped() const { return m_bDropped; }

    // The scale's origin of an axis (0x10000000 x, 0x20000000 y), added to every value before it
    // is mapped to pixels.
    void SetOffset(int nAxis, double fOffset);
    double GetXOffset() const { return m_fXOffset; }
    double GetYOffset() const { return m_fYOffset; }
    // 3D pie depth in percent of a quarter of the pie's width, 0 to 100.
    void SetPieDepth(double fDepth);
    // 3D pie tilt in percent of the pie's height taken off at the top and at the bottom, 5 to 49.5.
    void SetPieTilt(double fTilt);
    double GetPieDepth() const { return m_fPieDepth; }
    double GetPieTilt() const { return m_fPieTilt; }
    // The plot window's scroll and full-redraw flags and its picture of the previous data area,
    // which kind 512 uses to shift the old picture instead of repainting it. The flags and the
    // bitmap stay the plot window's; the bitmap must not be selected into a DC while drawing.
    void WireScrollState(BOOL* pScroll, BOOL* pFullRedraw, CBitmap* pPlotArea);

    // Draws the series of the current kind into pDC over the plot area the scale left by its own
    // Draw, and rebuilds the points' hit and anchor regions.
    void Draw(CChartMemDC* pDC, C2DScale* pScale);
    // Draws the icons of the points that have one (while kind 512 scrolls, only the two newest
    // points' of each series).
    void DrawIcons(CChartMemDC* pDC, C2DScale* pScale);

private:
    void DrawLines();
    void DrawPoints();
    void DrawBars(int dx, int dy);
    void DrawPie();
    void Draw3DPie();
    void DrawArea();
    // Paints points nFirst to nEnd - 1 of every series (negative: counted from the end, -1 the
    // end itself) as the same area a complete fill paints, clipped to the columns nFrom..nTo - 1.
    void RepaintColumns(int nFromColumn, int nToColumn, int nFirst, int nEnd);
    int X(double v) const;
    int Y(double v) const;
    // The area polygon of a series (k + 2 points, k + 3 for a single point). A part of it (points
    // nFirst to nEnd - 1) paints the same pixels as the whole between its first and last point.
    std::vector<POINT> AreaPolygon(const CSeries& series, int nFirst = 0, int nEnd = -1) const;

    std::vector<std::unique_ptr<CSeries>> m_series;
    WORD m_nCapacity = 0; // given to new series of the time kinds
    int m_nKind = 1;
    double m_fMinX, m_fMaxX, m_fMinY, m_fMaxY; // totals over every series
    CChartMemDC* m_pDC = nullptr;              // of the current drawing
    C2DScale* m_pScale = nullptr;              // of the current drawing
    double m_fPieDepth = 100.0;
    double m_fPieTilt = 5.0;
    double m_fXOffset = 0.0;
    double m_fYOffset = 0.0;
    BOOL m_bDropped = FALSE; // result of the last AddPoint
    BOOL* m_pScroll = nullptr;
    BOOL* m_pFullRedraw = nullptr;
    CBitmap* m_pPlotArea = nullptr;
    // Chooses, on kind 512, between a complete fill (2) and squeezing the old picture (1) while the
    // series still grow; each chart has its own, so charts in different windows do not meet.
    int m_nAreaCycle = 2;
    // The x span and plot area of the last kind-512 drawing: the old picture is shifted only while
    // they stay and one sample is a whole number of pixels, else it is filled completely.
    double m_fLastXSpan = 0;
    CRect m_rcLastArea;
};
