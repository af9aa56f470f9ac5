// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: PNG files decoded with libpng into plain 32-bit pixels (PngPixels_p.h), for the icon
// preparing thread of the resource manager.
#include "ui/resource/PngPixels_p.h"

#include <png.h>

#include <bit>
#include <cstring>

namespace
{
struct ByteSource
{
    const std::string* bytes;
    size_t offset;
};

void readBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
    if (length > source->bytes->size() - source->offset)
        png_error(png, "truncated");
    std::memcpy(data, source->bytes->data() + source->offset, length);
    source->offset += length;
}

[[noreturn]] void failDecode(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Chunks that Qt's decoder turns into a colour space, texts or an offset of the image.
constexpr png_uint_32 kLeftToQt =
    PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_oFFs;

bool hasTexts(png_structp png, png_infop info)
{
    png_textp texts = nullptr;
    int count = 0;
    return png_get_text(png, info, &texts, &count) > 0;
}

// The decoding proper; no object with a destructor lives in this frame, as an error jumps back
// to its start.
bool decode(png_structp png, png_infop info, ByteSource* source, std::vector<uint32_t>& pixels,
            std::vector<png_bytep>& rows, PngPixels& out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, source, readBytes);
    png_read_info(png, info);
    if (png_get_bit_depth(png, info) > 8 || png_get_valid(png, info, kLeftToQt) || hasTexts(png, info))
        return false;
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > 1u << 14 || height > 1u << 14)
        return false;
    // Every kind of file becomes 8-bit red, green, blue and alpha, laid out as 0xAARRGGBB words.
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    if constexpr (std::endian::native == std::endian::little)
    {
        png_set_bgr(png);
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
    else
    {
        png_set_swap_alpha(png);
        png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * 4)
        return false;
    pixels.resize(size_t(width) * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels.data() + size_t(y) * width);
    png_read_image(png, rows.data());
    png_read_end(png, info);
    if (hasTexts(png, info) || png_get_valid(png, info, kLeftToQt))
        return false;
    png_uint_32 resX = 0, resY = 0;
    int unit = 0;
    if (png_get_pHYs(png, info, &resX, &resY, &unit) && unit == PNG_RESOLUTION_METER)
    {
        out.dotsPerMeterX = int(resX);
        out.dotsPerMeterY = int(resY);
    }
    out.width = int(width);
    out.height = int(height);
    return true;
}
} // namespace

bool DecodePngPixels(const std::string& bytes, PngPixels& out)
{
    out = PngPixels();
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failDecode, ignoreWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    ByteSource source{&bytes, 0};
    std::vector<png_bytep> rows;
    const bool ok = info && decode(png, info, &source, out.pixels, rows, out);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok)
        out = PngPixels();
    return ok;
}

QImage PngPixelsImage(const PngPixels& png)
{
    QImage image(png.width, png.height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < png.height; ++y)
        std::memcpy(image.scanLine(y), png.pixels.data() + size_t(y) * png.width, size_t(png.width) * 4);
    if (png.dotsPerMeterX > 0)
        image.setDotsPerMeterX(png.dotsPerMeterX);
    if (png.dotsPerMeterY > 0)
        image.setDotsPerMeterY(png.dotsPerMeterY);
    return image;
}
