// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CBitmap, BitmapData and the Win32 bitmap functions.
#include "ui/CBitmap.h"

#include "core/WinError.h"
#include "ui/CDC.h"
#include "ui/gdi/CDC_p.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"

#include <cstring>

// Stores bitmaps as 32-bit QImage pixels, whatever depth the caller asked for, and converts to and
// from packed Win32 rows at the edges. BitmapData makes the pixels, gdi::registerObject gives them
// a handle, and bitmapOf leads from a handle back to the shared data. readBits serves both
// CreateBitmap and SetBitmapBits; GetBitmapBits goes the other way, with one bit per pixel for
// monochrome bitmaps and four bytes for the rest. Most CBitmap methods attach a new handle or pass
// their own to these functions.
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

using namespace tarvik::ui;

namespace
{
// Rows of device-dependent bitmaps are padded to an even number of bytes.
int rowBytes(int width, int bitsPerPixel)
{
    // The bits are rounded up to whole 16-bit words: 17 pixels at 1 bit take 2 words or 4 bytes,
    // and 3 pixels at 24 bits take 5 words or 10 bytes.
    return ((width * bitsPerPixel + 15) / 16) * 2;
}

void readBits(QImage& image, int bitsPerPixel, const BYTE* bits)
{
    const int stride = rowBytes(image.width(), bitsPerPixel);
    for (int y = 0; y < image.height(); ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const BYTE* row = bits + static_cast<size_t>(y) * stride;
        for (int x = 0; x < image.width(); ++x)
        {
            switch (bitsPerPixel)
            {
            case 1:
                // The highest bit is the leftmost pixel and a set bit is white: pixel 10 is read
                // from byte 1 with mask 0x20.
                line[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFFu : 0xFF000000u;
                break;
            case 16:
            {
                // The low byte comes first; the value holds five bits each of red, green and blue
                // from the top down, with the highest bit unused.
                const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
                // Scaling by 255 / 31 makes 31 a full 255, while 16 becomes 131.
                line[x] = qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
                break;
            }
            case 24:
                // The bytes lie in the order blue, green, red.
                line[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            default:
                // The fourth byte of a 32-bit pixel is skipped.
                line[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
                break;
            }
        }
    }
}

std::shared_ptr<BitmapData> bitmapOf(HGDIOBJ h)
{
    return gdi::findAs<BitmapData>(h, OBJ_BITMAP);
}
} // namespace

std::shared_ptr<BitmapData> BitmapData::create(int width, int height, bool monochrome)
{
    if (width < 0 || height < 0)
        return nullptr;
    // An empty size gives a monochrome bitmap of one pixel, as in Win32, while a negative one
    // fails.
    if (width == 0 || height == 0)
    {
        width = height = 1;
        monochrome = true;
    }
    auto data = std::make_shared<BitmapData>();
    // Monochrome bitmaps get 32-bit pixels too; only the mono flag tells them apart.
    data->image = QImage(width, height, QImage::Format_RGB32);
    if (data->image.isNull())
        return nullptr;
    // A new QImage has undefined contents, so it is made black.
    data->image.fill(0xFF000000u);
    data->mono = monochrome;
    return data;
}

std::shared_ptr<BitmapData> BitmapData::fromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    auto data = std::make_shared<BitmapData>();
    data->image = image.convertToFormat(QImage::Format_RGB32);
    return data->image.isNull() ? nullptr : data;
}

int BitmapData::describe(int cb, void* buffer) const
{
    // Without a buffer the caller learns how many bytes to provide.
    if (!buffer)
        return sizeof(BITMAP);
    BITMAP bm;
    bm.bmType = 0;
    bm.bmWidth = image.width();
    bm.bmHeight = image.height();
    bm.bmWidthBytes = widthBytes();
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<WORD>(bitsPixel());
    bm.bmBits = nullptr;
    // A shorter buffer gets just the leading part of the structure.
    const int n = cb < static_cast<int>(sizeof bm) ? cb : static_cast<int>(sizeof bm);
    std::memcpy(buffer, &bm, n);
    return n;
}

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT cPlanes, UINT cBitsPerPel, const void* lpvBits)
{
    const bool mono = cPlanes == 1 && cBitsPerPel == 1;
    std::shared_ptr<BitmapData> data = BitmapData::create(nWidth, nHeight, mono);
    if (!data)
        return nullptr;
    const bool readable = cBitsPerPel == 1 || cBitsPerPel == 16 || cBitsPerPel == 24 || cBitsPerPel == 32;
    // Bits of another depth are ignored and the bitmap stays black. The size is tested again
    // because create turns an empty size into one pixel, for which the caller's bits hold no data.
    if (lpvBits && readable && nWidth > 0 && nHeight > 0)
        readBits(data->image, static_cast<int>(cBitsPerPel), static_cast<const BYTE*>(lpvBits));
    return static_cast<HBITMAP>(gdi::registerObject(data));
}

HBITMAP LoadBitmap(HINSTANCE, LPCTSTR lpBitmapName)
{
    const CString path = CResourceManager::Instance().FindImage("bitmaps", lpBitmapName);
    QImage image;
    if (path.IsEmpty() || !image.load(QString::fromUtf8(path.GetString())))
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    std::shared_ptr<BitmapData> data = BitmapData::fromImage(image);
    return data ? static_cast<HBITMAP>(gdi::registerObject(data)) : nullptr;
}

LONG GetBitmapBits(HBITMAP hbmp, LONG cbBuffer, LPVOID lpvBits)
{
    std::shared_ptr<BitmapData> data = bitmapOf(hbmp);
    if (!data || cbBuffer < 0)
        return 0;
    const QImage& image = data->image;
    const int stride = data->widthBytes();
    const LONG total = stride * image.height();
    // A null buffer asks for the size only.
    if (!lpvBits)
        return total;
    BYTE* out = static_cast<BYTE*>(lpvBits);
    const LONG n = std::min(cbBuffer, total);
    // Cleared first, because the monochrome branch only sets bits; padding bytes also come out as
    // zero.
    std::memset(out, 0, static_cast<size_t>(n));
    for (int y = 0; y < image.height(); ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            if (data->mono)
            {
                const LONG at = y * stride + x / 8;
                // Whatever is not pure black becomes a set bit, so a dark grey drawn into a
                // monochrome bitmap reads back as white.
                if (at < n && (line[x] & 0x00FFFFFFu))
                    out[at] |= static_cast<BYTE>(0x80 >> (x % 8));
                continue;
            }
            const LONG at = y * stride + x * 4;
            const BYTE pixel[4] = {static_cast<BYTE>(qBlue(line[x])), static_cast<BYTE>(qGreen(line[x])),
                                   static_cast<BYTE>(qRed(line[x])), 0};
            // The limit is tested for each byte, so a buffer that ends inside a pixel gets the
            // part that fits.
            for (int k = 0; k < 4 && at + k < n; ++k)
                out[at + k] = pixel[k];
        }
    }
    return n;
}

