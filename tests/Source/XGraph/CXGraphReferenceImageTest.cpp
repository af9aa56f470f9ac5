// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Reference images of the chart's parts, drawn on memory surfaces of fixed size at 96 dpi with
// "Arial" (Liberation Sans): a value axis, a time axis with its grid, a filled hatched curve with
// markers, and a framed label. The references are tests/data/xgraph/*.png.
#include "XGraphTestSupport.h"

#include "core/COleDateTime.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{
using CXGraphReferenceImageTest = XGraphTest;

std::string Reference(const char* pszName)
{
    return std::string(TARVIK_TEST_DATA_DIR) + "/xgraph/" + pszName;
}
} // namespace

TEST_F(CXGraphReferenceImageTest, AValueAxis)
{
    CXGraph chart;
    const std::vector<TDataPoint> points = Points(20, 0, 1, [](double x) { return 3 + x * 4.9; });
    chart.SetData(points.data(), 20, 0, 0, 0, FALSE);
    chart.GetYAxis(0)->SetLabel("Load %");
    PlaceAxes(chart, CRect(70, 20, 300, 220));
    ChartSurface canvas(320, 240);
    canvas.dc().FillSolidRect(&chart.GetInnerRect(), chart.GetInnerColor());
    chart.GetYAxis(0)->Draw(&canvas.dc());
    EXPECT_TRUE(MatchesReferenceImage(canvas.Pixels(), Reference("value-axis.png")));
}

TEST_F(CXGraphReferenceImageTest, ATimeAxisWithGrid)
{
    CXGraph chart;
    const double fStart = COleDateTime(2026, 3, 4, 10, 0, 0).m_dt;
    const std::vector<TDataPoint> points = Points(11, fStart, 1.0 / 1440, [](double) { return 1.0; });
    chart.SetData(points.data(), 11, 0, 0, 0, FALSE);
    CXGraphAxis* pX = chart.GetXAxis(0);
    // As a graphic pane view sets up its time axes.
    pX->SetDateTime(TRUE);
    pX->SetDisplayFmt("%H:%M:%S");
    pX->SetShowMarker(FALSE);
    pX->SetLabel("Time");
    PlaceAxes(chart, CRect(40, 20, 460, 160));
    ChartSurface canvas(480, 200);
    canvas.dc().FillSolidRect(&chart.GetInnerRect(), chart.GetInnerColor());
    pX->Draw(&canvas.dc());
    EXPECT_TRUE(MatchesReferenceImage(canvas.Pixels(), Reference("time-axis-grid.png")));
}

TEST_F(CXGraphReferenceImageTest, AFilledHatchedCurveWithMarkers)
{
    CXGraph chart;
    const std::vector<TDataPoint> points =
        Points(41, 0, 0.25, [](double x) { return 50 + 35 * std::sin(x / 1.6) + 4 * x; });
    CXGraphDataSerie* pCurve = chart.SetData(points.data(), 41, 0, 0, 0, FALSE);
    pCurve->SetColor(RGB(0, 0, 200));
    pCurve->SetLineSize(2);
    pCurve->SetFillBeneath(TRUE);
    pCurve->SetFillStyle(HS_BDIAGONAL);
    pCurve->SetShowMarker(TRUE);
    pCurve->SetMarkerType(1);
    pCurve->SetMarker(3); // diamonds
    chart.GetXAxis(0)->SetShowMarker(FALSE);
    PlaceAxes(chart, CRect(50, 20, 300, 210));
    ChartSurface canvas(320, 240);
    DrawChart(chart, &canvas.dc());
    EXPECT_TRUE(MatchesReferenceImage(canvas.Pixels(), Reference("filled-hatched-curve.png")));
}

TEST_F(CXGraphReferenceImageTest, AFramedLabel)
{
    CXGraph chart;
    chart.SetInnerRect(CRect(10, 10, 230, 110));
    CXGraphLabel* pLabel = chart.InsertLabel(CRect(40, 25, 200, 95), "Framed\r\nlabel");
    pLabel->SetAlignment(1);
    pLabel->SetBkColor(RGB(255, 255, 210));
    pLabel->SetTextColor(RGB(0, 0, 160));
    ChartSurface canvas(240, 120);
    canvas.dc().FillSolidRect(&chart.GetInnerRect(), chart.GetInnerColor());
    pLabel->Draw(&canvas.dc());
    EXPECT_TRUE(MatchesReferenceImage(canvas.Pixels(), Reference("framed-label.png")));
}
