// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: CDib, a packed device-independent bitmap drawn onto a DC (see the header).
#include "AModulVisualizing/CDib.h"

#include "core/WinMemory.h"
#include "ui/CDC.h"
#include "ui/CGdiObject.h"

#include <vector>

// Dynamically creatable, schema 0.
CObject* PASCAL CDib::CreateObject()
{
    return new CDib;
}
TARVIK_IMPLEMENT_RUNTIMECLASS(CDib, CObject, 0, CDib::CreateObject)

CDib::CDib() = default;

CDib::~CDib()
{
    ReleaseAll();
}

BOOL CDib::AttachPacked(BITMAPINFOHEADER* pHeader, BOOL bTakeOwnership, HGLOBAL hGlobal)
{
    // Frees what an earlier attach left, so one object can be attached repeatedly. It also resets
    // the picture id, so a tag has to be set after attaching.
    ReleaseAll();
    m_hGlobal = hGlobal;
    // Ownership is recorded before the header is checked, so a block handed over with a rejected
    // header is still freed by ReleaseAll and not by the caller.
    m_nHeaderOwnership = !bTakeOwnership ? kNotOwned : (hGlobal ? kGlobalOwned : kOwned);
    m_pHeader = pHeader;
    if (!ReadMetrics())
        return FALSE;
    m_pColorTable = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_pHeader) + sizeof(BITMAPINFOHEADER));
    // The pixels start right after the last colour entry: with 256 entries of 4 bytes that is 40 +
    // 1024 = 1064 bytes from the header.
    m_pImage = reinterpret_cast<BYTE*>(m_pColorTable + m_nColorEntries);
    BuildPalette();
    return TRUE;
}

BOOL CDib::ReadMetrics()
{
    if (m_pHeader == nullptr || m_pHeader->biSize != sizeof(BITMAPINFOHEADER))
        return FALSE;
    m_dwImageSize = m_pHeader->biSizeImage;
    // A header may leave the size 0, so it is worked out from rows padded to whole 32-bit units.
    // Ten pixels at 24 bits are 240 bits, 7 units and a rest, hence 8 units or 32 bytes a row. A
    // negative height marks top-down rows and counts by its absolute value.
    if (m_dwImageSize == 0)
    {
        const DWORD bits = static_cast<DWORD>(m_pHeader->biWidth) * m_pHeader->biBitCount;
        const DWORD row = (bits / 32 + (bits % 32 ? 1 : 0)) * 4;
        m_dwImageSize =
            row * static_cast<DWORD>(m_pHeader->biHeight < 0 ? -m_pHeader->biHeight : m_pHeader->biHeight);
    }
    m_nColorEntries = DibColorEntries(m_pHeader);
    return TRUE;
}

void CDib::BuildPalette()
{
    if (m_nColorEntries <= 0)
        return;
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    // LOGPALETTE already holds one entry, so the block has room for one more than is filled.
    // CreatePalette copies the entries, and the block can go when the method returns.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(m_nColorEntries));
    auto* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = static_cast<WORD>(m_nColorEntries);
    for (int i = 0; i < m_nColorEntries; ++i)
    {
        PALETTEENTRY& entry = pLog->palPalEntry[i];
        entry.peRed = m_pColorTable[i].rgbRed;
        entry.peGreen = m_pColorTable[i].rgbGreen;
        entry.peBlue = m_pColorTable[i].rgbBlue;
        entry.peFlags = 0;
    }
    m_hPalette = ::CreatePalette(pLog);
}

CSize CDib::GetPixelSize() const
{
    if (m_pHeader == nullptr)
        return CSize(0, 0);
    return CSize(m_pHeader->biWidth, m_pHeader->biHeight);
}

UINT CDib::SelectOwnPalette(CDC* pDC, BOOL bBackground)
{
    if (m_hPalette == nullptr || pDC == nullptr)
        return 0;
    ::SelectPalette(pDC->GetSafeHdc(), m_hPalette, bBackground);
    return ::RealizePalette(pDC->GetSafeHdc());
}

BOOL CDib::PaintStretched(CDC* pDC, int x, int y, int nWidth, int nHeight)
{
    if (m_pHeader == nullptr || pDC == nullptr)
        return FALSE;
    if (m_hPalette)
        ::SelectPalette(pDC->GetSafeHdc(), m_hPalette, TRUE);
    pDC->SetStretchBltMode(COLORONCOLOR);
    const CSize size = GetPixelSize();
    ::StretchDIBits(pDC->GetSafeHdc(), x, y, nWidth, nHeight, 0, 0, size.cx, size.cy, m_pImage,
                    reinterpret_cast<const BITMAPINFO*>(m_pHeader), DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

void CDib::ReleaseAll()
{
    if (m_nHeaderOwnership == kOwned)
        delete[] reinterpret_cast<BYTE*>(m_pHeader);
    else if (m_nHeaderOwnership == kGlobalOwned && m_hGlobal)
    {
        ::GlobalUnlock(m_hGlobal);
        ::GlobalFree(m_hGlobal);
    }
    // AttachPacked leaves this at kNotOwned, because a packed image lies inside the header's block
    // and went with it above.
    if (m_nImageOwnership == kOwned)
        delete[] m_pImage;
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    if (m_hSection)
        ::DeleteObject(m_hSection);
    // Cleared handles and ownership make a second call harmless, such as the destructor's after an
    // explicit release.
    m_pColorTable = nullptr;
    m_hSection = nullptr;
    m_pImage = nullptr;
    m_pHeader = nullptr;
    m_hGlobal = nullptr;
    m_nHeaderOwnership = kNotOwned;
    m_nImageOwnership = kNotOwned;
    m_dwImageSize = 0;
    m_nColorEntries = 0;
    m_hPalette = nullptr;
    m_nPictureId = 0;
}
