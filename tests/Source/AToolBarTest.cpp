// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's toolbar: its own button bitmap cut into 18-pixel images with white
// transparent, and a missing bitmap that leaves a working toolbar without images.
#include "Windows/AToolBar.h"

#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CClientDC.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

namespace
{
class AToolBarTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CResourceManager::Instance().RemoveAllFolders();
        const std::string folder = tarvik::test::MakeTempFolder("toolbar-res");
        ASSERT_EQ(system(("mkdir -p '" + folder + "/bitmaps'").c_str()), 0);
        // Three 18 x 18 images side by side: red, green, blue, each with a white corner pixel.
        std::vector<DWORD> bits(54 * 18);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 54; ++x)
                bits[y * 54 + x] = x % 18 == 0 && y == 0 ? 0xFFFFFF : (0xFF0000u >> (8 * (x / 18)));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.Attach(CreateBitmap(54, 18, 1, 32, bits.data())));
        ASSERT_TRUE(AfxSaveBitmapToFile(bitmap, (folder + "/bitmaps/900.png").c_str()));
        ASSERT_TRUE(AfxAddResourceFolder(folder.c_str()));

        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "bars"));
        ASSERT_TRUE(m_bar.CreateEx(m_pFrame));
        const UINT ids[] = {4001, ID_SEPARATOR, 4002, 4003};
        ASSERT_TRUE(m_bar.SetButtons(ids, 4));
    }
    void TearDown() override
    {
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }
    CFrameWnd* m_pFrame = nullptr;
    AToolBar m_bar;
};
} // namespace

TEST_F(AToolBarTest, BitmapIsCutIntoButtonImagesInButtonOrder)
{
    m_bar.LoadButtonImages(900);
    CImageList* pList = m_bar.GetToolBarCtrl().GetImageList();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetImageCount(), 3);
    IMAGEINFO info{};
    ASSERT_TRUE(pList->GetImageInfo(0, &info));
    EXPECT_EQ(CRect(info.rcImage).Size(), CSize(18, 18));
    // The separator takes no image: the button after it shows the second one.
    UINT nID = 0;
    UINT nStyle = 0;
    int iImage = -1;
    m_bar.GetButtonInfo(2, nID, nStyle, iImage);
    EXPECT_EQ(nID, 4002u);
    EXPECT_EQ(iImage, 1);
}

TEST_F(AToolBarTest, WhiteIsTransparentInTheButtonImages)
{
    m_bar.LoadButtonImages(900);
    CImageList* pList = m_bar.GetToolBarCtrl().GetImageList();
    ASSERT_NE(pList, nullptr);
    CClientDC screen(m_pFrame);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap target;
    ASSERT_TRUE(target.CreateCompatibleBitmap(&screen, 18, 18));
    CBitmap* pOld = dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 18, 18, RGB(1, 2, 3));
    ASSERT_TRUE(pList->Draw(&dc, 1, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(1, 2, 3));   // the white corner lets the background through
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 255, 0)); // the image's own colour stays
    dc.SelectObject(pOld);
}

TEST_F(AToolBarTest, MissingBitmapLeavesAWorkingToolBarWithoutImages)
{
    m_bar.LoadButtonImages(901);
    CImageList* pList = m_bar.GetToolBarCtrl().GetImageList();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetImageCount(), 0);
    EXPECT_EQ(m_bar.GetCount(), 4);
    EXPECT_EQ(m_bar.CommandToIndex(4003), 3);
}
