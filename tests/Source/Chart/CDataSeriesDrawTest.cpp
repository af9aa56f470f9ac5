// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the series drawing: what each kind paints, the hit and anchor regions it leaves, the
// pies' edge cases, and the scrolling update of the time areas.
#include "ChartTestSupport.h"

#include "ui/CResourceManager.h"

#include <cmath>

namespace
{
using CDataSeriesDrawTest = ChartTest;
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kGreen = RGB(0, 180, 0);
constexpr COLORREF kBlue = RGB(0, 0, 220);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Reduces a region to its bounding box so that tests can compare plain coordinates. Right and
// bottom are exclusive, as in GDI rectangles: a box from 10 to 20 covers pixels 10 to 19.
CRect boxOf(const CRgn& region)
{
    CRect box;
    region.GetRgnBox(&box);
    return box;
}

// The point whose hit region holds the pixel, searched as the plot window searches: the series
// from the last, their points from the last; null when none.
const CChartPoint* hitAt(const CDataSeries& data, int x, int y)
{
    for (int s = data.GetSeriesCount() - 1; s >= 0; --s)
        for (int i = data.GetPointCount(s) - 1; i >= 0; --i)
        {
            const CChartPoint* p = data.GetSeries(s)->GetPoint(i);
            // A point that has not been drawn, or that drew nothing, has no region handle, so the
            // handle is checked before the region is asked.
            if (p->m_rgnHit.GetSafeHandle() && p->m_rgnHit.PtInRegion(x, y))
                return p;
        }
    return nullptr;
}

// Counts the pixels that differ. Pictures of different sizes give -1, so a comparison with 0 fails
// for them too, and the loop below can index both pixel arrays with one counter.
int differingPixels(const AFX_RENDERED_WINDOW& a, const AFX_RENDERED_WINDOW& b)
{
    if (a.cx != b.cx || a.cy != b.cy)
        return -1;
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

// A point on a circle around the pie's centre; degrees from the top, clockwise.
CPoint onPie(const CPoint& centre, double fRadius, double fDegrees)
{
    // Sine gives x and cosine gives y because the angle starts at the top; y is subtracted since
    // it grows downwards on the screen. With centre (100, 100) and radius 60, 90 degrees gives
    // (160, 100) and 180 degrees gives (100, 160).
    const double r = fDegrees * 3.14159265358979323846 / 180;
    return CPoint(centre.x + static_cast<int>(std::lround(fRadius * std::sin(r))),
                  centre.y - static_cast<int>(std::lround(fRadius * std::cos(r))));
}

TEST_F(CDataSeriesDrawTest, LinesGiveEveryPointABoxOfTenPixels)
{
    ChartPlot plot(300, 200, 1);
    plot.Data().AddSeries("s", kBlue);
    // All three points get x 0, yet the checks below look for them at x 0, 1 and 2: this kind
    // places its points by their index and not by their x.
    for (double y : {2.0, 8.0, 5.0})
        plot.AddPoint(0, y, 0);
    plot.SetRange(C2DScale::kXAxis, 0, 2);
    plot.SetRange(C2DScale::kYAxis, 0, 10);
    plot.Refresh();
    const AFX_RENDERED_WINDOW pixels = plot.Pixels();
    const C2DScale& scale = plot.Scale();
    for (int j = 0; j < 3; ++j)
    {
        SCOPED_TRACE(j);
        const CChartPoint* p = plot.Data().GetSeries(0)->GetPoint(j);
        const CPoint at(scale.ValueToX(j), scale.ValueToY(p->m_y));
        // The right and bottom edges are exclusive, so the box reaches from 5 pixels before the
        // point to 4 pixels after it. The probe at +4, -4 below therefore still lies inside.
        EXPECT_EQ(boxOf(p->m_rgnHit), CRect(at.x - 5, at.y - 5, at.x + 5, at.y + 5));
        EXPECT_EQ(boxOf(p->m_rgnAnchor), boxOf(p->m_rgnHit));
        EXPECT_EQ(hitAt(plot.Data(), at.x + 4, at.y - 4), p);
    }
    // The polyline runs through the points.
    const int xMid = (scale.ValueToX(0) + scale.ValueToX(1)) / 2;
    // A column one pixel wide, halfway between the first two points, must be crossed by the line.
    // The line passes there near y 5, the middle of 2 and 8, so the probe at 9.5 is well clear of
    // it and of the points' boxes.
    EXPECT_GT(pixels.Count(kBlue, xMid, 0, xMid + 1, 200), 0);
    EXPECT_EQ(hitAt(plot.Data(), xMid, scale.ValueToY(9.5)), nullptr);
}

TEST_F(CDataSeriesDrawTest, PointsAreSmallCirclesAndKindFourJoinsThem)
{
    for (int nKind : {3, 4})
    {
        SCOPED_TRACE(nKind);
        ChartPlot plot(300, 200, nKind);
        plot.Data().AddSeries("s", kGreen);
        // Here x does count: the first point has index 0 and x 1, and its circle is expected at x
        // 1.
        plot.AddPoint(1, 2, 0);
        plot.AddPoint(9, 8, 0);
        plot.SetRange(C2DScale::kXAxis, 0, 10);
        plot.SetRange(C2DScale::kYAxis, 0, 10);
        plot.Refresh();
        const C2DScale& scale = plot.Scale();
        const CPoint first(scale.ValueToX(1), scale.ValueToY(2));
        const CChartPoint* p = plot.Data().GetSeries(0)->GetPoint(0);
        // Five pixels each way, two on either side of the centre, since the right and bottom edges
        // are exclusive.
        EXPECT_EQ(boxOf(p->m_rgnHit), CRect(first.x - 2, first.y - 2, first.x + 3, first.y + 3));
        const AFX_RENDERED_WINDOW pixels = plot.Pixels();
        EXPECT_EQ(pixels.At(first.x, first.y), kGreen);
        const int xMid = scale.ValueToX(5);
        // The column at x 5 lies midway between the points at 1 and 9, far from both circles, so
        // any green in it can only come from a joining line.
        EXPECT_EQ(pixels.Count(kGreen, xMid, 0, xMid + 1, 200) > 0, nKind == 4);
    }
}

// Each point is blue while the series are red and green, so the colour of a bar's front tells
// which of the two colours was used.
TEST_F(CDataSeriesDrawTest, BarsTakeThePointColourOnlyWithASingleSeries)
{
    for (int nSeries : {1, 2})
    {
        SCOPED_TRACE(nSeries);
        ChartPlot plot(400, 300, 2);
        plot.Scale().SetDepth(0);
        for (int s = 0; s < nSeries; ++s)
            plot.Data().AddSeries("s", s == 0 ? kRed : kGreen);
        for (int s = 0; s < nSeries; ++s)
        {
            // The values 6, 0 and -4 give a bar above the zero line, one without height and one
            // below the zero line.
            plot.AddPoint(0, 6, s, kBlue);
            plot.AddPoint(1, 0, s, kBlue);
            plot.AddPoint(2, -4, s, kBlue);
        }
        plot.SetRange(C2DScale::kYAxis, -5, 10);
        plot.Refresh();
        const AFX_RENDERED_WINDOW pixels = plot.Pixels();
        for (int s = 0; s < nSeries; ++s)
        {
            // A single series shows the darkened colour of its points. With two series each bar
            // shows the darkened colour of its series, and the points' blue is ignored.
            const COLORREF front = DarkenColor(nSeries == 1 ? kBlue : (s == 0 ? kRed : kGreen));
            // Point 1 is left out because a bar of value 0 has no front to probe; its anchor is
            // checked separately below.
            for (int i : {0, 2})
            {
                const CChartPoint* p = plot.Data().GetSeries(s)->GetPoint(i);
                const CRect anchor = boxOf(p->m_rgnAnchor);
                EXPECT_FALSE(anchor.IsRectEmpty());
                EXPECT_EQ(pixels.At(anchor.CenterPoint().x, anchor.CenterPoint().y), front);
                EXPECT_EQ(hitAt(plot.Data(), anchor.CenterPoint().x, anchor.CenterPoint().y), p);
            }
            // A bar of no height still gets an anchor one pixel high.
            const CRect zero = boxOf(plot.Data().GetSeries(s)->GetPoint(1)->m_rgnAnchor);
            EXPECT_EQ(zero.Height(), 1);
            // The bottom edge is exclusive, so the one row of the anchor lies directly above the
            // row of the y offset.
            EXPECT_EQ(zero.bottom, plot.Scale().ValueToY(plot.Data().GetYOffset()));
        }
    }
}

TEST_F(CDataSeriesDrawTest, APieDrawsItsSlicesSmallestFirstAndEndsAtTheTop)
{
    ChartPlot plot(200, 200, 5);
    plot.Data().AddSeries("s", 0);
    // The slices count by absolute value: 2, 1 and |-1| make 4, so blue gets 180 degrees and red
    // and green 90 each. Blue is added first but expected last, which shows that size and not the
    // order of adding decides the place.
    plot.AddPoint(0, 2, 0, kBlue);
    plot.AddPoint(1, 1, 0, kRed);
    plot.AddPoint(2, -1, 0, kGreen);
    plot.Refresh();
    const AFX_RENDERED_WINDOW pixels = plot.Pixels();
    const CPoint centre(100, 100);
    // Red and green (|y| 1 each) take the first two quarters, blue the half after them; blue paints
    // over red's overlap near the top.
    const struct
    {
        double angle;
        COLORREF color;
    } probes[] = {{5, kRed},    {45, kRed},   {135, kGreen}, {175, kGreen},
                  {200, kBlue}, {270, kBlue}, {355, kBlue}};
    for (const auto& probe : probes)
    {
        SCOPED_TRACE(probe.angle);
        const CPoint at = onPie(centre, 60, probe.angle);
        EXPECT_EQ(pixels.At(at.x, at.y), probe.color);
        const CChartPoint* pHit = hitAt(plot.Data(), at.x, at.y);
        ASSERT_NE(pHit, nullptr);
        // The colours are unique, so the colour identifies the point. The search tries red before
        // blue, so a red hit region reaching back to 355 degrees would be found there instead of
        // blue.
        EXPECT_EQ(pHit->m_color, probe.color);
    }
    // The anchors carry the side of their slice's middle by sign: red top right, green bottom
    // right, blue top left.
    const CSeries* pSeries = plot.Data().GetSeries(0);
    // The slices' middles are at 270 degrees for blue, 45 for red and 135 for green. Blue's middle
    // is level with the centre, and that case counts as the top side, hence its negative top.
    const CRect blue = boxOf(pSeries->GetPoint(0)->m_rgnAnchor);
    const CRect red = boxOf(pSeries->GetPoint(1)->m_rgnAnchor);
    const CRect green = boxOf(pSeries->GetPoint(2)->m_rgnAnchor);
    EXPECT_GT(red.left, 0);
    EXPECT_LT(red.top, 0);
    EXPECT_GT(green.left, 0);
    EXPECT_GT(green.top, 0);
    EXPECT_LT(blue.left, 0);
    EXPECT_LT(blue.top, 0);
    // On the negative side the box runs from -x to x + 1, so it is never empty and its left edge
    // still gives the position: an arc middle at x 30 has left -30 and right 31.
    EXPECT_EQ(blue.right, -blue.left + 1);
}

TEST_F(CDataSeriesDrawTest, APieOfZerosDrawsItsOutlineAndNoSlice)
{
    // Regression: all values 0 divided by a zero total.
    ChartPlot plot(200, 200, 5);
    plot.Data().AddSeries("s", kBlue);
    plot.AddPoint(0, 0, 0, kRed);
    plot.AddPoint(1, 0, 0, kGreen);
    plot.Refresh();
    const AFX_RENDERED_WINDOW pixels = plot.Pixels();
    // A white centre shows that no slice was filled, not even in a colour other than the points'
    // own.
    EXPECT_EQ(pixels.At(100, 100), kWhite);
    EXPECT_EQ(pixels.Count(kRed, 0, 0, 200, 200) + pixels.Count(kGreen, 0, 0, 200, 200), 0);
    // The outline is drawn in the halved colour of the series, so it does not depend on any point.
    // The points leave no hit region, and the centre finds none.
    EXPECT_GT(pixels.Count(HalveColor(kBlue), 0, 0, 200, 200), 400);
    EXPECT_EQ(hitAt(plot.Data(), 100, 100), nullptr);
}

// The only slice starts and ends at the same angle, so the full circle must not be taken for an
// empty slice. Probes all around the centre show that no part is missing, for the flat pie and the
// 3D one.
TEST_F(CDataSeriesDrawTest, APieOfOnePointIsAFullDisc)
{
    for (int nCode : {5, 6})
    {
        SCOPED_TRACE(nCode);
        ChartPlot plot(200, 200, nCode);
        plot.Data().AddSeries("s", 0);
        plot.AddPoint(0, 7, 0, kRed);
        plot.Refresh();
        const AFX_RENDERED_WINDOW pixels = plot.Pixels();
        const CPoint centre = plot.PlotArea().CenterPoint();
        for (double angle : {10.0, 100.0, 190.0, 280.0, 355.0})
        {
            SCOPED_TRACE(angle);
            // A radius of 30 keeps the probes close to the centre, so that they also stay on the
            // flattened face of the 3D pie.
            const CPoint at = onPie(centre, 30, angle);
            EXPECT_EQ(pixels.At(at.x, at.y), kRed);
        }
        EXPECT_NE(hitAt(plot.Data(), centre.x + 20, centre.y + 5), nullptr);
    }
}

TEST_F(CDataSeriesDrawTest, EverySliceOfA3DPieCanBeHovered)
{
    ChartPlot plot(300, 300, 6);
    plot.Data().SetPieTilt(30);
    plot.Data().AddSeries("s", 0);
    const COLORREF colors[] = {kRed, kGreen, kBlue, RGB(200, 200, 0), RGB(0, 160, 160)};
    // The sum is 80, so the slices take 22.5, 40.5, 63, 99 and 135 degrees. The narrowest is the
    // one most easily hidden by its neighbours.
    const double values[] = {5, 9, 14, 22, 30};
    for (int i = 0; i < 5; ++i)
        plot.AddPoint(i, values[i], 0, colors[i]);
    plot.Refresh();
    const AFX_RENDERED_WINDOW pixels = plot.Pixels();
    const CRect area = plot.PlotArea();
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        const CChartPoint* p = plot.Data().GetSeries(0)->GetPoint(i);
        ASSERT_NE(p->m_rgnHit.GetSafeHandle(), nullptr);
        ASSERT_NE(p->m_rgnAnchor.GetSafeHandle(), nullptr);
        // Somewhere in its hit region the slice shows its colour and is the point found there.
        bool bFound = false;
        // Both conditions must hold at the same pixel: the slice is visible there, and the search
        // finds it rather than a neighbour whose region also covers the pixel. Looking at every
        // second pixel each way is enough, and the loops stop at the first match.
        for (int y = area.top; y < area.bottom && !bFound; y += 2)
            for (int x = area.left; x < area.right && !bFound; x += 2)
                bFound = pixels.At(x, y) == colors[i] && hitAt(plot.Data(), x, y) == p;
        EXPECT_TRUE(bFound);
    }
}

TEST_F(CDataSeriesDrawTest, HoveringAnywhereOverAnAreaFindsItsFirstPoint)
{
    ChartPlot plot(300, 200, 513);
    plot.Data().AddSeries("low", kBlue);
    for (double y : {2.0, 3.0, 2.5, 3.5})
        plot.AddPoint(0, y, 0);
    plot.SetRange(C2DScale::kXAxis, 0, 3);
    plot.SetRange(C2DScale::kYAxis, 0, 10);
    plot.Refresh();
    const C2DScale& scale = plot.Scale();
    const CChartPoint* pFirst = plot.Data().GetSeries(0)->GetPoint(0);
    // At x 2.5 the area's upper edge is at y 3, between the last two values 2.5 and 3.5, so y 1
    // lies inside and y 8 above it. The pixel is nearest to the last two points, yet the first
    // point is found, because its hit region covers the whole area.
    const CPoint inside(scale.ValueToX(2.5), scale.ValueToY(1));
    EXPECT_EQ(plot.Pixels().At(inside.x, inside.y), kBlue);
    EXPECT_EQ(hitAt(plot.Data(), inside.x, inside.y), pFirst);
    EXPECT_EQ(hitAt(plot.Data(), inside.x, scale.ValueToY(8)), nullptr);
}

TEST_F(CDataSeriesDrawTest, ATimeAreaOfOnePointFillsToTheRightEdge)
{
    ChartPlot plot(300, 200, 512);
    plot.Data().AddSeries("s", kGreen);
    plot.AddPoint(Now() - 20, 4, 0);
    plot.SetRange(C2DScale::kXAxis, Now() - 30, Now());
    plot.SetRange(C2DScale::kYAxis, 0, 10);
    plot.Refresh();
    const C2DScale& scale = plot.Scale();
    const CRect& area = plot.PlotArea();
    const AFX_RENDERED_WINDOW pixels = plot.Pixels();
    // The only sample is 20 seconds old with value 4, so the row at y 2 crosses the area at half
    // its height. It must be filled at 15 seconds before now and up to the right edge, but not at
    // 25 seconds before now, to the left of the sample.
    const int y = scale.ValueToY(2);
    EXPECT_EQ(pixels.At(scale.ValueToX(Now() - 15), y), kGreen);
    EXPECT_EQ(pixels.At(area.right - 2, y), kGreen);
    EXPECT_NE(pixels.At(scale.ValueToX(Now() - 25), y), kGreen);
}

// A scrolling time area of two series, fed one sample a second.
struct Feed
{
    int nStep = 0;
    // The value depends only on the series and the step, so two charts fed the same number of
    // steps get the same data. Series 0 stays within 20 to 80 and series 1 within 30 to 90, inside
    // the fixed y range of 0 to 100.
    static double Y(int nSeries, int i) { return 50 + 30 * std::sin(i / 3.0 + nSeries) + 10 * nSeries; }

