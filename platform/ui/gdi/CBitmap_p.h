// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: BitmapData, what a bitmap handle stands for: a 32-bit image (QImage
// Format_RGB32, so its bits are B, G, R, X bytes as in a Windows 32-bit bitmap). A monochrome
// bitmap uses the same format and holds only black and white. Used by CBitmap, CDC, CBrush and
// CImageList.
#pragma once

#include "ui/gdi/CGdiObject_p.h"

#include <QImage>

class CDCPrivate;

class BitmapData : public GdiObjectData
{
public:
    BitmapData() : GdiObjectData(OBJ_BITMAP) {}
    int describe(int cb, void* buffer) const override;

    // A new bitmap filled with black (Windows leaves new bits undefined; black is what most
    // drivers give). Null when the size is negative or too large to allocate.
    static std::shared_ptr<BitmapData> create(int width, int height, bool monochrome);
    // A bitmap holding a copy of image, converted to 32 bits.
    static std::shared_ptr<BitmapData> fromImage(const QImage& image);
    int bitsPixel() const { return mono ? 1 : 32; }
    int widthBytes() const { return mono ? ((image.width() + 15) / 16) * 2 : image.width() * 4; }

    QImage image;
    bool mono = false;
    SIZE dimension = {0, 0};          // SetBitmapDimension, in 0.1 mm
    CDCPrivate* selectedIn = nullptr; // the memory DC this bitmap is selected into
};
