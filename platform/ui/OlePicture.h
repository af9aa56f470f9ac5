// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: IPicture and OleLoadPicturePath, the picture object of the image viewer. A picture
// file (JPG, GIF, BMP, ICO, and what else the toolkit's image readers know) is read whole; its size
// in HIMETRIC (0.01 mm) is taken at 96 pixels per inch. Metafiles (WMF, EMF) have no reader here.
// The path is UTF-8 text rather than a wide string. Palettes do not exist on this platform:
// get_hPal gives null. No Qt.
#pragma once

#include "ui/OleInterfaces.h"

typedef LONG OLE_XSIZE_HIMETRIC;
typedef LONG OLE_YSIZE_HIMETRIC;
typedef LONG OLE_XPOS_HIMETRIC;
typedef LONG OLE_YPOS_HIMETRIC;
typedef UINT OLE_HANDLE;
typedef DWORD OLE_COLOR;

#define PICTURE_SCALABLE 0x1
#define PICTURE_TRANSPARENT 0x2

// 7BF80980-BF32-101A-8BBB-00AA00300CAB
inline constexpr IID IID_IPicture = {
    0x7BF80980, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

struct IPicture : public IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE get_Width(OLE_XSIZE_HIMETRIC* pWidth) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Height(OLE_YSIZE_HIMETRIC* pHeight) = 0;
    // PICTURE_TRANSPARENT when the picture has transparent pixels.
    virtual HRESULT STDMETHODCALLTYPE get_Attributes(DWORD* pAttributes) = 0;
    // Always null here (S_OK): no palettes.
    virtual HRESULT STDMETHODCALLTYPE get_hPal(OLE_HANDLE* phPal) = 0;
    // Draws the part (xSrc, ySrc, cxSrc, cySrc) of the picture, in HIMETRIC with y growing upwards
    // from the bottom edge (0, height, width, -height is the whole picture upright), stretched into
    // (x, y, cx, cy) of hDC in its logical units. Transparent pixels leave the DC as it was.
    virtual HRESULT STDMETHODCALLTYPE Render(HDC hDC, LONG x, LONG y, LONG cx, LONG cy,
                                             OLE_XPOS_HIMETRIC xSrc, OLE_YPOS_HIMETRIC ySrc,
                                             OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                                             LPCRECT pRcWBounds) = 0;

protected:
    ~IPicture() = default;
};
typedef IPicture* LPPICTURE;

// Reads the picture file at lpszPath into a new IPicture (one reference, the caller's) when riid is
// IID_IPicture or IID_IUnknown. E_INVALIDARG for a null path or out pointer, E_NOINTERFACE for
// another interface, E_FAIL when the file cannot be read as a picture.
HRESULT OleLoadPicturePath(LPCTSTR lpszPath, LPUNKNOWN punkCaller, DWORD dwReserved, OLE_COLOR clrReserved,
                           REFIID riid, void** ppvRet);
