// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart axes: nice steps, range alignment, time steps and the time grid (before 1970
// too), the format switch, refused ranges, the pixel mapping both ways on value and time axes,
// axes never given a range, invisible axes, the nearest-point search and the step rule.
#include "XGraph/CXGraphAxis.h"

#include "XGraphTestSupport.h"

#include "core/COleDateTime.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace
{
using CXGraphAxisTest = XGraphTest;

// Gives a time as a count of days, the unit of time axes, so an hour is 1/24. The time of day
// comes first and the date has a default, because most cases differ in the time alone.
double Time(int nHour, int nMinute, int nSecond, int nYear = 2026, int nMonth = 3, int nDay = 4)
{
    return COleDateTime(nYear, nMonth, nDay, nHour, nMinute, nSecond).m_dt;
}

// Turns days back into text with whole seconds. Comparing texts hides the tiny rounding of day
// fractions and makes a failure readable.
CString TimeText(double fDays)
{
    return COleDateTime(fDays).Format("%Y-%m-%d %H:%M:%S");
}
} // namespace

// The raw step is the range divided by the label count, rounded up to 1, 2, 5 or 10 times a power
// of ten. For 0..54 and 5 labels, 54 / 5 = 10.8 becomes 20. A raw step already of that form stays,
// as 1 and 10 do. The position does not matter: 23..77 is as wide as 0..54 and gets the same step.
TEST_F(CXGraphAxisTest, NiceStepTable)
{
    const struct
    {
        const char* id;
        int n;
        double min, max, step;
    } cases[] = {
        {"0..54 with room for 5 labels: raw 10.8", 5, 0, 54, 20},
        {"23..77 with 5 labels", 5, 23, 77, 20},
        {"raw 0.37", 1, 0, 0.37, 0.5},
        {"raw 3.2", 1, 0, 3.2, 5},
        {"raw 1.0", 1, 0, 1, 1},
        {"raw 10 reduces to 1 x 10^1", 1, 0, 10, 10},
        {"raw 1.5", 2, 0, 3, 2},
        {"raw 0.012", 10, 0, 0.12, 0.02},
        {"raw 7000", 1, -3000, 4000, 10000},
        {"an empty range gives nothing", 5, 4, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CXGraphAxis::GetNiceStep(c.n, c.min, c.max), c.step) << c.id;
}

// Ends on the grid stay, others move outwards, but not always to the next grid value: with step
// 10, a maximum of 77 goes to 80, while a minimum of 23 goes to 10 and a maximum of -23 to -10. A
// minimum between 0 and the step goes to 0.
TEST_F(CXGraphAxisTest, AlignmentWidensTheRangeToTheStepGrid)
{
    const struct
    {
        const char* id;
        double min, max, step, alignedMin, alignedMax;
    } cases[] = {
        {"0..54 step 20", 0, 54, 20, 0, 60},
        {"23..77 step 20", 23, 77, 20, 0, 80},
        {"23..77 step 10", 23, 77, 10, 10, 80},
        {"min 5 step 10", 5, 50, 10, 0, 50},
        {"min -23", -23, 5, 10, -30, 10},
        {"max -23", -50, -23, 10, -50, -10},
        {"already on the grid", 20, 60, 10, 20, 60},
        {"half steps", 0.3, 1.1, 0.5, 0, 1.5},
        // Grid values that binary fractions miss by a rounding stay (each paint aligns again).
        {"0.1 + 0.2 on a grid of 0.1", 0.1 + 0.2, 0.7, 0.1, 0.3, 0.7},
        {"just below a grid value", 0.7 - 1e-16, 2.1, 0.7, 0.7, 2.1},
    };
    for (const auto& c : cases)
    {
        double min = c.min, max = c.max;
        // AlignRange changes its arguments in place, so it gets copies and the table stays as it
        // is.
        CXGraphAxis::AlignRange(min, max, c.step);
        EXPECT_DOUBLE_EQ(min, c.alignedMin) << c.id;
        EXPECT_DOUBLE_EQ(max, c.alignedMax) << c.id;
        // The second call must change nothing. 0.1 + 0.2 is slightly more than 0.3 in binary, and
        // if that counted as off the grid, the range would grow with every paint.
        CXGraphAxis::AlignRange(min, max, c.step);
        EXPECT_DOUBLE_EQ(min, c.alignedMin) << c.id << ": aligned again";
        EXPECT_DOUBLE_EQ(max, c.alignedMax) << c.id << ": aligned again";
    }
}

// The raw step, range divided by labels, is raised to the next step in a table: 600 s / 4 = 150 s
// becomes 300 s, and 7 hours become 8. A raw step equal to an entry keeps it, so exactly one day
// stays while 87000 s give two days.
TEST_F(CXGraphAxisTest, TimeStepTable)
{
    const struct
    {
        const char* id;
        int n;
        double seconds, stepSeconds;
    } cases[] = {
        {"10 minutes with room for 4 labels: raw 150 s", 4, 600, 300},
        {"a raw day belongs to the lower bracket", 1, 86400, 86400},
        {"just above a day", 1, 87000, 172800},
        {"raw 0.8 s", 10, 8, 1},
        {"raw 45 s", 4, 180, 60},
        {"raw 7 hours", 1, 7 * 3600, 28800},
        {"beyond the table the raw step stays", 1, 2e9, 2e9},
        {"no labels give no step", 0, 600, 0},
    };
    // The function takes and returns days, so seconds are divided and multiplied by 86400. Near
    // day 40000 a double resolves somewhat less than a microsecond, hence a tolerance of a
    // millisecond instead of an exact comparison.
    for (const auto& c : cases)
        EXPECT_NEAR(CXGraphAxis::GetNiceTimeStep(c.n, 40000, 40000 + c.seconds / 86400) * 86400,
                    c.stepSeconds, 1e-3)
            << c.id;
}

// Unlike the value axis, the maximum moves down as well: 10:12:30 becomes 10:10:00 with five
// minutes. Before 1970 it must still go to the earlier time: 23:57:30 becomes 23:55:00, where
// cutting towards 1970 would give midnight. If both ends fall on the same time, the maximum is put
// one step later, 10:00 to 10:05.
TEST_F(CXGraphAxisTest, TheTimeGridAlignsBothEndsDownwardsAlsoBefore1970AndKeepsAStep)
{
    const struct
    {
        const char* id;
        double min, max, stepSeconds;
        const char *alignedMin, *alignedMax;
    } cases[] = {
        {"five minutes", Time(10, 2, 30), Time(10, 12, 30), 300, "2026-03-04 10:00:00",
         "2026-03-04 10:10:00"},
        {"on the grid", Time(10, 0, 0), Time(11, 0, 0), 900, "2026-03-04 10:00:00", "2026-03-04 11:00:00"},
        {"days", Time(13, 0, 0), Time(9, 0, 0, 2026, 3, 6), 86400, "2026-03-04 00:00:00",
         "2026-03-06 00:00:00"},
        {"before 1970", Time(23, 57, 30, 1969, 12, 31), Time(0, 7, 30, 1970, 1, 1), 300,
         "1969-12-31 23:55:00", "1970-01-01 00:05:00"},
        {"long before 1970", Time(12, 0, 10, 1900, 6, 1), Time(12, 30, 0, 1900, 6, 1), 60,
         "1900-06-01 12:00:00", "1900-06-01 12:30:00"},
        // The symptom: a range shorter than its step became empty and its chart stayed blank.
        {"shorter than a step", Time(10, 1, 0), Time(10, 4, 0), 300, "2026-03-04 10:00:00",
         "2026-03-04 10:05:00"},
    };
    for (const auto& c : cases)
    {
        double min = c.min, max = c.max;
        CXGraphAxis::AlignTimeRange(min, max, c.stepSeconds / 86400);
        EXPECT_EQ(TimeText(min), c.alignedMin) << c.id;
        EXPECT_EQ(TimeText(max), c.alignedMax) << c.id;
    }
}

// The switch looks at the size of either bound without its sign, so -1000001 triggers it and
// 1000000 does not. It works one way: a later small range keeps the exponent format.
TEST_F(CXGraphAxisTest, LargeRangesSwitchToTheExponentFormatButTimeAxesKeepTheirs)
{
    CXGraphAxis axis(CXGraphAxis::yAxis);
    EXPECT_EQ(axis.GetDisplayFmt(), "%5.1f");
    ASSERT_TRUE(axis.SetRange(0, 1000000, 0));
    EXPECT_EQ(axis.GetDisplayFmt(), "%5.1f") << "1,000,000 itself is not above the bound";
    ASSERT_TRUE(axis.SetRange(-1000001, 0, 0));
    EXPECT_EQ(axis.GetDisplayFmt(), "%5.2e");
    EXPECT_EQ(axis.FormatLabel(1234567), "1.23e+06");
    ASSERT_TRUE(axis.SetRange(0, 10, 0));
    EXPECT_EQ(axis.GetDisplayFmt(), "%5.2e") << "it is not switched back";

    CXGraphAxis time(CXGraphAxis::xAxis);
    // With date and time on, the format is a time pattern like "%H:%M:%S" and the value is a count
    // of days.
    time.SetDateTime(TRUE);
    time.SetDisplayFmt("%H:%M:%S");
    ASSERT_TRUE(time.SetCurrentRange(Time(10, 0, 0), Time(11, 0, 0)));
    EXPECT_EQ(time.GetDisplayFmt(), "%H:%M:%S");
    EXPECT_EQ(time.FormatLabel(Time(10, 30, 15)), "10:30:15");
}

// SetCurrentRange sets the extent that Reset returns to, while SetRange sets a view with its own
// step. Both refuse a range whose minimum is not below its maximum, and a refusal leaves the
// previous range as it was.
TEST_F(CXGraphAxisTest, RangesWithoutRoomAreRefusedAndResetReturnsToTheExtent)
{
    CXGraphAxis axis(CXGraphAxis::yAxis);
    EXPECT_FALSE(axis.HasValidRange()) << "never set";
    EXPECT_FALSE(axis.SetCurrentRange(5, 5));
    EXPECT_FALSE(axis.SetRange(7, 3, 1));
    EXPECT_FALSE(axis.HasValidRange());
    ASSERT_TRUE(axis.SetCurrentRange(0, 50));
    double min, max, step;
    axis.GetRange(&min, &max, &step);
    EXPECT_DOUBLE_EQ(step, 5) << "a chart without a visible window: a tenth of the range";
    ASSERT_TRUE(axis.SetRange(10, 20, 2.5));
    // Refused because both ends are equal. The three checks below show that 10..20 with step 2.5
    // is still in place.
    EXPECT_FALSE(axis.SetRange(20, 20, 1));
    axis.GetRange(&min, &max, &step);
    EXPECT_EQ(min, 10);
    EXPECT_EQ(max, 20);
    EXPECT_EQ(step, 2.5);
    // Brings back the extent 0..50 and with it the step 50 / 10 = 5, not the 2.5 of the view.
    axis.Reset();
    axis.GetRange(&min, &max, &step);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 50);
    EXPECT_DOUBLE_EQ(step, 5);
}

