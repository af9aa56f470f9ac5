// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: device-independent bitmaps drawn onto a DC (StretchDIBits) and logical palettes
// (see WinDib.h).
#include "ui/WinDib.h"

#include "ui/CDC.h"
#include "ui/gdi/CDC_p.h"
#include "ui/gdi/CGdiObject_p.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace tarvik::ui;

namespace
{
// A logical palette: the entries only (a true-colour display maps nothing).
class PaletteData : public GdiObjectData
{
public:
    explicit PaletteData(std::vector<PALETTEENTRY> entries)
        : GdiObjectData(OBJ_PAL), m_entries(std::move(entries))
    {
    }

    // GetObject on a palette gives its entry count as a WORD.
    int describe(int cb, void* buffer) const override
    {
        if (!buffer)
            return static_cast<int>(sizeof(WORD));
        // A buffer too small for the count is not written to.
        if (cb < static_cast<int>(sizeof(WORD)))
            return 0;
        // The count fits, because CreatePalette takes it from palNumEntries, itself a WORD.
        const WORD n = static_cast<WORD>(m_entries.size());
        std::memcpy(buffer, &n, sizeof n);
        return static_cast<int>(sizeof n);
    }
    const std::vector<PALETTEENTRY>& entries() const { return m_entries; }

private:
    std::vector<PALETTEENTRY> m_entries;
};

// Rows are padded to whole 32-bit units. Ten pixels of 24 bits are 240 bits: 7 full units and a
// rest, so 8 units or 32 bytes.
DWORD RowBytes(const BITMAPINFOHEADER& header)
{
    const DWORD bits = static_cast<DWORD>(std::abs(header.biWidth)) * header.biBitCount;
    return (bits / 32 + (bits % 32 ? 1 : 0)) * 4;
}

bool KnownBitCount(WORD bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The DIB's pixels as an image, top row first; null for what it cannot read.
QImage DibImage(const BITMAPINFO* pInfo, const void* pBits, UINT iUsage)
{
    const BITMAPINFOHEADER& header = pInfo->bmiHeader;
    // Only uncompressed rows are read. The width must be positive, but the height may be negative,
    // since its sign just tells the row order.
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biCompression != BI_RGB ||
        !KnownBitCount(header.biBitCount) || header.biWidth <= 0 || header.biHeight == 0 || !pBits)
        return QImage();
    const int nColors = DibColorEntries(&header);
    // With any other usage the table does not hold RGBQUAD colours, so it cannot be read as below.
    if (nColors > 0 && iUsage != DIB_RGB_COLORS)
        return QImage();
    // The colour table follows the header. Stepping by biSize rather than by the struct's size
    // also skips the extra fields of longer headers.
    const auto* pTable =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(pInfo) + header.biSize);
    const int width = header.biWidth;
    const int height = std::abs(header.biHeight);
    const bool bottomUp = header.biHeight > 0;
    const DWORD stride = RowBytes(header);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    auto tableColour = [&](int index) -> QRgb
    {
        // A pixel may name a colour beyond a shortened table; with biClrUsed 3, index 9 comes out
        // black instead of reading past the table.
        if (index < 0 || index >= nColors)
            return qRgb(0, 0, 0);
        return qRgb(pTable[index].rgbRed, pTable[index].rgbGreen, pTable[index].rgbBlue);
    };
    const auto* bytes = static_cast<const BYTE*>(pBits);
    for (int row = 0; row < height; ++row)
    {
        const BYTE* src = bytes + static_cast<size_t>(row) * stride;
        QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(bottomUp ? height - 1 - row : row));
        for (int x = 0; x < width; ++x)
        {
            switch (header.biBitCount)
            {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
                dst[x] = tableColour((src[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                // Even pixels sit in the upper half of the byte, odd ones in the lower.
                dst[x] = tableColour((x % 2 ? src[x / 2] : src[x / 2] >> 4) & 0x0F);
                break;
            case 8:
                dst[x] = tableColour(src[x]);
                break;
            case 16:
            {
                // Low byte first, five bits per colour with red on top. Each is scaled from 0..31
                // to 0..255, so 31 gives 255 and 16 gives 131.
                const unsigned v = src[2 * x] | (src[2 * x + 1] << 8);
                dst[x] = qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
                break;
            }
            case 24:
                // Colours are stored blue, green, red. The 32-bit case below has the same order
                // and ignores its fourth byte.
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            default:
                dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
                break;
            }
        }
    }
    return image;
}
} // namespace

DWORD DibImageSize(const BITMAPINFOHEADER* pHeader)
{
    if (!pHeader || pHeader->biSize != sizeof(BITMAPINFOHEADER) || !KnownBitCount(pHeader->biBitCount))
        return 0;
    // A size given in the header wins over the computed one.
    if (pHeader->biSizeImage != 0)
        return pHeader->biSizeImage;
    return RowBytes(*pHeader) * static_cast<DWORD>(std::abs(pHeader->biHeight));
}

int DibColorEntries(const BITMAPINFOHEADER* pHeader)
{
    if (!pHeader)
        return 0;
    // An explicit count applies at every bit depth, and is capped at 256.
    if (pHeader->biClrUsed != 0)
        return static_cast<int>(std::min<DWORD>(pHeader->biClrUsed, 256));
    switch (pHeader->biBitCount)
    {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

// Decodes the whole DIB, cuts out the source rectangle, mirrors it if asked and leaves scaling and
// the raster operation to drawPixels. Returns the number of source rows used, or 0 if nothing was
// drawn.
int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc,
                  int SrcWidth, int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi, UINT iUsage,
                  DWORD rop)
{
    CDC* pDC = CDC::FromHandle(hdc);
    CDCPrivate* d = pDC ? pDC->GetPrivate() : nullptr;
    if (!d || !lpbmi || SrcWidth == 0 || SrcHeight == 0)
        return 0;
    const QImage image = DibImage(lpbmi, lpBits, iUsage);
    if (image.isNull())
        return 0;
    // The source rectangle counts its y from the bottom row of a bottom-up DIB.
    const QRect source = QRect(xSrc, ySrc, SrcWidth, SrcHeight).normalized();
    // Converts to rows counted from the top: in a bottom-up image 100 high, y = 0 with height 20
    // starts at row 80.
    const int top =
        lpbmi->bmiHeader.biHeight > 0 ? image.height() - source.y() - source.height() : source.y();
    const QRect onImage = QRect(source.x(), top, source.width(), source.height()).intersected(image.rect());
    if (onImage.isEmpty())
        return 0;
    QImage pixels = image.copy(onImage);
    // A negative source extent means mirroring on that axis. normalized() has dropped the sign, so
    // the original arguments are tested.
    if ((SrcWidth < 0) || (SrcHeight < 0))
        pixels = pixels.mirrored(SrcWidth < 0, SrcHeight < 0);
    if (!d->drawPixels(xDest, yDest, DestWidth, DestHeight, pixels, rop))
        return 0;
    return onImage.height();
}

HPALETTE CreatePalette(const LOGPALETTE* plpal)
{
    if (!plpal || plpal->palNumEntries == 0)
        return nullptr;
    // The entries are copied, so the caller may free its LOGPALETTE.
    std::vector<PALETTEENTRY> entries(plpal->palPalEntry, plpal->palPalEntry + plpal->palNumEntries);
    return static_cast<HPALETTE>(gdi::registerObject(std::make_shared<PaletteData>(std::move(entries))));
}

UINT GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT nEntries, LPPALETTEENTRY pPalEntries)
{
    std::shared_ptr<PaletteData> data = gdi::findAs<PaletteData>(hpal, OBJ_PAL);
    if (!data)
        return 0;
    const auto& entries = data->entries();
    if (!pPalEntries)
        return static_cast<UINT>(entries.size());
    UINT n = 0;
    // Stops at the end of the palette or of the request: from entry 10 of 16, asking for 20 yields
    // 6.
    for (UINT i = iStart; i < entries.size() && n < nEntries; ++i, ++n)
        pPalEntries[n] = entries[i];
    return n;
}

HPALETTE SelectPalette(HDC hdc, HPALETTE hPal, BOOL)
{
    if (!CDC::FromHandle(hdc) || !gdi::findAs<PaletteData>(hPal, OBJ_PAL))
        return nullptr;
    // Nothing is selected into the DC. The palette itself is returned as the previous one, so a
    // caller that restores it later passes a valid handle.
    return hPal;
}

UINT RealizePalette(HDC)
{
    // No entries are ever remapped, as colours are drawn directly.
    return 0;
}
