// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart curves: the linear, cubic and polynomial trends (and the curves that have
// none), the five moving averages, owned and shared points, the drawn colour of selected and
// monochrome curves, points sharing a pixel column, the marker stride of a narrow plot, a
// transparent hatched fill over the grid, and a value that is not a number as a gap.
#include "XGraph/CXGraphDataSerie.h"

#include "XGraphTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
using CXGraphDataSerieTest = XGraphTest;

// A malloc'ed result of a computation, freed with free.
using Owned = std::unique_ptr<TDataPoint, decltype(&std::free)>;
// A failed computation gives a null pointer, which makes the holder test false and is not passed
// to free.
Owned Take(TDataPoint* p)
{
    return Owned(p, &std::free);
}

// TRUE makes the curve copy the points, so a temporary list can be passed in and may go away after
// the call.
CXGraphDataSerie Curve(const std::vector<TDataPoint>& points)
{
    CXGraphDataSerie curve;
    curve.SetData(points.data(), static_cast<long>(points.size()), TRUE);
    return curve;
}

// Uses the position of each value as its x, so x starts at 0 and rises by 1.
std::vector<TDataPoint> Ys(const std::vector<double>& ys)
{
    std::vector<TDataPoint> points;
    for (size_t i = 0; i < ys.size(); ++i)
        points.push_back({static_cast<double>(i), ys[i]});
    return points;
}
} // namespace

TEST_F(CXGraphDataSerieTest, LinearAndCubicTrendsOverThePointPositions)
{
    CXGraphDataSerie line = Curve({{0, 1}, {1, 3}, {2, 5}});
    // The three points lie on y = 2x + 1. The argument asks for two more points, so the result
    // holds 3 + 2 = 5 entries and runs on to (4, 9).
    Owned linear = Take(line.LinearTrend(2));
    ASSERT_TRUE(linear);
    const double xs[] = {0, 1, 2, 3, 4};
    const double ys[] = {1, 3, 5, 7, 9};
    for (int j = 0; j < 5; ++j)
    {
        EXPECT_DOUBLE_EQ(linear.get()[j].fXVal, xs[j]) << j;
        EXPECT_NEAR(linear.get()[j].fYVal, ys[j], 1e-12) << j;
    }
    // The y values are the cubes of the positions 1, 2 and 3, not of x. A fit over x = 10, 20, 30
    // would not give 4 x 4 x 4 = 64 for the added fourth point.
    CXGraphDataSerie cube = Curve({{10, 1}, {20, 8}, {30, 27}});
    Owned cubic = Take(cube.CubicTrend(1));
    ASSERT_TRUE(cubic);
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(cubic.get()[j].fYVal, std::pow(j + 1, 3), 1e-9) << j;
    EXPECT_DOUBLE_EQ(cubic.get()[3].fXVal, 40) << "extended by the first interval";

    // Symptom: the trends divided by the first interval and read point 1 of shorter curves.
    CXGraphDataSerie single = Curve({{3, 4}});
    // One point has no interval to extend by, so the trends answer with null instead of an array.
    // Nothing is allocated that would have to be freed.
    EXPECT_EQ(single.LinearTrend(), nullptr);
    EXPECT_EQ(single.CubicTrend(3), nullptr);
    // The first two points share x = 2, so the first interval is 0 although the curve has enough
    // points.
    CXGraphDataSerie sameStart = Curve({{2, 1}, {2, 5}, {3, 7}});
    EXPECT_EQ(sameStart.LinearTrend(), nullptr);
    EXPECT_EQ(sameStart.CubicTrend(), nullptr);
    CXGraphDataSerie empty;
    EXPECT_EQ(empty.LinearTrend(), nullptr);
}

