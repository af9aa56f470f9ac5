// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ToolTipRessourceButton: a 200 x 20 state bitmap gives a 50 x 20 button showing its first
// quarter; pressed the second, disabled the fourth, hovered the third (through TME_HOVER) until the
// mouse leaves; and the tool tip of its base.
#include "Dialogs/Controls/ToolTipRessourceButton.h"

#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/UiTestHooks.h"
#include "ui/WinGdi.h"

#include <gtest/gtest.h>

namespace
{
const UINT kBitmapId = 31999;
const COLORREF kQuarter[4] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 200),
                              RGB(90, 90, 60)}; // (no 3-D grey: those map to the system colours)

class ToolTipRessourceButtonTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A resource folder with the state bitmap: four coloured quarters of 50 x 20.
        const std::string folder = tarvik::test::MakeTempFolder("buttons");
        const std::string bitmaps = tarvik::test::MakeTempFolder("buttons/bitmaps");
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(200, 20, 1, 32, nullptr));
        CBitmap* old = memory.SelectObject(&bitmap);
        for (int i = 0; i < 4; ++i)
            memory.FillSolidRect(i * 50, 0, 50, 20, kQuarter[i]);
        memory.SetPixel(0, 0, RGB(255, 0, 255)); // a transparent corner
        memory.SelectObject(old);
        ASSERT_TRUE(AfxSaveBitmapToFile(static_cast<HBITMAP>(bitmap.GetSafeHandle()),
                                        (bitmaps + "/" + std::to_string(kBitmapId) + ".png").c_str()));
        ASSERT_TRUE(AfxAddResourceFolder(folder.c_str()));
        ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(button.Create("image", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(20, 20, 120, 60),
                                  &parent, 300));
        ASSERT_TRUE(button.LoadStateBitmap(kBitmapId));
    }
    void TearDown() override
    {
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }
    COLORREF Shown()
    {
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&button, image));
        return image.At(25, 10);
    }
    CRecorderWnd parent;
    ToolTipRessourceButton button;
};
} // namespace

TEST_F(ToolTipRessourceButtonTest, ButtonTakesOneQuarterAndShowsTheStateImages)
{
    CRect rc;
    button.GetWindowRect(&rc);
    EXPECT_EQ(rc.Width(), 50);
    EXPECT_EQ(rc.Height(), 20);
    EXPECT_EQ(button.GetImageSize(), CSize(50, 20));
    EXPECT_EQ(Shown(), kQuarter[0]);
    // Pressed: the second quarter.
    button.SetState(TRUE);
    EXPECT_EQ(Shown(), kQuarter[1]);
    button.SetState(FALSE);
    EXPECT_EQ(Shown(), kQuarter[0]);
    // Disabled: the fourth.
    button.EnableWindow(FALSE);
    EXPECT_EQ(Shown(), kQuarter[3]);
    button.EnableWindow(TRUE);
    // The choice itself, state by state.
    EXPECT_EQ(button.ChooseImage(ODS_DISABLED | ODS_SELECTED), 3);
    EXPECT_EQ(button.ChooseImage(ODS_SELECTED), 1);
    EXPECT_EQ(button.ChooseImage(0), 0);
}

TEST_F(ToolTipRessourceButtonTest, HoveringShowsTheThirdQuarterUntilTheMouseLeaves)
{
    ASSERT_TRUE(AfxTestMouse(&button, WM_MOUSEMOVE, 10, 10));
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return button.IsMouseOver() != FALSE; }, 5000));
    EXPECT_EQ(Shown(), kQuarter[2]);
    // Leaving: the first quarter again, and a later move asks for hover anew.
    button.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(button.IsMouseOver());
    EXPECT_EQ(Shown(), kQuarter[0]);
    ASSERT_TRUE(AfxTestMouse(&button, WM_MOUSEMOVE, 12, 11));
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return button.IsMouseOver() != FALSE; }, 5000));
}

TEST_F(ToolTipRessourceButtonTest, AMissingBitmapLoadsNothing)
{
    ToolTipRessourceButton other;
    ASSERT_TRUE(other.Create("x", WS_CHILD | WS_VISIBLE, CRect(150, 20, 200, 60), &parent, 301));
    EXPECT_FALSE(other.LoadStateBitmap(31998));
    EXPECT_EQ(other.GetImageSize(), CSize(0, 0));
}

TEST_F(ToolTipRessourceButtonTest, TheBaseCreatesItsToolTipOnFirstUse)
{
    button.SetToolTipText("Add a column");
    EXPECT_EQ(button.GetToolTipCtrl().GetSafeHwnd(), nullptr);
    MSG msg = {button.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {0, 0}};
    button.PreTranslateMessage(&msg);
    ASSERT_NE(button.GetToolTipCtrl().GetSafeHwnd(), nullptr);
    EXPECT_EQ(button.GetToolTipCtrl().GetToolCount(), 1);
}