// Checks that value to pixel and pixel to value are inverse to each other, within a pixel, on a
// vertical value axis and a horizontal time axis.
TEST_F(CXGraphAxisTest, ValuesMapToPixelsAndBackOnValueAndTimeAxes)
{
    CXGraph chart;
    const std::vector<TDataPoint> points = {
        {Time(10, 0, 0), 0}, {Time(10, 30, 0), 37}, {Time(11, 0, 0), 100}};
    ASSERT_NE(chart.SetData(points.data(), 3, 0, 0, 0, FALSE), nullptr);
    CXGraphAxis* pX = chart.GetXAxis(0);
    CXGraphAxis* pY = chart.GetYAxis(0);
    pX->SetDateTime(TRUE);
    pX->SetDisplayFmt("%H:%M");
    const CRect plot(60, 20, 460, 320);
    PlaceAxes(chart, plot);
    ChartSurface canvas(500, 360);
    // Drawing comes before the checks, because they read the range and the pixel extent as drawing
    // has left them.
    pY->Draw(&canvas.dc());
    pX->Draw(&canvas.dc());

    double min, max, step;
    pY->GetRange(&min, &max, &step);
    ASSERT_LT(min, max);
    EXPECT_EQ(min, 0);
    EXPECT_GE(max, 100);
    const int nExtentY = pY->GetPixelExtent();
    EXPECT_GT(nExtentY, 200);
    // The axis may use less than the plot's height, so the expected pixels below are worked out
    // from the extent and not from plot.Height().
    EXPECT_LE(nExtentY, plot.Height());
    const struct
    {
        double value;
        int pixel;
    } rows[] = {
        {min, plot.bottom}, {max, plot.bottom - nExtentY}, {(min + max) / 2, plot.bottom - nExtentY / 2}};
    for (const auto& r : rows)
    {
        const TDataPoint point = {0, r.value};
        EXPECT_NEAR(pY->GetPointForValue(&point).y, r.pixel, 1) << r.value;
        // The tolerance is the value of one pixel, (max - min) / extent, since a whole pixel
        // cannot tell values apart more finely.
        EXPECT_NEAR(pY->GetValueForPos(r.pixel), r.value, (max - min) / nExtentY) << r.value;
    }

    double tMin, tMax, tStep;
    pX->GetRange(&tMin, &tMax, &tStep);
    EXPECT_EQ(TimeText(tMin), "2026-03-04 10:00:00") << "aligned to the time grid";
    // The step is in days. Rounding to whole seconds allows an exact comparison with the table
    // steps.
    const long long nStepSeconds = std::llround(tStep * 86400);
    EXPECT_TRUE(nStepSeconds == 300 || nStepSeconds == 600 || nStepSeconds == 900)
        << nStepSeconds << " s: a table step for about ten labels of %H:%M over 400 pixels";
    const int nExtentX = pX->GetPixelExtent();
    const TDataPoint start = {tMin, 0};
    const TDataPoint half = {Time(10, 30, 0), 0};
    EXPECT_EQ(pX->GetPointForValue(&start).x, plot.left);
    // The expected pixel is the value's share of the range times the extent, counted from the left
    // edge. Values grow to the right here, so nothing is subtracted from the far end as on the y
    // axis.
    EXPECT_NEAR(pX->GetPointForValue(&half).x, plot.left + (half.fXVal - tMin) / (tMax - tMin) * nExtentX, 1);
    EXPECT_NEAR(pX->GetValueForPos(pX->GetPointForValue(&half).x), half.fXVal, (tMax - tMin) / nExtentX);
    EXPECT_EQ(pX->GetValueForPos(plot.left), tMin);
}

