// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CImageList: masks leave the pixels under them alone, the background colour fills
// them in normal drawing, blending and overlays, lists cut from bitmap resources, and the drag
// image with its window.
#include "MemoryCanvas.h"
#include "WindowTestSupport.h"

#include "ui/CImageList.h"
#include "ui/CResourceManager.h"
#include "ui/gdi/CImageList_p.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Two small images with known colours are drawn onto memory canvases, and the tests count or
// sample the resulting pixels. Each image is transparent in its left half and solid in its right
// half, so a single draw shows both what was painted and what was left alone. The drag tests use
// the same images, but the drag itself is static state of CImageList shared by the whole process.
// It passes from BeginDrag through DragEnter, DragMove and DragLeave to EndDrag, and must be ended
// before another test starts.
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kYellow = RGB(255, 255, 0);

// A 16x8 bitmap: two 8x8 images, red and blue, each with a magenta (mask colour) left half.
void makeStrip(CBitmap& strip)
{
    // The canvas starts out magenta, so only the right halves need filling: x 4 to 8 in red and 12
    // to 16 in blue.
    MemoryCanvas canvas(16, 8, kMagenta);
    canvas.dc.FillSolidRect(4, 0, 4, 8, kRed);
    canvas.dc.FillSolidRect(12, 0, 4, 8, kBlue);
    // 16 by 8 pixels of 4 bytes, 512 bytes in all. The pixels are copied out because the canvas
    // and its bitmap are gone when the function returns.
    std::vector<BYTE> bits(16 * 8 * 4);
    canvas.bitmap.GetBitmapBits(static_cast<DWORD>(bits.size()), bits.data());
    strip.CreateBitmap(16, 8, 1, 32, bits.data());
}

class ImageListFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        makeStrip(strip);
        ASSERT_TRUE(list.Create(8, 8, ILC_COLOR24 | ILC_MASK, 2, 2));
        // Add cuts the 16-pixel strip into as many 8-pixel images as fit and returns the index of
        // the first new one, here 0.
        ASSERT_EQ(list.Add(&strip, kMagenta), 0);
    }
    CBitmap strip;
    CImageList list;
};
} // namespace

TEST_F(ImageListFixture, MaskedPixelsAreLeftUntouched)
{
    EXPECT_EQ(list.GetImageCount(), 2);
    MemoryCanvas canvas(20, 10, kYellow);
    // Drawn at (2, 1), the masked half covers x 2 to 5 and the blue half x 6 to 9. That leaves 200
    // - 32 = 168 yellow pixels.
    EXPECT_TRUE(list.Draw(&canvas.dc, 1, CPoint(2, 1), ILD_TRANSPARENT));
    EXPECT_EQ(canvas.count(kBlue), 4 * 8);
    EXPECT_EQ(canvas.count(kMagenta), 0) << "the mask colour is never painted";
    EXPECT_EQ(canvas.count(kYellow), 20 * 10 - 32);
    EXPECT_EQ(canvas.at(2, 1), kYellow);
    EXPECT_EQ(canvas.at(6, 1), kBlue);
}

TEST_F(ImageListFixture, NormalDrawingFillsTheMaskWithTheBackgroundColour)
{
    MemoryCanvas canvas(20, 10, kYellow);
    list.Draw(&canvas.dc, 0, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(canvas.count(kYellow, 0, 0, 8, 8), 32) << "CLR_NONE background draws transparently";
    // The setter returns the previous colour, which shows that a new list starts with CLR_NONE.
    EXPECT_EQ(list.SetBkColor(kGreen), CLR_NONE);
    list.Draw(&canvas.dc, 0, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(canvas.count(kGreen, 0, 0, 8, 8), 32);
    // 32 green and 32 red pixels add up to the full 8 by 8 cell, so nothing of the canvas shows
    // through any more.
    EXPECT_EQ(canvas.count(kRed, 0, 0, 8, 8), 32);
    // Drawn at x = 10, clear of the first image, so that its pixels can be counted separately.
    list.Draw(&canvas.dc, 1, CPoint(10, 0), ILD_TRANSPARENT);
    EXPECT_EQ(canvas.count(kYellow, 10, 0, 18, 8), 32) << "ILD_TRANSPARENT ignores the background colour";
}

TEST_F(ImageListFixture, SelectionBlendsAndOverlaysDrawOnTop)
{
    MemoryCanvas canvas(10, 10, kYellow);
    list.Draw(&canvas.dc, 0, CPoint(0, 0), ILD_SELECTED | ILD_TRANSPARENT);
    const COLORREF blended = canvas.at(5, 2);
    EXPECT_NE(blended, kRed);
    // Pure red has a red part of 255, so any mixing with a highlight colour that has less red
    // lowers it.
    EXPECT_LT(GetRValue(blended), 255) << "mixed with the highlight colour";
    // Masked pixels must not be blended either; otherwise a selected image would get a tinted box
    // around it.
    EXPECT_EQ(canvas.at(1, 1), kYellow);

    // Makes image 1 overlay number 1. The draw flags carry the overlay number, not the image
    // index; the two merely coincide here.
    EXPECT_TRUE(list.SetOverlayImage(1, 1));
    MemoryCanvas overlay(10, 10, kYellow);
    list.Draw(&overlay.dc, 0, CPoint(0, 0), ILD_TRANSPARENT | INDEXTOOVERLAYMASK(1));
    EXPECT_EQ(overlay.at(5, 2), kBlue) << "the overlay covers the image";
    EXPECT_EQ(overlay.at(1, 1), kYellow);
}

TEST_F(ImageListFixture, ImagesCanBeRemovedExtractedAndDescribed)
{
    // The extracted icon is separate from the list, so the caller has to destroy it. Adding it
    // stores a copy, which is why the list still describes image 2 after the icon is gone.
    HICON icon = list.ExtractIcon(1);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(list.Add(icon), 2);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon)) << "already destroyed";

    IMAGEINFO info;
    ASSERT_TRUE(list.GetImageInfo(2, &info));
    // Images lie side by side, so image 2 starts at 2 * 8 = 16.
    EXPECT_EQ(info.rcImage.left, 16);
    EXPECT_EQ(info.rcImage.right, 24);
    ASSERT_NE(info.hbmMask, nullptr);

    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_FALSE(list.Remove(5));
    // Index -1 removes all images, unlike other indexes out of range, which fail as the line above
    // shows.
    EXPECT_TRUE(list.Remove(-1));
    EXPECT_EQ(list.GetImageCount(), 0);
    MemoryCanvas canvas(4, 4);
    EXPECT_FALSE(list.Draw(&canvas.dc, 0, CPoint(0, 0), ILD_NORMAL));
}