    static void SetUp(ChartPlot& plot)
    {
        plot.Scale().SetStyle(0x10 | 0x80 | 0x08 | C2DScale::kXAxis);
        plot.Scale().SetStyle(0x10 | 0x80 | 0x20 | 0x08 | C2DScale::kYAxis);
        plot.Data().AddSeries("a", RGB(230, 120, 0));
        plot.Data().AddSeries("b", RGB(0, 90, 200));
    }
    // One sample per series, then the ranges as the chart control sets them before a refresh.
    void Add(ChartPlot& plot)
    {
        // The clock advances once for both series, so their samples of one step share the same
        // time.
        ChartTest::Tick();
        for (int s = 0; s < 2; ++s)
            plot.AddPoint(ChartTest::Now(), Y(s, nStep), s);
        ++nStep;
        Ranges(plot);
    }
    static void Ranges(ChartPlot& plot)
    {
        plot.Scale().AutoScale(C2DScale::kXAxis | 0x100, &plot.Data());
        // The y range is fixed because a kept picture can only be shifted sideways: if new values
        // changed the y scale, the older part would no longer match a full redraw.
        plot.SetRange(C2DScale::kYAxis, 0, 100);
    }
};

TEST_F(CDataSeriesDrawTest, AScrolledTimeAreaShowsWhatAFullRedrawShows)
{
    // The data area of a full window of 17 samples must be a whole number of pixels a sample.
    int nWidth = 400;
    {
        // The axes take part of the window, so the width of the data area is only known after a
        // refresh. This chart serves only to measure it.
        ChartPlot probe(nWidth, 220, 17);
        Feed::SetUp(probe);
        Feed::Ranges(probe);
        probe.Refresh();
        // 17 samples have 16 gaps. A data area of 345 pixels leaves a remainder of 9, so the
        // window grows by 7 and the area becomes 352, or 22 pixels a gap. The outer remainder
        // turns a growth of 16 into 0 when the width already fits.
        nWidth += (16 - probe.PlotArea().Width() % 16) % 16;
    }
    ChartPlot scrolled(nWidth, 220, 17);
    Feed::SetUp(scrolled);
    Feed feed;
    Feed::Ranges(scrolled);
    scrolled.Refresh();
    int nScrolls = 0;
    for (int i = 0; i < 240; ++i)
    {
        feed.Add(scrolled);
        // Scrolling is asked after the sample is added and before the refresh, when it tells how
        // that refresh will draw.
        nScrolls += scrolled.Scrolling() ? 1 : 0;
        scrolled.Refresh();
    }
    // Without enough scrolled refreshes the comparison below would only set one full redraw
    // against another.
    ASSERT_GE(nScrolls, 200);
    ASSERT_EQ(scrolled.PlotArea().Width() % 16, 0);

    // The clock goes back to the start so that the second chart's samples get the same times as
    // the first chart's.
    AfxSetTestClock(static_cast<LONGLONG>(kChartNow) * 1000);
    ChartPlot full(nWidth, 220, 17);
    Feed::SetUp(full);
    Feed fullFeed;
    for (int i = 0; i < 240; ++i)
        fullFeed.Add(full);
    // All 240 samples are added before this single forced redraw, so none of its picture comes
    // from an earlier refresh.
    full.Refresh(true);
    EXPECT_EQ(differingPixels(scrolled.Pixels(), full.Pixels()), 0);

    // The scrolled chart really shifts its kept picture: a mark put into it moves left by one
    // sample with the next refresh.
    const COLORREF kMark = RGB(255, 0, 255);
    const CRect area = scrolled.PlotArea();
    const CSeries* pFirst = scrolled.Data().GetSeries(0);
    // Points 15 and 16 are the two newest of the 17, so their distance is the shift of one refresh
    // in pixels.
    const int nStep = scrolled.Scale().ValueToX(pFirst->GetPoint(16)->m_x) -
                      scrolled.Scale().ValueToX(pFirst->GetPoint(15)->m_x);
    // Coordinates within the kept picture, which starts at the data area's corner; the final check
    // adds the area's left and top for this reason. Row 3 lies above the curves, which stay at 90
    // or below on a scale up to 100.
    const CPoint mark(area.Width() / 2, 3);
    {
        // The block ends the device context before the next refresh, because GDI lets a bitmap be
        // selected into only one device context at a time.
        CChartMemDC dc(&scrolled.Surface(), nullptr, nullptr);
        dc.SelectObject(&scrolled.KeptPlotArea());
        dc.SetPixel(mark, kMark);
    }
    // The scrolled chart's last sample was taken at this time, so the next one follows a second
    // later.
    AfxSetTestClock((static_cast<LONGLONG>(kChartNow) + 240) * 1000);
    feed.Add(scrolled);
    scrolled.Refresh();
    // In an area 352 pixels wide the mark moves from 176 to 154. A full redraw would have erased
    // it.
    EXPECT_EQ(scrolled.Pixels().At(area.left + mark.x - nStep, area.top + mark.y), kMark);
}

TEST_F(CDataSeriesDrawTest, TwoChartsDrawnInTurnLookAsEachDrawnAlone)
{
    // Regression: one counter for the whole process chose between fill and squeeze, so two time
    // area charts changed each other's pictures.
    const auto run = [](ChartPlot& plot, Feed& feed) -> AFX_RENDERED_WINDOW
    {
        feed.Add(plot);
        plot.Refresh();
        return plot.Pixels();
    };
    // The expected pictures: each chart is drawn six times with no other chart in between,
    // starting from the same clock time.
    std::vector<AFX_RENDERED_WINDOW> alone[2];
    for (int c = 0; c < 2; ++c)
    {
        AfxSetTestClock(static_cast<LONGLONG>(kChartNow) * 1000);
        ChartPlot plot(300, 200, c == 0 ? 62 : 32);
        Feed::SetUp(plot);
        Feed feed;
        for (int i = 0; i < 6; ++i)
            alone[c].push_back(run(plot, feed));
    }
    AfxSetTestClock(static_cast<LONGLONG>(kChartNow) * 1000);
    ChartPlot first(300, 200, 62), second(300, 200, 32);
    Feed::SetUp(first);
    Feed::SetUp(second);
    Feed firstFeed, secondFeed;
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(differingPixels(run(first, firstFeed), alone[0][static_cast<size_t>(i)]), 0);
        // Every run moves the clock on by a second. Taking it back gives the second chart's sample
        // the same time as the first's, as when each was drawn alone, and each round still
        // advances one second in all.
        AfxAdvanceTestClock(-1000);
        EXPECT_EQ(differingPixels(run(second, secondFeed), alone[1][static_cast<size_t>(i)]), 0);
    }
}
} // namespace

