// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the drawing objects and their handles: ownership and deletion, stock objects,
// temporary wrappers, bitmap bits in the Windows layouts, and region arithmetic.
#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/CPen.h"
#include "support/TestSupport.h"
#include "ui/CResourceManager.h"
#include "ui/CRgn.h"
#include "ui/SystemMetrics.h"

#include <gtest/gtest.h>

#include <vector>

// Each test creates drawing objects through the wrapper classes and then questions the raw
// handles, because a handle value can still be asked about after its wrapper has gone or let go of
// it. GetObjectType answers 0 for a dead handle, which is how deletion and replacement are
// observed. The bitmap tests compare whole byte arrays, and the region test runs a table of
// combine modes through one target region. The tests share no fixture, so the one that changes a
// system colour puts it back itself.
TEST(CGdiObjectTest, WrappersOwnTheirHandlesButNeverStockObjects)
{
    // Declared outside the inner block so that the value survives the pen whose destructor is
    // being tested.
    HGDIOBJ handle = nullptr;
    {
        CPen pen(PS_DASH, 1, RGB(1, 2, 3));
        handle = pen.m_hObject;
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(GetObjectType(handle), static_cast<DWORD>(OBJ_PEN));
        LOGPEN lp;
        EXPECT_EQ(pen.GetLogPen(&lp), static_cast<int>(sizeof lp));
        EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
        EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
        // A handle that already has an owner maps back to that very wrapper, so no second,
        // temporary one is made for it.
        EXPECT_EQ(CPen::FromHandle(static_cast<HPEN>(handle)), &pen);
    }
    EXPECT_EQ(GetObjectType(handle), 0u) << "deleted with its wrapper";
    EXPECT_FALSE(DeleteObject(handle));

    HGDIOBJ stock = GetStockObject(BLACK_BRUSH);
    // Deleting a stock object reports success but does nothing, so the return value alone proves
    // little and the type is asked for again.
    EXPECT_TRUE(DeleteObject(stock));
    EXPECT_EQ(GetObjectType(stock), static_cast<DWORD>(OBJ_BRUSH)) << "stock objects stay";
    EXPECT_EQ(GetStockObject(99), nullptr);

    // A handle without an owner gets a temporary wrapper of its own class.
    HBRUSH raw = CreateSolidBrush(RGB(9, 9, 9));
    CBrush* temporary = CBrush::FromHandle(raw);
    ASSERT_NE(temporary, nullptr);
    EXPECT_TRUE(temporary->IsKindOf(RUNTIME_CLASS(CBrush)));
    LOGBRUSH lb;
    temporary->GetLogBrush(&lb);
    EXPECT_EQ(lb.lbColor, RGB(9, 9, 9));
    // The temporary wrapper does not own the brush, so the test deletes the handle itself. The
    // temporary pointer must not be used after the map is emptied on the next line.
    EXPECT_TRUE(DeleteObject(raw));
    CGdiObject::DeleteTempMap();
    EXPECT_EQ(GetObjectType(raw), 0u);
}

TEST(CGdiObjectTest, RecreatingIntoAFullWrapperReplacesTheOldObject)
{
    CBrush brush(RGB(1, 1, 1));
    // Taken before the second create, since m_hObject will then hold the new handle and the old
    // one could no longer be checked.
    HGDIOBJ first = brush.m_hObject;
    EXPECT_TRUE(brush.CreateSolidBrush(RGB(2, 2, 2)));
    EXPECT_NE(brush.m_hObject, first);
    EXPECT_EQ(GetObjectType(first), 0u) << "the first brush is not leaked";
    LOGBRUSH lb;
    brush.GetLogBrush(&lb);
    EXPECT_EQ(lb.lbColor, RGB(2, 2, 2));
}

