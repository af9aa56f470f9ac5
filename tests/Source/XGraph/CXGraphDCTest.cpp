// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart's drawing surface and its helpers: scale factors and the monochrome rule
// against screen, printer and memory targets, scaled coordinates, pens and fonts, the selectors
// putting the surface back, the multi-line text extent, the point-to-line test and the eight
// marker symbols by their pixels.
#include "XGraph/CAutoFont.h"
#include "XGraph/CBrushSelector.h"
#include "XGraph/CFontSelector.h"
#include "XGraph/CPenSelector.h"
#include "XGraph/CXGraphDC.h"
#include "XGraph/GfxUtils.h"

#include "XGraphTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CBrush.h"
#include "ui/CPen.h"
#include "ui/WinPrint.h"

#include <gtest/gtest.h>

namespace
{
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// A PDF printer DC of the given resolution.
bool MakePdf(CDC& dc, int nDpi)
{
    // Zeroed first, with dmFields naming the print quality alone, so the resolution is the one
    // setting asked for. dmSize tells the driver which version of the structure it is given.
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PRINTQUALITY;
    mode.dmPrintQuality = static_cast<short>(nDpi);
    const std::string file = tarvik::test::MakeTempFolder("pdf") + "/page.pdf";
    // The resolution is read back because the factors the tests expect rest on it: a context that
    // comes up with another dpi counts as a failure.
    return dc.CreateDC("PDF", nullptr, file.c_str(), &mode) && dc.GetDeviceCaps(LOGPIXELSX) == nDpi;
}

// Reads the width from the pen that is selected now, so it shows what a selector made after any
// scaling. LOGPEN holds the width in a POINT whose y is not used.
int PenWidth(CDC& dc)
{
    LOGPEN pen{};
    dc.GetCurrentPen()->GetLogPen(&pen);
    return pen.lopnWidth.x;
}

int FontHeight(CDC& dc)
{
    LOGFONT font{};
    dc.GetCurrentFont()->GetLogFont(&font);
    return font.lfHeight;
}

using CXGraphDCTest = XGraphTest;
} // namespace

TEST_F(CXGraphDCTest, ScaleIsTargetOverScreenResolutionAndOnlyTwoColoursAreMonochrome)
{
    CDC printer;
    ASSERT_TRUE(MakePdf(printer, 600));
    CXGraphDC surface;
    surface.ComputeScale(printer.GetSafeHdc());
    // 600 dpi over the 96 of the screen gives 6.25 on both axes.
    EXPECT_FLOAT_EQ(surface.GetScaleX(), 6.25f);
    EXPECT_FLOAT_EQ(surface.GetScaleY(), 6.25f);
    // Symptom: a true-colour printer (NUMCOLORS -1), the PDF printer among them, printed black and white.
    EXPECT_EQ(printer.GetDeviceCaps(NUMCOLORS), -1);
    // NUMCOLORS is -1 when a device has more colours than it can report, so the rule must not take
    // the negative number for a count of two or fewer.
    EXPECT_FALSE(surface.IsMonochrome());

    // Symptom: a target of lower resolution than the screen was scaled up by larger / smaller.
    CDC coarse;
    ASSERT_TRUE(MakePdf(coarse, 72));
    surface.ComputeScale(coarse.GetSafeHdc());
    // 72 / 96 = 0.75. The same surface is used again, so this also shows that a second
    // ComputeScale replaces the earlier factors.
    EXPECT_FLOAT_EQ(surface.GetScaleX(), 0.75f);

    // A memory DC with its one-bit bitmap has two colours; with a 32-bit bitmap it has millions.
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    surface.ComputeScale(memory.GetSafeHdc());
    EXPECT_TRUE(surface.IsMonochrome());
    EXPECT_FLOAT_EQ(surface.GetScaleX(), 1.0f);
    CBitmap colour;
    colour.CreateBitmap(10, 10, 1, 32, nullptr);
    CBitmap* pOld = memory.SelectObject(&colour);
    surface.ComputeScale(memory.GetSafeHdc());
    EXPECT_FALSE(surface.IsMonochrome());
    // The bitmap is declared after the DC and is therefore destroyed before it. It is taken out
    // first because GDI does not delete a bitmap that is still selected.
    memory.SelectObject(pOld);
}

