// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the platform ui tests: a memory DC with a bitmap of its own, filled with one
// colour, and pixel checks on it. Uses only the public platform interface.
#pragma once

#include "ui/CBitmap.h"
#include "ui/CDC.h"

#include <string>
#include <vector>

class MemoryCanvas
{
public:
    MemoryCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255)) : width(width), height(height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        oldBitmap = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
        dc.SetBkColor(RGB(255, 255, 255));
    }
    ~MemoryCanvas() { dc.SelectObject(oldBitmap); }

    // Pixels are read from the bitmap's bits, so the DC's clip region and mapping do not matter.
    COLORREF at(int x, int y) const { return pixel(snapshot(), x, y); }
    // Number of pixels of exactly this colour inside [left, right) x [top, bottom).
    int count(COLORREF c, int left, int top, int right, int bottom) const
    {
        const std::vector<BYTE> bits = snapshot();
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += pixel(bits, x, y) == c ? 1 : 0;
        return n;
    }
    int count(COLORREF c) const { return count(c, 0, 0, width, height); }
    // Pixels that differ from c inside the area.
    int countOther(COLORREF c, int left, int top, int right, int bottom) const
    {
        return (right - left) * (bottom - top) - count(c, left, top, right, bottom);
    }
    // One row as text, '#' for c and '.' for anything else (for failure messages).
    std::string row(int y, COLORREF c) const
    {
        std::string s;
        for (int x = 0; x < width; ++x)
            s += at(x, y) == c ? '#' : '.';
        return s;
    }

    std::vector<BYTE> snapshot() const
    {
        std::vector<BYTE> bits(static_cast<size_t>(width) * height * 4);
        const_cast<CBitmap&>(bitmap).GetBitmapBits(static_cast<DWORD>(bits.size()), bits.data());
        return bits;
    }
    COLORREF pixel(const std::vector<BYTE>& bits, int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return CLR_INVALID;
        const BYTE* p = &bits[(static_cast<size_t>(y) * width + x) * 4];
        return RGB(p[2], p[1], p[0]);
    }

    int width;
    int height;
    CDC dc;
    CBitmap bitmap;
    CBitmap* oldBitmap = nullptr;
};

inline const COLORREF kWhite = RGB(255, 255, 255);
inline const COLORREF kBlack = RGB(0, 0, 0);
inline const COLORREF kRed = RGB(255, 0, 0);
inline const COLORREF kGreen = RGB(0, 255, 0);
inline const COLORREF kBlue = RGB(0, 0, 255);