TEST(CGdiObjectTest, SystemColourBrushesFollowTheColourAndAreShared)
{
    // Kept both as the expected default and as the value to restore at the end of the test.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(face, RGB(240, 240, 240));
    CBrush brush;
    ASSERT_TRUE(brush.CreateSysColorBrush(COLOR_BTNFACE));
    // Equal handles show that the wrapper holds the shared system brush and not a private copy of
    // its colour.
    EXPECT_EQ(brush.m_hObject, GetSysColorBrush(COLOR_BTNFACE));

    const INT index = COLOR_BTNFACE;
    const COLORREF changed = RGB(200, 100, 50);
    SetSysColors(1, &index, &changed);
    LOGBRUSH lb;
    // The brush is not created again after the colour change, so the new colour must show through
    // the handle it already holds.
    brush.GetLogBrush(&lb);
    EXPECT_EQ(lb.lbColor, changed);
    // System colours outlive this test; without the restore, the check of the default face colour
    // would fail on a second run in the same process.
    SetSysColors(1, &index, &face);
    // The wrapper's delete succeeds, yet the shared brush must live on for its other users, as the
    // next line checks.
    EXPECT_TRUE(brush.DeleteObject());
    EXPECT_EQ(GetObjectType(GetSysColorBrush(COLOR_BTNFACE)), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
}

TEST(CGdiObjectTest, BitmapBitsRoundTripInWindowsLayouts)
{
    // 32 bits: B, G, R, X per pixel, rows top-down.
    const BYTE pixels[] = {0x10, 0x20, 0x30, 0x00, 0xFF, 0x00, 0x00, 0x00, //
                           0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00};
    CBitmap colour;
    ASSERT_TRUE(colour.CreateBitmap(2, 2, 1, 32, pixels));
    BITMAP bm;
    ASSERT_EQ(colour.GetBitmap(&bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 2);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // Two pixels of 4 bytes each make 8 bytes a row, so the two rows fill the 16-byte buffer
    // below.
    EXPECT_EQ(bm.bmWidthBytes, 8);
    std::vector<BYTE> back(16);
    EXPECT_EQ(colour.GetBitmapBits(16, back.data()), 16u);
    EXPECT_EQ(back, std::vector<BYTE>(pixels, pixels + 16));

    // 1 bit: rows padded to 16 bits, the first pixel in the high bit, 1 is white.
    const BYTE monoBits[] = {0xA0, 0x00, 0x40, 0x00};
    CBitmap mono;
    // Three pixels need only one byte, but each row takes two. 0xA0 is 1010 0000, so the first row
    // reads white, black, white; 0x40 makes the second black, white, black.
    ASSERT_TRUE(mono.CreateBitmap(3, 2, 1, 1, monoBits));
    mono.GetBitmap(&bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidthBytes, 2);
    std::vector<BYTE> monoBack(4);
    EXPECT_EQ(mono.GetBitmapBits(4, monoBack.data()), 4u);
    EXPECT_EQ(monoBack, std::vector<BYTE>(monoBits, monoBits + 4));
    EXPECT_EQ(mono.GetBitmapBits(0, nullptr), 4u) << "size of all bits";

    // Eight bytes cover just the first row and turn both of its pixels red, since the red part is
    // the third byte of each pixel.
    const BYTE replacement[8] = {0, 0, 0xFF, 0, 0, 0, 0xFF, 0};
    EXPECT_EQ(colour.SetBitmapBits(8, replacement), 8u) << "one whole row";
    colour.GetBitmapBits(16, back.data());
    EXPECT_EQ(back[2], 0xFF);
    // Bytes 8 and 9 are the blue and green parts of the second row's first pixel, which was green
    // from the start.
    EXPECT_EQ(back[8], 0x00);
    EXPECT_EQ(back[9], 0xFF) << "second row unchanged";

    CBitmap invalid;
    EXPECT_FALSE(invalid.CreateBitmap(-1, 5, 1, 32, nullptr));
    // The setter returns the previous dimension, which is zero until one is set. The value is only
    // stored with the bitmap and has nothing to do with its 2 by 2 pixels.
    EXPECT_TRUE(colour.SetBitmapDimension(50, 60) == CSize(0, 0));
    EXPECT_TRUE(colour.GetBitmapDimension() == CSize(50, 60));
}

TEST(CGdiObjectTest, RegionsCombineAndAnswerHitTests)
{
    CRgn a;
    CRgn b;
    CRgn result;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 15, 15);
    // CombineRgn writes into an existing region, so the target is first created empty.
    result.CreateRectRgn(0, 0, 0, 0);
    // One combine mode with the region kind it must return, a point inside, a point outside and
    // the bounding box of the result.
    struct Case
    {
        int mode;
        int kind;
        POINT inside;
        POINT outside;
        CRect box;
    };
    // The squares overlap from 5 to 10. The box alone cannot tell the modes apart: OR and XOR
    // share one, and only the point (7, 7), which lies in both squares, separates them. Likewise
    // (12, 2) is inside the OR box but in neither square. In the RGN_COPY row (10, 10) is outside
    // because right and bottom edges do not belong to a region.
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}, CRect(5, 5, 10, 10)},
        {RGN_OR, COMPLEXREGION, {2, 2}, {12, 2}, CRect(0, 0, 15, 15)},
        {RGN_XOR, COMPLEXREGION, {12, 12}, {7, 7}, CRect(0, 0, 15, 15)},
        {RGN_DIFF, COMPLEXREGION, {2, 2}, {7, 7}, CRect(0, 0, 10, 10)},
        {RGN_COPY, SIMPLEREGION, {9, 9}, {10, 10}, CRect(0, 0, 10, 10)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(result.CombineRgn(&a, &b, c.mode), c.kind) << "mode " << c.mode;
        EXPECT_TRUE(result.PtInRegion(c.inside)) << "mode " << c.mode;
        EXPECT_FALSE(result.PtInRegion(c.outside)) << "mode " << c.mode;
        CRect box;
        result.GetRgnBox(&box);
        EXPECT_TRUE(box == c.box) << "mode " << c.mode;
    }
    // This relies on RGN_COPY being the last case: the result is then the plain first square,
    // which moves to x 100 to 110. A complex last case would return another kind.
    EXPECT_EQ(result.OffsetRgn(100, 0), SIMPLEREGION);
    EXPECT_TRUE(result.PtInRegion(105, 5));

    CRgn uncreated;
    EXPECT_EQ(uncreated.CombineRgn(&a, &b, RGN_AND), ERROR) << "the target region must exist";

    CRgn ellipse;
    ellipse.CreateEllipticRgn(0, 0, 20, 10);
    EXPECT_TRUE(ellipse.PtInRegion(10, 5));
    EXPECT_FALSE(ellipse.PtInRegion(0, 0));
    // The long side runs along x + y = 20, so (3, 3) is inside, while (15, 15) is outside although
    // the bounding box contains it.
    const POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    CRgn polygon;
    polygon.CreatePolygonRgn(triangle, 3, ALTERNATE);
    EXPECT_TRUE(polygon.PtInRegion(3, 3));
    EXPECT_FALSE(polygon.PtInRegion(15, 15));
}

TEST(CGdiObjectTest, SavedBitmapsReadBackFromTheFile)
{
    // One red and one blue pixel, so swapped red and blue channels would show up after the round
    // trip.
    const BYTE pixels[] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00};
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2, 1, 1, 32, pixels));
    const std::string path = tarvik::test::MakeTempFolder("bitmaps") + "/saved.png";
    ASSERT_TRUE(AfxSaveBitmapToFile(bitmap, path.c_str()));
    HBITMAP loaded =
        static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // LoadImage hands over a raw handle with no wrapper to delete it, hence the DeleteObject call
    // below.
    ASSERT_NE(loaded, nullptr);
    BYTE back[8] = {};
    EXPECT_EQ(GetBitmapBits(loaded, sizeof back, back), 8);
    EXPECT_EQ(std::vector<BYTE>(back, back + 8), std::vector<BYTE>(pixels, pixels + 8));
    DeleteObject(loaded);
    EXPECT_FALSE(AfxSaveBitmapToFile(nullptr, path.c_str()));
}
