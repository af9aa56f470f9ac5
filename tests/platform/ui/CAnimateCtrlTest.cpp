// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the animation control: opening a resource and a missing one, playing looped from the
// first frame, seeking, stopping with the parent told, and the frame drawn centred.
#include "ControlTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CAnimateCtrl.h"
#include "ui/CResourceManager.h"

#include <filesystem>

namespace
{
constexpr UINT kAnimateId = 302;
const COLORREF kFrames[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};

class CAnimateCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Three square frames of 10 x 10 pixels, red, green and blue, side by side.
        const std::string folder = tarvik::test::MakeTempFolder("resources");
        std::filesystem::create_directories(folder + "/animations");
        AFX_RENDERED_WINDOW strip;
        strip.cx = 30;
        strip.cy = 10;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 30; ++x)
                strip.pixels.push_back(kFrames[x / 10]);
        ASSERT_TRUE(AfxTestWritePng((folder + "/animations/77.png").c_str(), strip));
        ASSERT_TRUE(AfxAddResourceFolder(folder.c_str()));
    }
    void TearDown() override
    {
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }

    // The colour in the middle of the control.
    static COLORREF Middle(CAnimateCtrl& animation)
    {
        AFX_RENDERED_WINDOW image;
        if (!AfxRenderWindow(&animation, image))
            return CLR_NONE;
        return image.At(image.cx / 2, image.cy / 2);
    }
};
} // namespace

TEST_F(CAnimateCtrlTest, PlaysLoopedSeeksAndStops)
{
    CControlParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200));
    CAnimateCtrl animation;
    ASSERT_TRUE(
        animation.Create(WS_CHILD | WS_VISIBLE | ACS_CENTER, CRect(10, 10, 110, 50), &parent, kAnimateId));
    EXPECT_FALSE(animation.Open(78));
    EXPECT_FALSE(animation.Play(0, 0xFFFF, UINT(-1))) << "nothing is open";

    ASSERT_TRUE(animation.Open(77));
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Middle(animation), kFrames[0]) << "the first frame, centred";
    ASSERT_TRUE(animation.Play(0, 0xFFFF, UINT(-1)));
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_EQ(parent.CodeCount(kAnimateId, ACN_START), 1);
    // The frames follow each other on the control's timer, and start over after the last.
    for (COLORREF c : {kFrames[1], kFrames[2], kFrames[0]})
        EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return Middle(animation) == c; }, 60 * 1000));

    ASSERT_TRUE(animation.Stop());
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(parent.CodeCount(kAnimateId, ACN_STOP), 1);
    ASSERT_TRUE(animation.Seek(2));
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Middle(animation), kFrames[2]);
    ASSERT_TRUE(animation.Close());
    EXPECT_NE(Middle(animation), kFrames[2]);
}

TEST_F(CAnimateCtrlTest, AutoplayStartsAtOpen)
{
    CControlParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200));
    CAnimateCtrl animation;
    ASSERT_TRUE(animation.Create(WS_CHILD | WS_VISIBLE | ACS_AUTOPLAY | ACS_TRANSPARENT, CRect(0, 0, 30, 30),
                                 &parent, 5));
    ASSERT_TRUE(animation.Open(77));
    EXPECT_TRUE(animation.IsPlaying());
    animation.DestroyWindow();
    EXPECT_EQ(parent.CodeCount(5, ACN_STOP), 0) << "a window going tells nobody";
}