TEST_F(ImageListFixture, ACopyHoldsTheSameImagesAndChangesOnItsOwn)
{
    // The background colour and the overlay are set before copying, because the test checks that
    // both come along.
    list.SetBkColor(kGreen);
    ASSERT_TRUE(list.SetOverlayImage(1, 1));
    CImageList copy;
    ASSERT_TRUE(copy.Create(&list));
    EXPECT_NE(copy.GetSafeHandle(), list.GetSafeHandle());
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(copy.GetIconSize(&cx, &cy));
    EXPECT_EQ(cx, 8);
    EXPECT_EQ(cy, 8);
    ASSERT_EQ(copy.GetImageCount(), 2);
    EXPECT_EQ(copy.GetBkColor(), kGreen);
    MemoryCanvas canvas(10, 10, kYellow);
    copy.Draw(&canvas.dc, 0, CPoint(0, 0), ILD_NORMAL | INDEXTOOVERLAYMASK(1));
    EXPECT_EQ(canvas.at(1, 1), kGreen) << "the background colour came along";
    EXPECT_EQ(canvas.at(5, 2), kBlue) << "and the overlay";

    // Changing or deleting one list leaves the other as it was.
    HICON blue = list.ExtractIcon(1);
    ASSERT_NE(blue, nullptr);
    // Changes image 0 in the copy only. Image 1 stays blue there and is drawn again after the
    // source list is deleted.
    EXPECT_EQ(copy.Replace(0, blue), 0);
    EXPECT_TRUE(DestroyIcon(blue));
    MemoryCanvas original(10, 10, kYellow);
    list.Draw(&original.dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
    EXPECT_EQ(original.at(5, 2), kRed);
    // The source goes first, so the draw below can only succeed if the copy owns its images.
    ASSERT_TRUE(list.DeleteImageList());
    MemoryCanvas left(10, 10, kYellow);
    EXPECT_TRUE(copy.Draw(&left.dc, 1, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_EQ(left.at(5, 2), kBlue);
    EXPECT_EQ(copy.GetImageCount(), 2);

    CImageList none;
    EXPECT_FALSE(none.Create(&list)) << "a deleted list";
    // The cast gives the null argument the pointer type of the overload that copies a list.
    EXPECT_FALSE(none.Create(static_cast<CImageList*>(nullptr)));
}

TEST(CImageListTest, CreatesFromABitmapResourceWithAMaskColour)
{
    // The resource manager is a single shared instance. It is emptied first so that bitmap 101 can
    // only come from the test folder, and again at the end so that the folder does not leak into
    // other tests.
    CResourceManager::Instance().RemoveAllFolders();
    ASSERT_TRUE(AfxAddResourceFolder(TARVIK_TEST_DATA_DIR "/ui/resources"));
    CImageList list;
    ASSERT_TRUE(list.Create(101, 8, 1, kMagenta));
    EXPECT_EQ(list.GetImageCount(), 2);
    MemoryCanvas canvas(16, 8, kYellow);
    list.Draw(&canvas.dc, 1, CPoint(0, 0), ILD_TRANSPARENT);
    EXPECT_EQ(canvas.at(0, 0), kYellow) << "the magenta corner is masked";
    EXPECT_EQ(canvas.at(1, 0), kBlue);
    EXPECT_FALSE(CImageList().Create(4711, 8, 1, kMagenta)) << "no such bitmap";
    CResourceManager::Instance().RemoveAllFolders();
}

// ---- Drag image ----

namespace
{
class DragImageTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        makeStrip(strip);
        ASSERT_TRUE(list.Create(8, 8, ILC_COLOR24 | ILC_MASK, 2, 2));
        ASSERT_EQ(list.Add(&strip, kMagenta), 0);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body at once, so the drag is ended here and not only at
        // the end of a test.
        CImageList::EndDrag();
        UiTest::TearDown();
    }
    CBitmap strip;
    CImageList list;
};
} // namespace

TEST_F(DragImageTest, TheDragImageFollowsEnterMoveShowAndLeave)
{
    // The list holds images 0 and 1, so index 2 must fail and leave no drag behind, as the next
    // two checks confirm.
    EXPECT_FALSE(list.BeginDrag(2, CPoint(0, 0))) << "no image 2";
    EXPECT_EQ(CImageList::GetDragImage(nullptr, nullptr), nullptr);
    EXPECT_FALSE(CImageList::DragEnter(nullptr, CPoint(1, 1))) << "no drag begun";

    // The hot spot (3, 2) is the point within the image that stays under the cursor; the corner
    // positions below are the cursor position minus it.
    ASSERT_TRUE(list.BeginDrag(1, CPoint(3, 2)));
    POINT pt = {}, hot = {};
    CImageList* pDrag = CImageList::GetDragImage(&pt, &hot);
    ASSERT_NE(pDrag, nullptr);
    EXPECT_NE(pDrag, &list) << "the drag image is a copy";
    EXPECT_EQ(pDrag->GetImageCount(), 1);
    EXPECT_EQ(hot.x, 3);
    EXPECT_EQ(hot.y, 2);
    MemoryCanvas canvas(8, 8, kYellow);
    pDrag->Draw(&canvas.dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
    EXPECT_EQ(canvas.count(kBlue), 32) << "image 1 was copied";
    EXPECT_FALSE(tarvik::ui::DragImageShown()) << "not shown before DragEnter";

    POINT corner = {};
    ASSERT_TRUE(CImageList::DragEnter(nullptr, CPoint(100, 50)));
    ASSERT_TRUE(tarvik::ui::DragImageShown(&corner));
    // 100 - 3 = 97 and 50 - 2 = 48.
    EXPECT_EQ(corner.x, 97) << "the hot spot lies at the point";
    EXPECT_EQ(corner.y, 48);

    ASSERT_TRUE(CImageList::DragMove(CPoint(120, 60)));
    ASSERT_TRUE(tarvik::ui::DragImageShown(&corner));
    EXPECT_EQ(corner.x, 117);
    EXPECT_EQ(corner.y, 58);
    // Either output may be null. The position reported is the last cursor point, not the corner of
    // the image.
    CImageList::GetDragImage(&pt, nullptr);
    EXPECT_EQ(pt.x, 120);
    EXPECT_EQ(pt.y, 60);

    CImageList::DragShowNolock(FALSE);
    EXPECT_FALSE(tarvik::ui::DragImageShown());
    // Moving while hidden updates the stored position without showing the image, so it reappears
    // at 130 - 3 = 127 and 70 - 2 = 68.
    CImageList::DragMove(CPoint(130, 70));
    CImageList::DragShowNolock(TRUE);
    ASSERT_TRUE(tarvik::ui::DragImageShown(&corner));
    EXPECT_EQ(corner.x, 127) << "moved while hidden";
    EXPECT_EQ(corner.y, 68);

    // DragLeave only takes the image off the screen; the drag list exists until EndDrag, after
    // which moves fail.
    CImageList::DragLeave(nullptr);
    EXPECT_FALSE(tarvik::ui::DragImageShown());
    EXPECT_NE(CImageList::GetDragImage(nullptr, nullptr), nullptr) << "left, not ended";
    CImageList::EndDrag();
    EXPECT_EQ(CImageList::GetDragImage(nullptr, nullptr), nullptr);
    EXPECT_FALSE(CImageList::DragMove(CPoint(0, 0)));
}

TEST_F(DragImageTest, PositionsAreRelativeToTheLockWindow)
{
    CWnd wnd;
    ASSERT_TRUE(
        wnd.CreateEx(0, AfxRegisterWndClass(0), "lock", WS_POPUP, 40, 30, 100, 100, nullptr, nullptr));
    CRect rect;
    // The window's actual position is read back, so the test does not depend on the system placing
    // it exactly where requested.
    wnd.GetWindowRect(&rect);
    // With the hot spot at (0, 0) the corner equals the cursor point, which leaves only the window
    // offset to check.
    ASSERT_TRUE(list.BeginDrag(0, CPoint(0, 0)));
    ASSERT_TRUE(CImageList::DragEnter(&wnd, CPoint(5, 6)));
    POINT corner = {};
    ASSERT_TRUE(tarvik::ui::DragImageShown(&corner));
    EXPECT_EQ(corner.x, rect.left + 5);
    EXPECT_EQ(corner.y, rect.top + 6);
    // A new drag ends the old one.
    ASSERT_TRUE(list.BeginDrag(1, CPoint(1, 1)));
    // The second BeginDrag also hides the image: a new drag is not shown until its own DragEnter.
    EXPECT_FALSE(tarvik::ui::DragImageShown());
}