// Without a valid range there is no scale to place ticks on. Drawing must still work, and mapping
// a value must give a usable pixel.
TEST_F(CXGraphAxisTest, AnAxisNeverGivenARangeDrawsItsLineAndTitleButNoTicks)
{
    CXGraph chart;
    const TDataPoint one = {5, 5};
    chart.SetData(&one, 1, 0, 0, 0, FALSE); // a single point sets no range
    CXGraphAxis* pY = chart.GetYAxis(0);
    ASSERT_FALSE(pY->HasValidRange());
    pY->SetLabel("Load");
    PlaceAxes(chart, CRect(60, 20, 260, 180));
    ChartSurface canvas(300, 200);
    pY->Draw(&canvas.dc());
    const AFX_RENDERED_WINDOW pixels = canvas.Pixels();
    // The region is one pixel wide, at the plot's left edge x = 60, and 150 pixels high. More than
    // 100 black pixels there mean a continuous line.
    EXPECT_GT(pixels.Count(RGB(0, 0, 0), 60, 30, 61, 180), 100) << "the axis line";
    EXPECT_EQ(pixels.Count(RGB(150, 150, 150), 0, 0, 300, 200), 0) << "no tick or grid line";
    // Counts the pixels that are not white: the area's 55 * 25 = 1375 pixels less the white ones.
    // This finds the title whatever shades its text is drawn in.
    EXPECT_GT(55 * 25 - pixels.Count(RGB(255, 255, 255), 0, 25, 55, 50), 20) << "the title left of the line";
    const TDataPoint any = {0, 1234};
    EXPECT_EQ(pY->GetPointForValue(&any).y, 180) << "every value maps to the start";
    double min, max, step;
    pY->GetRange(&min, &max, &step);
    // The maximum still has its start value, the lowest double. Drawing with automatic scaling
    // must not turn the unset range into one that looks real.
    EXPECT_EQ(max, -DBL_MAX) << "automatic scaling left it alone";
}