namespace
{
// Whether anything but white is drawn in the 32 x 32 block at the point.
bool drawnAt(const AFX_RENDERED_WINDOW& pixels, const CPoint& at)
{
    return pixels.Count(kWhite, at.x, at.y, at.x + 32, at.y + 32) < 32 * 32;
}

TEST_F(CDataSeriesDrawTest, IconsGoAtTheirPointsAndOnlyAtTheNewestWhileAnAreaScrolls)
{
    const HICON hIcon = LoadIcon(nullptr, IDI_INFORMATION);
    ASSERT_NE(hIcon, nullptr);
    ChartPlot plot(600, 300, 17);
    plot.Scale().SetStyle(0x80 | C2DScale::kXAxis);
    plot.Data().AddSeries("s", kBlue);
    // The series starts with 16 samples that have no icon. The first new point fits as the 17th
    // and the other 19 push out the oldest, so all the samples without an icon are gone. A missing
    // icon below is therefore due to the drawing and not to the data.
    for (int i = 0; i < 20; ++i)
    {
        Tick();
        CChartPoint point(Now(), 10);
        point.m_hIcon = hIcon;
        // The point is added directly to the data because it carries an icon, so the scale has to
        // be told here whether an old point was dropped.
        plot.Scale().SetDropped(plot.Data().AddPoint(point, 0));
    }
    plot.Scale().AutoScale(C2DScale::kXAxis | 0x100, &plot.Data());
    plot.SetRange(C2DScale::kYAxis, 0, 100);
    const auto iconsDrawn = [&]() -> std::vector<bool>
    {
        CBitmap bitmap;
        const CRect client(0, 0, 600, 300);
        std::vector<bool> drawn;
        {
            // The icons are drawn alone on a white bitmap, so whatever is not white belongs to an
            // icon. The inner block ends the device context before the bitmap's pixels are read.
            CChartMemDC dc(&plot.Surface(), &client, &bitmap);
            dc.FillSolidRect(&client, kWhite);
            plot.Data().DrawIcons(&dc, &plot.Scale());
        }
        const AFX_RENDERED_WINDOW pixels = PixelsOfBitmap(bitmap);
        const CSeries* pSeries = plot.Data().GetSeries(0);
        for (int j = 0; j < pSeries->GetPointCount(); ++j)
        {
            const CChartPoint* p = pSeries->GetPoint(j);
            drawn.push_back(
                drawnAt(pixels, CPoint(plot.Scale().ValueToX(p->m_x), plot.Scale().ValueToY(p->m_y))));
        }
        return drawn;
    };
    plot.Refresh(); // draws the area once; the dropped points make the next refresh scroll
    ASSERT_TRUE(plot.Scrolling());
    const std::vector<bool> scrolling = iconsDrawn();
    ASSERT_EQ(scrolling.size(), 17u);
    // Index 16 is the newest point. While the area scrolls, the two newest show their icons and
    // the older ones do not, though they carry icons as well.
    EXPECT_TRUE(scrolling[16]);
    EXPECT_TRUE(scrolling[15]);
    EXPECT_FALSE(scrolling[10]);
    EXPECT_FALSE(scrolling[0]);

    // Every point of a line chart: each 32 x 32 block at a point differs from the same chart drawn
    // without icons.
    std::vector<AFX_RENDERED_WINDOW> pictures;
    for (bool bIcons : {false, true})
    {
        ChartPlot lines(600, 300, 1);
        lines.Data().AddSeries("s", kBlue);
        for (int j = 0; j < 3; ++j)
        {
            CChartPoint point(j, 2 + j * 3);
            point.m_hIcon = bIcons ? hIcon : nullptr;
            lines.Data().AddPoint(point, 0);
        }
        // The ranges go beyond the last point (2, 8), which leaves room for its icon to the right
        // of it.
        lines.SetRange(C2DScale::kXAxis, 0, 4);
        lines.SetRange(C2DScale::kYAxis, 0, 20);
        lines.Refresh();
        pictures.push_back(lines.Pixels());
        // The first pass only records the chart without icons; the second has both pictures and
        // compares them.
        if (!bIcons)
            continue;
        for (int j = 0; j < 3; ++j)
        {
            SCOPED_TRACE(j);
            const CPoint at(lines.Scale().ValueToX(j), lines.Scale().ValueToY(2 + j * 3));
            int nChanged = 0;
            for (int y = at.y; y < at.y + 32; ++y)
                for (int x = at.x; x < at.x + 32; ++x)
                    nChanged += pictures[0].At(x, y) != pictures[1].At(x, y);
            // The block's top left corner is the point itself. Both pictures show the same line,
            // so the changed pixels come from the icon alone.
            EXPECT_GT(nChanged, 100);
        }
    }
}
} // namespace
