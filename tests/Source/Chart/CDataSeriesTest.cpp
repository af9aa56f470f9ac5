// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart's series collection: kinds and capacities, rolling windows and their
// prefilled samples, ranges and totals, ids, pie limits.
#include "ChartTestSupport.h"

#include <cfloat>

namespace
{
using CDataSeriesTest = ChartTest;

// Codes 16, 31, 121, 301 and 601 give kind 256 with the code as capacity. Codes 17, 62 and 602
// give kind 512 with a capacity one below the code. The remaining codes are returned as their own
// kind with capacity 0, even 256 itself.
TEST(CDataSeriesKindTest, CodesGiveKindsAndCapacities)
{
    struct Case
    {
        int code, kind, capacity;
    };
    const Case cases[] = {{16, 256, 16},   {17, 512, 16},   {31, 256, 31},   {62, 512, 61},
                          {121, 256, 121}, {301, 256, 301}, {601, 256, 601}, {602, 512, 601},
                          {1, 1, 0},       {513, 513, 0},   {7, 7, 0},       {256, 256, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        CDataSeries data;
        EXPECT_EQ(data.SetType(c.code), c.kind);
        EXPECT_EQ(data.GetKind(), c.kind);
        EXPECT_EQ(data.GetCapacity(), c.capacity);
    }
}

TEST(CDataSeriesKindTest, ATimeCodeGivesExistingSeriesItsCapacityAndOtherCodesLeaveThem)
{
    CDataSeries data;
    data.AddSeries("a", 0);
    data.SetType(32);
    // The series was added before the type was set, so the new capacity must reach existing series
    // too. Going back to a code without a capacity resets only the collection's own value.
    EXPECT_EQ(data.GetSeries(0)->GetCapacity(), 31);
    data.SetType(1);
    EXPECT_EQ(data.GetCapacity(), 0);
    EXPECT_EQ(data.GetSeries(0)->GetCapacity(), 31);
}

TEST(CSeriesTest, ACapacityDropsTheOldestPointsAndShiftsTheRestDown)
{
    CSeries series("s", 0);
    series.SetCapacity(3);
    std::vector<BOOL> dropped;
    for (int i = 1; i <= 6; ++i)
        dropped.push_back(series.AddPoint(CChartPoint(i, i * 10)));
    // A capacity of 3 holds 4 points, one more than its number, so the fifth is the first to push
    // another out.
    EXPECT_EQ(dropped, (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE, TRUE, TRUE}));
    ASSERT_EQ(series.GetPointCount(), 4);
    // Points 3 .. 6 by their y; 3 and 4 were shifted twice, 5 once, 6 not at all.
    const double y[] = {30, 40, 50, 60};
    // Each drop lowers the x of the points that stay by 1: the point added with x 3 ends at 1, the
    // one with x 5 at 4, and the newest keeps 6.
    const double x[] = {1, 2, 4, 6};
    // Ids count the points ever added, from 0, and do not change when older points are dropped.
    // After a drop an id is therefore no longer the point's index.
    const int ids[] = {2, 3, 4, 5};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(series.GetPoint(i)->m_y, y[i]);
        EXPECT_EQ(series.GetPoint(i)->m_x, x[i]);
        EXPECT_EQ(series.GetPoint(i)->m_nID, ids[i]);
    }
    EXPECT_EQ(series.GetMinX(), 1);
    EXPECT_EQ(series.GetMaxX(), 6);
}

TEST(CSeriesTest, TheYRangeReachesDownToZeroAndTakesTheFirstMinimumIntoTheMaximum)
{
    CSeries series("s", 0);
    const struct
    {
        double y, min, max;
    } steps[] = {{5, 0, 10}, {7, 0, 10}, {12, 0, 12}, {-3, -3, 12}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.y);
        series.AddPoint(CChartPoint(0, step.y));
        EXPECT_EQ(series.GetMinY(), step.min);
        EXPECT_EQ(series.GetMaxY(), step.max);
    }
}

