// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CDC on memory bitmaps: the Windows pixel rules (lines leave out their last pixel,
// rectangles exclude right and bottom, null-pen rectangles are smaller), raster operations that
// undo themselves, blits, clipping, state saving, mapping, text output and DrawText layout.
#include "MemoryCanvas.h"

#include "ui/CBrush.h"
#include "ui/CFont.h"
#include "ui/CMemDC.h"
#include "ui/CPen.h"
#include "ui/CRgn.h"
#include "ui/SystemMetrics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// Draws through a CDC onto small memory bitmaps and then reads pixels back, singly, by row or
// counted by colour. Each test builds its own MemoryCanvas, so nothing carries over between tests,
// but within one test the selected objects, colours, modes and current position stay in force from
// step to step, and the order of calls matters. Expected text heights and word widths come from
// the same DC's metrics, so they do not depend on the exact font the system supplies for Arial.
// Pens, brushes and fonts may go out of scope while still selected, a rule that has its own test.
LOGFONT sansFont(int height, int weight = FW_NORMAL)
{
    LOGFONT lf;
    // Every field not set below has to be zero, which asks for the default; left as they were, the
    // stack's contents would choose the font.
    std::memset(&lf, 0, sizeof lf);
    // A negative height, as the callers pass, asks for the height of the characters; a positive
    // one would mean the whole cell with its internal leading.
    lf.lfHeight = height;
    lf.lfWeight = weight;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

// Leaves room for smoothed glyph edges: red blended over white as (255, 100, 100) still counts,
// while (255, 127, 127) and white itself do not.
bool isReddish(COLORREF c)
{
    return GetRValue(c) > 120 && GetGValue(c) < 110 && GetBValue(c) < 110;
}
} // namespace

TEST(CDCTest, LinesLeaveOutTheirLastPixel)
{
    MemoryCanvas canvas(20, 20);
    CPen pen(PS_SOLID, 1, kBlack);
    canvas.dc.SelectObject(&pen);
    canvas.dc.MoveTo(2, 2);
    canvas.dc.LineTo(10, 2);
    // From x = 2 to x = 10 the line colours columns 2 to 9, eight pixels.
    EXPECT_EQ(canvas.row(2, kBlack), "..########..........") << "horizontal";
    canvas.dc.LineTo(10, 8); // starts on the pixel the first line left out
    // The vertical line colours its own starting pixel (10, 2), so the row now has nine. This is
    // how joined lines close their corners without painting a pixel twice.
    EXPECT_EQ(canvas.row(2, kBlack), "..#########.........");
    for (int y = 2; y < 8; ++y)
        EXPECT_EQ(canvas.at(10, y), kBlack) << "vertical y=" << y;
    EXPECT_EQ(canvas.at(10, 8), kWhite) << "end pixel of the vertical line";
    // The current position is the end point given, even though that pixel was not coloured.
    EXPECT_TRUE(canvas.dc.GetCurrentPosition() == CPoint(10, 8));

    // A diagonal: one pixel per step, the end left out.
    canvas.dc.MoveTo(12, 10);
    canvas.dc.LineTo(16, 14);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(canvas.at(12 + i, 10 + i), kBlack) << "diagonal step " << i;
    EXPECT_EQ(canvas.at(16, 14), kWhite);
}

