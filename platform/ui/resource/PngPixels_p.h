// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: a PNG file decoded into plain pixels with libpng, without any Qt type, so
// that the icon preparing thread (AfxPrepareIcons) can decode off the user-interface thread; the
// user-interface thread wraps the pixels into the QImage that Qt's own decoder would have given.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

struct PngPixels
{
    std::vector<uint32_t> pixels; // width * height, rows from the top, 0xAARRGGBB not premultiplied
    int width = 0;
    int height = 0;
    int dotsPerMeterX = 0; // from a pHYs chunk in metres; 0 without one
    int dotsPerMeterY = 0;
};

// Decodes the bytes of a PNG file of at most 8 bits a sample. FALSE (and nothing is kept) for
// another format, a damaged file, 16-bit samples, and for a file whose chunks Qt's decoder turns
// into more than pixels and resolution (colour space, gamma, texts, offset): those are left to Qt.
// Safe on any thread; touches no Qt object.
bool DecodePngPixels(const std::string& bytes, PngPixels& out);

// The image of decoded pixels: the same format, pixels and resolution as QImage::loadFromData of
// the same file once converted to Format_ARGB32 or Format_ARGB32_Premultiplied. User-interface thread.
QImage PngPixelsImage(const PngPixels& png);
