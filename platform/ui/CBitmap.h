// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CBitmap, an off-screen image to draw into (through a memory DC) or to blit from,
// loaded from the program's bitmap resources or made empty. Colour bitmaps have 32 bits per
// pixel (bytes B, G, R, X); monochrome ones 1 bit (1 = white). Also the Win32 bitmap functions.
#pragma once

#include "core/CSize.h"
#include "core/CString.h"
#include "ui/CGdiObject.h"

class CDC;

typedef struct tagCOLORMAP
{
    COLORREF from;
    COLORREF to;
} COLORMAP, *LPCOLORMAP;

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;

    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    // Loads bitmap resource nIDResource (or a named one). FALSE, with the last error
    // ERROR_RESOURCE_NAME_NOT_FOUND, when the program has no such bitmap.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // Loads a bitmap resource with its greys and black/white mapped to the system colours
    // (black -> COLOR_BTNTEXT, 128 grey -> COLOR_BTNSHADOW, 192 grey -> COLOR_BTNFACE, white ->
    // COLOR_BTNHIGHLIGHT), or by the given colour map.
    BOOL LoadMappedBitmap(UINT nIDBitmap, UINT nFlags = 0, LPCOLORMAP lpColorMap = nullptr, int nMapSize = 0);

    // nPlanes 1 with nBitcount 1 makes a monochrome bitmap; other depths make a 32-bit one.
    // lpBits (rows top-down, each row padded to an even number of bytes) may be given for 1, 16
    // (5-5-5), 24 and 32 bits per pixel. FALSE for a negative size or one too large to allocate.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
    // A colour bitmap for drawing on pDC (monochrome only when pDC has a monochrome bitmap
    // selected). A size of 0 gives a 1x1 monochrome bitmap, as on Windows.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight)
    {
        return CreateCompatibleBitmap(pDC, nWidth, nHeight);
    }

    int GetBitmap(BITMAP* pBitMap) { return GetObject(sizeof(BITMAP), pBitMap); }
    // Copies bits in the bitmap's own layout (see CreateBitmap); returns the bytes copied.
    // GetBitmapBits with a null buffer returns the size of all bits.
    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
    // A size in 0.1 mm the program may attach to the bitmap; not used for drawing.
    CSize SetBitmapDimension(int nWidth, int nHeight);
    CSize GetBitmapDimension() const;
};

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT cPlanes, UINT cBitsPerPel, const void* lpvBits);
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCTSTR lpBitmapName);
LONG GetBitmapBits(HBITMAP hbmp, LONG cbBuffer, LPVOID lpvBits);
LONG SetBitmapBits(HBITMAP hbmp, DWORD cBytes, const void* lpBits);

// Writes a bitmap to an image file, the format taken from the extension (.png, .bmp ...; PNG
// when there is none). For tests and for the program's "save picture" commands.
BOOL AfxSaveBitmapToFile(HBITMAP hBitmap, LPCTSTR lpszPath);
