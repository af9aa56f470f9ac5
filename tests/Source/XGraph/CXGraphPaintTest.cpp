// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart window's picture in its host frame: three curves over a value and a time
// axis with the legend left and right (reference images tests/data/xgraph/chart-*.png), alternate
// y axes placed left, right, left and an invisible axis taking no room, the legend's place for
// other alignments, and the zoom band the paint pass draws.
#include "XGraph/CXGraph.h"

#include "CXGraphTestFrame.h"
#include "XGraphTestSupport.h"

#include "core/COleDateTime.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
std::string Reference(const char* pszName)
{
    return std::string(TARVIK_TEST_DATA_DIR) + "/xgraph/" + pszName;
}

// A chart of 480 x 320 pixels in the host frame.
class CXGraphPaintTest : public XGraphTest
{
protected:
    void SetUp() override
    {
        XGraphTest::SetUp();
        ASSERT_TRUE(m_frame.Create(1, 480, 320));
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        XGraphTest::TearDown();
    }
    CXGraph& Chart() { return m_frame.Chart(0); }
    AFX_RENDERED_WINDOW Render()
    {
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&Chart(), image));
        return image;
    }
    // Three curves over ten minutes of a time axis and a value axis, as a monitor page draws them.
    void AddMonitorCurves()
    {
        const double fStart = COleDateTime(2026, 3, 4, 10, 0, 0).m_dt;
        const char* names[] = {"Buffer cache", "Library cache", "Dictionary cache"};
        for (int j = 0; j < 3; ++j)
        {
            m_curves[j] =
                Points(21, fStart, 0.5 / 1440,
                       [&](double x)
                       { return 50 + 12 * (j + 1) * std::sin((x - fStart) * 1440 / (2 + j)) + 10 * j; });
            Chart().SetData(m_curves[j].data(), 21, j, 0, 0, FALSE)->SetLabel(names[j]);
        }
        CXGraphAxis* pX = Chart().GetXAxis(0);
        pX->SetDateTime(TRUE);
        pX->SetDisplayFmt("%H:%M:%S");
        pX->SetShowMarker(FALSE);
        pX->SetLabel("Time");
        Chart().GetYAxis(0)->SetShowMarker(FALSE);
        Chart().GetYAxis(0)->SetLabel("Percent");
        Chart().SetTitle("Hit Ratio");
        Chart().SetInnerColor(0xBF9F7F);
    }

    CXGraphTestFrame m_frame;
    std::vector<TDataPoint> m_curves[3];
};
} // namespace

TEST_F(CXGraphPaintTest, ThreeCurvesWithTheLegendLeftAndRight)
{
    AddMonitorCurves();
    CXGraph& chart = Chart();
    const struct
    {
        int nAlignment;
        const char* reference;
    } cases[] = {{0, "chart-legend-left.png"}, {1, "chart-legend-right.png"}};
    for (const auto& c : cases)
    {
        chart.SetLegendAlignment(c.nAlignment);
        chart.Invalidate();
        const AFX_RENDERED_WINDOW image = Render();
        EXPECT_TRUE(MatchesReferenceImage(image, Reference(c.reference))) << c.reference;
        const CRect plot = chart.GetInnerRect();
        ASSERT_EQ(chart.GetLegendEntries().size(), 3u);
        for (size_t i = 0; i < 3; ++i)
        {
            const CXGraph::LegendEntry& entry = chart.GetLegendEntries()[i];
            EXPECT_EQ(entry.pCurve, chart.GetCurve(static_cast<int>(i)));
            if (c.nAlignment == 0)
                EXPECT_LT(entry.rect.right, chart.GetYAxis(0)->GetLeft()) << "the legend is left of the axes";
            else
                EXPECT_GT(entry.rect.left, plot.right) << "the legend is right of the plot";
        }
        EXPECT_EQ(chart.GetLegendEntries()[1].rect.top, chart.GetLegendEntries()[0].rect.bottom);
    }

    // Any other alignment puts the legend at the right; a hidden legend gives no rows.
    chart.SetLegendAlignment(7);
    chart.Invalidate();
    EXPECT_TRUE(MatchesReferenceImage(Render(), Reference("chart-legend-right.png")));
    chart.SetShowLegend(FALSE);
    chart.Invalidate();
    Render();
    EXPECT_TRUE(chart.GetLegendEntries().empty()) << "no rows of a legend that is not drawn select curves";
}