// Horizontal and vertical lines of a thin solid pen are filled rather than stroked: each must
// colour exactly the pixels of the stroked two-point polyline, in both directions, under a clip
// region, an origin, a scaling mapping and the pens and raster operations that keep the stroke.
TEST(CDCTest, AxisLinesColourThePixelsOfTheStrokedPolyline)
{
    // The defaults describe a plain thin red line, so each row of the table names only what
    // differs, up to the last field it changes.
    struct Case
    {
        const char* id;
        CPoint from, to;
        int nPenStyle = PS_SOLID;
        int nPenWidth = 1;
        int nRop2 = R2_COPYPEN;
        bool bClip = false;
        CPoint origin = CPoint(0, 0);
        bool bScaled = false;
    };
    const Case cases[] = {
        {"right", {2, 3}, {17, 3}},
        {"left", {17, 5}, {2, 5}},
        {"down", {4, 1}, {4, 18}},
        {"up", {6, 18}, {6, 1}},
        {"one pixel", {8, 8}, {9, 8}},
        {"beyond the bitmap", {-5, 2}, {30, 2}},
        {"width zero", {1, 12}, {18, 12}, PS_SOLID, 0},
        {"clipped", {0, 10}, {20, 10}, PS_SOLID, 1, R2_COPYPEN, true},
        {"clipped upwards", {11, 19}, {11, 0}, PS_SOLID, 1, R2_COPYPEN, true},
        {"origin", {1, 1}, {12, 1}, PS_SOLID, 1, R2_COPYPEN, false, CPoint(3, 4)},
        {"scaled", {1, 1}, {6, 1}, PS_SOLID, 1, R2_COPYPEN, false, CPoint(0, 0), true},
        {"inverted", {1, 14}, {18, 14}, PS_SOLID, 1, R2_NOT},
        {"dotted", {1, 15}, {18, 15}, PS_DOT},
        {"wide", {1, 16}, {18, 16}, PS_SOLID, 3},
    };
    for (const Case& c : cases)
    {
        // Runs one case on a fresh canvas and returns its pixels. The flag picks LineTo or
        // Polyline; everything before that is set up identically, so a difference can come only
        // from the drawing call.
        auto draw = [&](bool bLineTo)
        {
            auto canvas = std::make_unique<MemoryCanvas>(20, 20);
            // Half green and half white, so that a raster operation which depends on the
            // destination, such as R2_NOT, is compared over two colours in one line.
            canvas->dc.FillSolidRect(0, 0, 10, 20, kGreen);
            CPen pen(c.nPenStyle, c.nPenWidth, kRed);
            canvas->dc.SelectObject(&pen);
            canvas->dc.SetROP2(c.nRop2);
            CRgn clip;
            if (c.bClip)
            {
                // Cuts the clipped cases at both ends: of the horizontal line columns 3 to 14
                // remain, of the upward one rows 2 to 15.
                clip.CreateRectRgn(3, 2, 15, 16);
                canvas->dc.SelectClipRgn(&clip);
            }
            canvas->dc.SetViewportOrg(c.origin.x, c.origin.y);
            if (c.bScaled)
            {
                // The mode has to come first, since the extents can be set only in a mode that
                // lets them vary. One unit then becomes 3 by 2 pixels, and the line from (1, 1) to
                // (6, 1) runs from (3, 2) to (18, 2).
                canvas->dc.SetMapMode(MM_ANISOTROPIC);
                canvas->dc.SetWindowExt(1, 1);
                canvas->dc.SetViewportExt(3, 2);
            }
            if (bLineTo)
            {
                canvas->dc.MoveTo(c.from.x, c.from.y);
                canvas->dc.LineTo(c.to.x, c.to.y);
            }
            else
            {
                // Polyline neither uses nor moves the current position, so this branch needs no
                // MoveTo.
                const POINT points[2] = {{c.from.x, c.from.y}, {c.to.x, c.to.y}};
                canvas->dc.Polyline(points, 2);
            }
            // Takes the local pen out of the DC before the pen is destroyed.
            canvas->dc.SelectStockObject(BLACK_PEN);
            return canvas->snapshot();
        };
        // Compares the whole bitmap, so a stray pixel beside the line fails the case too.
        EXPECT_TRUE(draw(true) == draw(false)) << c.id;
    }
}

TEST(CDCTest, RectanglesFollowTheWindowsEdgeRules)
{
    MemoryCanvas canvas(30, 20);
    canvas.dc.FillSolidRect(CRect(2, 2, 6, 5), kRed);
    // Columns 2 to 5 and rows 2 to 4.
    EXPECT_EQ(canvas.count(kRed), 4 * 3) << "right and bottom edges are outside";
    EXPECT_EQ(canvas.dc.GetBkColor(), kRed) << "FillSolidRect leaves its colour as the background colour";

    CPen pen(PS_SOLID, 1, kBlue);
    CBrush brush(kGreen);
    canvas.dc.SelectObject(&pen);
    canvas.dc.SelectObject(&brush);
    canvas.dc.Rectangle(10, 2, 16, 7);
    // The outer size is 6 by 5. Two full rows of 6 and the 3 remaining pixels of each side give
    // 18, which leaves 4 * 3 = 12 inside.
    EXPECT_EQ(canvas.count(kBlue, 10, 2, 16, 7), 2 * 6 + 2 * 3) << "the frame covers left..right-1";
    EXPECT_EQ(canvas.count(kGreen, 10, 2, 16, 7), 4 * 3) << "the brush fills the inside";
    EXPECT_EQ(canvas.countOther(kWhite, 16, 0, 30, 20), 0);

    // With the null pen the filled area is one pixel smaller on the right and at the bottom.
    canvas.dc.SelectStockObject(NULL_PEN);
    canvas.dc.Rectangle(20, 10, 26, 15);
    // Columns 20 to 24 and rows 10 to 13 are filled. The counted area starts at x = 18 to leave
    // out the green of the first rectangle.
    EXPECT_EQ(canvas.count(kGreen, 18, 8, 30, 20), 5 * 4);
    EXPECT_EQ(canvas.at(25, 12), kWhite);
    EXPECT_EQ(canvas.at(22, 14), kWhite);
}