TEST(CSeriesTest, RemovingPastTheEndFailsAndChangesNothing)
{
    CSeries series("s", 0);
    series.AddPoint(CChartPoint(0, 1));
    // The result is 0 for success and 1 for a bad index. With one point, index 1 is already past
    // the end.
    EXPECT_EQ(series.RemovePoint(1), 1);
    EXPECT_EQ(series.RemovePoint(-1), 1);
    EXPECT_EQ(series.GetPointCount(), 1);
    EXPECT_EQ(series.RemovePoint(0), 0);
    EXPECT_EQ(series.GetPointCount(), 0);
}

TEST_F(CDataSeriesTest, TimeSeriesStartFullOfOneSecondSamplesUpToNow)
{
    struct Case
    {
        int code, count;
    };
    for (const Case& c : {Case{62, 61}, Case{16, 16}, Case{17, 16}, Case{602, 601}})
    {
        SCOPED_TRACE(c.code);
        // The ticks of the previous case moved the clock on, so each case sets it back before its
        // samples are prefilled.
        AfxSetTestClock(static_cast<LONGLONG>(kChartNow) * 1000);
        CDataSeries data;
        data.SetType(c.code);
        ASSERT_EQ(data.AddSeries("s", RGB(1, 2, 3)), 0);
        const CSeries* pSeries = data.GetSeries(0);
        ASSERT_EQ(pSeries->GetPointCount(), c.count);
        for (int i = 0; i < c.count; ++i)
        {
            // The newest prefilled sample is at the current second: 16 samples run from 15 seconds
            // ago to now.
            EXPECT_EQ(pSeries->GetPoint(i)->m_x, kChartNow - c.count + 1 + i);
            EXPECT_EQ(pSeries->GetPoint(i)->m_y, 0);
        }
        double fMin = 0, fMax = 0;
        data.GetXRange(fMin, fMax);
        EXPECT_EQ(fMin, kChartNow - c.count + 1);
        EXPECT_EQ(fMax, kChartNow);
        // One more point makes it full; the next pushes out the oldest.
        Tick();
        // The prefilled samples number exactly the capacity and a series holds one more, so the
        // first new point drops nothing.
        EXPECT_FALSE(data.AddPoint(CChartPoint(Now(), 5), 0));
        EXPECT_EQ(data.GetPointCount(0), c.count + 1);
        Tick();
        EXPECT_TRUE(data.AddPoint(CChartPoint(Now(), 5), 0));
        EXPECT_EQ(data.GetPointCount(0), c.count + 1);
        EXPECT_TRUE(data.GetDropped());
    }
}

// Capacity 0 means no limit, so no point is ever reported as dropped.
TEST_F(CDataSeriesTest, NonTimeSeriesStartEmptyAndTakeEveryPoint)
{
    CDataSeries data;
    data.SetType(1);
    data.AddSeries("s", 0);
    EXPECT_EQ(data.GetPointCount(0), 0);
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(data.AddPoint(CChartPoint(i, i), 0));
    EXPECT_EQ(data.GetPointCount(0), 50);
}

TEST(CDataSeriesTotalsTest, TotalsGrowOverEverySeries)
{
    CDataSeries data;
    data.AddSeries("a", 0);
    data.AddSeries("b", 0);
    double fMin = 0, fMax = 0;
    data.AddPoint(CChartPoint(2, 3), 0);
    data.GetYRange(fMin, fMax);
    EXPECT_EQ(fMin, 0);
    // Each series counts its first value twice, so 3 gives 6 here and 47 gives 94 below. The
    // collection takes the largest maximum and the smallest minimum of its series.
    EXPECT_EQ(fMax, 6);
    data.AddPoint(CChartPoint(7, 47), 1);
    data.GetYRange(fMin, fMax);
    EXPECT_EQ(fMax, 94);
    data.AddPoint(CChartPoint(-4, -20), 1);
    data.GetYRange(fMin, fMax);
    EXPECT_EQ(fMin, -20);
    data.GetXRange(fMin, fMax);
    EXPECT_EQ(fMin, -4);
    EXPECT_EQ(fMax, 7);
    // The longest series counts, not the sum: one has 1 point and the other 2.
    EXPECT_EQ(data.GetMaxPointCount(), 2);

    // All-negative data: the maximum keeps its starting value, the smallest positive double.
    CDataSeries negative;
    negative.AddSeries("n", 0);
    negative.AddPoint(CChartPoint(0, -5), 0);
    negative.AddPoint(CChartPoint(1, -9), 0);
    negative.GetYRange(fMin, fMax);
    EXPECT_EQ(fMin, -9);
    EXPECT_EQ(fMax, DBL_MIN);
}

