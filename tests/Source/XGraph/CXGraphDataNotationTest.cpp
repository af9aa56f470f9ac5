// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the data notation: a box of text 20 pixels above its data point, joined to it by a
// line, that follows the point when the axes change, with its text black on white.
#include "XGraph/CXGraphDataNotation.h"

#include "XGraphTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using CXGraphDataNotationTest = XGraphTest;
} // namespace

TEST_F(CXGraphDataNotationTest, TheBoxStandsAboveItsPointAndFollowsItAfterAZoom)
{
    CXGraph chart;
    const std::vector<TDataPoint> points = Points(11, 0, 1, [](double x) { return x * x; });
    chart.SetData(points.data(), 11, 0, 0, 0, FALSE);
    chart.GetXAxis(0)->SetShowMarker(FALSE);
    chart.GetYAxis(0)->SetShowMarker(FALSE);
    PlaceAxes(chart, CRect(40, 10, 390, 270));
    ChartSurface canvas(400, 300, RGB(240, 240, 240));
    chart.GetXAxis(0)->Draw(&canvas.dc());
    chart.GetYAxis(0)->Draw(&canvas.dc());

    CXGraphDataNotation notation;
    notation.SetGraph(&chart);
    notation.SetCurve(0);
    notation.SetIndex(4);
    notation.SetPoint(4, 16);
    notation.SetText("[5] : 4.0 , 16.0");
    EXPECT_FALSE(notation.CanMove());
    EXPECT_FALSE(notation.CanEdit());
    const TDataPoint point = {4, 16};
    const int x = chart.GetXAxis(0)->GetPointForValue(&point).x;
    const int y = chart.GetYAxis(0)->GetPointForValue(&point).y;
    canvas.dc().CDC::FillSolidRect(0, 0, 400, 300, RGB(240, 240, 240));
    notation.Draw(&canvas.dc());
    const CRect box = notation.GetRect();
    EXPECT_EQ(box.TopLeft(), CPoint(x, y - 20));
    EXPECT_GT(box.Width(), 60) << "measured to its text";
    EXPECT_GE(box.Height(), 12) << "a line of the 12-pixel font";
    const AFX_RENDERED_WINDOW pixels = canvas.Pixels();
    EXPECT_EQ(pixels.At(box.left - 1, box.top - 1), RGB(0, 0, 0)) << "the black frame";
    EXPECT_GT(pixels.Count(RGB(255, 255, 255), box.left, box.top, box.right, box.bottom), box.Width() * 4);
    int nText = 0;
    for (int yy = box.top; yy < box.bottom; ++yy)
        for (int xx = box.left; xx < box.right; ++xx)
            nText += GetRValue(pixels.At(xx, yy)) < 80 ? 1 : 0;
    EXPECT_GT(nText, 30) << "black text on the white box";
    EXPECT_EQ(pixels.Count(RGB(0, 0, 0), x - 1, y - 1, x + 2, y + 2), 9) << "the 3 x 3 mark on the point";
    EXPECT_EQ(pixels.At(x, y - 5), RGB(0, 0, 0)) << "the line up to the box";

    // A zoom on y moves the point; the box keeps its 20 pixels above it.
    chart.GetYAxis(0)->SetAutoScale(FALSE);
    ASSERT_TRUE(chart.GetYAxis(0)->SetRange(0, 40, 10));
    chart.GetYAxis(0)->Draw(&canvas.dc());
    const int nZoomedY = chart.GetYAxis(0)->GetPointForValue(&point).y;
    ASSERT_NE(nZoomedY, y);
    notation.Draw(&canvas.dc());
    EXPECT_EQ(notation.GetRect().TopLeft(), CPoint(x, nZoomedY - 20));
    EXPECT_EQ(notation.GetRect().Size(), box.Size());
}