TEST_F(CXGraphDataSerieTest, APolynomialTrendReproducesAParabolaAndFailsWhenItCannotBeSolved)
{
    const auto parabola = [](double x) { return 2 * x * x - 3 * x + 1; };
    CXGraphDataSerie curve = Curve(Points(6, -1, 0.5, parabola));
    // Three coefficients make a polynomial of degree 2. Six points from -1 to 1.5 and two more
    // give eight entries, the last at x = 2.5.
    Owned trend = Take(curve.PolynomialTrend(3, 2));
    ASSERT_TRUE(trend);
    for (int j = 0; j < 8; ++j)
    {
        const double x = -1 + 0.5 * j; // the extension continues by the previous interval
        EXPECT_NEAR(trend.get()[j].fXVal, x, 1e-12) << j;
        EXPECT_NEAR(trend.get()[j].fYVal, parabola(x), 1e-9) << j;
    }
    // The index is the power of x: 0 holds the constant 1, 1 holds -3 and 2 holds 2. The curve
    // keeps the coefficients of its trend, so they are read after the successful call.
    EXPECT_NEAR(curve.GetPolynomial().GetCoefficient(0), 1, 1e-9);
    EXPECT_NEAR(curve.GetPolynomial().GetCoefficient(1), -3, 1e-9);
    EXPECT_NEAR(curve.GetPolynomial().GetCoefficient(2), 2, 1e-9);

    // Four points above one x value leave the equations without a single solution, which has to
    // end in null and not in a division by zero.
    CXGraphDataSerie column = Curve({{3, 1}, {3, 2}, {3, 5}, {3, 9}}); // one x value for three coefficients
    EXPECT_EQ(column.PolynomialTrend(3, 0), nullptr);
    EXPECT_EQ(curve.PolynomialTrend(0, 0), nullptr) << "no coefficients";
    EXPECT_EQ(curve.PolynomialTrend(22, 0), nullptr) << "more than 21 coefficients";
}

TEST_F(CXGraphDataSerieTest, MovingAveragesOfSmallSeries)
{
    const struct
    {
        const char* id;
        // A pointer to a member function lets the five averages share one table and one loop; they
        // all take the window and return an array the caller frees.
        TDataPoint* (CXGraphDataSerie::*average)(int);
        std::vector<double> ys;
        // For the exponential average the window sets the factor a = 2 / (window + 1): 1 gives a =
        // 1, which repeats the input, and 3 gives a = 0.5. From 10 and 20 that makes 15, then 0.5
        // x 30 + 0.5 x 15 = 22.5.
        int window;
        // Point 0 is passed through, and apart from the exponential average the early windows
        // leave it out: with window 3 over 100, 20, 30, 40 point 2 is (20 + 30) / 2 = 25 and point
        // 3 is (20 + 30 + 40) / 3 = 30. Linear weights grow towards the newest point, (1 x 20 + 2
        // x 30) / 3 = 80 / 3. Triangular weights for a full window of 3 are 1, 2, 1, so a newest
        // value of 60 after zeros gives 60 / 4 = 15 and one step later 120 / 4 = 30.
        std::vector<double> expected;
    } cases[] = {
        {"simple", &CXGraphDataSerie::SimpleMovingAverage, {10, 20, 30, 40}, 2, {10, 20, 25, 35}},
        {"simple, early window without point 0",
         &CXGraphDataSerie::SimpleMovingAverage,
         {100, 20, 30, 40},
         3,
         {100, 20, 25, 30}},
        {"exponential, a = 1",
         &CXGraphDataSerie::ExponentialMovingAverage,
         {10, 20, 30, 40},
         1,
         {10, 20, 30, 40}},
        {"exponential, a = 0.5",
         &CXGraphDataSerie::ExponentialMovingAverage,
         {10, 20, 30, 40},
         3,
         {10, 15, 22.5, 31.25}},
        {"linear weighted",
         &CXGraphDataSerie::LinearWeightedMovingAverage,
         {10, 20, 30, 40},
         2,
         {10, 20, 80.0 / 3, 110.0 / 3}},
        {"triangular",
         &CXGraphDataSerie::TriangularMovingAverage,
         {10, 20, 30, 40, 50},
         3,
         {10, 20, 25, 30, 40}},
        {"triangular, uneven",
         &CXGraphDataSerie::TriangularMovingAverage,
         {0, 0, 0, 60, 0},
         3,
         {0, 0, 0, 15, 30}},
        // b = pi / 4: weights sin(b) = 0.707 and sin(2b) = 1 for two points, sin(3b) = sin(b) for three.
        {"sine weighted",
         &CXGraphDataSerie::SineWeightedMovingAverage,
         {10, 20, 30, 40},
         3,
         {10, 20, (30 + 20 * std::sqrt(0.5)) / (1 + std::sqrt(0.5)), 30}},
        {"sine weighted, one spike",
         &CXGraphDataSerie::SineWeightedMovingAverage,
         {0, 0, 0, 10},
         3,
         {0, 0, 0, 10 * std::sin(3.14159265358979 * 3 / 4) / (1 + std::sqrt(2.0))}},
    };
    for (const auto& c : cases)
    {
        CXGraphDataSerie curve = Curve(Ys(c.ys));
        Owned result = Take((curve.*c.average)(c.window));
        ASSERT_TRUE(result) << c.id;
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            EXPECT_NEAR(result.get()[i].fYVal, c.expected[i], 1e-9) << c.id << ", point " << i;
            // Compared exactly, since the averages must hand on x unchanged and not compute it.
            EXPECT_EQ(result.get()[i].fXVal, static_cast<double>(i)) << c.id;
        }
        // Called without a holder because null is expected and there is nothing to free.
        EXPECT_EQ((curve.*c.average)(0), nullptr) << c.id << ": a window of nothing";
    }
    CXGraphDataSerie empty;
    EXPECT_EQ(empty.SimpleMovingAverage(3), nullptr);
}

