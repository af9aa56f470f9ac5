// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the PNG test hooks and of the reference-image comparison built on them: a PNG written
// and read back, missing and corrupt files, the tolerance per channel and per pixel count, the
// picture and diff image of a failed comparison, and writing references only outside CI.
#include "support/ReferenceImage.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
// Builds a picture of one colour, cx * cy pixels in size. The cast makes the product a size_t
// calculation instead of an int one. The tests change single pixels afterwards through the flat
// index.
AFX_RENDERED_WINDOW Picture(int cx, int cy, COLORREF c)
{
    AFX_RENDERED_WINDOW image;
    image.cx = cx;
    image.cy = cy;
    image.pixels.assign(static_cast<size_t>(cx) * cy, c);
    return image;
}

// Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    // A null value removes the variable for the object's life. The old value is copied into a
    // string first, because the pointer from getenv need not survive the setenv that follows.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old, m_bHad = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts the former state back, also when an ASSERT leaves the test early. Two objects in one
    // block are undone in reverse order of construction.
    ~ScopedEnv()
    {
        if (m_bHad)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::string m_old;
    // Tells a variable that was unset from one that was set to an empty text; m_old is empty in
    // both cases.
    bool m_bHad = false;
};

class ReferenceImageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test draws on a toolkit
        // that did not start.
        ASSERT_TRUE(AfxInitUiForTests());
        m_folder = tarvik::test::MakeTempFolder("images");
    }
    std::string m_folder;
};
} // namespace

TEST_F(ReferenceImageTest, APngReadsBackPixelForPixel)
{
    AFX_RENDERED_WINDOW image = Picture(7, 5, RGB(10, 20, 30));
    // The colours have different values in red, green and blue, so swapped channels would show.
    // Index 3 lies in the first row, and 34 is the last pixel of the 7 x 5 picture (7 * 5 - 1).
    image.pixels[3] = RGB(255, 0, 128);
    image.pixels[34] = RGB(0, 0, 0);
    const std::string path = m_folder + "/round.png";
    ASSERT_TRUE(AfxTestWritePng(path.c_str(), image));
    AFX_RENDERED_WINDOW read;
    ASSERT_TRUE(AfxTestReadPng(path.c_str(), read));
    EXPECT_EQ(read.cx, 7);
    EXPECT_EQ(read.cy, 5);
    EXPECT_EQ(read.pixels, image.pixels);

    EXPECT_FALSE(AfxTestWritePng(path.c_str(), AFX_RENDERED_WINDOW())) << "nothing to write";
    EXPECT_FALSE(AfxTestWritePng((m_folder + "/no/such/folder.png").c_str(), image));
    // read still holds the 7 x 5 picture from above, so the width of 0 checked next shows that the
    // failed call cleared it.
    EXPECT_FALSE(AfxTestReadPng((m_folder + "/missing.png").c_str(), read));
    EXPECT_EQ(read.cx, 0) << "a failed read leaves no picture";
    // A truncated file is no PNG.
    const std::string bytes = tarvik::test::ReadFile(path);
    // Half of the bytes still begins with the PNG signature, so the file looks right at its start
    // and breaks off later. The text file below fails from its first byte.
    ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/cut.png", bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(AfxTestReadPng((m_folder + "/cut.png").c_str(), read));
    ASSERT_TRUE(tarvik::test::WriteFile(m_folder + "/text.png", "not a picture"));
    EXPECT_FALSE(AfxTestReadPng((m_folder + "/text.png").c_str(), read));
}

