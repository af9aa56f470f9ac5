// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart scale: rounding, ranges with their origin shift, label texts and steps, the
// automatic ranges, styles, and what an empty range or area draws.
#include "ChartTestSupport.h"

#include <cfloat>
#include <cmath>

namespace
{
using C2DScaleTest = ChartTest;
constexpr int kX = static_cast<int>(C2DScale::kXAxis);
constexpr int kY = static_cast<int>(C2DScale::kYAxis);

TEST(C2DScaleRoundTest, NiceRoundBothWays)
{
    struct Case
    {
        double x, down, up;
    };
    const Case cases[] = {{3, 2, 3},        {1, 1, 2},          {2, 1, 2},       {10, 9, 10},
                          {47, 40, 50},     {100, 90, 100},     {-47, -50, -40}, {0, 0, 0},
                          {0.47, 0.4, 0.5}, {4700, 4000, 5000}, {-1, -2, -1},    {1234567, 1000000, 2000000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(C2DScale::NiceRound(c.x, FALSE), c.down);
        EXPECT_DOUBLE_EQ(C2DScale::NiceRound(c.x, TRUE), c.up);
    }
}

TEST(C2DScaleRangeTest, SetRangeShiftsTheOrigin)
{
    struct Case
    {
        int axis;
        double min, max, scaleMin, scaleMax, origin;
    };
    const Case cases[] = {
        {kY, 100, 200, 0, 100, -100},
        {kY, -20, 30, 0, 50, 20},
        {kX, -5, 5, 0, 10, 5},
        {kX, 2, 8, 2, 8, 0},
        {kX, 0, 0, 0, 2 * DBL_EPSILON, DBL_EPSILON},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.axis << " " << c.min << " " << c.max);
        C2DScale scale;
        double fMin = c.min, fMax = c.max;
        scale.SetRange(c.axis, fMin, fMax);
        EXPECT_DOUBLE_EQ(fMin, c.scaleMin);
        EXPECT_DOUBLE_EQ(fMax, c.scaleMax);
        double fGotMin = 0, fGotMax = 0;
        scale.GetRange(c.axis, fGotMin, fGotMax);
        EXPECT_DOUBLE_EQ(fGotMin, c.scaleMin);
        EXPECT_DOUBLE_EQ(fGotMax, c.scaleMax);
        EXPECT_DOUBLE_EQ(scale.GetOrigin(c.axis), c.origin);
    }
}

TEST(C2DScaleRangeTest, LabelsReadTheRealValueAtAShiftedScaleValue)
{
    C2DScale scale;
    double fMin = 100, fMax = 200;
    scale.SetRange(kY, fMin, fMax);
    scale.SetAxisFormat(kY, "%.2f");
    EXPECT_EQ(scale.LabelText(kY, 50), "150.00");
    fMin = -5;
    fMax = 5;
    scale.SetRange(kX, fMin, fMax);
    scale.SetAxisFormat(kX, "%.0f");
    EXPECT_EQ(scale.LabelText(kX, 0), "-5");
}

TEST_F(C2DScaleTest, TimeLabelsAreTheLocalTimeOfTheSecond)
{
    C2DScale scale;
    scale.SetAxisFormat(kX, "%d.%m. %H:%M");
    scale.SetStyle(0x100 | C2DScale::kOwnFlags);
    // A time style puts the time format back, whatever was set before.
    EXPECT_EQ(scale.LabelText(kX, static_cast<double>(kChartNow) + 75), "10:01:15");
    scale.SetAxisFormat(kX, "%H.%M");
    scale.SetStyle(0x10 | C2DScale::kYAxis);
    EXPECT_EQ(scale.LabelText(kX, static_cast<double>(kChartNow)), "10:00:00");
}

TEST(C2DScaleRangeTest, YRangeChangedComparesWithTheRangeBefore)
{
    C2DScale scale;
    const struct
    {
        int axis;
        double min, max;
        BOOL changed;
    } steps[] = {{kY, 0, 10, FALSE}, {kY, 0, 20, TRUE},   {kY, 0, 20, FALSE},
                 {kX, 0, 50, FALSE}, {kY, -5, 15, FALSE}, {kY, -5, 20, TRUE}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(testing::Message() << step.min << " " << step.max);
        double fMin = step.min, fMax = step.max;
        scale.SetRange(step.axis, fMin, fMax);
        EXPECT_EQ(scale.YRangeChanged(), step.changed);
    }
}

TEST(C2DScaleStyleTest, StylesGoWhereTheirAxisBitsSay)
{
    C2DScale scale;
    EXPECT_EQ(scale.GetAxisStyle(kX), 0xB9u);
    EXPECT_EQ(scale.GetAxisStyle(kY), 0x4B9u);
    scale.SetStyle(0x1E3 | C2DScale::kXAxis);
    scale.SetStyle(0x31 | C2DScale::kXAxis | C2DScale::kYAxis);
    scale.SetStyle(0x2 | C2DScale::kOwnFlags);
    EXPECT_EQ(scale.GetAxisStyle(kX), 0x31 | C2DScale::kXAxis | C2DScale::kYAxis);
    EXPECT_EQ(scale.GetAxisStyle(kY), 0x31 | C2DScale::kXAxis | C2DScale::kYAxis);
    EXPECT_EQ(scale.GetAxisStyle(static_cast<int>(C2DScale::kOwnFlags)), 0x2 | C2DScale::kOwnFlags);
    EXPECT_EQ(scale.GetAxisStyle(0x40000000), 0u);
    scale.SetAxisSteps(0x40000000, 7, 7);
    scale.SetAxisTitle(0x40000000, "nowhere");
}

TEST(C2DScaleStepTest, TheLabelStepDoublesUntilTheLabelsFit)
{
    struct Case
    {
        double span, step;
        int pixels;
        double label, result;
    };
    const Case cases[] = {
        {100, 1, 400, 40, 16}, // 100 labels of 40 pixels on 400: 6 steps of 16
        {100, 1, 4000, 40, 1}, {100, 10, 400, 40, 10},
        {10, 1, 50, 30, 8},    {0, 0, 400, 40, 0}, // an empty range's steps cannot grow
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.span << " " << c.step << " " << c.pixels);
        EXPECT_DOUBLE_EQ(C2DScale::LabelStep(c.span, c.step, c.pixels, c.label), c.result);
    }
}

