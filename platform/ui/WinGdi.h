// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Win32 drawing constants and records the program's painting code is written
// against (pen, brush and font styles, DrawText and raster-operation codes, LOGFONT, TEXTMETRIC,
// BITMAP ...). Values are those of Win32, so numbers stored in settings keep their meaning.
#pragma once

#include "core/WinTypes.h"

// ---- Object kinds (GetObjectType) -------------------------------------------------------------
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
// The numbers are those of Win32, which gives 4 and 9 to metafile kinds, so the gaps here must not
// be closed by renumbering.
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10
#define OBJ_EXTPEN 11

// ---- Stock objects (GetStockObject) ------------------------------------------------------------
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// ---- Colours -----------------------------------------------------------------------------------
#define CLR_INVALID 0xFFFFFFFFu
// Both have all 32 bits set. An RGB colour leaves the high byte zero, so no real colour compares
// equal to this failure value.
#define GDI_ERROR 0xFFFFFFFFu
// The high byte tells the kinds of COLORREF apart: 0 plain RGB, 1 palette index, 2
// palette-relative RGB. PALETTERGB(255, 0, 0) gives 0x020000FF, so it never equals RGB(255, 0, 0).
#define PALETTERGB(r, g, b) (0x02000000u | RGB(r, g, b))
// The WORD cast cuts the index to 16 bits before the marker is added, so an oversized index cannot
// disturb the high byte: 0x10005 becomes 0x01000005.
#define PALETTEINDEX(i) ((COLORREF)(0x01000000u | (DWORD)(WORD)(i)))

// ---- Pens --------------------------------------------------------------------------------------
#define PS_SOLID 0
// The line styles are numbers, not flags: PS_DASHDOT (3) has the bits of PS_DASH and PS_DOT, so
// they must be compared whole after masking.
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
// A pen style packs line style, end cap, join and type into separate bit fields. PS_GEOMETRIC |
// PS_JOIN_MITER | PS_ENDCAP_FLAT | PS_DASH is 0x00012201, and this mask takes the 1 out of it.
// Round caps, round joins and cosmetic pens are 0, so they can only be recognised by masking and
// comparing with 0.
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

typedef struct tagLOGPEN
{
    UINT lopnStyle;
    // In Win32 a width of 0 means a line one pixel wide in every mapping mode.
    POINT lopnWidth; // only x is used
    COLORREF lopnColor;
} LOGPEN, *LPLOGPEN;

// ---- Brushes -----------------------------------------------------------------------------------
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6

#define HS_HORIZONTAL 0 // -----
#define HS_VERTICAL 1   // |||||
#define HS_FDIAGONAL 2  // \\\\\ (down from left to right)
#define HS_BDIAGONAL 3  // ///// (up from left to right)
#define HS_CROSS 4      // +++++
#define HS_DIAGCROSS 5  // xxxxx

typedef struct tagLOGBRUSH
{
    UINT lbStyle;
    COLORREF lbColor;
    // Which meaning holds depends on lbStyle, so that must be read first. A value of 0 is a valid
    // hatch (HS_HORIZONTAL), and the type is as wide as a pointer so that a handle fits.
    ULONG_PTR lbHatch; // hatch style, or the pattern bitmap's handle
} LOGBRUSH, *LPLOGBRUSH;

// ---- Fonts -------------------------------------------------------------------------------------
#define LF_FACESIZE 32

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
// Several weights have two names for one number, so a switch cannot list both of a pair.
#define FW_ULTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_DEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_ULTRABOLD 800
#define FW_HEAVY 900
#define FW_BLACK 900

#define ANSI_CHARSET 0
// The default is 1, not 0: a LOGFONT filled with zeros asks for ANSI_CHARSET.
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define MAC_CHARSET 77
#define SHIFTJIS_CHARSET 128
#define HANGUL_CHARSET 129
#define JOHAB_CHARSET 130
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define VIETNAMESE_CHARSET 163
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define THAI_CHARSET 222
#define EASTEUROPE_CHARSET 238
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define CLIP_LH_ANGLES 0x10
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5

