// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the gradient progress bar: the bands up to the done width and the background beyond,
// the empty bar at and outside either end of the range, the percentage text and the range and
// position it keeps.
#include "Dialogs/Controls/GradientProgressCtrl.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
class GradientProgressCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 120, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        // Made once the desktop's colours are known: the bar takes its background from them.
        m_bar.emplace();
        ASSERT_TRUE(bar().Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &parent, 1332));
        CRect client;
        bar().GetClientRect(&client);
        ASSERT_EQ(client.Width(), 200);
    }
    AFX_RENDERED_WINDOW Render()
    {
        bar().Invalidate();
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&bar(), image));
        return image;
    }
    GradientProgressCtrl& bar() { return *m_bar; }
    CRecorderWnd parent;
    std::optional<GradientProgressCtrl> m_bar;
};
} // namespace

TEST_F(GradientProgressCtrlTest, HalfWayFillsBandsToTheMiddleAndTheBackgroundBeyond)
{
    bar().SetRange(0, 100);
    bar().SetPos(50);
    EXPECT_EQ(bar().GetPos(), 50) << "the position is mirrored to the bar";
    const AFX_RENDERED_WINDOW image = Render();
    // Red to cyan in 255 bands of 200/255 pixels: band 0 is narrower than a pixel, so x = 0
    // shows band 1.
    EXPECT_EQ(image.At(0, 5), RGB(254, 1, 1));
    // Band 128 covers x = 100 (from 128 x 0.784) and ends at 101: it crosses the done width
    // and is drawn whole.
    const COLORREF crossing = image.At(100, 5);
    EXPECT_EQ(crossing, RGB(255 - 128, 128, 128)) << std::hex << crossing;
    // From its right edge on: the background colour, down to the bottom edge.
    EXPECT_EQ(image.At(101, 5), ::GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(image.At(199, 19), ::GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(image.Count(::GetSysColor(COLOR_BACKGROUND), 0, 0, 101, 20), 0);
}

TEST_F(GradientProgressCtrlTest, AtEitherEndTheBarShowsEmpty)
{
    bar().SetRange(0, 100);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    for (int nPos : {0, 100})
    {
        bar().SetPos(nPos);
        const AFX_RENDERED_WINDOW image = Render();
        EXPECT_EQ(image.Count(face, 0, 0, 200, 20), 200 * 20) << "position " << nPos;
    }
    // A new range puts the position at its lower end.
    bar().SetPos(30);
    bar().SetRange(10, 40);
    EXPECT_EQ(bar().GetCurrentPosition(), 10);
    EXPECT_EQ(Render().Count(face, 0, 0, 200, 20), 200 * 20);
}

TEST_F(GradientProgressCtrlTest, OwnColoursAndThePercentage)
{
    struct Case
    {
        int nPos, nUpper;
        const char* text;
    } cases[] = {{33, 100, "33%"}, {2, 3, "67%"}, {3, 200, "2%"}, {0, 100, "0%"}};
    for (const Case& c : cases)
        EXPECT_EQ(GradientProgressCtrl::FormatPercent(c.nPos, c.nUpper), c.text)
            << c.nPos << " of " << c.nUpper;

    // Black to blue, percentage on: the white text stands over the blue end of the bar().
    bar().SetStartColor(RGB(0, 0, 0));
    bar().SetEndColor(RGB(0, 0, 255));
    bar().ShowPercent(TRUE);
    bar().SetRange(0, 100);
    bar().SetPos(99);
    const AFX_RENDERED_WINDOW image = Render();
    EXPECT_EQ(image.At(0, 5), RGB(0, 0, 1)) << "band 1 (band 0 is narrower than a pixel)";
    EXPECT_GT(image.Count(RGB(255, 255, 255), 80, 0, 120, 20), 5) << "the percentage in white";

    // One colour at both ends: the done part in it, the rest in the background.
    bar().ShowPercent(FALSE);
    bar().SetEndColor(RGB(0, 0, 0));
    bar().SetPos(25);
    const AFX_RENDERED_WINDOW plain = Render();
    EXPECT_EQ(plain.Count(RGB(0, 0, 0), 0, 0, 50, 20), 50 * 20);
    EXPECT_EQ(plain.At(60, 5), ::GetSysColor(COLOR_BACKGROUND));
}