TEST(CDataSeriesTotalsTest, BadSeriesIndexesAddNothing)
{
    CDataSeries data;
    data.AddSeries("a", 0);
    // Only index 0 exists; the others are negative, one past the end and far past it.
    for (int nIndex : {-1, 1, 5})
    {
        SCOPED_TRACE(nIndex);
        EXPECT_FALSE(data.AddPoint(CChartPoint(1, 1), nIndex));
    }
    EXPECT_EQ(data.GetPointCount(0), 0);
    EXPECT_EQ(data.GetSeries(1), nullptr);
    EXPECT_EQ(data.GetPointCount(3), 0);
}

TEST(CDataSeriesTotalsTest, RemoveAllKeepsKindAndCapacity)
{
    CDataSeries data;
    data.SetType(31);
    data.AddSeries("a", 0);
    data.RemoveAll();
    EXPECT_EQ(data.GetSeriesCount(), 0);
    EXPECT_EQ(data.GetKind(), 256);
    EXPECT_EQ(data.GetCapacity(), 31);
    EXPECT_EQ(data.GetMaxPointCount(), 0);
    double fMin = 0, fMax = 0;
    data.GetXRange(fMin, fMax);
    // An empty collection reports its starting values, a minimum above the maximum, so a caller
    // must not take them for a usable range.
    EXPECT_EQ(fMin, DBL_MAX);
    EXPECT_EQ(fMax, DBL_MIN);
}

TEST(CDataSeriesTotalsTest, StoredPointsAreNumberedCopiesWithoutRegions)
{
    CDataSeries data;
    data.AddSeries("a", 0);
    data.AddSeries("b", 0);
    CChartPoint point(1, 2, RGB(9, 8, 7), "label");
    point.m_nID = 77;
    point.m_rgnHit.CreateRectRgn(0, 0, 5, 5);
    data.AddPoint(point, 1);
    data.AddPoint(point, 1);
    const CChartPoint* pStored = data.GetSeries(1)->GetPoint(1);
    // The caller's id 77 is replaced by the point's number in its series, here 1 for the second
    // point, while the caller's own point keeps 77.
    EXPECT_EQ(pStored->m_nID, 1);
    EXPECT_EQ(pStored->m_nSeries, 1);
    EXPECT_EQ(pStored->m_strLabel, "label");
    EXPECT_EQ(pStored->m_color, RGB(9, 8, 7));
    // A region object owns its GDI handle, so the stored copy starts without one instead of
    // sharing the caller's.
    EXPECT_EQ(pStored->m_rgnHit.GetSafeHandle(), nullptr);
    EXPECT_EQ(point.m_nID, 77);
}

TEST(CDataSeriesTotalsTest, PieDepthAndTiltStayWithinTheirLimits)
{
    CDataSeries data;
    const struct
    {
        double in, depth, tilt;
    } cases[] = {{150, 100, 49.5}, {100, 100, 49.5}, {49.6, 49.6, 49.5}, {49.5, 49.5, 49.5},
                 {20, 20, 20},     {5, 5, 5},        {2, 2, 5},          {-1, 0, 5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        data.SetPieDepth(c.in);
        data.SetPieTilt(c.in);
        EXPECT_DOUBLE_EQ(data.GetPieDepth(), c.depth);
        EXPECT_DOUBLE_EQ(data.GetPieTilt(), c.tilt);
    }
}
} // namespace
