// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartPoint, one point of the chart control. The host fills one and passes it;
// the series (CSeries) stores a copy and numbers it. Drawing leaves two regions on the stored
// point: the hit region (hover and double click) and the anchor region that places the tooltip.
#pragma once

#include "core/CString.h"
#include "ui/CRgn.h"

class CChartPoint
{
public:
    CChartPoint() = default;
    CChartPoint(double x, double y, COLORREF color = 0, LPCTSTR lpszLabel = nullptr);
    // Copies id, series, x, y, colour, label and icon; the regions are not copied.
    CChartPoint(const CChartPoint& other);
    CChartPoint& operator=(const CChartPoint& other);
    virtual ~CChartPoint() = default;

    double m_x = 0; // point index, or seconds since 1970 on the time kinds
    double m_y = 0;
    COLORREF m_color = 0;    // pie slices, bars of a single series, point legend entries
    CString m_strLabel;      // tooltip and point legend text
    int m_nID = -1;          // given by the series when stored
    int m_nSeries = 0;       // index of its series, set when added
    HICON m_hIcon = nullptr; // drawn at the point; none when null
    CRgn m_rgnHit;           // counts as the point for hover and double click
    CRgn m_rgnAnchor;        // box that places the tooltip (a pie encodes its side by sign)
};
