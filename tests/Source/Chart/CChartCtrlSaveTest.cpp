// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the chart control's bitmap export: the BMP file's header fields and length agree, its
// pixels are the control's picture, and a path that cannot be written gives 1 and leaves an
// existing file as it was.
#include "ChartHostTestSupport.h"

#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"
#include "ui/UiTestHooks.h"

#include <cstdint>
#include <string>

namespace
{
uint32_t U32(const std::string& b, size_t at)
{
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t U16(const std::string& b, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
} // namespace

using CChartCtrlSaveTest = ChartHostTest;

TEST_F(CChartCtrlSaveTest, WritesABitmapWhoseHeaderLengthAndPixelsMatchTheWindow)
{
    m_host.SetClientSize(320, 240);
    Chart().SetTitleText(3, "Sessions");
    Fill(1, {{0, 20, "Monday"}, {1, 60, "Tuesday"}, {2, 40, "Wednesday"}});
    Chart().SetLegendPosition(4);
    Chart().Refresh();
    const std::string path = tarvik::test::MakeTempFolder("bmp") + "/chart.bmp";
    ASSERT_EQ(Chart().SaveBitmap(path.c_str()), 0);
    const std::string b = tarvik::test::ReadFile(path);
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(U32(b, 2), b.size()) << "bfSize";
    EXPECT_EQ(U16(b, 6), 0) << "reserved";
    EXPECT_EQ(U16(b, 8), 0) << "reserved";
    EXPECT_EQ(U32(b, 10), 54u) << "no colour table at 32 bits";
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), 320u);
    EXPECT_EQ(U32(b, 22), 240u);
    EXPECT_EQ(U16(b, 26), 1);
    EXPECT_EQ(U16(b, 28), 32);
    EXPECT_EQ(U32(b, 30), 0u) << "BI_RGB";
    EXPECT_EQ(U32(b, 34), 320u * 240u * 4u);
    for (size_t at = 38; at < 54; at += 4)
        EXPECT_EQ(U32(b, at), 0u) << "field at " << at;
    ASSERT_EQ(b.size(), 54u + 320u * 240u * 4u);

    AFX_RENDERED_WINDOW shown;
    ASSERT_TRUE(AfxRenderWindow(&Chart(), shown));
    ASSERT_EQ(shown.cx, 320);
    ASSERT_EQ(shown.cy, 240);
    int nDiffer = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
        {
            const size_t at = 54 + (static_cast<size_t>(239 - y) * 320 + x) * 4; // the bottom row first
            const COLORREF saved = RGB(static_cast<uint8_t>(b[at + 2]), static_cast<uint8_t>(b[at + 1]),
                                       static_cast<uint8_t>(b[at]));
            if (saved != shown.At(x, y) && nDiffer++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(nDiffer, 0);
}

// A save used to create the chosen file directly, so a failing write left a truncated file in
// place of the old one.
TEST_F(CChartCtrlSaveTest, UnwritablePathGivesOneAndLeavesAnExistingFileAsItWas)
{
    Fill(2, {{0, 20, "a"}, {1, 60, "b"}});
    const std::string folder = tarvik::test::MakeTempFolder("bmp");
    const std::string old = folder + "/old.bmp";
    ASSERT_TRUE(tarvik::test::WriteFile(old, "the picture before"));
    {
        const tarvik::test::FileSizeLimit limit(4096); // the disk fills up while writing
        EXPECT_EQ(Chart().SaveBitmap(old.c_str()), 1);
    }
    EXPECT_EQ(tarvik::test::ReadFile(old), "the picture before");
    const struct
    {
        const char* pszName;
        std::string path;
    } cases[] = {{"missing folder", folder + "/none/chart.bmp"}, {"a folder", folder}, {"empty path", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Chart().SaveBitmap(c.path.c_str()), 1) << c.pszName;
    EXPECT_EQ(tarvik::test::ReadFile(old), "the picture before");

    // An empty chart window has no picture to save.
    m_host.SetClientSize(0, 0);
    EXPECT_EQ(Chart().SaveBitmap((folder + "/empty.bmp").c_str()), 1);
}