TEST_F(CXGraphDataSerieTest, OwnedPointsAreCopiedWithTheCurveAndBorrowedOnesShared)
{
    std::vector<TDataPoint> caller = Ys({1, 2, 3});
    CXGraphDataSerie owned;
    owned.SetData(caller.data(), 3, TRUE);
    // With TRUE the curve has its own array, so later changes to the caller's vector do not reach
    // it.
    EXPECT_NE(owned.GetData(), caller.data());
    EXPECT_TRUE(owned.GetAutoDelete());
    // The copy needs an array of its own: if both curves owned the same one, it would be freed
    // twice.
    const CXGraphDataSerie ownedCopy(owned);
    EXPECT_NE(ownedCopy.GetData(), owned.GetData());
    EXPECT_EQ(ownedCopy.GetData()[2].fYVal, 3);

    CXGraphDataSerie borrowed;
    borrowed.SetData(caller.data(), 3, FALSE);
    // With FALSE the curve only points at the caller's array, which must therefore outlive the
    // curve and its copies.
    EXPECT_EQ(borrowed.GetData(), caller.data());
    CXGraphDataSerie borrowedCopy;
    borrowedCopy = borrowed;
    EXPECT_EQ(borrowedCopy.GetData(), caller.data());
    EXPECT_FALSE(borrowedCopy.GetAutoDelete());

    // New data from the curve's own array: copied before the old copy goes.
    owned.SetData(owned.GetData(), 2, TRUE);
    // The new count is smaller than the old one, and the values must have been saved before the
    // array they came from was released.
    EXPECT_EQ(owned.GetCount(), 2);
    EXPECT_EQ(owned.GetData()[1].fYVal, 2);
}

