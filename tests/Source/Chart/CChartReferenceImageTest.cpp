// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Reference images of the chart control's kinds, each drawn with its scale into a memory DC of
// fixed size at 96 dpi with "Arial" (Liberation Sans): a line chart, a point chart, 3D bars, a
// pie, a tilted 3D pie, both area kinds and a time chart after 120 one-second samples. The
// references are tests/data/chart/*.png.
#include "ChartTestSupport.h"

#include <cmath>

namespace
{
using CChartReferenceImageTest = ChartTest;
constexpr int kX = static_cast<int>(C2DScale::kXAxis);
constexpr int kY = static_cast<int>(C2DScale::kYAxis);
const COLORREF kColors[] = {RGB(0, 90, 200), RGB(220, 60, 0), RGB(0, 150, 60), RGB(200, 170, 0),
                            RGB(140, 0, 160)};

std::string Reference(const char* pszName)
{
    return std::string(TARVIK_TEST_DATA_DIR) + "/chart/" + pszName;
}

double Wave(int nSeries, int i)
{
    return 40 + 25 * std::sin(i / 2.5 + nSeries * 1.3) + 8 * nSeries;
}

// Series of values by index, with the automatic ranges a host asks for and value labels.
void Fill(ChartPlot& plot, int nSeries, int nPoints)
{
    for (int s = 0; s < nSeries; ++s)
    {
        plot.Data().AddSeries("s", kColors[s]);
        for (int i = 0; i < nPoints; ++i)
            plot.AddPoint(i, std::round(Wave(s, i)), s, kColors[i % 5]);
    }
    C2DScale& scale = plot.Scale();
    scale.SetAxisFormat(kX, "%.0f");
    scale.SetAxisFormat(kY, "%.0f");
    scale.AutoScale(C2DScale::kXAxis | 0x100, &plot.Data());
    scale.AutoScale(C2DScale::kYAxis | 0x300, &plot.Data());
}

void Pie(ChartPlot& plot)
{
    plot.Data().AddSeries("pie", 0);
    const double values[] = {12, 30, 7, 21, 18};
    for (int i = 0; i < 5; ++i)
        plot.AddPoint(i, values[i], 0, kColors[i]);
}

TEST_F(CChartReferenceImageTest, ALineChart)
{
    ChartPlot plot(320, 240, 1);
    Fill(plot, 2, 9);
    plot.Scale().SetAxisTitle(kY, "Sessions");
    plot.Scale().SetAxisTitle(kX, "Sample");
    plot.Refresh();
    EXPECT_TRUE(MatchesReferenceImage(plot.Pixels(), Reference("line-chart.png")));
}

TEST_F(CChartReferenceImageTest, APointChart)
{
    ChartPlot plot(320, 240, 3);
    Fill(plot, 2, 12);
    plot.SetRange(C2DScale::kXAxis, 0, 12);
    plot.Scale().SetAxisSteps(kX, 1, 2);
    plot.Refresh();
    EXPECT_TRUE(MatchesReferenceImage(plot.Pixels(), Reference("point-chart.png")));
}

TEST_F(CChartReferenceImageTest, ThreeDBars)
{
    ChartPlot plot(360, 260, 2);
    plot.Scale().SetWallColor(RGB(200, 210, 230));
    plot.Scale().SetDepth(20);
    Fill(plot, 2, 5);
    plot.Refresh();
    EXPECT_TRUE(MatchesReferenceImage(plot.Pixels(), Reference("bars-3d.png")));
}

TEST_F(CChartReferenceImageTest, APie)
{
    ChartPlot plot(240, 240, 5);
    Pie(plot);
    plot.Refresh();
    EXPECT_TRUE(MatchesReferenceImage(plot.Pixels(), Reference("pie.png")));
}

TEST_F(CChartReferenceImageTest, ATilted3DPie)
{
    ChartPlot plot(280, 240, 6);
    plot.Data().SetPieTilt(25);
    plot.Data().SetPieDepth(80);
    Pie(plot);
    plot.Refresh();
    EXPECT_TRUE(MatchesReferenceImage(plot.Pixels(), Reference("pie-3d-tilted.png")));
}

TEST_F(CChartReferenceImageTest, AnAreaChart)
{
    ChartPlot plot(320, 240, 513);
    Fill(plot, 2, 10);
    plot.Refresh();
    EXPECT_TRUE(MatchesReferenceImage(plot.Pixels(), Reference("area-chart.png")));
}

// A time chart fed one sample a second, refreshed after each as its host does.
void FeedTime(ChartPlot& plot, int nSeries, int nSamples)
{
    C2DScale& scale = plot.Scale();
    scale.SetAxisFormat(kY, "%.0f");
    scale.SetAxisTitle(kY, "Reads/s");
    for (int s = 0; s < nSeries; ++s)
        plot.Data().AddSeries("s", kColors[s]);
    for (int i = 0; i < nSamples; ++i)
    {
        ChartTest::Tick();
        for (int s = 0; s < nSeries; ++s)
            plot.AddPoint(ChartTest::Now(), std::round(Wave(s, i)), s);
        scale.AutoScale(C2DScale::kXAxis | 0x100, &plot.Data());
        scale.AutoScale(C2DScale::kYAxis | 0x300, &plot.Data());
        plot.Refresh();
    }
}

TEST_F(CChartReferenceImageTest, AScrollingTimeArea)
{
    ChartPlot plot(360, 240, 32);
    FeedTime(plot, 2, 45);
    EXPECT_TRUE(plot.Scrolling());
    EXPECT_TRUE(MatchesReferenceImage(plot.Pixels(), Reference("time-area.png")));
}

TEST_F(CChartReferenceImageTest, ATimeChartAfter120Samples)
{
    ChartPlot plot(400, 240, 121);
    plot.Scale().SetStyle(0x10 | 0x80 | 0x20 | 0x08 | 0x02 | C2DScale::kXAxis);
    FeedTime(plot, 3, 120);
    EXPECT_TRUE(MatchesReferenceImage(plot.Pixels(), Reference("time-chart-120s.png")));
}
} // namespace