TEST(CDCTest, InvertingDrawModesUndoThemselves)
{
    MemoryCanvas canvas(24, 12);
    canvas.dc.FillSolidRect(0, 0, 12, 12, kRed);
    CPen pen(PS_SOLID, 1, kBlack);
    canvas.dc.SelectObject(&pen);
    // R2_NOT inverts what is already there and ignores the pen's colour.
    canvas.dc.SetROP2(R2_NOT);
    canvas.dc.MoveTo(0, 5);
    canvas.dc.LineTo(24, 5);
    EXPECT_EQ(canvas.at(3, 5), RGB(0, 255, 255)) << "red inverted";
    EXPECT_EQ(canvas.at(20, 5), kBlack) << "white inverted";
    // LineTo left the position at (24, 5). Without moving back, the second line would have no
    // length and undo nothing.
    canvas.dc.MoveTo(0, 5);
    canvas.dc.LineTo(24, 5);
    EXPECT_EQ(canvas.at(3, 5), kRed);
    EXPECT_EQ(canvas.at(20, 5), kWhite);

    // An XOR rectangle frame (rubber band) also vanishes when drawn again, corners included.
    canvas.dc.SetROP2(R2_XORPEN);
    // XOR with white flips every bit of a pixel, so the frame shows on both halves.
    CPen white(PS_SOLID, 1, kWhite);
    canvas.dc.SelectObject(&white);
    // Without a null brush the inside of the rectangle would be combined with the brush as well,
    // not just the frame.
    canvas.dc.SelectStockObject(NULL_BRUSH);
    canvas.dc.Rectangle(2, 2, 20, 10);
    // A corner drawn by two sides would be flipped twice and look untouched; this pixel shows that
    // it is flipped once.
    EXPECT_EQ(canvas.at(2, 2), RGB(0, 255, 255));
    canvas.dc.Rectangle(2, 2, 20, 10);
    EXPECT_EQ(canvas.count(kRed), 12 * 12);
    EXPECT_EQ(canvas.count(kWhite), 12 * 12);

    // The focus rectangle: dotted, and gone after the second call.
    canvas.dc.SetROP2(R2_COPYPEN);
    canvas.dc.DrawFocusRect(CRect(1, 1, 23, 11));
    // Counts the pixels that no longer have the colour of their half. The 22 by 10 frame consists
    // of 2 * 22 + 2 * 8 = 60 pixels.
    const int changed = canvas.countOther(kRed, 0, 0, 12, 12) + canvas.countOther(kWhite, 12, 0, 24, 12);
    EXPECT_GT(changed, 20);
    EXPECT_LT(changed, 2 * (22 + 10)) << "every other pixel of the frame";
    canvas.dc.DrawFocusRect(CRect(1, 1, 23, 11));
    EXPECT_EQ(canvas.count(kRed) + canvas.count(kWhite), 24 * 12);
}

