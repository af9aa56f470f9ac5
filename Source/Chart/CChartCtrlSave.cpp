// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the chart control's bitmap export. The file is a Windows BMP of the composed
// picture, little-endian throughout:
//   bytes 0-13   BITMAPFILEHEADER: "BM", file size, two reserved words 0, offset of the pixels
//   bytes 14-53  BITMAPINFOHEADER: 40, width, height (positive: rows bottom-up), planes 1,
//                bits per pixel (planes x the bitmap's bits, 32 here), BI_RGB (0), image size,
//                and four fields 0 (resolution, colours used and important)
//   (a colour table of 4 bytes an entry only for 256 colours or fewer; none at 32 bits)
//   then the rows, the bottom one first, each pixel B, G, R, 0, each row padded to 4 bytes.
#include "Chart/CChartCtrl.h"

#include "Chart/CChartMemDC.h"

#include "core/CAtomicFile.h"
#include "ui/CClientDC.h"

#include <vector>

namespace
{
constexpr DWORD kFileHeaderSize = 14;
constexpr DWORD kInfoHeaderSize = 40;

void putWord(std::vector<BYTE>& out, size_t nAt, WORD w)
{
    out[nAt] = static_cast<BYTE>(w);
    out[nAt + 1] = static_cast<BYTE>(w >> 8);
}

void putDword(std::vector<BYTE>& out, size_t nAt, DWORD d)
{
    putWord(out, nAt, static_cast<WORD>(d));
    putWord(out, nAt + 2, static_cast<WORD>(d >> 16));
}

// The file image of a 32-bit bitmap; empty when its bits cannot be read.
std::vector<BYTE> bmpFileOf(CBitmap& bitmap)
{
    BITMAP bm{};
    if (!bitmap.GetBitmap(&bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return {};
    const DWORD nBitCount = static_cast<DWORD>(bm.bmPlanes) * bm.bmBitsPixel;
    if (nBitCount != 32)
        return {}; // colour bitmaps of the platform are 32 bits deep
    const DWORD nWidth = static_cast<DWORD>(bm.bmWidth);
    const DWORD nHeight = static_cast<DWORD>(bm.bmHeight);
    const DWORD nStride = ((nWidth * nBitCount + 31) & ~31u) / 8;
    const DWORD nImageSize = nStride * nHeight;
    const DWORD nColours = nBitCount <= 8 ? (1u << nBitCount) : 0;
    const DWORD nDibSize = kInfoHeaderSize + 4 * nColours + nImageSize;
    std::vector<BYTE> bits(static_cast<size_t>(nWidth) * 4 * nHeight);
    if (bitmap.GetBitmapBits(static_cast<DWORD>(bits.size()), bits.data()) != bits.size())
        return {};

    std::vector<BYTE> file(kFileHeaderSize + nDibSize, 0);
    file[0] = 'B';
    file[1] = 'M';
    putDword(file, 2, nDibSize + kFileHeaderSize);
    putDword(file, 10, kFileHeaderSize + kInfoHeaderSize + 4 * nColours);
    putDword(file, 14, kInfoHeaderSize);
    putDword(file, 18, nWidth);
    putDword(file, 22, nHeight);
    putWord(file, 26, 1);
    putWord(file, 28, static_cast<WORD>(nBitCount));
    putDword(file, 30, 0); // BI_RGB
    putDword(file, 34, nImageSize);
    BYTE* pRows = file.data() + kFileHeaderSize + kInfoHeaderSize + 4 * nColours;
    for (DWORD y = 0; y < nHeight; ++y)
    {
        const BYTE* pFrom = bits.data() + static_cast<size_t>(nHeight - 1 - y) * nWidth * 4;
        BYTE* pTo = pRows + static_cast<size_t>(y) * nStride;
        for (DWORD x = 0; x < nWidth; ++x)
        {
            pTo[4 * x] = pFrom[4 * x];
            pTo[4 * x + 1] = pFrom[4 * x + 1];
            pTo[4 * x + 2] = pFrom[4 * x + 2];
            pTo[4 * x + 3] = 0;
        }
    }
    return file;
}
} // namespace

int CChartCtrl::SaveBitmap(const CString& strPath)
{
    if (!GetSafeHwnd())
        return 1;
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return 1;
    CBitmap picture;
    {
        CClientDC dc(this);
        CChartMemDC composed(&dc, &client, &picture);
        const struct
        {
            CChartWndBase* pWnd;
            const CRect& rect;
        } children[] = {
            {&m_title, m_rcTitle}, {&m_plot, m_rcPlot}, {&m_legend, m_rcLegend}, {&m_footer, m_rcFooter}};
        for (const auto& child : children)
        {
            if (child.rect.IsRectEmpty() || !child.pWnd->GetSafeHwnd())
                continue;
            CBitmap part;
            CChartMemDC partDC(&composed, &child.rect, &part);
            child.pWnd->Draw(&partDC);
            composed.BitBlt(child.rect.left, child.rect.top, child.rect.Width(), child.rect.Height(), &partDC,
                            0, 0, SRCCOPY);
        }
    }
    const std::vector<BYTE> file = bmpFileOf(picture);
    if (file.empty())
        return 1;
    return AfxWriteFileAtomically(strPath, file.data(), file.size()) ? 0 : 1;
}