#define DEFAULT_PITCH 0
// The low bits hold the pitch and the high four bits the family, joined in one byte: FIXED_PITCH |
// FF_MODERN is 0x31. Mask before comparing. FIXED_PITCH has the same value as TMPF_FIXED_PITCH but
// the opposite sense, so a LOGFONT pitch cannot be tested with the TEXTMETRIC bit.
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

// tmPitchAndFamily bits. TMPF_FIXED_PITCH set means the font is NOT fixed pitch, as on Windows.
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

typedef struct tagLOGFONT
{
    // For a size in points the usual value is -(points * dots per inch / 72): 9 points at 96 dpi
    // give -12.
    LONG lfHeight; // < 0: character height (em) in pixels; > 0: cell height (ascent + descent); 0: default
    LONG lfWidth;  // 0 = natural width
    LONG lfEscapement; // text angle, tenths of a degree counter-clockwise
    LONG lfOrientation;
    LONG lfWeight; // FW_*
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // The terminating zero takes one of the 32 elements, leaving 31 for the name, and fewer
    // characters when some need several UTF-8 bytes.
    TCHAR lfFaceName[LF_FACESIZE]; // UTF-8, zero-terminated
} LOGFONT, *LPLOGFONT, *PLOGFONT;
typedef const LOGFONT* LPCLOGFONT;
typedef LOGFONT LOGFONTA;

typedef struct tagTEXTMETRIC
{
    LONG tmHeight; // ascent + descent
    LONG tmAscent;
    LONG tmDescent;
    // With tmHeight 16 and an internal leading of 3 the em height is 13, so lfHeight 16 and
    // lfHeight -13 describe the same size.
    LONG tmInternalLeading; // tmHeight less the character (em) height
    // Not part of tmHeight: the distance from one line to the next is tmHeight +
    // tmExternalLeading.
    LONG tmExternalLeading; // extra space the font designer asks for between lines
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    TCHAR tmFirstChar;
    TCHAR tmLastChar;
    TCHAR tmDefaultChar;
    TCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily; // TMPF_* | FF_*
    BYTE tmCharSet;
} TEXTMETRIC, *LPTEXTMETRIC, *PTEXTMETRIC;

// ---- Bitmaps and icons -------------------------------------------------------------------------
typedef struct tagBITMAP
{
    LONG bmType; // 0
    LONG bmWidth;
    LONG bmHeight;
    // Not interchangeable with a DIB's row size, which is a multiple of 4: a monochrome row 10
    // pixels wide takes 2 bytes here and 4 in a DIB.
    LONG bmWidthBytes; // bytes per row, even
    WORD bmPlanes;     // 1
    WORD bmBitsPixel;  // 1 (monochrome) or 32
    LPVOID bmBits;     // nullptr: the bits are reached through GetBitmapBits
} BITMAP, *LPBITMAP, *PBITMAP;

// In Win32 fIcon is TRUE for an icon and FALSE for a cursor, and the hot spot counts for cursors.
// Without a colour bitmap, hbmMask is twice the icon's height, with the AND mask above the XOR
// mask.
typedef struct _ICONINFO
{
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
} ICONINFO, *PICONINFO;

typedef struct _IMAGEINFO
{
    HBITMAP hbmImage;
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage; // where the image lies in hbmImage
} IMAGEINFO, *LPIMAGEINFO;

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x0000
#define LR_MONOCHROME 0x0001
#define LR_LOADFROMFILE 0x0010
#define LR_LOADTRANSPARENT 0x0020
#define LR_DEFAULTSIZE 0x0040
#define LR_LOADMAP3DCOLORS 0x1000
#define LR_CREATEDIBSECTION 0x2000
#define LR_SHARED 0x8000

// ---- Device context modes ----------------------------------------------------------------------
#define TRANSPARENT 1
#define OPAQUE 2

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE (24) that of TA_BOTTOM (8). Testing
// align & TA_RIGHT is therefore also true for centred text; mask with TA_CENTER or TA_BASELINE and
// compare the result.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define TA_RTLREADING 256

