// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// A chart drawn on a 600-dpi PDF page through the scaling surface: the page keeps the chart's
// colours (the PDF printer is no monochrome device), a one-pixel curve pen becomes 6 pixels and
// the label font of height 14 becomes 81 (read back with poppler's pdftoppm).
#include "XGraphTestSupport.h"

#include "support/TestSupport.h"
#include "ui/WinPrint.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using CXGraphPrintTest = XGraphTest;

bool IsRed(COLORREF c)
{
    return GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80;
}

bool IsDark(COLORREF c)
{
    return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100;
}
} // namespace

TEST_F(CXGraphPrintTest, AChartOnA600DpiPdfPageKeepsItsColoursAndScalesPensAndFonts)
{
    ASSERT_EQ(std::system("command -v pdftoppm >/dev/null 2>&1"), 0)
        << "poppler-utils (pdftoppm) is missing: run scripts/install-deps";
    const std::string folder = tarvik::test::MakeTempFolder("print");
    const std::string file = folder + "/chart.pdf";
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PRINTQUALITY;
    mode.dmPrintQuality = 600;
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, file.c_str(), &mode));

    CXGraph chart;
    const std::vector<TDataPoint> range = {{0, 0}, {10, 100}};
    const std::vector<TDataPoint> level = {{0, 50}, {10, 50}};
    chart.SetData(range.data(), 2, 0, 0, 0, FALSE);
    CXGraphDataSerie* pLevel = chart.SetData(level.data(), 2, 1, 0, 0, FALSE);
    pLevel->SetColor(RGB(255, 0, 0));
    chart.GetCurve(0)->SetVisible(FALSE);
    CXGraphLabel* pLabel = chart.InsertLabel(CRect(300, 40, 440, 70), "HHHH");
    pLabel->SetBorder(FALSE);
    PlaceAxes(chart, CRect(50, 20, 450, 320));

    CXGraphDC surface;
    ASSERT_TRUE(surface.Attach(printer.GetSafeHdc()));
    surface.ComputeScale(printer.GetSafeHdc());
    surface.SetPrinting(TRUE);
    EXPECT_FALSE(surface.IsMonochrome());
    DOCINFO doc{sizeof(DOCINFO), "XGraph", nullptr, nullptr, 0};
    ASSERT_GT(StartDoc(printer.GetSafeHdc(), &doc), 0);
    ASSERT_GT(StartPage(printer.GetSafeHdc()), 0);
    DrawChart(chart, &surface);
    ASSERT_GT(EndPage(printer.GetSafeHdc()), 0);
    ASSERT_GT(EndDoc(printer.GetSafeHdc()), 0);
    surface.Detach();

    // The part of the page that holds the chart (3000 x 2200 pixels at 600 dpi).
    const std::string prefix = folder + "/page";
    ASSERT_EQ(std::system(("timeout 60 pdftoppm -r 600 -x 0 -y 0 -W 3000 -H 2200 -png -singlefile '" + file +
                           "' '" + prefix + "'")
                              .c_str()),
              0);
    AFX_RENDERED_WINDOW page;
    ASSERT_TRUE(AfxTestReadPng((prefix + ".png").c_str(), page));
    ASSERT_EQ(page.cx, 3000);

    // Colours: the interior grey and the red curve are printed as they are.
    const CRect plot(312, 125, 2812, 2000); // (50, 20, 450, 320) x 6.25
    EXPECT_GT(page.Count(RGB(240, 240, 240), plot.left, plot.top, plot.right, plot.bottom), 1000000);
    int nRedRows = 0;
    for (int y = plot.top; y < plot.bottom; ++y)
        nRedRows += IsRed(page.At(1500, y)) ? 1 : 0;
    EXPECT_GE(nRedRows, 5) << "the pen of width 1 is 6 pixels wide";
    EXPECT_LE(nRedRows, 7);

    // Font height: the capital H of "Arial" 14 scaled to 81 pixels stands about 53 pixels tall.
    const CRect label(1875, 250, 2750, 438); // (300, 40, 440, 70) x 6.25
    int nTop = -1, nBottom = -1;
    for (int y = label.top; y < label.bottom; ++y)
    {
        bool bDark = false;
        for (int x = label.left; x < label.right && !bDark; ++x)
            bDark = IsDark(page.At(x, y));
        if (bDark)
        {
            if (nTop < 0)
                nTop = y;
            nBottom = y;
        }
    }
    ASSERT_GE(nTop, 0) << "the label's text is on the page";
    EXPECT_NEAR(nBottom - nTop + 1, 53, 5);
}