TEST_F(CXGraphDCTest, PrintingScalesCoordinatesPensAndFonts)
{
    CDC printer;
    ASSERT_TRUE(MakePdf(printer, 600));
    CXGraphDC surface;
    ASSERT_TRUE(surface.Attach(printer.GetSafeHdc()));
    surface.ComputeScale(printer.GetSafeHdc());
    // ComputeScale only prepares the factors; this switch makes the drawing calls apply them.
    surface.SetPrinting(TRUE);

    CRect rect(10, 20, 30, 40);
    surface.ScaleRect(&rect);
    // 10 x 6.25 = 62.5 becomes 62 and 30 x 6.25 = 187.5 becomes 187; rounding would give 63 and
    // 188.
    EXPECT_EQ(rect, CRect(62, 125, 187, 250)) << "times 6.25, truncated";
    {
        CPenSelector pen(kRed, 1, &surface);
        EXPECT_EQ(PenWidth(surface), 6) << "a pen of width 1 becomes 6 pixels";
    }
    CAutoFont title("Arial", 14, FW_BOLD);
    {
        CFontSelector font(&title, &surface);
        // One is taken off the height before scaling: 13 x 6.25 = 81.25, cut to 81.
        EXPECT_EQ(FontHeight(surface), 81) << "(14 - 1) x 6.25";
    }
    {
        CFontSelector font(&title, &surface, FALSE);
        EXPECT_EQ(FontHeight(surface), 14) << "measuring fonts stay as they are";
    }
    CRect measured(16, 16, 16, 16);
    // DT_CALCRECT writes the result back into the rectangle, so the caller's corner comes back
    // scaled: 16 x 6.25 = 100.
    surface.DrawText("Wide text", &measured, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(measured.TopLeft(), CPoint(100, 100)) << "the caller's rectangle, scaled to device units";
    EXPECT_GT(measured.Width(), 0);
    surface.SetPrinting(FALSE);
    {
        CPenSelector pen(kRed, 1, &surface);
        // The factors are still 6.25 here; with printing off they are not applied.
        EXPECT_EQ(PenWidth(surface), 1) << "the screen draws pens as given";
    }
    // Both objects hold the same handle, and a CDC deletes the handle it still holds when it is
    // destroyed. Detaching leaves that to the printer object alone.
    surface.Detach();
}

TEST_F(CXGraphDCTest, ScaledShapesLandWhereTheFactorsPutThem)
{
    ChartSurface canvas(60, 60);
    CXGraphDC& dc = canvas.dc();
    // Two different factors, so that mixing up x and y would show in the pixels.
    dc.SetScale(2.0f, 3.0f);
    dc.SetPrinting(TRUE);
    dc.FillSolidRect(2, 2, 5, 4, kRed); // (4, 6) with 10 x 12 pixels
    // The fill covers columns 4 to 13 and rows 6 to 17, which is why (13, 17) is red and column 14
    // is still white.
    EXPECT_EQ(canvas.Pixels().Count(kRed, 0, 0, 60, 60), 120);
    EXPECT_EQ(canvas.At(4, 6), kRed);
    EXPECT_EQ(canvas.At(13, 17), kRed);
    EXPECT_EQ(canvas.At(14, 17), kWhite);
    // Scaled by 2 and 3 the corners become (40, 6), (50, 6) and (40, 21).
    const POINT triangle[] = {{20, 2}, {25, 2}, {20, 7}};
    {
        CPenSelector pen(kBlack, 1, &dc);
        CBrushSelector brush(kBlack, &dc);
        dc.Polygon(triangle, 3);
    }
    EXPECT_EQ(canvas.At(41, 7), kBlack) << "the polygon's corner at (40, 6)";
    EXPECT_EQ(triangle[1].x, 25) << "the caller's points stay unscaled";
    dc.SetPrinting(FALSE);
    dc.FillSolidRect(50, 50, 2, 2, kBlack);
    EXPECT_EQ(canvas.Pixels().Count(kBlack, 50, 50, 60, 60), 4) << "unscaled on the screen";
}

TEST_F(CXGraphDCTest, SelectorsPutTheSurfaceBackAsTheyFoundIt)
{
    ChartSurface canvas(20, 20);
    CXGraphDC& dc = canvas.dc();
    CPen mine(PS_SOLID, 3, kRed);
    CBrush brush(RGB(0, 0, 255));
    CAutoFont font("Arial", 20, FW_NORMAL);
    dc.SelectObject(&mine);
    dc.SelectObject(&brush);
    dc.SelectObject(&font);
    {
        CPenSelector pen(kBlack, 1, &dc, PS_DOT);
        CBrushSelector hatch(kBlack, HS_CROSS, &dc);
        CAutoFont other("Arial", 9, FW_BOLD);
        // Declared after the font it selects, so it is destroyed first and puts the old font back
        // before the other one goes.
        CFontSelector select(&other, &dc);
        EXPECT_EQ(FontHeight(dc), 9);
    }
    // Handles are compared, not object addresses, since MFC may return a temporary wrapper for the
    // current object.
    EXPECT_EQ(dc.GetCurrentPen()->GetSafeHandle(), mine.GetSafeHandle());
    EXPECT_EQ(dc.GetCurrentBrush()->GetSafeHandle(), brush.GetSafeHandle());
    EXPECT_EQ(dc.GetCurrentFont()->GetSafeHandle(), font.GetSafeHandle());
}

TEST_F(CXGraphDCTest, ATextWithALineFeedMeasuresAsTwoLines)
{
    ChartSurface canvas(20, 20);
    CAutoFont font("Arial", 13, FW_NORMAL);
    CFontSelector select(&font, &canvas.dc());
    const CSize one = GetMultiLineTextExtent(&canvas.dc(), "12:00");
    const CSize two = GetMultiLineTextExtent(&canvas.dc(), "12:00\n01.03");
    EXPECT_GT(one.cy, 10);
    EXPECT_EQ(two.cy, 2 * one.cy);
    // Holds because "01.03" is no wider than "12:00" in this font; a wider second line would set
    // the width instead.
    EXPECT_EQ(two.cx, one.cx) << "the wider line gives the width";
}

TEST_F(CXGraphDCTest, PointNearLineTable)
{
    // With tolerance 4 a distance of 2 is near and 3 is not, while tolerance 1 still accepts a
    // distance of 1. The distance is taken to the endless line: (30, 1) is near a segment that
    // ends at x = 10. For (7, 3) and the diagonal it is 4 / sqrt(2) = 2.83. A segment without
    // length has no direction and is never near, not even at its own point.
    const struct
    {
        const char* id;
        int x1, y1, x2, y2, px, py, tolerance;
        BOOL bNear;
    } cases[] = {
        {"on the line", 0, 0, 100, 0, 50, 0, 4, TRUE},
        {"2 pixels off with tolerance 4", 0, 0, 100, 0, 50, 2, 4, TRUE},
        {"3 pixels off with tolerance 4", 0, 0, 100, 0, 50, 3, 4, FALSE},
        {"tolerance 1 uses 1", 0, 0, 100, 0, 50, 1, 1, TRUE},
        {"tolerance 1, 2 pixels off", 0, 0, 100, 0, 50, 2, 1, FALSE},
        {"diagonal, on it", 0, 0, 10, 10, 5, 5, 4, TRUE},
        {"diagonal, 2.83 off", 0, 0, 10, 10, 7, 3, 4, FALSE},
        {"beyond the end but on the line through it", 0, 0, 10, 0, 30, 1, 4, TRUE},
        {"a segment of zero length", 5, 5, 5, 5, 5, 5, 4, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointNearLine(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.tolerance), c.bNear) << c.id;
}

TEST_F(CXGraphDCTest, TheEightMarkersByTheirPixels)
{
    // Each symbol drawn at (10, 10) with size 10 in red; the points that tell the shapes apart.
    // 'R' red inside, 'B' black (outline or cross), 'W' untouched.
    const struct
    {
        int index;
        const char* name;
        std::vector<std::tuple<int, int, char>> samples;
    } cases[] = {
        {0, "square", {{10, 10, 'B'}, {15, 15, 'R'}, {11, 18, 'R'}, {19, 19, 'B'}, {20, 20, 'W'}}},
        {1, "circle", {{15, 15, 'R'}, {10, 10, 'W'}, {19, 10, 'W'}, {15, 10, 'B'}}},
        {2, "cross", {{15, 15, 'r'}, {12, 12, 'r'}, {17, 12, 'r'}, {15, 11, 'W'}, {11, 15, 'W'}}},
        {3, "diamond", {{15, 15, 'R'}, {11, 11, 'W'}, {18, 18, 'W'}, {15, 11, 'R'}}},
        {4, "triangle left", {{16, 15, 'R'}, {11, 11, 'W'}, {11, 15, 'B'}, {18, 12, 'R'}}},
        {5, "triangle up", {{15, 16, 'R'}, {11, 11, 'W'}, {18, 18, 'R'}, {15, 10, 'B'}}},
        {6, "triangle right", {{14, 15, 'R'}, {18, 11, 'W'}, {11, 18, 'R'}, {10, 15, 'B'}}},
        {7, "triangle down", {{15, 13, 'R'}, {11, 18, 'W'}, {18, 11, 'R'}, {15, 19, 'B'}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ChartSurface canvas(30, 30);
        g_XGraphMarkers[c.index](10, 10, 10, kRed, 0, &canvas.dc());
        const AFX_RENDERED_WINDOW pixels = canvas.Pixels();
        for (const auto& [x, y, expected] : c.samples)
        {
            // Whatever is not 'W' or 'B' means red, so the 'r' of the cross, which is all lines
            // and has no inside, is checked like 'R'.
            const COLORREF want = expected == 'W' ? kWhite : expected == 'B' ? kBlack : kRed;
            EXPECT_EQ(pixels.At(x, y), want) << x << "," << y;
        }
        // The square from 9 to 20 is left out of the count: 900 - 144 = 756 pixels must still be
        // white. One stray pixel outside it would lower the number.
        const int nWhiteOutside = pixels.Count(kWhite, 0, 0, 30, 30) - pixels.Count(kWhite, 9, 9, 21, 21);
        EXPECT_EQ(nWhiteOutside, 30 * 30 - 12 * 12) << "nothing beyond the symbol's square and its pen";
    }
    // On a monochrome surface the symbols are black.
    ChartSurface canvas(30, 30);
    canvas.dc().SetMonochrome(TRUE);
    DrawMarkerSquare(10, 10, 10, kRed, 0, &canvas.dc());
    // The red passed in is overridden by the surface, not by the caller.
    EXPECT_EQ(canvas.At(15, 15), kBlack);
}