TEST_F(CXGraphDataSerieTest, SelectedCurvesDrawInverseAndMonochromeOnesBlack)
{
    const struct
    {
        const char* id;
        COLORREF color;
        bool selected, mono;
        // Selection inverts each channel, 255 minus its value: (0, 255, 0) becomes (255, 0, 255).
        // The last case is both selected and monochrome and shows that monochrome wins, since the
        // inverse of its blue would be yellow.
        COLORREF drawn;
    } cases[] = {
        {"plain", RGB(0, 255, 0), false, false, RGB(0, 255, 0)},
        {"selected green", RGB(0, 255, 0), true, false, RGB(255, 0, 255)},
        {"selected black", RGB(0, 0, 0), true, false, RGB(255, 255, 255)},
        {"monochrome", RGB(0, 0, 255), true, true, RGB(0, 0, 0)},
    };
    for (const auto& c : cases)
    {
        CXGraph chart;
        const std::vector<TDataPoint> points = Points(11, 0, 1, [](double x) { return x; });
        CXGraphDataSerie* pCurve = chart.SetData(points.data(), 11, 0, 0, 0, TRUE);
        pCurve->SetColor(c.color);
        pCurve->SetSelected(c.selected);
        PlaceAxes(chart, CRect(10, 10, 190, 190));
        // Mid grey is none of the drawn colours, so even a white or black curve can be counted
        // against it.
        ChartSurface canvas(200, 200, RGB(128, 128, 128));
        canvas.dc().SetMonochrome(c.mono);
        chart.GetXAxis(0)->Draw(&canvas.dc());
        chart.GetYAxis(0)->Draw(&canvas.dc());
        // The axes are drawn before the curve and then painted over, which leaves only the curve's
        // own pixels to count. The CDC:: prefix calls the base class directly and goes past the
        // surface's own scaled version.
        canvas.dc().CDC::FillSolidRect(0, 0, 200, 200, RGB(128, 128, 128));
        pCurve->Draw(&canvas.dc());
        EXPECT_GT(canvas.Pixels().Count(c.drawn, 0, 0, 200, 200), 100) << c.id;
    }
}

TEST_F(CXGraphDataSerieTest, PointsSharingAPixelColumnAreSkippedAndOnlyPlotSegmentsAreKept)
{
    CXGraph chart;
    // 10,000 points over 10 units: about a hundred per pixel column of a 100-pixel plot.
    const std::vector<TDataPoint> points = Points(10001, 0, 0.001, [](double x) { return std::sin(x); });
    CXGraphDataSerie* pCurve = chart.SetData(points.data(), 10001, 0, 0, 0, FALSE);
    chart.GetXAxis(0)->SetShowMarker(FALSE);
    chart.GetYAxis(0)->SetShowMarker(FALSE);
    PlaceAxes(chart, CRect(20, 10, 120, 110));
    ChartSurface canvas(140, 130);
    chart.GetXAxis(0)->Draw(&canvas.dc());
    chart.GetYAxis(0)->Draw(&canvas.dc());
    pCurve->Draw(&canvas.dc());
    const size_t nSegments = pCurve->GetSegments().size();
    EXPECT_GT(nSegments, 50u);
    // The plot is 100 pixels wide, from 20 to 120, and each segment has to move on by at least one
    // column, so there cannot be more than 100.
    EXPECT_LE(nSegments, 100u) << "one segment per pixel column at most";
    for (const CXGraphDataSerie::Segment& s : pCurve->GetSegments())
        EXPECT_NE(s.x1, s.x2);

    // Zoomed into the middle: the segments far outside the plot are not kept.
    chart.GetXAxis(0)->SetAutoScale(FALSE);
    // One unit now fills the plot: about 1,000 of the 10,001 points are in view, roughly ten per
    // pixel column. The axis is drawn again before the curve so that the new range takes effect.
    chart.GetXAxis(0)->SetRange(4, 5, 0.5);
    chart.GetXAxis(0)->Draw(&canvas.dc());
    pCurve->Draw(&canvas.dc());
    const CRect plot = chart.GetInnerRect();
    // A kept segment needs one end inside the plot, so those that cross its edge stay and those
    // wholly beside it go.
    for (const CXGraphDataSerie::Segment& s : pCurve->GetSegments())
        EXPECT_TRUE(plot.PtInRect(CPoint(s.x1, s.y1)) || plot.PtInRect(CPoint(s.x2, s.y2)));
    EXPECT_LT(pCurve->GetSegments().size(), 150u);
}