// Two charts with the same data and placement differ in one axis's visibility alone. The hidden
// axis must leave its surface white but still work out its extent, because curves are placed by
// it.
TEST_F(CXGraphAxisTest, AnInvisibleAxisDrawsNothingButCurvesStillMapOnIt)
{
    const std::vector<TDataPoint> points = Points(11, 0, 1, [](double x) { return x * 10; });
    CXGraph shown, hidden;
    for (CXGraph* pChart : {&shown, &hidden})
    {
        pChart->SetData(points.data(), 11, 0, 0, 0, FALSE);
        PlaceAxes(*pChart, CRect(60, 20, 260, 180));
    }
    hidden.GetYAxis(0)->SetVisible(FALSE);
    ChartSurface a(300, 200), b(300, 200);
    shown.GetYAxis(0)->Draw(&a.dc());
    hidden.GetYAxis(0)->Draw(&b.dc());
    EXPECT_EQ(b.Pixels().Count(RGB(255, 255, 255), 0, 0, 300, 200), 300 * 200);
    EXPECT_GT(shown.GetYAxis(0)->GetPixelExtent(), 100);
    // Compared after both axes have been drawn. If drawing a hidden axis stopped before the extent
    // was known, this is where it would show.
    EXPECT_EQ(hidden.GetYAxis(0)->GetPixelExtent(), shown.GetYAxis(0)->GetPixelExtent());
    const TDataPoint top = {0, 100};
    EXPECT_EQ(hidden.GetYAxis(0)->GetPointForValue(&top).y, shown.GetYAxis(0)->GetPointForValue(&top).y);
}