TEST(CDCTest, BitBltCopiesFromAnotherMemoryBitmap)
{
    MemoryCanvas target(20, 20);
    MemoryCanvas source(10, 10, kBlue);
    source.dc.FillSolidRect(0, 0, 5, 10, kGreen);

    // Reads source columns 1 to 8: green 1 to 4 land on target columns 4 to 7, blue 5 to 8 on 8 to
    // 11, in rows 6 to 8.
    EXPECT_TRUE(target.dc.BitBlt(4, 6, 8, 3, &source.dc, 1, 2, SRCCOPY));
    EXPECT_EQ(target.count(kGreen), 4 * 3);
    EXPECT_EQ(target.count(kBlue), 4 * 3);
    EXPECT_EQ(target.at(4, 6), kGreen);
    EXPECT_EQ(target.at(11, 8), kBlue);
    EXPECT_EQ(target.at(12, 8), kWhite);
    EXPECT_EQ(target.at(4, 9), kWhite);

    // SRCINVERT twice restores; SRCAND keeps only common bits.
    target.dc.BitBlt(0, 0, 10, 10, &source.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(target.at(0, 0), RGB(255, 0, 255)) << "white xor green";
    target.dc.BitBlt(0, 0, 10, 10, &source.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(target.at(0, 0), kWhite);
    target.dc.BitBlt(0, 0, 10, 10, &source.dc, 0, 0, SRCAND);
    // The target is white here again, and white AND a colour is that colour, so the source appears
    // unchanged.
    EXPECT_EQ(target.at(0, 0), kGreen);
    EXPECT_EQ(target.at(9, 0), kBlue);

    // A copy inside one bitmap reads the pixels before they are overwritten.
    target.dc.BitBlt(1, 0, 10, 1, &target.dc, 0, 0, SRCCOPY);
    // Before the copy, pixels 0 to 4 are green and 5 to 9 blue, and the copy shifts them right by
    // one. Copying from left to right in place would instead spread pixel 0 over the whole run.
    EXPECT_EQ(target.at(5, 0), kGreen);
    EXPECT_EQ(target.at(6, 0), kBlue) << "pixel 5 was blue before the copy";
}

TEST(CDCTest, MonochromeBitmapsMeetColourByTheWindowsRules)
{
    // Colour to monochrome: pixels of the source's background colour become white (1).
    MemoryCanvas colour(8, 1, kRed);
    colour.dc.SetPixel(2, 0, kGreen);
    CDC maskDC;
    maskDC.CreateCompatibleDC(nullptr);
    CBitmap mask;
    mask.CreateBitmap(8, 1, 1, 1, nullptr);
    // The DC's original bitmap is kept, so that it can be put back at the end before the mask goes
    // away.
    CBitmap* old = maskDC.SelectObject(&mask);
    // The source DC's background colour decides which pixels turn white, so it is set on that DC
    // and before the blit.
    colour.dc.SetBkColor(kRed);
    maskDC.BitBlt(0, 0, 8, 1, &colour.dc, 0, 0, SRCCOPY);
    // Rows are padded to 16 bits, so even 8 pixels of one bit each take two bytes.
    BYTE bits[2] = {};
    EXPECT_EQ(mask.GetBitmapBits(sizeof bits, bits), 2u);
    // The leftmost pixel is the highest bit. Pixel 2 is therefore 0x20, and 0xFF without it is
    // 0xDF.
    EXPECT_EQ(bits[0], 0xDF) << "all white except pixel 2";

    // Monochrome to colour: black bits in the text colour, white bits in the background colour.
    MemoryCanvas target(8, 1);
    // In this direction the colours of the target DC count, not those of the DC that holds the
    // mask.
    target.dc.SetTextColor(kBlue);
    target.dc.SetBkColor(kGreen);
    target.dc.BitBlt(0, 0, 8, 1, &maskDC, 0, 0, SRCCOPY);
    EXPECT_EQ(target.at(2, 0), kBlue);
    EXPECT_EQ(target.at(3, 0), kGreen);
    maskDC.SelectObject(old);
}

TEST(CDCTest, ClippingLimitsEveryDrawingCall)
{
    MemoryCanvas canvas(20, 20);
    EXPECT_EQ(canvas.dc.IntersectClipRect(5, 5, 15, 15), SIMPLEREGION);
    CRect box;
    EXPECT_EQ(canvas.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_TRUE(box == CRect(5, 5, 15, 15));
    canvas.dc.FillSolidRect(0, 0, 20, 20, kRed);
    // The clip box is 10 by 10, although the fill covers the whole bitmap.
    EXPECT_EQ(canvas.count(kRed), 100);
    EXPECT_EQ(canvas.at(4, 10), kWhite);
    EXPECT_EQ(canvas.at(15, 10), kWhite);

    // Taking 2 by 2 pixels out of the middle leaves a region that is no longer one rectangle; 100
    // - 4 = 96 pixels can still be drawn.
    EXPECT_EQ(canvas.dc.ExcludeClipRect(8, 8, 10, 10), COMPLEXREGION);
    canvas.dc.FillSolidRect(0, 0, 20, 20, kBlue);
    EXPECT_EQ(canvas.count(kBlue), 96);
    // Still red from the fill before the hole was made.
    EXPECT_EQ(canvas.at(9, 9), kRed);
    EXPECT_FALSE(canvas.dc.PtVisible(9, 9));
    EXPECT_EQ(canvas.dc.GetPixel(2, 2), CLR_INVALID) << "outside the clip region";

    // Removing the clip region opens the whole bitmap again.
    canvas.dc.SelectClipRgn(nullptr);
    canvas.dc.FillSolidRect(0, 0, 20, 1, kGreen);
    EXPECT_EQ(canvas.count(kGreen), 20);

    // An elliptic clip region: the corners stay untouched.
    CRgn ellipse;
    ellipse.CreateEllipticRgn(0, 0, 20, 20);
    canvas.dc.SelectClipRgn(&ellipse);
    canvas.dc.FillSolidRect(0, 0, 20, 20, kBlack);
    EXPECT_EQ(canvas.at(10, 10), kBlack);
    // This corner is checked because it is still white; the top row was painted green just above.
    EXPECT_EQ(canvas.at(0, 19), kWhite);
}

TEST(CDCTest, RestoreDCBringsBackColoursObjectsAndClip)
{
    MemoryCanvas canvas(10, 10);
    CPen red(PS_SOLID, 1, kRed);
    canvas.dc.SetTextColor(kBlue);
    // SaveDC returns the depth of the saved states, counted from 1. The number kept here lets the
    // test return to this state past later ones.
    const int first = canvas.dc.SaveDC();
    EXPECT_EQ(first, 1);
    canvas.dc.SetTextColor(kGreen);
    CPen* previous = canvas.dc.SelectObject(&red);
    ASSERT_NE(previous, nullptr);
    canvas.dc.IntersectClipRect(0, 0, 2, 2);
    EXPECT_EQ(canvas.dc.SaveDC(), 2);
    canvas.dc.SetTextColor(kBlack);

    // A value of -1 takes back the latest save only: the black set after it goes, the green set
    // before it returns.
    EXPECT_TRUE(canvas.dc.RestoreDC(-1));
    EXPECT_EQ(canvas.dc.GetTextColor(), kGreen);
    // Goes back to the state saved first and drops it, which leaves the stack empty for the last
    // check.
    EXPECT_TRUE(canvas.dc.RestoreDC(first));
    EXPECT_EQ(canvas.dc.GetTextColor(), kBlue);
    // The red pen was selected after the first save, so restoring selects the earlier one again.
    EXPECT_EQ(canvas.dc.GetCurrentPen(), previous);
    CRect box;
    canvas.dc.GetClipBox(&box);
    EXPECT_TRUE(box == CRect(0, 0, 10, 10));
    EXPECT_FALSE(canvas.dc.RestoreDC(-1)) << "nothing saved any more";
}

TEST(CDCTest, SelectedObjectsOutliveTheirDeletion)
{
    MemoryCanvas canvas(10, 10);
    {
        CPen temporary(PS_SOLID, 1, kRed);
        canvas.dc.SelectObject(&temporary);
    } // deleted while selected
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(5, 0);
    // The line still comes out red although the CPen object is gone: the DC keeps the pen itself
    // alive while it is selected.
    EXPECT_EQ(canvas.count(kRed), 5);

    // A bitmap lives in one DC at a time.
    CDC other;
    other.CreateCompatibleDC(&canvas.dc);
    // The bitmap is still selected into the canvas's own DC, so the second DC refuses it and
    // returns null.
    EXPECT_EQ(other.SelectObject(&canvas.bitmap), nullptr);
    EXPECT_EQ(other.GetPixel(0, 0), kBlack) << "the other DC keeps its 1x1 monochrome bitmap";
}

TEST(CDCTest, MappingModesMoveAndScaleDrawing)
{
    MemoryCanvas canvas(40, 40);
    canvas.dc.SetViewportOrg(10, 5);
    canvas.dc.FillSolidRect(0, 0, 2, 2, kRed);
    EXPECT_EQ(canvas.at(10, 5), kRed);
    // Set back to zero, or this offset would add to the window origin tested next.
    canvas.dc.SetViewportOrg(0, 0);
    // The window origin is subtracted from logical coordinates: 0 - (-20) = 20, the opposite sign
    // to the viewport origin.
    canvas.dc.SetWindowOrg(-20, -20);
    canvas.dc.FillSolidRect(0, 0, 1, 1, kBlue);
    EXPECT_EQ(canvas.at(20, 20), kBlue);
    canvas.dc.SetWindowOrg(0, 0);

    // One hundredth of an inch per unit, y growing upwards: 100 units are 96 pixels.
    canvas.dc.SetMapMode(MM_LOENGLISH);
    POINT pt = {100, -50};
    canvas.dc.LPtoDP(&pt);
    // At 96 pixels per inch, 100 units give 100 * 96 / 100 = 96. For y, -50 gives 48, positive
    // because the axis is turned over.
    EXPECT_EQ(pt.x, 96);
    EXPECT_EQ(pt.y, 48);
    canvas.dc.DPtoLP(&pt);
    EXPECT_EQ(pt.x, 100);
    EXPECT_EQ(pt.y, -50);
    // The bottom is negative because y grows upwards in this mode; a positive one would lie above
    // the bitmap.
    canvas.dc.FillSolidRect(CRect(0, 0, 10, -10), kGreen);
    // Ten units are 9.6 pixels, so a side may round to 9 or 10; even 9 * 9 = 81 passes.
    EXPECT_GT(canvas.count(kGreen), 80);
    EXPECT_EQ(canvas.at(2, 2), kGreen);
    EXPECT_EQ(canvas.dc.GetDeviceCaps(LOGPIXELSY), 96);
}

TEST(CDCTest, TextOutDrawsInsideItsExtentInTheTextColour)
{
    MemoryCanvas canvas(80, 30);
    CFont font;
    const LOGFONT lf = sansFont(-13);
    font.CreateFontIndirect(&lf);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetTextColor(kRed);
    // With a transparent background only glyph pixels change, so whatever is not white below
    // belongs to the letters.
    canvas.dc.SetBkMode(TRANSPARENT);
    const CSize extent = canvas.dc.GetTextExtent("Hg", 2);
    TEXTMETRIC tm;
    canvas.dc.GetTextMetrics(&tm);
    EXPECT_EQ(extent.cy, tm.tmHeight);
    EXPECT_TRUE(canvas.dc.TextOut(5, 4, "Hg", 2));

    int red = 0;
    for (int y = 4; y < 4 + extent.cy; ++y)
        for (int x = 5; x < 5 + extent.cx; ++x)
            red += isReddish(canvas.at(x, y)) ? 1 : 0;
    EXPECT_GT(red, 10);
    EXPECT_EQ(canvas.countOther(kWhite, 0, 0, 80, 4), 0) << "nothing above the cell";
    // The check starts one pixel beyond the extent, which leaves room for a smoothed edge of the
    // last glyph.
    EXPECT_EQ(canvas.countOther(kWhite, 5 + extent.cx + 1, 0, 80, 30), 0) << "nothing right of the extent";

    // OPAQUE fills exactly the text cell; TA_RIGHT | TA_BOTTOM puts the cell left of and above x, y.
    canvas.dc.SetBkMode(OPAQUE);
    canvas.dc.SetBkColor(kBlue);
    canvas.dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    canvas.dc.TextOut(75, 28, "Hg", 2);
    // With this alignment the cell covers columns 75 - cx to 74 and rows 28 - cy to 27. The
    // reference point's own column and row stay outside, as the checks that follow show.
    EXPECT_EQ(canvas.at(75 - extent.cx, 28 - extent.cy), kBlue);
    EXPECT_EQ(canvas.at(74, 27), kBlue);
    EXPECT_EQ(canvas.at(75, 27), kWhite);
    EXPECT_EQ(canvas.at(74, 28), kWhite);
    EXPECT_EQ(canvas.at(75 - extent.cx - 1, 27), kWhite);
}

TEST(CDCTest, ExtTextOutFillsAndClipsToItsRectangle)
{
    MemoryCanvas canvas(60, 20);
    CFont font;
    const LOGFONT lf = sansFont(-16);
    font.CreateFontIndirect(&lf);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetTextColor(kBlack);
    canvas.dc.SetBkColor(kGreen);
    // ETO_OPAQUE fills the rectangle regardless of this mode, which governs only the background
    // behind the characters.
    canvas.dc.SetBkMode(TRANSPARENT);
    const CRect rect(2, 2, 12, 18);
    // Six wide letters need far more than the rectangle's 10 pixels, so without ETO_CLIPPED they
    // would run past x = 12.
    canvas.dc.ExtTextOut(2, 2, ETO_OPAQUE | ETO_CLIPPED, rect, "WWWWWW", nullptr);
    EXPECT_EQ(canvas.countOther(kWhite, 12, 0, 60, 20), 0) << "clipped at the rectangle";
    EXPECT_EQ(canvas.countOther(kWhite, 0, 0, 60, 2), 0);
    EXPECT_GT(canvas.count(kGreen, 2, 2, 12, 18), 0) << "the rectangle is filled";
    EXPECT_EQ(canvas.count(kGreen), canvas.count(kGreen, 2, 2, 12, 18)) << "no fill outside it";
}

TEST(CDCTest, DrawTextCalcRectMeasuresSingleAndWrappedText)
{
    MemoryCanvas canvas(200, 100);
    CFont font;
    const LOGFONT lf = sansFont(-12);
    font.CreateFontIndirect(&lf);
    canvas.dc.SelectObject(&font);
    TEXTMETRIC tm;
    canvas.dc.GetTextMetrics(&tm);
    const CSize word = canvas.dc.GetTextExtent("alpha", 5);

    // Deliberately too small: DT_CALCRECT keeps left and top and works out right and bottom anew.
    CRect single(10, 20, 11, 21);
    const int height = canvas.dc.DrawText("alpha beta", single, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(height, tm.tmHeight);
    EXPECT_EQ(single.Width(), canvas.dc.GetTextExtent("alpha beta", 10).cx);
    EXPECT_EQ(single.top, 20);
    EXPECT_EQ(single.Height(), tm.tmHeight);
    EXPECT_EQ(canvas.count(kWhite), 200 * 100) << "DT_CALCRECT draws nothing";

    // Wrapping at blanks: three lines, each no wider than the rectangle.
    CRect wrapped(0, 0, word.cx + 2, 0);
    // The rectangle has room for one word and 2 pixels, so each blank becomes a line break.
    EXPECT_EQ(canvas.dc.DrawText("alpha alpha alpha", wrapped, DT_WORDBREAK | DT_CALCRECT), 3 * tm.tmHeight);
    // The width shrinks from the one passed in to that of the longest line, without the blank at
    // the break.
    EXPECT_EQ(wrapped.Width(), word.cx);
    EXPECT_EQ(wrapped.Height(), 3 * tm.tmHeight);

    // Line breaks in the text count even without DT_WORDBREAK.
    CRect lines(0, 0, 100, 0);
    // The pair "\r\n" counts as a single break, so the text has three lines and not four.
    EXPECT_EQ(canvas.dc.DrawText("a\nb\r\nc", lines, DT_CALCRECT), 3 * tm.tmHeight);

    // '&' marks a mnemonic and is not measured, unless DT_NOPREFIX.
    CRect prefix(0, 0, 100, 0);
    canvas.dc.DrawText("&File", prefix, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(prefix.Width(), canvas.dc.GetTextExtent("File", 4).cx);
    // The rectangle can be used again as it is, since its right and bottom edges are computed
    // afresh.
    canvas.dc.DrawText("&File", prefix, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(prefix.Width(), canvas.dc.GetTextExtent("&File", 5).cx);
}

TEST(CDCTest, DrawTextEllipsisKeepsTheTextInsideTheRectangle)
{
    MemoryCanvas canvas(200, 20);
    CFont font;
    const LOGFONT lf = sansFont(-12);
    font.CreateFontIndirect(&lf);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetBkMode(TRANSPARENT);
    const char* text = "A long column value that cannot fit";
    CRect cell(0, 0, 60, 20);

    // DT_CALCRECT writes into the rectangle it is given, so it works on a copy and the drawing
    // below still has the full 60 pixels.
    CRect measured = cell;
    canvas.dc.DrawText(text, -1, measured, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_LE(measured.Width(), 60);
    // The lower bound shows that the text is shortened to about what fits and not cut down to the
    // dots alone.
    EXPECT_GT(measured.Width(), 40);

    // DT_NOCLIP lets the overrun become visible. With clipping, the later ellipsis check would
    // pass even if the text were not shortened.
    canvas.dc.DrawText(text, -1, cell, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(canvas.countOther(kWhite, 60, 0, 200, 20), 0) << "without ellipsis the text runs on";
    // Wipes out the overrun, which would otherwise be counted in the next check.
    canvas.dc.FillSolidRect(0, 0, 200, 20, kWhite);
    canvas.dc.DrawText(text, -1, cell, DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS);
    EXPECT_EQ(canvas.countOther(kWhite, 60, 0, 200, 20), 0) << "with ellipsis it ends inside";
    EXPECT_GT(canvas.countOther(kWhite, 0, 0, 60, 20), 0);

    // A path keeps its file name.
    CRect path(0, 0, 90, 20);
    canvas.dc.DrawText("/usr/share/tarvik/templates/report.sql", -1, path,
                       DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_CALCRECT);
    EXPECT_LE(path.Width(), 90);
    // The ellipsis goes into the middle of the path, so the result is at least as wide as the last
    // separator and the file name.
    EXPECT_GE(path.Width(), canvas.dc.GetTextExtent("/report.sql", 11).cx);
}

TEST(CDCTest, DrawTextAlignsAndUnderlinesTheMnemonic)
{
    MemoryCanvas canvas(100, 30);
    CFont font;
    const LOGFONT lf = sansFont(-14);
    font.CreateFontIndirect(&lf);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(kBlack);
    TEXTMETRIC tm;
    canvas.dc.GetTextMetrics(&tm);

    CRect rect(0, 0, 100, 30);
    const int bottom = canvas.dc.DrawText("&x", rect, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
    // With DT_VCENTER the result runs from the top of the rectangle to the bottom of the text. For
    // a height of 16 that is (30 - 16) / 2 + 16 = 23, not just 16.
    EXPECT_EQ(bottom, (30 - tm.tmHeight) / 2 + tm.tmHeight) << "offset to the bottom of the text";
    const int width = canvas.dc.GetTextExtent("x", 1).cx;
    EXPECT_EQ(canvas.countOther(kWhite, 0, 0, 100 - width - 1, 30), 0) << "right aligned";
    // The underline lies one pixel below the baseline, which is tmAscent below the top of the
    // centred text.
    const int underlineY = (30 - tm.tmHeight) / 2 + tm.tmAscent + 1;
    // The letter x has nothing below the baseline, so the underline alone colours this row, over
    // exactly the letter's width.
    EXPECT_EQ(canvas.count(kBlack, 100 - width, underlineY, 100, underlineY + 1), width)
        << "mnemonic underline";
}

TEST(CDCTest, TabbedTextUsesTheGivenStops)
{
    MemoryCanvas canvas(200, 20);
    CFont font;
    const LOGFONT lf = sansFont(-12);
    font.CreateFontIndirect(&lf);
    canvas.dc.SelectObject(&font);
    int stops[] = {50, 120};
    const CSize extent = canvas.dc.GetTabbedTextExtent("a\tb\tc", 5, 2, stops);
    // Stops are distances from the start of the text: "b" begins at 50 and "c" at 120, so only the
    // width of "c" is added to the last stop.
    EXPECT_EQ(extent.cx, 120 + canvas.dc.GetTextExtent("c", 1).cx);
    int every[] = {30};
    // A single stop repeats at its own distance. The two tabs lead to 30 and 60, and "b" starts
    // there.
    EXPECT_EQ(canvas.dc.GetTabbedTextExtent("a\t\tb", 4, 1, every).cx,
              60 + canvas.dc.GetTextExtent("b", 1).cx);
}

TEST(CDCTest, EdgesAndThreeDFramesUseTheSystemColours)
{
    MemoryCanvas canvas(20, 20);
    CRect rect(0, 0, 10, 10);
    canvas.dc.DrawEdge(rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_TRUE(rect == CRect(2, 2, 8, 8)) << "two rings taken off";
    // The sunken edge is two rings, each one pixel wide. Pixels (0, 0) and (9, 9) belong to the
    // outer ring, (1, 1) and (8, 8) to the inner one.
    EXPECT_EQ(canvas.at(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.at(9, 9), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(canvas.at(9, 0), GetSysColor(COLOR_BTNHIGHLIGHT))
        << "the top-right corner belongs to the right side";
    EXPECT_EQ(canvas.at(1, 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.at(8, 8), GetSysColor(COLOR_3DLIGHT));

    canvas.dc.Draw3dRect(12, 12, 6, 6, kRed, kBlue);
    EXPECT_EQ(canvas.at(12, 12), kRed);
    // The right and bottom sides own the two corners they share with the top and left sides, as in
    // the edge above.
    EXPECT_EQ(canvas.at(17, 12), kBlue);
    EXPECT_EQ(canvas.at(12, 17), kBlue);
    EXPECT_EQ(canvas.at(13, 13), kWhite);
    // A frame of 6 by 6 has 4 * 6 - 4 = 20 pixels, each corner counted once.
    EXPECT_EQ(canvas.count(kRed) + canvas.count(kBlue), 20);
}

TEST(CDCTest, HatchAndShapeBrushesFillWhereExpected)
{
    MemoryCanvas canvas(16, 16);
    CBrush hatch(HS_BDIAGONAL, kBlack);
    // A hatched brush paints its gaps in the DC's background colour, so this has to be set before
    // the fill.
    canvas.dc.SetBkColor(kRed);
    canvas.dc.FillRect(CRect(0, 0, 16, 16), &hatch);
    EXPECT_EQ(canvas.count(kBlack) + canvas.count(kRed), 256) << "gaps in the background colour";
    // "/" lines: from a line pixel the colour repeats up to the right, not down to the right.
    int x0 = 0;
    // The pattern repeats after 8 pixels, so a line pixel must turn up in the first eight of any
    // row. The assertion after the loop catches a brush that draws no lines.
    while (x0 < 8 && canvas.at(x0, 7) != kBlack)
        ++x0;
    ASSERT_LT(x0, 8) << canvas.row(7, kBlack);
    int rising = 0;
    int falling = 0;
    for (int i = 1; i < 7; ++i)
    {
        // With x0 at most 7 and i at most 6, both probes stay within columns 1 to 13 and rows 1 to
        // 13 of the bitmap.
        rising += canvas.at(x0 + i, 7 - i) == kBlack ? 1 : 0;
        falling += canvas.at(x0 + i, 7 + i) == kBlack ? 1 : 0;
    }
    EXPECT_EQ(rising, 6);
    // Lines of this hatch keep x + y constant and lie 8 apart. Going down to the right adds 2 to
    // the sum at each step, so the next line is met once, at i = 4.
    EXPECT_LE(falling, 1) << "crossing the next line once";

    // A quarter pie from 3 o'clock to 12 o'clock covers the upper right only.
    MemoryCanvas pie(41, 41);
    CBrush blue(kBlue);
    pie.dc.SelectObject(&blue);
    pie.dc.SelectStockObject(NULL_PEN);
    // The last four numbers are points on the start and end rays from the centre (20, 20). The arc
    // runs counterclockwise from the right to the top.
    pie.dc.Pie(0, 0, 41, 41, 40, 20, 20, 0);
    EXPECT_EQ(pie.at(30, 10), kBlue);
    EXPECT_EQ(pie.at(10, 10), kWhite);
    EXPECT_EQ(pie.at(30, 30), kWhite);
}

TEST(CDCTest, MemDCCopiesItsAreaBackWhenDestroyed)
{
    MemoryCanvas canvas(30, 30);
    // Set before the CMemDC is made, because its area starts out in the background colour of the
    // DC it is built on.
    canvas.dc.SetBkColor(kGreen);
    {
        const CRect area(10, 10, 20, 20);
        CMemDC mem(&canvas.dc, &area);
        // The canvas is still untouched while the CMemDC exists; the closing brace below destroys
        // it and copies the area over.
        EXPECT_EQ(canvas.count(kGreen), 0) << "nothing reaches the screen before the end";
        mem->FillSolidRect(15, 15, 5, 5, kRed); // same coordinates as the original DC
        EXPECT_EQ(mem->GetPixel(15, 15), kRed);
    }
    EXPECT_EQ(canvas.count(kRed), 25);
    // The area is 10 by 10, of which the red square takes 5 * 5 = 25.
    EXPECT_EQ(canvas.count(kGreen), 100 - 25) << "the rest of the area in the background colour";
    EXPECT_EQ(canvas.at(9, 9), kWhite);
}

TEST(CDCTest, FrameControlsPaintInsideTheirRectangle)
{
    // An unusual base colour, so that a control's white, grey or black pixels all count as
    // painted.
    MemoryCanvas canvas(60, 20, RGB(1, 2, 3));
    const UINT kinds[][2] = {{DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED},
                             {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
                             {DFC_SCROLL, DFCS_SCROLLDOWN},
                             {DFC_CAPTION, DFCS_CAPTIONCLOSE}};
    for (int i = 0; i < 4; ++i)
    {
        // Each control gets 13 by 13 pixels, and the next one starts 15 further on: 0, 15, 30 and
        // 45.
        CRect rect(i * 15, 2, i * 15 + 13, 15);
        EXPECT_TRUE(canvas.dc.DrawFrameControl(rect, kinds[i][0], kinds[i][1])) << i;
        EXPECT_GT(canvas.countOther(RGB(1, 2, 3), rect.left, rect.top, rect.right, rect.bottom), 10) << i;
    }
    // Rows 15 and below lie outside all four rectangles, and so do the two rows at the top checked
    // next.
    EXPECT_EQ(canvas.countOther(RGB(1, 2, 3), 0, 15, 60, 20), 0);
    EXPECT_EQ(canvas.countOther(RGB(1, 2, 3), 0, 0, 60, 2), 0);
}