#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// In Win32 DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
// With this flag Win32 reads bits 8 to 15 as the tab width, the same bits as DT_NOCLIP to
// DT_END_ELLIPSIS. A width of 4 is 0x0400, which is also DT_CALCRECT, so those flags cannot be
// combined with it.
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
// Without it an ampersand is taken as a prefix: "A&B" shows as AB with the B underlined. Text that
// comes from data needs this flag to appear unchanged.
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000
#define DT_EDITCONTROL 0x00002000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
#define DT_MODIFYSTRING 0x00010000
#define DT_RTLREADING 0x00020000
#define DT_WORD_ELLIPSIS 0x00040000
#define DT_NOFULLWIDTHCHARBREAK 0x00080000
#define DT_HIDEPREFIX 0x00100000
#define DT_PREFIXONLY 0x00200000

// Binary raster operations (SetROP2): how the pen's colour meets the pixels underneath.
#define R2_BLACK 1
// Each code less 1 is a truth table whose bit number is 2 * pen + destination. R2_XORPEN is 7,
// less 1 is binary 0110: set where exactly one of the two is set. Drawing twice with it restores
// the pixels.
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Ternary raster operations (BitBlt, PatBlt, StretchBlt).
#define SRCCOPY 0x00CC0020u
// Bits 16 to 23 are a truth table whose bit number is 4 * pattern + 2 * source + destination.
// SRCAND has 0x88, bits 3 and 7: set where source and destination both are, whatever the pattern.
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u
// This and CAPTUREBLT are flags added to an operation, not operations: SRCCOPY | CAPTUREBLT is
// 0x40CC0020, which no longer compares equal to SRCCOPY.
#define NOMIRRORBITMAP 0x80000000u
#define CAPTUREBLT 0x40000000u

// When shrinking, BLACKONWHITE joins the dropped rows to the kept ones with AND, so black
// survives; WHITEONBLACK uses OR, so white survives; COLORONCOLOR simply drops them.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE

// The modes differ where an outline crosses itself: the centre of a five-pointed star drawn in one
// stroke stays open with ALTERNATE and is filled with WINDING.
#define ALTERNATE 1
#define WINDING 2

#define AD_COUNTERCLOCKWISE 1
#define AD_CLOCKWISE 2

// ---- Regions -----------------------------------------------------------------------------------
#ifndef ERROR
#define ERROR 0
#endif
// An empty result is a success: only 0 (ERROR) reports failure.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
// The first region less the second, so unlike the three above the order of the operands matters.
#define RGN_DIFF 4
#define RGN_COPY 5

// ---- Mapping modes -----------------------------------------------------------------------------
#define MM_TEXT 1
// In the modes marked y up, positions further down the page have smaller y values, so moving down
// one inch is -254 here and -1440 in MM_TWIPS.
#define MM_LOMETRIC 2  // 0.1 mm, y up
#define MM_HIMETRIC 3  // 0.01 mm, y up
#define MM_LOENGLISH 4 // 0.01 inch, y up
#define MM_HIENGLISH 5 // 0.001 inch, y up
#define MM_TWIPS 6     // 1/1440 inch, y up
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// ---- Device capabilities (GetDeviceCaps) -------------------------------------------------------
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
// Printer drawing starts at the printable area, not the paper edge. For a one-inch margin at 600
// dpi with an offset of 100, x is 600 - 100 = 500.
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define SCALINGFACTORX 114
#define SCALINGFACTORY 115
#define VREFRESH 116
#define DESKTOPVERTRES 117
#define DESKTOPHORZRES 118
#define BLTALIGNMENT 119

// Answers to GetDeviceCaps(TECHNOLOGY), not DrawText flags in spite of the prefix: DT_RASDISPLAY
// has the same value as DT_CENTER.
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2

#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

// ---- Edges and frame controls ------------------------------------------------------------------
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define BDR_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define BDR_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
// Opposite outer and inner edges make a groove (0x0006) or, in EDGE_BUMP, a ridge (0x0009).
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)