TEST_F(C2DScaleTest, ANarrowAxisDrawsItsLabelsAtADoubledStep)
{
    ChartPlot plot(160, 120, 1);
    C2DScale& scale = plot.Scale();
    double fMin = 0, fMax = 100;
    scale.SetRange(kX, fMin, fMax);
    scale.SetAxisSteps(kX, 1, 1);
    scale.SetAxisFormat(kX, "%.0f");
    plot.Refresh();
    // The widest label is "100"; the step doubles from 1 until that many fit the axis.
    plot.Surface().SelectObject(&plot.Font());
    const int nWidest = plot.Surface().GetTextExtent("100").cx;
    const int nPixels = scale.ValueToX(100) - scale.ValueToX(0);
    EXPECT_LT(nPixels, nWidest * 100 / 4);
    EXPECT_DOUBLE_EQ(scale.GetEffectiveStep(kX), C2DScale::LabelStep(100, 1, nPixels, nWidest));
    EXPECT_GE(scale.GetEffectiveStep(kX), 4);
}

TEST_F(C2DScaleTest, AutomaticRangesAndSteps)
{
    struct Case
    {
        const char* name;
        int code;
        std::vector<std::vector<double>> y; // per series
        DWORD style;
        double min, max, minor, major;
    };
    const Case cases[] = {
        {"x of a line chart", 1, {{1, 2}, {4}}, C2DScale::kXAxis | 0x100, 0, 2, 0.2, 0.4},
        {"x of twelve points",
         513,
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
         C2DScale::kXAxis | 0x100,
         0,
         20,
         2,
         4},
        {"y from 3 to 47", 1, {{3, 47, 12}}, C2DScale::kYAxis | 0x100, 0, 50, 5, 10},
        {"y with negatives", 1, {{-47, 20}}, C2DScale::kYAxis | 0x100, 0, 70, 7, 14},
        {"y of a chart without points", 1, {}, C2DScale::kYAxis | 0x100, 0, 1, 0.1, 0.2},
        {"x of a chart without points", 1, {}, C2DScale::kXAxis | 0x100, 0, 1, 0.1, 0.2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDataSeries data;
        data.SetType(c.code);
        for (const std::vector<double>& values : c.y)
        {
            const int nSeries = data.AddSeries("s", 0);
            for (size_t i = 0; i < values.size(); ++i)
                data.AddPoint(CChartPoint(static_cast<double>(i), values[i]), nSeries);
        }
        C2DScale scale;
        scale.AutoScale(c.style, &data);
        const int nAxis = (c.style & C2DScale::kXAxis) ? kX : kY;
        double fMin = 0, fMax = 0;
        scale.GetRange(nAxis, fMin, fMax);
        EXPECT_DOUBLE_EQ(fMin, c.min);
        EXPECT_DOUBLE_EQ(fMax, c.max);
        double fMinor = 0, fMajor = 0;
        scale.GetAxisSteps(nAxis, fMinor, fMajor);
        EXPECT_DOUBLE_EQ(fMinor, c.minor);
        EXPECT_DOUBLE_EQ(fMajor, c.major);
        // The origin went into the collection's offset for that axis.
        EXPECT_DOUBLE_EQ(nAxis == kX ? data.GetXOffset() : data.GetYOffset(), scale.GetOrigin(nAxis));
    }
}

TEST_F(C2DScaleTest, TimeChartsRangeOverTheirSamplesOrNow)
{
    CDataSeries data;
    data.SetType(31);
    C2DScale scale;
    scale.AutoScale(C2DScale::kXAxis | 0x100, &data);
    double fMin = 0, fMax = 0;
    scale.GetRange(kX, fMin, fMax);
    EXPECT_EQ(fMin, kChartNow);
    EXPECT_EQ(fMax, kChartNow);
    data.AddSeries("s", 0);
    scale.AutoScale(C2DScale::kXAxis | 0x100, &data);
    scale.GetRange(kX, fMin, fMax);
    EXPECT_EQ(fMin, kChartNow - 30);
    EXPECT_EQ(fMax, kChartNow);
    // Other kinds keep their x axis.
    CDataSeries bars;
    bars.SetType(2);
    bars.AddSeries("b", 0);
    bars.AddPoint(CChartPoint(0, 1), 0);
    scale.AutoScale(C2DScale::kXAxis | 0x100, &bars);
    scale.GetRange(kX, fMin, fMax);
    EXPECT_EQ(fMin, kChartNow - 30);
}

TEST_F(C2DScaleTest, AnEmptyRangeMapsAsOneUnit)
{
    // Regression: a time chart without series ranges over [now, now]; all-equal values give an
    // empty y range. Mapping divided by the empty width and turned the result into integers.
    C2DScale scale;
    ReferenceSurface<CDC> surface(200, 100);
    scale.SetDepth(0);
    scale.SetStyle(1 | C2DScale::kOwnFlags);
    double fMin = static_cast<double>(kChartNow), fMax = fMin;
    scale.SetRange(kX, fMin, fMax);
    double fYMin = 0, fYMax = 0;
    scale.SetRange(kY, fYMin, fYMax);
    scale.SetAxisSteps(kY, 0, 0);
    CRect area(5, 5, 195, 95);
    scale.Draw(&surface.dc(), &area);
    const CRect& plot = scale.GetArea();
    EXPECT_EQ(scale.ValueToX(fMin), plot.left);
    EXPECT_EQ(scale.ValueToX(fMin + 1), plot.right);
    EXPECT_EQ(scale.ValueToY(fYMin), plot.bottom);
    EXPECT_EQ(scale.ValueToY(fYMin + 1), plot.top);
    EXPECT_EQ(scale.ValueToY(1e300), -(1 << 26));
}

TEST_F(C2DScaleTest, PiesAndEmptyAreasDrawNoScale)
{
    for (const DWORD dwOwn : {DWORD{2}, DWORD{1}})
    {
        SCOPED_TRACE(dwOwn);
        C2DScale scale;
        ReferenceSurface<CDC> surface(100, 80);
        scale.SetStyle(dwOwn | C2DScale::kOwnFlags);
        CRect area = dwOwn == 2 ? CRect(5, 5, 95, 75) : CRect(40, 40, 40, 40);
        const CRect before = area;
        scale.Draw(&surface.dc(), &area);
        EXPECT_EQ(area, before);
        EXPECT_EQ(surface.Pixels().Count(RGB(255, 255, 255), 0, 0, 100, 80), 100 * 80);
    }
}

TEST_F(C2DScaleTest, DepthShortensTheAxes)
{
    C2DScale scale;
    ReferenceSurface<CDC> surface(300, 200);
    scale.SetStyle(1 | C2DScale::kOwnFlags);
    scale.SetStyle(0x80 | C2DScale::kXAxis);
    scale.SetStyle(0x80 | C2DScale::kYAxis);
    scale.SetDepth(50);
    scale.SetXAngle(90);
    scale.SetYAngle(90);
    CRect area(0, 0, 200, 150);
    scale.Draw(&surface.dc(), &area);
    EXPECT_EQ(scale.DepthX(), 50);
    EXPECT_EQ(scale.DepthY(), 50);
    EXPECT_EQ(scale.ValueToX(10), 150);
    EXPECT_EQ(scale.ValueToY(10), 50);
    EXPECT_EQ(scale.ValueToY(5), 100);
}
} // namespace