// The search starts from a guess based on the first interval and then walks. On the uneven curve
// the interval 1 puts 4.5 at index 4, too high, and it walks down to index 1, the first x not
// above 4.5. On the wide curve the interval 10 puts 12.5 at index 1, too low, and it walks up to
// index 4, the first x above 12.5.
TEST_F(CXGraphAxisTest, NearestIndexSearchTable)
{
    CXGraph chart;
    // The y values are all 0 because the search looks at x alone.
    const std::vector<TDataPoint> even = Points(10, 0, 1, [](double) { return 0.0; }); // x = 0 .. 9
    const std::vector<TDataPoint> uneven = {{0, 0}, {1, 0}, {5, 0}, {6, 0}, {20, 0}};
    const std::vector<TDataPoint> wide = {{0, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {30, 0}};
    const TDataPoint single = {3, 0};
    const std::vector<TDataPoint> sameStart = {{2, 0}, {2, 0}, {4, 0}};
    // The third argument is the curve number that the table's curve column uses, so "wide" is
    // curve 4 although it is declared earlier. Curve 7 is left out for the last case.
    chart.SetData(even.data(), 10, 0, 0, 0, FALSE);
    chart.SetData(uneven.data(), 5, 1, 0, 0, FALSE);
    chart.SetData(&single, 1, 2, 0, 0, FALSE);
    chart.SetData(sameStart.data(), 3, 3, 0, 0, FALSE);
    chart.SetData(wide.data(), 6, 4, 0, 0, FALSE);
    const struct
    {
        const char* id;
        int curve;
        double x;
        int index;
    } cases[] = {
        {"beyond the last point", 0, 25, 9},
        {"before the first point", 0, -4, 0},
        {"on a point", 0, 4, 5}, // steps up to the first point right of x
        {"between points, guess too high", 1, 4.5, 1},
        {"between points, guess too low", 4, 12.5, 4},
        {"beyond an uneven curve", 1, 99, 4},
        {"one point has no interval", 2, 3, 0},
        {"equal first x values", 3, 3, 0},
        {"no such curve", 7, 3, 0},
    };
    for (const auto& c : cases)
    {
        // Starts at -1, which no case expects. A result of 0 therefore proves that the function
        // wrote it, also for the missing curve.
        int nIndex = -1;
        chart.GetXAxis(0)->GetIndexByXVal(&nIndex, c.x, c.curve);
        EXPECT_EQ(nIndex, c.index) << c.id;
    }
}

// With a visible window the step is the value range covered by one label's height, not a tenth of
// the range. A label 13 pixels high on 260 pixels of plot would give 100 / 260 * 13 = 5.
TEST_F(CXGraphAxisTest, OnAVisibleChartTheStepFollowsTheLabelSize)
{
    CWnd parent;
    // The parent is created visible as well, since a child window does not count as visible while
    // its parent is hidden.
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(0, 0, 420, 320), nullptr, 0));
    CXGraph chart;
    ASSERT_TRUE(chart.Create(AfxRegisterWndClass(CS_DBLCLKS), "", WS_CHILD | WS_VISIBLE,
                             CRect(0, 0, 400, 300), &parent, 1000));
    const std::vector<TDataPoint> points = {{0, 0}, {1, 100}};
    chart.SetData(points.data(), 2, 0, 0, 0, FALSE);
    // Makes the plot 270 - 10 = 260 pixels high, the number used in the expected step.
    chart.SetInnerRect(CRect(40, 10, 390, 270));
    CXGraphAxis* pY = chart.GetYAxis(0);
    ASSERT_TRUE(pY->SetCurrentRange(0, 100));
    // Serves just to measure the label's text, so its small size does not matter.
    ChartSurface canvas(10, 10);
    const int nLabel = pY->GetLabelHeight(&canvas.dc());
    double min, max, step;
    pY->GetRange(&min, &max, &step);
    // 260 pixels of plot for labels of nLabel pixels.
    EXPECT_NEAR(step, 100.0 / 260 * nLabel, 1e-9);
    EXPECT_GT(nLabel, 10);
    // The chart goes first because destroying the parent window would destroy its child windows
    // too. Both windows are gone before their C++ objects leave scope.
    chart.DestroyWindow();
    parent.DestroyWindow();
}