TEST_F(CXGraphPaintTest, AlternateYAxesGoLeftRightLeftAndAnInvisibleOneTakesNoRoom)
{
    CXGraph& chart = Chart();
    chart.SetShowLegend(FALSE);
    const std::vector<TDataPoint> points[3] = {
        Points(11, 0, 1, [](double x) { return x * x; }),
        Points(11, 0, 1, [](double x) { return 1000 - 40 * x; }),
        Points(11, 0, 1, [](double x) { return 0.5 + std::sin(x) / 4; })};
    const char* labels[] = {"Squares", "Countdown", "Wave"};
    for (int j = 0; j < 3; ++j)
    {
        chart.SetData(points[j].data(), 11, j, 0, j, FALSE);
        chart.GetYAxis(j)->SetLabel(labels[j]);
        chart.GetYAxis(j)->SetShowMarker(FALSE);
    }
    chart.GetXAxis(0)->SetShowMarker(FALSE);
    const AFX_RENDERED_WINDOW image = Render();
    EXPECT_TRUE(MatchesReferenceImage(image, Reference("chart-three-y-axes.png")));
    EXPECT_EQ(chart.GetYAxis(0)->GetPlacement(), CXGraphAxis::apLeft);
    EXPECT_EQ(chart.GetYAxis(1)->GetPlacement(), CXGraphAxis::apRight);
    EXPECT_EQ(chart.GetYAxis(2)->GetPlacement(), CXGraphAxis::apLeft);
    const CRect plot = chart.GetInnerRect();
    EXPECT_LT(chart.GetYAxis(0)->GetLeft(), chart.GetYAxis(2)->GetLeft())
        << "the second left axis stands inside";
    EXPECT_EQ(chart.GetYAxis(2)->GetLeft() + 1, plot.left);
    EXPECT_EQ(chart.GetYAxis(1)->GetLeft(), plot.right);

    // A fourth y axis, invisible, is placed at the band's edge and takes no width.
    const std::vector<TDataPoint> hidden = Points(11, 0, 1, [](double x) { return x; });
    chart.SetData(hidden.data(), 11, 3, 0, 3, FALSE);
    chart.GetYAxis(3)->SetVisible(FALSE);
    chart.GetCurve(3)->SetVisible(FALSE);
    chart.Invalidate();
    EXPECT_TRUE(MatchesReferenceImage(Render(), Reference("chart-three-y-axes.png")));
    EXPECT_EQ(chart.GetInnerRect(), plot);
    EXPECT_EQ(chart.GetYAxis(3)->GetPlacement(), CXGraphAxis::apLeft)
        << "the first alternate axis of its paint";
    EXPECT_EQ(chart.GetYAxis(3)->GetLeft() + 1, plot.left);
}

TEST_F(CXGraphPaintTest, TheDoubleBufferPaintsWhatTheDirectPaintDoesAndTheZoomBandOverIt)
{
    AddMonitorCurves();
    CXGraph& chart = Chart();
    const AFX_RENDERED_WINDOW buffered = Render();
    chart.SetDoubleBuffer(FALSE);
    chart.Invalidate();
    const AFX_RENDERED_WINDOW direct = Render();
    EXPECT_EQ(buffered.pixels, direct.pixels);

    // A zoom drag: the band shows over the plot while the button is down.
    chart.SetDoubleBuffer(TRUE);
    chart.SendMessage(WM_COMMAND, ID_XGRAPH_ZOOM, 0);
    const CRect plot = chart.GetInnerRect();
    const CPoint from(plot.left + 30, plot.top + 30);
    const CPoint to = from + CPoint(80, 60);
    AfxTestMouse(&chart, WM_MOUSEMOVE, from.x, from.y);
    AfxTestMouse(&chart, WM_LBUTTONDOWN, from.x, from.y, MK_LBUTTON);
    AfxTestMouse(&chart, WM_MOUSEMOVE, to.x, to.y, MK_LBUTTON);
    const AFX_RENDERED_WINDOW band = Render();
    const CPoint inside = from + CPoint(40, 30);
    EXPECT_NE(band.At(inside.x, inside.y), buffered.At(inside.x, inside.y)) << "the band is drawn";
    EXPECT_EQ(band.At(to.x + 20, to.y + 20), buffered.At(to.x + 20, to.y + 20)) << "only the band";
    AfxTestMouse(&chart, WM_LBUTTONUP, to.x, to.y);
}

TEST_F(CXGraphPaintTest, AutomaticColoursDrawAsTheDefaults)
{
    AddMonitorCurves();
    CXGraph& chart = Chart();
    Render(); // the first paint places the axes
    const AFX_RENDERED_WINDOW before = Render();
    // The colour buttons' "Automatic" on every colour the property pages edit.
    chart.SetBackColor(CLR_DEFAULT);
    chart.SetGraphColor(CLR_DEFAULT);
    chart.SetInnerColor(CLR_DEFAULT);
    for (int i = 0; i < 3; ++i)
        chart.GetCurve(i)->SetColor(CLR_DEFAULT);
    chart.GetYAxis(0)->SetColor(CLR_DEFAULT);
    chart.GetYAxis(0)->SetGridColor(CLR_DEFAULT);
    chart.Invalidate();
    const AFX_RENDERED_WINDOW image = Render();
    const CRect plot = chart.GetInnerRect();
    EXPECT_EQ(image.At(2, 2), CXGraph::kDefaultBackColor);
    EXPECT_EQ(image.At(plot.left + 2, plot.top + 2), CXGraph::kDefaultInnerColor);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(image.Count(CXGraph::GetCurveColor(i), plot.left, plot.top, plot.right, plot.bottom), 20)
            << "curve " << i << " in its colour-table colour";
    // Curves and axes look as with their own default colours; only the plot's fill changed.
    int nDifferent = 0;
    for (int y = 0; y < image.cy; ++y)
        for (int x = 0; x < image.cx; ++x)
            if (image.At(x, y) != before.At(x, y) && before.At(x, y) != 0xBF9F7F)
                ++nDifferent;
    EXPECT_EQ(nDifferent, 0);
}
