// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: the reference-image comparison (see ReferenceImage.h).
#include "support/ReferenceImage.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace
{
bool UpdateRequested()
{
    const char* update = std::getenv("TARVIK_UPDATE_REFERENCE_IMAGES");
    return update && std::string(update) == "1";
}

bool InContinuousIntegration()
{
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string(ci) != "false" && std::string(ci) != "0";
}

int ChannelDifference(COLORREF a, COLORREF b)
{
    const int dr = std::abs(static_cast<int>(GetRValue(a)) - GetRValue(b));
    const int dg = std::abs(static_cast<int>(GetGValue(a)) - GetGValue(b));
    const int db = std::abs(static_cast<int>(GetBValue(a)) - GetBValue(b));
    return std::max(dr, std::max(dg, db));
}

// Where the pictures of a failed comparison go, named after the reference.
std::string FailurePath(const std::string& strReference, const char* pszSuffix)
{
    const std::filesystem::path folder = std::filesystem::current_path() / "reference-image-failures";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return (folder / (std::filesystem::path(strReference).stem().string() + pszSuffix)).string();
}

// Differing pixels red, the others the reference faded towards white.
AFX_RENDERED_WINDOW DiffImage(const AFX_RENDERED_WINDOW& image, const AFX_RENDERED_WINDOW& reference,
                              int nChannel)
{
    AFX_RENDERED_WINDOW diff = reference;
    for (size_t i = 0; i < diff.pixels.size(); ++i)
    {
        const COLORREF c = reference.pixels[i];
        diff.pixels[i] = ChannelDifference(image.pixels[i], c) > nChannel
                             ? RGB(255, 0, 0)
                             : RGB(192 + GetRValue(c) / 4, 192 + GetGValue(c) / 4, 192 + GetBValue(c) / 4);
    }
    return diff;
}
} // namespace

AFX_RENDERED_WINDOW PixelsOfBitmap(const CBitmap& bitmap)
{
    AFX_RENDERED_WINDOW image;
    BITMAP info{};
    if (!bitmap.GetObject(sizeof info, &info) || info.bmBitsPixel != 32)
        return image;
    image.cx = info.bmWidth;
    image.cy = info.bmHeight;
    std::vector<BYTE> bits(static_cast<size_t>(image.cx) * image.cy * 4);
    bitmap.GetBitmapBits(static_cast<DWORD>(bits.size()), bits.data());
    image.pixels.resize(static_cast<size_t>(image.cx) * image.cy);
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = RGB(bits[i * 4 + 2], bits[i * 4 + 1], bits[i * 4]);
    return image;
}

testing::AssertionResult MatchesReferenceImage(const AFX_RENDERED_WINDOW& image,
                                               const std::string& strReference,
                                               const ReferenceImageTolerance& tolerance)
{
    if (image.cx <= 0 || image.cy <= 0)
        return testing::AssertionFailure() << "nothing was drawn to compare with " << strReference;
    if (UpdateRequested())
    {
        if (InContinuousIntegration())
            return testing::AssertionFailure() << "TARVIK_UPDATE_REFERENCE_IMAGES is refused in CI";
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(strReference).parent_path(), ignored);
        if (!AfxTestWritePng(strReference.c_str(), image))
            return testing::AssertionFailure() << "cannot write the reference " << strReference;
        std::fprintf(stderr, "wrote reference image %s: look at it before committing it\n",
                     strReference.c_str());
        return testing::AssertionSuccess();
    }
    AFX_RENDERED_WINDOW reference;
    if (!AfxTestReadPng(strReference.c_str(), reference))
    {
        const std::string actual = FailurePath(strReference, ".actual.png");
        AfxTestWritePng(actual.c_str(), image);
        return testing::AssertionFailure()
               << "no reference image " << strReference
               << " (render one with TARVIK_UPDATE_REFERENCE_IMAGES=1); drawn: " << actual;
    }
    const std::string actual = FailurePath(strReference, ".actual.png");
    if (reference.cx != image.cx || reference.cy != image.cy)
    {
        AfxTestWritePng(actual.c_str(), image);
        return testing::AssertionFailure()
               << "drawn " << image.cx << "x" << image.cy << ", reference " << reference.cx << "x"
               << reference.cy << " (" << strReference << "); drawn: " << actual;
    }
    int nDiffering = 0;
    int nLargest = 0;
    for (size_t i = 0; i < image.pixels.size(); ++i)
    {
        const int d = ChannelDifference(image.pixels[i], reference.pixels[i]);
        nLargest = std::max(nLargest, d);
        nDiffering += d > tolerance.nChannel ? 1 : 0;
    }
    const int nAllowed = tolerance.nPixels >= 0 ? tolerance.nPixels
                                                : std::max(16, static_cast<int>(image.pixels.size() / 500));
    if (nDiffering <= nAllowed)
        return testing::AssertionSuccess();
    const std::string diff = FailurePath(strReference, ".diff.png");
    AfxTestWritePng(actual.c_str(), image);
    AfxTestWritePng(diff.c_str(), DiffImage(image, reference, tolerance.nChannel));
    return testing::AssertionFailure()
           << nDiffering << " pixels differ from " << strReference << " by more than " << tolerance.nChannel
           << " in a channel (allowed " << nAllowed << ", largest difference " << nLargest
           << "); drawn: " << actual << ", diff: " << diff;
}
