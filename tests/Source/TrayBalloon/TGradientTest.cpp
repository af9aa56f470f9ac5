// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the gradient fill: band counts and colours, clipping to a range, the colour limit of
// palette devices, band rectangles per direction, and drawing on colour and monochrome DCs.
#include "TrayBalloon/TGradient.h"

#include "platform/ui/MemoryCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<GradientBand> bandsOf(TGradient& gradient, int length, int start, int end, UINT maximum)
{
    GradientBandList list;
    gradient.MakeBands(list, length, start, end, maximum);
    std::vector<GradientBand> bands;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        bands.push_back(list.GetNext(pos));
    return bands;
}

int totalLength(const std::vector<GradientBand>& bands)
{
    int total = 0;
    for (const GradientBand& band : bands)
        total += band.length;
    return total;
}
} // namespace

TEST(TGradientTest, BlackToBlueGivesOneBandPerStepOfBlue)
{
    TGradient gradient;
    gradient.SetColors(2, RGB(0, 0, 0), RGB(0, 0, 255));

    const std::vector<GradientBand> wide = bandsOf(gradient, 510, 0, -1, TGradient::kNoLimit);
    ASSERT_EQ(wide.size(), 255u);
    for (size_t i = 0; i < wide.size(); ++i)
    {
        EXPECT_EQ(wide[i].length, 2) << "band " << i;
        EXPECT_EQ(wide[i].color, RGB(0, 0, i)) << "band " << i;
    }

    const std::vector<GradientBand> narrow = bandsOf(gradient, 100, 0, -1, TGradient::kNoLimit);
    ASSERT_EQ(narrow.size(), 100u);
    const int blues[][2] = {{0, 0}, {1, 2}, {2, 5}, {3, 7}, {10, 25}, {99, 252}}; // 2.55 per band, truncated
    for (const auto& [band, blue] : blues)
    {
        EXPECT_EQ(narrow[band].length, 1) << "band " << band;
        EXPECT_EQ(narrow[band].color, RGB(0, 0, blue)) << "band " << band;
    }
}

TEST(TGradientTest, PaletteLimitCapsTheBands)
{
    TGradient gradient;
    gradient.SetColors(2, RGB(0, 0, 0), RGB(0, 0, 255));
    const std::vector<GradientBand> bands = bandsOf(gradient, 1000, 0, -1, 236);
    EXPECT_EQ(bands.size(), 236u);
    EXPECT_EQ(totalLength(bands), 1000);
}

TEST(TGradientTest, RangeIsClippedToStartAndEnd)
{
    TGradient gradient;
    gradient.SetColors(2, RGB(0, 0, 0), RGB(0, 0, 255));
    const std::vector<GradientBand> bands = bandsOf(gradient, 510, 101, 201, TGradient::kNoLimit);
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(totalLength(bands), 100);
    EXPECT_EQ(bands.front().color, RGB(0, 0, 50)); // the band covering 100..102
    EXPECT_EQ(bands.front().length, 1);
    EXPECT_EQ(bands.back().color, RGB(0, 0, 100));
}

TEST(TGradientTest, EachPairOfColoursCoversItsShare)
{
    // The balloon's colours: plain green over one half, fading to white over the other.
    TGradient gradient;
    const COLORREF green = RGB(155, 203, 143);
    gradient.SetColors(3, green, green, RGB(255, 255, 255));
    const std::vector<GradientBand> bands = bandsOf(gradient, 300, 0, -1, TGradient::kNoLimit);
    ASSERT_EQ(bands.size(), 1u + 112u); // one plain band, then one per step of the blue channel
    EXPECT_EQ(bands[0].color, green);
    EXPECT_EQ(bands[0].length, 150);
    EXPECT_EQ(totalLength(bands), 300);
    EXPECT_EQ(bands[1].color, green);

    // A palette limit is shared between the pairs.
    EXPECT_EQ(bandsOf(gradient, 300, 0, -1, 100).size(), 1u + 50u);
}

TEST(TGradientTest, BandRectanglesFollowTheDirection)
{
    const CRect rect(10, 20, 110, 70); // 100 wide, 50 high
    const struct
    {
        int direction;
        CRect band; // of positions 5..15
    } cases[] = {
        {TGradient::LeftToRight, CRect(15, 20, 25, 70)},
        {TGradient::RightToLeft, CRect(95, 20, 105, 70)},
        {TGradient::TopToBottom, CRect(10, 25, 110, 35)},
        {TGradient::BottomToTop, CRect(10, 55, 110, 65)},
    };
    TGradient gradient;
    for (const auto& c : cases)
    {
        gradient.SetDirection(c.direction);
        EXPECT_EQ(gradient.GetBandRect(rect, 5, 15), c.band) << "direction " << c.direction;
    }
}

TEST(TGradientTest, DrawPaintsTheColoursAlongTheDirection)
{
    MemoryCanvas canvas(200, 20, kRed);
    TGradient gradient;
    gradient.SetColors(2, RGB(0, 0, 0), RGB(0, 0, 200));
    gradient.SetDirection(TGradient::RightToLeft);
    gradient.Draw(&canvas.dc, CRect(0, 0, 200, 20), 0, -1);
    EXPECT_EQ(canvas.at(199, 10), RGB(0, 0, 0)); // the first colour at the right
    EXPECT_EQ(canvas.at(0, 10), RGB(0, 0, 199));
    EXPECT_EQ(canvas.at(100, 0), RGB(0, 0, 99));
    EXPECT_EQ(canvas.count(kRed), 0);
}

TEST(TGradientTest, LowColourDeviceGetsTheFirstColourOnly)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr)); // monochrome until a bitmap is selected
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(64, 8, 1, 1, nullptr));
    CBitmap* old = dc.SelectObject(&bitmap);
    ASSERT_LT(dc.GetDeviceCaps(BITSPIXEL), 8);
    dc.FillSolidRect(0, 0, 64, 8, RGB(255, 255, 255));

    TGradient gradient;
    gradient.SetColors(2, RGB(0, 0, 0), RGB(255, 255, 255));
    gradient.Draw(&dc, CRect(0, 0, 64, 8), 0, -1);
    for (int x = 0; x < 64; x += 9)
        EXPECT_EQ(dc.GetPixel(x, 4), RGB(0, 0, 0)) << "x " << x;
    dc.SelectObject(old);
}
