// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: device-independent bitmaps as Win32 lays them out, and drawing them: the packed
// DIB (a BITMAPINFOHEADER, its colour table, then the pixel rows), StretchDIBits onto any DC, and
// logical palettes. The display is true colour, so palettes change no pixel: CreatePalette keeps
// the entries, SelectPalette and RealizePalette accept a palette and map nothing.
//
// Packed DIB layout (all fields little-endian, as the structures below):
//   BITMAPINFOHEADER      40 bytes; biHeight > 0: rows bottom-up, < 0: top-down
//   RGBQUAD[colours]      biClrUsed entries, or 2/16/256 for 1/4/8 bits and none above 8
//   pixel rows            each padded to a multiple of 4 bytes
// A BMP file is a 14-byte BITMAPFILEHEADER followed by a packed DIB.
#pragma once

#include "core/WinTypes.h"

#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER
{
    WORD bfType; // "BM"
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits; // from the start of the file to the pixel rows
} BITMAPFILEHEADER, *LPBITMAPFILEHEADER;
#pragma pack(pop)

typedef struct tagBITMAPINFOHEADER
{
    DWORD biSize; // 40
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;   // 1
    WORD biBitCount; // 1, 4, 8, 16 (5-5-5), 24 or 32
    DWORD biCompression;
    DWORD biSizeImage; // bytes of the pixel rows; may be 0 for BI_RGB
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed; // colour-table entries; 0: all that the bit count allows
    DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER, *PBITMAPINFOHEADER;

typedef struct tagRGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

typedef struct tagBITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO, *PBITMAPINFO;

typedef struct tagPALETTEENTRY
{
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
} PALETTEENTRY, *LPPALETTEENTRY, *PPALETTEENTRY;

typedef struct tagLOGPALETTE
{
    WORD palVersion; // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *LPLOGPALETTE, *PLOGPALETTE;

#define BI_RGB 0L
#define BI_RLE8 1L
#define BI_RLE4 2L
#define BI_BITFIELDS 3L
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

// Copies the source rectangle of the DIB (xSrc, ySrc from the lower-left corner for bottom-up
// rows, as on Windows) into the destination rectangle (logical units of the DC, stretched or
// shrunk; a negative width or height mirrors) with a raster operation of CDC::BitBlt. Takes BI_RGB
// pixels of 1, 4, 8 (colour table with DIB_RGB_COLORS), 16, 24 and 32 bits. Returns the number of
// rows copied, 0 when nothing could be drawn (no DC, no bits, another compression, a colour
// table by palette index, an empty rectangle).
int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc,
                  int SrcWidth, int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi, UINT iUsage,
                  DWORD rop);
// The bytes of the pixel rows of a header: biSizeImage, or the padded row size times the height
// when that is 0. 0 for a header that is not 40 bytes or has a bit count outside 1 ... 32.
DWORD DibImageSize(const BITMAPINFOHEADER* pHeader);
// Colour-table entries that follow the header: biClrUsed, else 2, 16 or 256 for 1, 4 and 8 bits
// and 0 for more.
int DibColorEntries(const BITMAPINFOHEADER* pHeader);

// A palette handle (OBJ_PAL) with a copy of the entries, freed by DeleteObject; null for a null
// record or one of no entries.
HPALETTE CreatePalette(const LOGPALETTE* plpal);
// The entries copied from nStart on, at most nEntries; returns how many were copied (with a null
// buffer the palette's entry count).
UINT GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT nEntries, LPPALETTEENTRY pPalEntries);
// True colour: the DC keeps no palette. Returns the palette given (null for an unknown one).
HPALETTE SelectPalette(HDC hdc, HPALETTE hPal, BOOL bForceBkgd);
// Nothing needs mapping on a true-colour display: 0.
UINT RealizePalette(HDC hdc);