LONG SetBitmapBits(HBITMAP hbmp, DWORD cBytes, const void* lpBits)
{
    std::shared_ptr<BitmapData> data = bitmapOf(hbmp);
    if (!data || !lpBits)
        return 0;
    const int stride = data->widthBytes();
    // A rest that does not fill a row is dropped: 100 bytes at 40 bytes per row give 2 rows, and
    // 80 is returned.
    const int rows =
        std::min<int>(data->image.height(), static_cast<int>(cBytes / static_cast<DWORD>(stride)));
    if (rows <= 0)
        return 0;
    // Only whole rows are taken; the image's own scan lines are written in place, so a DC
    // drawing into this bitmap sees the change.
    QImage part(data->image.width(), rows, QImage::Format_RGB32);
    // The rows are decoded into a separate image, as readBits fills the full height of the image
    // it gets.
    readBits(part, data->bitsPixel(), static_cast<const BYTE*>(lpBits));
    for (int y = 0; y < rows; ++y)
        std::memcpy(data->image.scanLine(y), part.constScanLine(y),
                    static_cast<size_t>(data->image.width()) * 4);
    return rows * stride;
}

BOOL AfxSaveBitmapToFile(HBITMAP hBitmap, LPCTSTR lpszPath)
{
    std::shared_ptr<BitmapData> data = bitmapOf(hBitmap);
    if (!data || !lpszPath)
        return FALSE;
    const QString path = QString::fromUtf8(lpszPath);
    // Only the last path part is searched, so a dot in a folder name does not count: "a.b/picture"
    // is saved as PNG, while for "picture.bmp" Qt picks the format from the extension.
    const bool hasExtension = path.section(QLatin1Char('/'), -1).contains(QLatin1Char('.'));
    return data->image.save(path, hasExtension ? nullptr : "PNG");
}

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    HBITMAP h = ::LoadBitmap(nullptr, lpszResourceName);
    return h ? Attach(h) : FALSE;
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT, LPCOLORMAP lpColorMap, int nMapSize)
{
    HBITMAP h = ::LoadBitmap(nullptr, MAKEINTRESOURCE(nIDBitmap));
    std::shared_ptr<BitmapData> data = bitmapOf(h);
    if (!data)
        return FALSE;
    const COLORMAP standard[] = {
        {RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
        {RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW)},
        {RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE)},
        {RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT)},
    };
    // A map from the caller replaces the standard one entirely; the standard one turns black, the
    // two greys and white into the system's button colours.
    const COLORMAP* map = lpColorMap ? lpColorMap : standard;
    const int count = lpColorMap ? nMapSize : static_cast<int>(std::size(standard));
    QImage& image = data->image;
    for (int y = 0; y < image.height(); ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            // Brought into COLORREF form, since QRgb holds red and blue the other way round and a
            // direct comparison would fail.
            const COLORREF c = RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
            for (int i = 0; i < count; ++i)
            {
                // The match must be exact, so shades close to a listed colour stay as they are.
                if (map[i].from == c)
                {
                    line[x] = qRgb(GetRValue(map[i].to), GetGValue(map[i].to), GetBValue(map[i].to));
                    // The first match ends the search, so a replaced colour is not mapped a second
                    // time by a later entry.
                    break;
                }
            }
        }
    }
    return Attach(h);
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap)
{
    if (!lpBitmap)
        return FALSE;
    return CreateBitmap(lpBitmap->bmWidth, lpBitmap->bmHeight, lpBitmap->bmPlanes, lpBitmap->bmBitsPixel,
                        lpBitmap->bmBits);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // Windows gives a monochrome bitmap for a fresh memory DC (its 1x1 bitmap); code that does
    // this by mistake would then draw in black and white. Only a DC that really holds a
    // monochrome bitmap of the program's gets one here.
    CDCPrivate* dc = pDC ? pDC->GetPrivate() : nullptr;
    const bool mono = dc && dc->isMemoryDC() && dc->s.bitmap && dc->s.bitmap->mono && !dc->s.bitmap->stock;
    // Without a monochrome source the bitmap gets 32 bits, even when pDC is null.
    return Attach(::CreateBitmap(nWidth, nHeight, 1, mono ? 1 : 32, nullptr));
}

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits)
{
    return static_cast<DWORD>(::SetBitmapBits(static_cast<HBITMAP>(m_hObject), dwCount, lpBits));
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const
{
    return static_cast<DWORD>(
        ::GetBitmapBits(static_cast<HBITMAP>(m_hObject), static_cast<LONG>(dwCount), lpBits));
}

CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight)
{
    std::shared_ptr<BitmapData> data = bitmapOf(m_hObject);
    if (!data)
        return CSize();
    const CSize previous(data->dimension);
    // The dimension is a note kept beside the pixels; setting it does not resize the image, and
    // describe does not report it.
    data->dimension = {nWidth, nHeight};
    return previous;
}

CSize CBitmap::GetBitmapDimension() const
{
    std::shared_ptr<BitmapData> data = bitmapOf(m_hObject);
    return data ? CSize(data->dimension) : CSize();
}