TEST_F(ReferenceImageTest, SmallDifferencesPassAndLargerOnesWriteTheDrawnPictureAndADiff)
{
    // With the variable set in the developer's shell, a comparison could write the reference
    // instead of failing, and the expected failures below would not come.
    ScopedEnv update("TARVIK_UPDATE_REFERENCE_IMAGES", nullptr);
    const std::string reference = m_folder + "/grey.png";
    ASSERT_TRUE(AfxTestWritePng(reference.c_str(), Picture(100, 100, RGB(128, 128, 128))));

    // Against the grey of 128 the channels are off by 22, 18 and 0.
    AFX_RENDERED_WINDOW drawn = Picture(100, 100, RGB(150, 110, 128)); // every channel within 32
    // Takes every third pixel from 0 to 57, all in the first row. Black is 128 away from the grey
    // in each channel, far beyond the tolerance.
    for (int i = 0; i < 20; ++i)
        drawn.pixels[static_cast<size_t>(i) * 3] = RGB(0, 0, 0); // 20 pixels far off: the default allows 20
    EXPECT_TRUE(MatchesReferenceImage(drawn, reference));
    ReferenceImageTolerance strict;
    // Now 22 and 18 are both above 8, so the whole picture differs and not just the 20 black
    // pixels.
    strict.nChannel = 8;
    EXPECT_FALSE(MatchesReferenceImage(drawn, reference, strict)) << "the channel tolerance counts";
    // Starts again from the defaults, so that the pixel count alone decides: 20 differing pixels
    // against 19 allowed.
    strict = ReferenceImageTolerance();
    strict.nPixels = 19;
    const testing::AssertionResult failed = MatchesReferenceImage(drawn, reference, strict);
    ASSERT_FALSE(failed);
    EXPECT_NE(std::string(failed.message()).find("20 pixels differ"), std::string::npos) << failed.message();
    const std::filesystem::path out = std::filesystem::current_path() / "reference-image-failures";
    AFX_RENDERED_WINDOW diff;
    ASSERT_TRUE(AfxTestReadPng((out / "grey.diff.png").string().c_str(), diff));
    // The count of 20, not 10000, belongs to the comparison just made with the default channel
    // tolerance.
    EXPECT_EQ(diff.Count(RGB(255, 0, 0), 0, 0, 100, 100), 20) << "the differing pixels in red";
    AFX_RENDERED_WINDOW actual;
    ASSERT_TRUE(AfxTestReadPng((out / "grey.actual.png").string().c_str(), actual));
    EXPECT_EQ(actual.pixels, drawn.pixels);

    EXPECT_FALSE(MatchesReferenceImage(Picture(100, 99, RGB(128, 128, 128)), reference)) << "another size";
    EXPECT_FALSE(MatchesReferenceImage(drawn, m_folder + "/none.png")) << "no reference yet";
}

TEST_F(ReferenceImageTest, UpdatingWritesTheReferenceButNeverInCI)
{
    // The folder "new" does not exist yet, so updating has to create it along with the file.
    const std::string reference = m_folder + "/new/red.png";
    const AFX_RENDERED_WINDOW drawn = Picture(10, 10, RGB(255, 0, 0));
    {
        ScopedEnv update("TARVIK_UPDATE_REFERENCE_IMAGES", "1");
        ScopedEnv ci("CI", "true");
        EXPECT_FALSE(MatchesReferenceImage(drawn, reference));
        // The next block relies on this too: it has to start without a reference.
        EXPECT_FALSE(std::filesystem::exists(reference));
    }
    {
        ScopedEnv update("TARVIK_UPDATE_REFERENCE_IMAGES", "1");
        // CI is removed explicitly because the tests may themselves run in CI, where the update
        // would be refused.
        ScopedEnv ci("CI", nullptr);
        EXPECT_TRUE(MatchesReferenceImage(drawn, reference));
    }
    // From here the file written in the block above is really compared: the same red matches,
    // while blue is 255 off in two channels on all 100 pixels.
    ScopedEnv update("TARVIK_UPDATE_REFERENCE_IMAGES", nullptr);
    EXPECT_TRUE(MatchesReferenceImage(drawn, reference));
    EXPECT_FALSE(MatchesReferenceImage(Picture(10, 10, RGB(0, 0, 255)), reference));
}
