// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart's memory DC and its colour functions.
#include "ChartTestSupport.h"

#include "ui/CPen.h"

namespace
{
using CChartMemDCTest = ChartTest;

// Darkening takes 30 from each channel and stops at 0, so 29 gives 0 and 31 gives 1. Halving
// rounds down: 255 gives 127.
TEST(ChartColourTest, DarkenAndHalveEachChannel)
{
    struct Case
    {
        COLORREF in, darkened, halved;
    };
    const Case cases[] = {
        {RGB(20, 100, 255), RGB(0, 70, 225), RGB(10, 50, 127)},
        {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)},
        {RGB(255, 255, 255), RGB(225, 225, 225), RGB(127, 127, 127)},
        {RGB(30, 29, 31), RGB(0, 0, 1), RGB(15, 14, 15)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.in);
        EXPECT_EQ(DarkenColor(c.in), c.darkened);
        EXPECT_EQ(HalveColor(c.in), c.halved);
    }
}

TEST_F(CChartMemDCTest, MakesABitmapOfTheRectangleAndPutsBackItsFirstState)
{
    ReferenceSurface<CDC> screen(40, 30);
    CBitmap bitmap;
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    {
        // The rectangle does not start at the origin, so the bitmap's 20 by 15 must come from its
        // width and height, not from its right and bottom edges.
        const CRect rc(10, 10, 30, 25);
        CChartMemDC dc(&screen.dc(), &rc, &bitmap);
        BITMAP info{};
        ASSERT_TRUE(bitmap.GetBitmap(&info));
        EXPECT_EQ(info.bmWidth, 20);
        EXPECT_EQ(info.bmHeight, 15);
        EXPECT_EQ(info.bmBitsPixel, 32);
        EXPECT_EQ(dc.GetCurrentBitmap(), &bitmap);
        // Pen and text colour are left set when the scope ends; cleaning up is up to the DC's
        // destructor.
        dc.SelectObject(&pen);
        dc.SetTextColor(RGB(1, 2, 3));
    }
    // The DC is gone and let go of the bitmap: it can go into another DC.
    CDC other;
    other.CreateCompatibleDC(nullptr);
    // GDI lets a bitmap be selected into only one DC at a time, so a non-null result proves that
    // the first DC released it.
    EXPECT_NE(other.SelectObject(&bitmap), nullptr);
}

TEST_F(CChartMemDCTest, ACallersBitmapComesBackUnselectedAndIntact)
{
    ReferenceSurface<CDC> screen(16, 16);
    CBitmap kept;
    kept.CreateCompatibleBitmap(&screen.dc(), 16, 16);
    {
        // Without a rectangle and a bitmap the DC starts without a picture of its own; the test
        // selects one and does not deselect it.
        CChartMemDC dc(&screen.dc(), nullptr, nullptr);
        ASSERT_NE(dc.SelectObject(&kept), nullptr);
        dc.FillSolidRect(0, 0, 16, 16, RGB(0, 128, 0));
        dc.FillSolidRect(4, 4, 2, 2, RGB(200, 0, 0));
    }
    // The handle must outlive the DC, and the pixels drawn through it must still be there.
    ASSERT_NE(kept.GetSafeHandle(), nullptr);
    const AFX_RENDERED_WINDOW pixels = PixelsOfBitmap(kept);
    EXPECT_EQ(pixels.At(0, 0), RGB(0, 128, 0));
    EXPECT_EQ(pixels.At(5, 5), RGB(200, 0, 0));
    CChartMemDC again(&screen.dc(), nullptr, nullptr);
    EXPECT_NE(again.SelectObject(&kept), nullptr);
}
} // namespace