#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_TOPRIGHT (BF_TOP | BF_RIGHT)
#define BF_BOTTOMLEFT (BF_BOTTOM | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_DIAGONAL 0x0010
#define BF_MIDDLE 0x0800
#define BF_SOFT 0x1000
#define BF_ADJUST 0x2000
#define BF_FLAT 0x4000
#define BF_MONO 0x8000

#define DFC_CAPTION 1
#define DFC_MENU 2
#define DFC_SCROLL 3
#define DFC_BUTTON 4
#define DFC_POPUPMENU 5

// The low values mean something only with the DFC_ type: 0x0001 is minimise, a check mark, scroll
// down or a radio image. The values from DFCS_INACTIVE on are state bits added to them.
#define DFCS_CAPTIONCLOSE 0x0000
#define DFCS_CAPTIONMIN 0x0001
#define DFCS_CAPTIONMAX 0x0002
#define DFCS_CAPTIONRESTORE 0x0003
#define DFCS_CAPTIONHELP 0x0004
#define DFCS_MENUARROW 0x0000
#define DFCS_MENUCHECK 0x0001
#define DFCS_MENUBULLET 0x0002
#define DFCS_MENUARROWRIGHT 0x0004
#define DFCS_SCROLLUP 0x0000
#define DFCS_SCROLLDOWN 0x0001
#define DFCS_SCROLLLEFT 0x0002
#define DFCS_SCROLLRIGHT 0x0003
#define DFCS_SCROLLCOMBOBOX 0x0005
#define DFCS_SCROLLSIZEGRIP 0x0008
#define DFCS_SCROLLSIZEGRIPRIGHT 0x0010
#define DFCS_BUTTONCHECK 0x0000
#define DFCS_BUTTONRADIOIMAGE 0x0001
#define DFCS_BUTTONRADIOMASK 0x0002
#define DFCS_BUTTONRADIO 0x0004
#define DFCS_BUTTON3STATE 0x0008
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_INACTIVE 0x0100
#define DFCS_PUSHED 0x0200
#define DFCS_CHECKED 0x0400
#define DFCS_TRANSPARENT 0x0800
#define DFCS_HOT 0x1000
#define DFCS_ADJUSTRECT 0x2000
#define DFCS_FLAT 0x4000
#define DFCS_MONO 0x8000

// ---- Image lists -------------------------------------------------------------------------------
#define ILC_MASK 0x00000001
// The depth constants equal their bit count and leave bit 0 free for the mask: ILC_COLOR32 |
// ILC_MASK is 0x21.
#define ILC_COLOR 0x00000000
#define ILC_COLORDDB 0x000000FE
#define ILC_COLOR4 0x00000004
#define ILC_COLOR8 0x00000008
#define ILC_COLOR16 0x00000010
#define ILC_COLOR24 0x00000018
#define ILC_COLOR32 0x00000020

#define ILD_NORMAL 0x00000000
#define ILD_TRANSPARENT 0x00000001
#define ILD_MASK 0x00000010
#define ILD_IMAGE 0x00000020
#define ILD_BLEND25 0x00000002
#define ILD_BLEND50 0x00000004
#define ILD_OVERLAYMASK 0x00000F00
#define ILD_FOCUS ILD_BLEND25
#define ILD_SELECTED ILD_BLEND50
#define ILD_BLEND ILD_BLEND50
// Puts the overlay number into the bits of ILD_OVERLAYMASK: 3 gives 0x0300. Only 1 to 15 name an
// overlay; 16 would give 0x1000, outside the mask.
#define INDEXTOOVERLAYMASK(i) ((i) << 8)
#define CLR_HILIGHT CLR_DEFAULT

// ---- Resource lookup errors (SetLastError) -----------------------------------------------------
#ifndef ERROR_RESOURCE_TYPE_NOT_FOUND
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#endif
#ifndef ERROR_RESOURCE_NAME_NOT_FOUND
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#endif
#ifndef ERROR_INVALID_HANDLE
#define ERROR_INVALID_HANDLE 6L
#endif