TEST_F(CXGraphDataSerieTest, APlotNarrowerThanFourMarkersStillGetsItsMarkers)
{
    // Symptom: the stride divided by zero when the plot was narrower than four markers.
    CXGraph chart;
    // All points have the same y, so the markers stand in one row and cannot hide one another by
    // height.
    const std::vector<TDataPoint> points = Points(50, 0, 1, [](double) { return 5.0; });
    const std::vector<TDataPoint> slope = Points(50, 0, 1, [](double x) { return x; });
    chart.SetData(slope.data(), 50, 0, 0, 0, FALSE); // gives the y axis a range
    CXGraphDataSerie* pCurve = chart.SetData(points.data(), 50, 1, 0, 0, FALSE);
    pCurve->SetShowMarker(TRUE);
    pCurve->SetMarkerType(1);
    pCurve->SetMarker(0);
    pCurve->SetColor(RGB(255, 0, 0));
    // Four markers of 10 pixels need 40, so the whole-number division 30 / 40 gives 0 markers, the
    // case where a stride of count / markers has no divisor.
    PlaceAxes(chart, CRect(40, 10, 70, 200)); // 30 pixels: three markers of 10
    ChartSurface canvas(100, 220);
    chart.GetXAxis(0)->Draw(&canvas.dc());
    chart.GetYAxis(0)->Draw(&canvas.dc());
    canvas.dc().CDC::FillSolidRect(0, 0, 100, 220, RGB(255, 255, 255));
    // Only the markers are drawn, not the line, so each red pixel belongs to a marker.
    pCurve->DrawMarker(&canvas.dc());
    const int nRed = canvas.Pixels().Count(RGB(255, 0, 0), 0, 0, 100, 220);
    EXPECT_EQ(nRed, 64) << "one square marker (8 x 8 inside its frame) for the stride of the whole curve";

    // A plot of room for 40 markers: about one marker per four marker widths.
    chart.GetYAxis(0)->SetShowMarker(FALSE);
    chart.GetXAxis(0)->SetShowMarker(FALSE);
    // 400 pixels / (4 x 10) = 10 markers, and 50 points / 10 = a stride of 5. The markers then
    // stand about 40 pixels apart and do not overlap, so their areas can be added up.
    PlaceAxes(chart, CRect(10, 10, 410, 200));
    ChartSurface wide(420, 220);
    chart.GetXAxis(0)->Draw(&wide.dc());
    chart.GetYAxis(0)->Draw(&wide.dc());
    wide.dc().CDC::FillSolidRect(0, 0, 420, 220, RGB(255, 255, 255));
    pCurve->DrawMarker(&wide.dc());
    EXPECT_EQ(wide.Pixels().Count(RGB(255, 0, 0), 0, 0, 420, 220), 10 * 64)
        << "stride 50 / 10 = 5: ten markers";
}

TEST_F(CXGraphDataSerieTest, ATransparentHatchedFillLeavesTheGridBetweenItsLines)
{
    for (bool bTransparent : {true, false})
    {
        SCOPED_TRACE(bTransparent ? "transparent" : "opaque");
        CXGraph chart;
        const std::vector<TDataPoint> points = Points(11, 0, 1, [](double) { return 8.0; });
        // A second curve from (0, 0) to (10, 10) gives the y axis its range; the flat curve at 8
        // alone has no height to scale by. It is not drawn itself.
        const std::vector<TDataPoint> range = {{0, 0}, {10, 10}};
        chart.SetData(range.data(), 2, 0, 0, 0, FALSE);
        CXGraphDataSerie* pCurve = chart.SetData(points.data(), 11, 1, 0, 0, FALSE);
        pCurve->SetColor(RGB(0, 0, 255));
        pCurve->SetFillBeneath(TRUE);
        pCurve->SetFillStyle(HS_DIAGCROSS);
        pCurve->SetFillTransparent(bTransparent);
        PlaceAxes(chart, CRect(10, 10, 210, 210));
        ChartSurface canvas(220, 220);
        chart.GetXAxis(0)->Draw(&canvas.dc());
        chart.GetYAxis(0)->Draw(&canvas.dc());
        const COLORREF kGrid = RGB(0, 200, 0); // a grid stand-in under the fill
        canvas.dc().CDC::FillSolidRect(0, 0, 220, 220, kGrid);
        // In opaque mode GDI paints the gaps of a hatch brush in the background colour. White is
        // neither the blue nor the grid colour, so painted gaps drop out of both counts.
        canvas.dc().SetBkColor(RGB(255, 255, 255));
        pCurve->Draw(&canvas.dc());
        const AFX_RENDERED_WINDOW pixels = canvas.Pixels();
        // Well inside the filled area below the curve.
        const int nBlue = pixels.Count(RGB(0, 0, 255), 60, 120, 160, 200);
        const int nGrid = pixels.Count(kGrid, 60, 120, 160, 200);
        EXPECT_GT(nBlue, 1000) << "the hatch lines";
        // The sampled area is 100 x 80 = 8000 pixels. Transparent, each of them is either hatch or
        // grid; opaque, no grid pixel may be left.
        if (bTransparent)
            EXPECT_EQ(nBlue + nGrid, 100 * 80) << "the gaps keep what was beneath";
        else
            EXPECT_EQ(nGrid, 0) << "the gaps are painted";
        // Draw has to switch the mode for the transparent fill, and whatever is drawn next on the
        // same surface relies on finding it as before.
        EXPECT_EQ(canvas.dc().GetBkMode(), OPAQUE) << "the mode is put back";
    }
}

