// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// White-box tests of the PNG decoding of the icon preparing thread (PngPixels_p.h): every shipped
// icon and files of every pixel layout give the image Qt's own decoder gives; what it leaves to
// Qt (16-bit samples, colour space, texts, damaged files) is decoded by Qt, and prepared icons
// are the icons that loading without preparing gives.
#include "ui/resource/IconData_p.h"
#include "ui/resource/PngPixels_p.h"

#include "support/TestSupport.h"
#include "ui/CResourceManager.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

struct Layout
{
    const char* id;
    int colorType;
    int bitDepth;
    bool interlaced;
    const char* chunk; // "tRNS", "pHYs", "gAMA", "tEXt" or ""
    bool decoded;      // FALSE: left to Qt
};

const Layout kLayouts[] = {
    {"palette-1", PNG_COLOR_TYPE_PALETTE, 1, false, "", true},
    {"palette-4-alpha", PNG_COLOR_TYPE_PALETTE, 4, false, "tRNS", true},
    {"palette-8-interlaced", PNG_COLOR_TYPE_PALETTE, 8, true, "tRNS", true},
    {"gray-2", PNG_COLOR_TYPE_GRAY, 2, false, "", true},
    {"gray-8-transparent", PNG_COLOR_TYPE_GRAY, 8, false, "tRNS", true},
    {"gray-alpha-interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 8, true, "", true},
    {"rgb-transparent", PNG_COLOR_TYPE_RGB, 8, false, "tRNS", true},
    {"rgb-resolution", PNG_COLOR_TYPE_RGB, 8, false, "pHYs", true},
    {"rgba-interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, "", true},
    {"rgba-16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, "", false},
    {"gray-16", PNG_COLOR_TYPE_GRAY, 16, false, "", false},
    {"rgba-gamma", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, "gAMA", false},
    {"rgba-text", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, "tEXt", false},
};

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A 13 x 11 file of the layout whose samples run through many values.
std::string writePng(const Layout& layout)
{
    const int width = 13, height = 11;
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, width, height, layout.bitDepth, layout.colorType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const std::string chunk = layout.chunk;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    for (int i = 0; i < (1 << layout.bitDepth) && layout.colorType == PNG_COLOR_TYPE_PALETTE; ++i)
    {
        palette.push_back({png_byte(i * 71), png_byte(255 - i * 13), png_byte(i * 5 + 40)});
        alphas.push_back(png_byte(i * 97 + 3));
    }
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    png_color_16 transparent{};
    transparent.gray = 0x2a;
    transparent.red = 0x2a, transparent.green = 0x55, transparent.blue = 0x80;
    if (chunk == "tRNS")
        png_set_tRNS(png, info, alphas.empty() ? nullptr : alphas.data(), int(alphas.size()), &transparent);
    if (chunk == "pHYs")
        png_set_pHYs(png, info, 5905, 2835, PNG_RESOLUTION_METER);
    if (chunk == "gAMA")
        png_set_gAMA(png, info, 0.8);
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<char*>("HotSpot");
    text.text = const_cast<char*>("3,4");
    if (chunk == "tEXt")
        png_set_text(png, info, &text, 1);
    png_write_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(rowBytes));
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < height; ++y)
    {
        for (size_t x = 0; x < rowBytes; ++x)
            rows[y][x] = png_byte(x * 37 + y * 91 + (x * y) % 7);
        // A row with the transparent colour, so that tRNS has something to hide.
        if (y == 5 && layout.colorType == PNG_COLOR_TYPE_GRAY)
            std::fill(rows[y].begin(), rows[y].end(), png_byte(0x2a));
        if (y == 5 && layout.colorType == PNG_COLOR_TYPE_RGB)
            for (size_t x = 0; x + 2 < rowBytes; x += 3)
                rows[y][x] = 0x2a, rows[y][x + 1] = 0x55, rows[y][x + 2] = 0x80;
        rowPointers.push_back(rows[y].data());
    }
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the icon loading makes of a file without preparing: Qt's decoder, by name, then by content.
QImage qtImage(const std::string& bytes)
{
    const QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QImage image;
    if (!image.loadFromData(data, "PNG") && !image.loadFromData(data))
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(PngPixelsTest, PreparedIconsArePixelForPixelWhatQtDecodes)
{
    struct File
    {
        std::string id;
        std::string bytes;
        bool decoded;
    };
    std::vector<File> files;
    for (const auto& entry : fs::directory_iterator(TARVIK_PROGRAM_RESOURCE_DIR "/icons"))
        files.push_back({entry.path().filename().string(), readFile(entry.path()), true});
    ASSERT_GT(files.size(), 100u);
    for (const Layout& layout : kLayouts)
        files.push_back({layout.id, writePng(layout), layout.decoded});
    const std::string shipped = files.front().bytes;
    files.push_back({"truncated", shipped.substr(0, shipped.size() * 2 / 3), false});
    std::string flipped = shipped;
    flipped[flipped.size() / 2] ^= 0x5a; // a damaged compressed stream or a checksum off
    files.push_back({"damaged", flipped, false});
    files.push_back({"not-png", "BM" + std::string(60, '\0'), false});

    // The decoding itself, file by file.
    for (const File& file : files)
    {
        SCOPED_TRACE(file.id);
        PngPixels pixels;
        ASSERT_EQ(DecodePngPixels(file.bytes, pixels), file.decoded);
        if (!file.decoded)
            continue;
        const QImage expected = qtImage(file.bytes);
        const QImage image = PngPixelsImage(pixels).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(image, expected);
        EXPECT_EQ(image.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(image.dotsPerMeterY(), expected.dotsPerMeterY());
    }

    // Through the icon loading: a batch prepared while the icons are asked for gives every icon
    // (and no icon for a file Qt cannot read either) as loading alone gives it.
    const std::string folder = tarvik::test::MakeTempFolder("png-pixels");
    fs::create_directories(folder + "/icons");
    std::vector<UINT> ids;
    for (size_t i = 0; i < files.size(); ++i)
    {
        ids.push_back(UINT(3000 + i));
        std::ofstream(folder + "/icons/" + std::to_string(ids.back()) + ".png", std::ios::binary)
            << files[i].bytes;
    }
    CResourceManager::Instance().RemoveAllFolders();
    ASSERT_TRUE(AfxAddResourceFolder(folder.c_str()));
    AfxPrepareIcons(ids);
    for (size_t i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE(files[i].id);
        const QImage expected = qtImage(files[i].bytes);
        const std::shared_ptr<IconData> icon = IconData::find(AfxLoadIcon(ids[i]));
        ASSERT_EQ(icon != nullptr, !expected.isNull());
        if (icon)
        {
            EXPECT_EQ(icon->image, expected);
        }
    }
    AfxFinishPreparingIcons();
    CResourceManager::Instance().RemoveAllFolders();
}
} // namespace
