// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: CDib, one device-independent bitmap in the packed layout of ui/WinDib.h (a 40-byte
// BITMAPINFOHEADER, the colour table, the pixel rows), drawn stretched onto a DC with a logical
// palette when it has a colour table. The graph view makes one per picture resource, straight
// over the resource's bytes, and tags it with the resource id. User-interface thread.
#pragma once

#include "core/CObject.h"
#include "core/CSize.h"
#include "ui/WinDib.h"

class CDC;

class CDib : public CObject
{
    DECLARE_DYNCREATE(CDib)

public:
    // Who frees the header's memory.
    enum Ownership
    {
        kNotOwned = 0,
        kOwned = 1,       // a new BYTE[] block handed over; deleted with the object
        kGlobalOwned = 2, // the global block hGlobal (locked): unlocked and freed with the object
    };

    CDib();
    ~CDib() override; // ReleaseAll

    // Empties the object and takes the packed DIB at pHeader: not owned without bTakeOwnership,
    // else owned through hGlobal when one is given, else as a BYTE[] block. Reads the metrics, the
    // colour-table size, the image position and builds the palette. FALSE when the header is not
    // a 40-byte header: the header pointer and its ownership stay, but there are no metrics,
    // colour table, image or palette.
    BOOL AttachPacked(BITMAPINFOHEADER* pHeader, BOOL bTakeOwnership, HGLOBAL hGlobal = nullptr);
    // Width and height of the header; (0, 0) without one.
    CSize GetPixelSize() const;
    // Without a palette 0; else selects it (as a background palette when asked) and realises it,
    // returning the entries mapped.
    UINT SelectOwnPalette(CDC* pDC, BOOL bBackground);
    // The whole bitmap stretched into the rectangle (COLORONCOLOR, SRCCOPY), the palette selected
    // in the background first. FALSE without a header.
    BOOL PaintStretched(CDC* pDC, int x, int y, int nWidth, int nHeight);
    // Frees what the object owns (header by its ownership, an owned image, palette and section
    // bitmap) and clears every field.
    void ReleaseAll();

    // The resource id the graph view tags the picture with.
    UINT GetPictureId() const { return m_nPictureId; }
    void SetPictureId(UINT nId) { m_nPictureId = nId; }

    const BITMAPINFOHEADER* GetHeader() const { return m_pHeader; }
    int GetHeaderOwnership() const { return m_nHeaderOwnership; }
    const RGBQUAD* GetColorTable() const { return m_pColorTable; }
    const BYTE* GetImage() const { return m_pImage; }
    DWORD GetImageSize() const { return m_dwImageSize; }
    int GetColorEntries() const { return m_nColorEntries; }
    HPALETTE GetPalette() const { return m_hPalette; }

private:
    // The image size and the colour-table size; FALSE for a header that is not 40 bytes.
    BOOL ReadMetrics();
    void BuildPalette();

    RGBQUAD* m_pColorTable = nullptr; // directly behind the header
    HBITMAP m_hSection = nullptr;     // a section bitmap the object made; none so far
    BYTE* m_pImage = nullptr;         // the first pixel row
    BITMAPINFOHEADER* m_pHeader = nullptr;
    HGLOBAL m_hGlobal = nullptr; // the block the header lies in, when one was handed over
    int m_nHeaderOwnership = kNotOwned;
    int m_nImageOwnership = kNotOwned; // kOwned: m_pImage is a BYTE[] block of its own
    DWORD m_dwImageSize = 0;
    int m_nColorEntries = 0; // at most 256
    HPALETTE m_hPalette = nullptr;
    UINT m_nPictureId = 0;
};