TEST_F(CXGraphDataSerieTest, AValueThatIsNotANumberIsAGapInTheLineAndTheFill)
{
    // A sample that was not taken: the curve stops before it and starts again after it.
    const double kGap = std::nan("");
    CXGraph chart;
    std::vector<TDataPoint> points = Points(11, 0, 1, [](double) { return 8.0; });
    // Only the y value is missing; x stays valid, so the points on both sides keep their places.
    points[5].fYVal = kGap;
    const std::vector<TDataPoint> range = {{0, 0}, {10, 10}};
    chart.SetData(range.data(), 2, 0, 0, 0, FALSE);
    CXGraphDataSerie* pCurve = chart.SetData(points.data(), 11, 1, 0, 0, FALSE);
    pCurve->SetColor(RGB(0, 0, 255));
    pCurve->SetFillBeneath(TRUE);
    pCurve->SetShowMarker(TRUE);
    PlaceAxes(chart, CRect(10, 10, 210, 210));
    ChartSurface canvas(220, 220);
    chart.GetXAxis(0)->Draw(&canvas.dc());
    chart.GetYAxis(0)->Draw(&canvas.dc());
    canvas.dc().CDC::FillSolidRect(0, 0, 220, 220, RGB(255, 255, 255));
    pCurve->Draw(&canvas.dc());
    pCurve->DrawMarker(&canvas.dc());
    // Points 0 to 4 give four segments and 6 to 10 give four more. Joining 4 to 6 across the gap
    // would make nine.
    EXPECT_EQ(pCurve->GetSegments().size(), 8u) << "0 to 4 and 6 to 10";
    const int nLeft = chart.GetXAxis(0)->GetMapping().ToPixel(4);
    const int nRight = chart.GetXAxis(0)->GetMapping().ToPixel(6);
    // Segments run from left to right, so one that ends by point 4 or starts at point 6 or later
    // cannot reach into the gap.
    for (const CXGraphDataSerie::Segment& s : pCurve->GetSegments())
        EXPECT_TRUE(s.x2 <= nLeft || s.x1 >= nRight) << s.x1 << " to " << s.x2;
    const AFX_RENDERED_WINDOW pixels = canvas.Pixels();
    EXPECT_GT(pixels.Count(RGB(0, 0, 255), 20, 120, nLeft - 20, 200), 0) << "filled beside the gap";
    // The margin of 6 pixels clears the half of a 10-pixel marker that reaches into the gap from
    // points 4 and 6.
    EXPECT_EQ(pixels.Count(RGB(0, 0, 255), nLeft + 6, 20, nRight - 6, 200), 0)
        << "nothing in the gap (the markers beside it are 10 pixels wide)";

    // A curve of gaps only draws nothing.
    std::vector<TDataPoint> gaps = Points(3, 0, 1, [kGap](double) { return kGap; });
    // Puts the new points in the place of curve 1 and takes the pointer from this call, not from
    // the earlier one.
    pCurve = chart.SetData(gaps.data(), 3, 1, 0, 0, FALSE);
    pCurve->Draw(&canvas.dc());
    pCurve->DrawMarker(&canvas.dc());
    // With no valid point there is neither a start nor an end for a segment, and both drawing
    // calls must cope with that.
    EXPECT_TRUE(pCurve->GetSegments().empty());
}
