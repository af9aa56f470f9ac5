// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart control: chart types with their styles, depth and angles, the layout of
// title, footer, legend and plot for every legend position, the legend's rows and columns, the
// point legend kept in step with series 0, and the automatic ranges a refresh re-applies.
#include "ChartHostTestSupport.h"

#include "ui/UiTestHooks.h"

#include <string>

namespace
{
// The scale's selectors as plain ints, the form in which the tests below hand them to GetRange,
// SetAxisRange and GetAxisStyle.
constexpr int kX = static_cast<int>(C2DScale::kXAxis);
constexpr int kY = static_cast<int>(C2DScale::kYAxis);
constexpr int kOwn = static_cast<int>(C2DScale::kOwnFlags);

// The plot as shown.
AFX_RENDERED_WINDOW Rendered(CWnd& wnd)
{
    AFX_RENDERED_WINDOW image;
    // Rendering also makes the window lay out what it shows, so some tests call this for that
    // effect alone and drop the image.
    AfxRenderWindow(&wnd, image);
    return image;
}
} // namespace

using CChartCtrlTest = ChartHostTest;

TEST_F(CChartCtrlTest, SetChartTypeGivesKindAxesDepthAnglesAndCapacity)
{
    // Codes 256 and 512 give their own kind with a capacity of 16, while other codes can carry the
    // capacity: 601 gives 601 and 62 gives 61, one less than the code. Codes 513 and 7 are kept as
    // their own kind, without a capacity.
    const struct
    {
        int nCode;
        int nKind;
        DWORD dwOwn;    // the scale's own flags
        int nDepth;     // and both angles
        WORD nCapacity; // of the series
    } cases[] = {
        {1, 1, 0x01, 0, 0},      {2, 2, 0x01, 50, 0},      {3, 3, 0x01, 0, 0},
        {4, 4, 0x01, 0, 0},      {5, 5, 0x02, 0, 0},       {6, 6, 0x02, 50, 0},
        {16, 256, 0x101, 0, 16}, {256, 256, 0x101, 0, 16}, {601, 256, 0x101, 0, 601},
        {17, 512, 0x201, 0, 16}, {512, 512, 0x201, 0, 16}, {62, 512, 0x201, 0, 61},
        {513, 513, 0x01, 0, 0},  {7, 7, 0x01, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("code " + std::to_string(c.nCode));
        CChartCtrl chart;
        chart.SetChartType(3); // a 3D type before must not leave its depth behind
        chart.SetChartType(2);
        chart.SetChartType(c.nCode);
        const C2DScale& scale = chart.GetPlotWnd().GetScale();
        EXPECT_EQ(chart.GetChartKind(), c.nKind);
        EXPECT_EQ(chart.GetPlotWnd().GetData().GetKind(), c.nKind);
        // The getter returns the selector bits together with the flags, so they are added to the
        // expected value.
        EXPECT_EQ(scale.GetAxisStyle(kOwn), c.dwOwn | C2DScale::kOwnFlags);
        EXPECT_EQ(scale.GetDepth(), c.nDepth);
        EXPECT_DOUBLE_EQ(scale.GetXAngle(), c.nDepth);
        EXPECT_DOUBLE_EQ(scale.GetYAngle(), c.nDepth);
        EXPECT_EQ(chart.GetPlotWnd().GetData().GetCapacity(), c.nCapacity);
        // Only codes 2 and 6 bring a depth of their own, and with it this X axis style; the other
        // rows leave the style unchecked.
        if (c.nDepth)
        {
            EXPECT_EQ(chart.GetXAxisStyle(), 0x1E3u);
        }
    }
}

// Compares whole pictures: a plot of type 7 with three points must equal, pixel for pixel, one
// without points. The line chart at the end proves the comparison can fail, since the same points
// then change the picture.
TEST_F(CChartCtrlTest, UnknownCodeIsStoredAndDrawsNoData)
{
    Chart().ShowLegend(FALSE); // the same plot size with and without points
    Fill(7, {});
    const AFX_RENDERED_WINDOW empty = Rendered(Plot());
    Fill(7, {{0, 20, "a"}, {1, 80, "b"}, {2, 50, "c"}});
    EXPECT_EQ(Chart().GetChartKind(), 7);
    EXPECT_EQ(Rendered(Plot()).pixels, empty.pixels);
    Fill(1, {{0, 20, "a"}, {1, 80, "b"}, {2, 50, "c"}});
    EXPECT_NE(Rendered(Plot()).pixels, empty.pixels) << "a line chart of the same points draws them";
}

TEST_F(CChartCtrlTest, DepthAndAnglesChangeOnlyOn3DKinds)
{
    // Codes 4 and 7 start with depth 0, as the table of the first test shows, and still take the
    // change. What decides is the kind, not whether a depth is already set.
    const struct
    {
        int nCode;
        bool bApplies;
    } cases[] = {{1, false},   {3, false}, {5, false}, {16, false}, {17, false},
                 {513, false}, {2, true},  {4, true},  {6, true},   {7, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("code " + std::to_string(c.nCode));
        Fill(c.nCode, {{0, 10, "a"}});
        const C2DScale& scale = Plot().GetScale();
        const BYTE nDepth = scale.GetDepth();
        // Empties the update region left by Fill, so that whatever GetUpdateRect finds afterwards
        // was invalidated by the three setters. On a flat kind they must not even cause a repaint.
        Plot().ValidateRect(nullptr);
        Chart().SetDepth(40);
        Chart().SetXAngle(20.0);
        Chart().SetYAngle(70.0);
        CRect update;
        EXPECT_EQ(Plot().GetUpdateRect(&update) != FALSE, c.bApplies);
        // Where the setters do not apply, the depth must be the one read after Fill, and the
        // angles must match what the chart type gave.
        EXPECT_EQ(scale.GetDepth(), c.bApplies ? 40 : nDepth);
        EXPECT_DOUBLE_EQ(scale.GetXAngle(), c.bApplies ? 20.0 : (nDepth ? 50.0 : 0.0));
        EXPECT_DOUBLE_EQ(scale.GetYAngle(), c.bApplies ? 70.0 : (nDepth ? 50.0 : 0.0));
    }
}

// The rectangles of title, footer, legend and plot on a 600 x 400 client with three series
// entries, for every legend position; the windows stand where the rectangles say.
TEST_F(CChartCtrlTest, LayoutOfTitleFooterLegendAndPlotForEveryLegendPosition)
{
    CChartCtrl& chart = Chart();
    Fill(1, {{0, 10, "a"}});
    chart.AddSeries("Second", RGB(0, 200, 0));
    chart.AddSeries("Third", RGB(0, 0, 200));
    chart.ShowSeriesLegend();
    const CLegendWnd& legend = chart.GetLegendWnd();
    int w = 0;
    // Each entry has to be measured before its text rectangle is read. The widest of the three
    // sets the width of the legend column and the spacing used in the check below.
    for (int i = 0; i < 3; ++i)
    {
        legend.GetSeriesEntry(i)->Measure();
        w = std::max(w, legend.GetSeriesEntry(i)->GetTextRect().Width());
    }
    const int h = legend.GetSeriesEntry(0)->GetTextRect().Height();
    ASSERT_GT(h, 0);
    // The expected rectangles hold only for a legend of one row: three entries with two gaps of
    // half a width must stay inside the 600 pixels. The next check keeps the band smaller than
    // what title and footer leave.
    ASSERT_LT(3 * w + 2 * (w / 2), 600) << "one row";
    ASSERT_LT(h + 20, 400 - 80);
    // With h = 16 the band is 36 high. At the bottom the legend then covers y 364 to 400, the
    // footer 324 to 364 and the plot 40 to 324. Title and footer take 40 pixels each, a tenth of
    // the height.
    const int B = h + 20; // the legend band of one row
    const int S = w + 20; // the legend column
    // At the top or bottom the legend takes the full width at the outer edge and pushes title or
    // footer inwards. At the left or right it stands between title and footer and narrows only the
    // plot.
    const struct
    {
        const char* pszName;
        int nPosition;
        BOOL bLegend;
        CRect title, footer, legend, plot;
    } cases[] = {
        {"bottom",
         1,
         TRUE,
         {0, 0, 600, 40},
         {0, 400 - B - 40, 600, 400 - B},
         {0, 400 - B, 600, 400},
         {0, 40, 600, 400 - B - 40}},
        {"top", 0, TRUE, {0, B, 600, B + 40}, {0, 360, 600, 400}, {0, 0, 600, B}, {0, B + 40, 600, 360}},
        {"left", 2, TRUE, {0, 0, 600, 40}, {0, 360, 600, 400}, {0, 40, S, 360}, {S, 40, 600, 360}},
        {"right",
         4,
         TRUE,
         {0, 0, 600, 40},
         {0, 360, 600, 400},
         {600 - S, 40, 600, 360},
         {0, 40, 600 - S, 360}},
        {"other values count as bottom",
         7,
         TRUE,
         {0, 0, 600, 40},
         {0, 400 - B - 40, 600, 400 - B},
         {0, 400 - B, 600, 400},
         {0, 40, 600, 400 - B - 40}},
        {"hidden", 1, FALSE, {0, 0, 600, 40}, {0, 360, 600, 400}, {0, 0, 0, 0}, {0, 40, 600, 360}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        chart.SetLegendPosition(c.nPosition);
        chart.ShowLegend(c.bLegend);
        EXPECT_EQ(chart.GetTitleRect(), c.title);
        EXPECT_EQ(chart.GetFooterRect(), c.footer);
        EXPECT_EQ(chart.GetLegendRect(), c.legend);
        EXPECT_EQ(chart.GetPlotRect(), c.plot);
        EXPECT_EQ(PlacedRect(chart.GetTitleWnd()), c.title);
        EXPECT_EQ(PlacedRect(chart.GetFooterWnd()), c.footer);
        EXPECT_EQ(PlacedRect(chart.GetPlotWnd()), c.plot);
        // For a hidden legend only the empty rectangle is checked, not where its window stands.
        if (c.bLegend)
        {
            EXPECT_EQ(PlacedRect(chart.GetLegendWnd()), c.legend);
        }
    }
    // Without title and footer the plot takes what the legend leaves.
    chart.SetLegendPosition(2);
    // The last case of the table left the legend hidden, so it has to be shown again.
    chart.ShowLegend(TRUE);
    chart.ShowTitle(FALSE);
    chart.ShowFooter(FALSE);
    EXPECT_TRUE(chart.GetTitleRect().IsRectEmpty());
    EXPECT_TRUE(chart.GetFooterRect().IsRectEmpty());
    // With title and footer gone the legend column reaches over the whole height.
    EXPECT_EQ(chart.GetLegendRect(), CRect(0, 0, S, 400));
    EXPECT_EQ(chart.GetPlotRect(), CRect(S, 0, 600, 400));
}

TEST_F(CChartCtrlTest, LegendTallerThanATenthOfTheChartIsNotShown)
{
    Fill(1, {{0, 10, "a"}, {1, 20, "b"}});
    // The resize alone has to bring the new layout; no Refresh follows before the rectangles are
    // read.
    m_host.SetClientSize(600, 100);
    const int h = Chart().GetLegendWnd().GetPointEntry(0)->GetTextRect().Height();
    ASSERT_GT(h, 10) << "a row needs more than 10 % of 100 pixels";
    // The legend keeps its place at the bottom edge with height 0, unlike a legend switched off,
    // whose rectangle is all zeros. The footer therefore reaches down to the edge.
    EXPECT_EQ(Chart().GetLegendRect(), CRect(0, 100, 600, 100));
    EXPECT_EQ(Chart().GetFooterRect(), CRect(0, 90, 600, 100));
}

// Entries of equal width w (gap w / 2) and height h (gap h / 2) in a legend of a given size:
// how many go on a row (column) and where each one stands.
TEST_F(CChartCtrlTest, LegendArrangesEntriesInRowsOrColumns)
{
    CLegendWnd& legend = Chart().GetLegendWnd();
    Chart().SetChartType(1);
    Chart().AddSeries("First", RGB(200, 0, 0));
    for (int i = 0; i < 5; ++i)
        Chart().AddPoint(CChartPoint(i, 10, RGB(0, 0, 10 * i), "Entry"), 0);
    // All five entries have the same text, so the size of the first one stands for each of them.
    CLegendText* pFirst = legend.GetPointEntry(0);
    pFirst->Measure();
    const int w = pFirst->GetTextRect().Width();
    const int h = pFirst->GetTextRect().Height();
    const int gx = w / 2;
    const int gy = h / 2;
    // A line fits only if its entries and gaps are strictly smaller than the window. With w = 30
    // and a gap of 15, five entries need 210 pixels: a width of 211 takes them in one row, 210
    // does not. Four would fit there, but the five are spread evenly over two rows, as 3 + 2.
    const struct
    {
        const char* pszName;
        int nPosition;
        int W, H;
        std::vector<int> lines; // entries per row (column)
    } cases[] = {
        {"all in one row", 1, 5 * w + 4 * gx + 1, 3 * h, {5}},
        {"five just do not fit: 3 + 2", 1, 5 * w + 4 * gx, 3 * h, {3, 2}},
        {"three do not fit: 2 + 2 + 1", 1, 3 * w + 2 * gx, 6 * h, {2, 2, 1}},
        {"all in one column", 2, 2 * w, 5 * h + 4 * gy + 1, {5}},
        {"columns of 3 + 2", 4, 3 * w, 5 * h + 4 * gy, {3, 2}},
        {"not one entry fits", 1, w, 3 * h, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        legend.SetPosition(c.nPosition);
        legend.SetSizeLimits(100, 100);
        legend.SetLayoutRect(CRect(0, 0, c.W, c.H));
        const bool bColumns = c.nPosition == 2 || c.nPosition == 4;
        // The first line is the fullest; a shorter last line changes neither the needed size nor
        // the start of the lines.
        const int f = c.lines.empty() ? 0 : c.lines.front();
        const int nLines = static_cast<int>(c.lines.size());
        // For 3 + 2 in rows with w = 30 and h = 16 (gaps 15 and 8) this is 3 * 30 + 2 * 15 = 120
        // by 2 * 16 + 8 = 40.
        const CSize needed = f == 0     ? CSize(0, 0)
                             : bColumns ? CSize(w * nLines + gx * (nLines - 1), h * f + gy * (f - 1))
                                        : CSize(w * f + gx * (f - 1), h * nLines + gy * (nLines - 1));
        EXPECT_EQ(legend.CalcSize(), needed);
        legend.MoveWindow(0, 0, c.W, c.H);
        // The entries are checked only after the legend has its real size and has been rendered.
        Rendered(legend);
        // The block of entries is centred. In the 3 + 2 example the window is 210 by 48, so it
        // starts at (45, 4), and entry 3, the first of the second row, stands at (45, 28).
        const int x0 = (c.W - needed.cx) / 2;
        const int y0 = (c.H - needed.cy) / 2;
        for (int i = 0; i < 5; ++i)
        {
            CLegendText* pEntry = legend.GetPointEntry(i);
            SCOPED_TRACE("entry " + std::to_string(i));
            if (f == 0)
            {
                EXPECT_FALSE(pEntry->IsWindowVisible());
                continue;
            }
            // Entries fill one line before the next begins: along the row for positions at the top
            // or bottom, down the column for left and right.
            const int nLine = i / f;
            const int nInLine = i % f;
            const CPoint expected = bColumns ? CPoint(x0 + nLine * (w + gx), y0 + nInLine * (h + gy))
                                             : CPoint(x0 + nInLine * (w + gx), y0 + nLine * (h + gy));
            EXPECT_TRUE(pEntry->IsWindowVisible());
            EXPECT_EQ(PlacedRect(*pEntry).TopLeft(), expected);
        }
    }
}

TEST_F(CChartCtrlTest, LegendShowsTheListAskedForAndHidesTheOther)
{
    // The legend holds an entry for each point and each series at the same time; only one of the
    // two lists is visible.
    Fill(1, {{0, 10, "a"}, {1, 20, "b"}}, 2);
    CLegendWnd& legend = Chart().GetLegendWnd();
    Rendered(Chart());
    EXPECT_TRUE(legend.GetPointEntry(0)->IsWindowVisible());
    EXPECT_FALSE(legend.GetSeriesEntry(0)->IsWindowVisible());
    Chart().ShowSeriesLegend();
    // The switch is checked after the chart has been invalidated and rendered again.
    Chart().InvalidateChart(TRUE);
    Rendered(Chart());
    EXPECT_FALSE(legend.GetPointEntry(0)->IsWindowVisible());
    EXPECT_TRUE(legend.GetSeriesEntry(1)->IsWindowVisible());
    EXPECT_EQ(legend.GetSeriesEntry(1)->GetMarkerColor(), RGB(0, 0, 200));
    EXPECT_EQ(legend.GetSeriesEntry(1)->GetText(), "Second");
}

TEST_F(CChartCtrlTest, PointLegendFollowsSeriesZero)
{
    CChartCtrl& chart = Chart();
    const CLegendWnd& legend = chart.GetLegendWnd();
    chart.SetChartType(1);
    chart.AddSeries("First", RGB(1, 1, 1));
    chart.AddSeries("Second", RGB(2, 2, 2));
    // AddPoint returns TRUE only when the new point pushed out an old one. FALSE therefore means
    // either a plain add or, as below, a series index that does not exist.
    EXPECT_FALSE(chart.AddPoint(CChartPoint(0, 5, RGB(9, 9, 9), "zero"), 0));
    // A point of series 1 reaches the plot data but gets no legend entry.
    chart.AddPoint(CChartPoint(0, 6, 0, "one"), 1);
    EXPECT_FALSE(chart.AddPoint(CChartPoint(0, 7, 0, "beyond"), 2)) << "no such series";
    EXPECT_FALSE(chart.AddPoint(CChartPoint(0, 7, 0, "negative"), -1));
    ASSERT_EQ(legend.GetPointEntryCount(), 1);
    EXPECT_EQ(legend.GetPointEntry(0)->GetText(), "zero");
    EXPECT_EQ(legend.GetPointEntry(0)->GetMarkerColor(), RGB(9, 9, 9));
    EXPECT_EQ(chart.GetPlotWnd().GetData().GetPointCount(0), 1);
    EXPECT_EQ(chart.GetPlotWnd().GetData().GetPointCount(1), 1);
    EXPECT_EQ(legend.GetSeriesEntryCount(), 2);

    // Time kinds never touch the point legend.
    chart.RemoveAll();
    EXPECT_EQ(legend.GetPointEntryCount(), 0);
    EXPECT_EQ(legend.GetSeriesEntryCount(), 0);
    // This kind has a capacity of 16 and a new series starts with 16 samples. The seventeenth
    // still fits; the eighteenth pushes one out.
    chart.SetChartType(512);
    chart.AddSeries("Sessions", RGB(1, 1, 1));
    EXPECT_FALSE(chart.AddPoint(CChartPoint(Now() + 1, 5, 0, "t"), 0)) << "prefilled: one more fits";
    EXPECT_TRUE(chart.AddPoint(CChartPoint(Now() + 2, 5, 0, "t"), 0)) << "a full window drops its oldest";
    EXPECT_EQ(legend.GetPointEntryCount(), 0);

    // A series left with a capacity by a time type pushes out its oldest point on a line chart:
    // the first point entry goes with it.
    chart.RemoveAll();
    // The type must be set before AddSeries, because the series gets its capacity then and keeps
    // it through the change to type 1.
    chart.SetChartType(16);
    chart.AddSeries("Rolling", RGB(1, 1, 1)); // 16 samples, room for 17
    chart.SetChartType(1);
    EXPECT_FALSE(chart.AddPoint(CChartPoint(0, 1, 0, "first"), 0));
    EXPECT_TRUE(chart.AddPoint(CChartPoint(0, 2, 0, "second"), 0));
    // The prefilled samples have no legend entries, so the entry removed is "first" and "second"
    // remains.
    ASSERT_EQ(legend.GetPointEntryCount(), 1);
    EXPECT_EQ(legend.GetPointEntry(0)->GetText(), "second");
}

TEST_F(CChartCtrlTest, RefreshReappliesAutomaticRanges)
{
    CChartCtrl& chart = Chart();
    chart.SetChartType(1);
    chart.AddSeries("First", RGB(1, 1, 1));
    // The style contains the bit 0x100, which marks the range as automatic; it is the bit checked
    // again further down.
    chart.SetXAxisStyle(0x1B9);
    chart.SetYAxisStyle(0x1B9);
    double fMin = 0, fMax = 0;
    chart.GetPlotWnd().GetScale().GetRange(kY, fMin, fMax);
    EXPECT_DOUBLE_EQ(fMax - fMin, 1.0) << "no points: [0, 1]";
    for (double y : {3.0, 47.0, 12.0})
        chart.AddPoint(CChartPoint(0, y, 0, "p"), 0);
    chart.Refresh();
    chart.GetPlotWnd().GetScale().GetRange(kY, fMin, fMax);
    EXPECT_DOUBLE_EQ(fMin, 0.0);
    EXPECT_DOUBLE_EQ(fMax, 50.0);
    chart.GetPlotWnd().GetScale().GetRange(kX, fMin, fMax);
    // All three points pass x = 0, so the maximum of 2 comes from their positions 0 to 2 in the
    // series.
    EXPECT_DOUBLE_EQ(fMax, 2.0);
    // A fixed range ends the automatic one for that axis.
    chart.SetAxisRange(kY, 0, 200);
    EXPECT_EQ(chart.GetYAxisStyle() & 0x100, 0u);
    chart.Refresh();
    chart.GetPlotWnd().GetScale().GetRange(kY, fMin, fMax);
    // An automatic range would have gone back to 50 on this Refresh.
    EXPECT_DOUBLE_EQ(fMax, 200.0);
}

TEST_F(CChartCtrlTest, TitleShowsEachTextInItsPlace)
{
    CTitleWnd& title = Chart().GetTitleWnd();
    Chart().SetTitleText(3, "Centre");
    // Place 1 is none of the three the title shows (2, 3 and 4), so the text must turn up in none
    // of them.
    Chart().SetTitleText(1, "ignored");
    EXPECT_EQ(title.GetText(3), "Centre");
    EXPECT_EQ(title.GetText(2), "");
    EXPECT_EQ(title.GetText(4), "");
    Chart().Refresh();
    const AFX_RENDERED_WINDOW image = Rendered(title);
    // All three channels are equal, so the value is the same in RGB and in COLORREF byte order.
    const COLORREF ground = 0xC0C0C0;
    const int third = image.cx / 3;
    // A count equal to the area means every pixel has the ground colour. The right part starts at
    // 2 * third and takes the remainder: with a width of 100 it is 34 pixels wide, the others 33.
    EXPECT_EQ(image.Count(ground, 0, 0, third, image.cy), third * image.cy) << "the left stays empty";
    EXPECT_EQ(image.Count(ground, 2 * third, 0, image.cx, image.cy), (image.cx - 2 * third) * image.cy);
    EXPECT_LT(image.Count(ground, third, 0, 2 * third, image.cy), third * image.cy)
        << "the centre holds text";
}
