// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the binding the window layer uses (CDCPrivate::begin, beginOnPainter): a window DC
// drawing into a backing image at the window's offset and inside the update region, read back by
// GetPixel and BitBlt, and a printer-like device with its own resolution. Includes the private
// header on purpose: this binding is the contract with the window classes.
#include "MemoryCanvas.h"

#include "ui/app/QtApplication_p.h"
#include "ui/gdi/CDC_p.h"

#include <gtest/gtest.h>

namespace
{
// What CPaintDC and CClientDC do: a DC of their own, bound to the window's device.
class BoundDC : public CDC
{
public:
    BoundDC(QPaintDevice* device, const QRegion& clip, const QPoint& offset)
    {
        bound = CreatePrivate()->begin(device, clip, offset);
    }
    BoundDC(QPainter* painter, const QSize& size, int dpi)
    {
        bound = CreatePrivate()->beginOnPainter(painter, size, dpi);
        m_bPrinting = TRUE;
    }
    bool bound = false;
};

COLORREF pixelOf(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
} // namespace

TEST(CDCPrivateTest, WindowDCDrawsAtItsOffsetInsideTheUpdateRegion)
{
    QImage backing(40, 30, QImage::Format_RGB32);
    backing.fill(Qt::white);
    {
        // A child window at (20, 10) of its top-level window; its update region is its top-left 10x10.
        BoundDC dc(&backing, QRegion(0, 0, 10, 10), QPoint(20, 10));
        ASSERT_TRUE(dc.bound);
        EXPECT_EQ(CDC::FromHandle(dc.GetSafeHdc()), &dc);
        CRect box;
        EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
        EXPECT_TRUE(box == CRect(0, 0, 10, 10));
        dc.FillSolidRect(0, 0, 40, 40, kRed);
        EXPECT_EQ(dc.GetPixel(5, 5), kRed);
        EXPECT_EQ(dc.GetPixel(15, 5), CLR_INVALID) << "outside the update region";

        MemoryCanvas canvas(4, 4);
        EXPECT_TRUE(canvas.dc.BitBlt(0, 0, 4, 4, &dc, 2, 2, SRCCOPY)) << "the backing image is readable";
        EXPECT_EQ(canvas.count(kRed), 16);
    }
    EXPECT_EQ(pixelOf(backing, 20, 10), kRed);
    EXPECT_EQ(pixelOf(backing, 29, 19), kRed);
    EXPECT_EQ(pixelOf(backing, 19, 10), kWhite);
    EXPECT_EQ(pixelOf(backing, 30, 10), kWhite);
    EXPECT_EQ(pixelOf(backing, 29, 20), kWhite);
}

TEST(CDCPrivateTest, PrinterDevicesMapLogicalUnitsAtTheirResolution)
{
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    {
        BoundDC dc(&painter, page.size(), 300);
        ASSERT_TRUE(dc.bound);
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 600);
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
        dc.SetMapMode(MM_LOENGLISH);
        dc.FillSolidRect(CRect(100, -100, 200, -200), kBlue); // one inch in, one inch square
    }
    painter.end();
    EXPECT_EQ(pixelOf(page, 450, 450), kBlue);
    EXPECT_EQ(pixelOf(page, 290, 450), kWhite);
    EXPECT_EQ(pixelOf(page, 450, 290), kWhite);
    EXPECT_EQ(pixelOf(page, 599, 599), kBlue);
}

// The font configuration read on a thread of its own (as AfxWinMain does around AfxWinInit) serves
// the first text measured afterwards; starting twice or finishing without a start changes nothing.
TEST(FontPreparationTest, FontsPreparedOnAThreadServeTheFirstText)
{
    tarvik::ui::FinishPreparingFonts();
    tarvik::ui::StartPreparingFonts();
    tarvik::ui::StartPreparingFonts();
    tarvik::ui::FinishPreparingFonts();
    tarvik::ui::FinishPreparingFonts();
    MemoryCanvas canvas(40, 20);
    const CSize size = canvas.dc.GetTextExtent("Text", 4);
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);
}
