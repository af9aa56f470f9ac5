// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the chart control tests: the fixture with the chart control in its test host
// (client area 600 x 400, the chart filling it) on the fixed clock of the chart tests, and short
// forms to fill a chart and to find where a stored point is drawn.
#pragma once

#include "ChartTestSupport.h"

#include "Chart/CChartCtrl.h"

#include "CChartTestHost.h"

#include <ostream>
#include <vector>

// Rectangles and points in failure messages.
inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}
inline void PrintTo(const CPoint& pt, std::ostream* os)
{
    *os << "(" << pt.x << ", " << pt.y << ")";
}

struct ChartSample
{
    double x;
    double y;
    const char* pszLabel;
};

class ChartHostTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        ASSERT_TRUE(m_host.Create(600, 400));
    }

    CChartCtrl& Chart() { return m_host.Chart(); }
    CChartWnd& Plot() { return m_host.Chart().GetPlotWnd(); }

    // A chart of that type with one series of the samples (y on [0, 100]), refreshed.
    void Fill(int nCode, const std::vector<ChartSample>& samples, int nSeries = 1)
    {
        CChartCtrl& chart = Chart();
        chart.RemoveAll();
        chart.SetChartType(nCode);
        for (int s = 0; s < nSeries; ++s)
            chart.AddSeries(s == 0 ? "First" : "Second", s == 0 ? RGB(200, 0, 0) : RGB(0, 0, 200));
        for (int s = 0; s < nSeries; ++s)
            for (const ChartSample& sample : samples)
                chart.AddPoint(CChartPoint(sample.x, sample.y, RGB(0, 120, 0), sample.pszLabel), s);
        chart.SetAxisRange(static_cast<int>(C2DScale::kYAxis), 0, 100);
        chart.Refresh();
    }

    CChartPoint* Point(int nSeries, int nIndex)
    {
        return Plot().GetData().GetSeries(nSeries)->GetPoint(nIndex);
    }
    // The middle of a point's hit region, in plot coordinates.
    CPoint Centre(const CChartPoint* pPoint)
    {
        CRect box;
        pPoint->m_rgnHit.GetRgnBox(&box);
        return box.CenterPoint();
    }
    // The window's rectangle in its parent's client coordinates.
    static CRect PlacedRect(CWnd& wnd)
    {
        CRect rc;
        wnd.GetWindowRect(&rc);
        wnd.GetParent()->ScreenToClient(&rc);
        return rc;
    }

    CChartTestHost m_host;
};
