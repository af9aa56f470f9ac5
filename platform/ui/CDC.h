// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDC, the device context every window, memory bitmap and printer is drawn through:
// selected pen, brush, font, bitmap and clip region, colours and modes, mapping modes, text
// output and measuring, shapes, blits, edges and frame controls. Windows rules hold: right and
// bottom edges of rectangles are outside, a line leaves out its last pixel, Rectangle with the
// null pen is one pixel smaller, coordinates are logical units turned into device pixels by the
// mapping mode. A DC is used by one thread at a time.
// The window layer binds a DC to a window, printer or image through CDCPrivate (ui/gdi/CDC_p.h).
#pragma once

#include "core/CObject.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "ui/WinGdi.h"

class CDCPrivate;
class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CRgn;

class CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    CDC();
    // Deletes the DC if this object made it (CreateCompatibleDC); a DC only attached is left.
    ~CDC() override;

    HDC m_hDC = nullptr; // this DC's handle; null until it is made or attached
    // The handle that answers for attributes: the same as m_hDC, except on a print preview DC,
    // where it is the printer's side (it measures the page and draws nowhere).
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    // The CDC object of a live DC handle; null for any other value.
    static CDC* PASCAL FromHandle(HDC hDC);
    // Works on the DC of another CDC object without owning it.
    BOOL Attach(HDC hDC);
    HDC Detach();
    // A memory DC: drawing goes into the bitmap selected into it (a 1x1 monochrome bitmap until
    // one is selected). pDC may be null.
    BOOL CreateCompatibleDC(CDC* pDC);
    // A DC of a printer or PDF file, as ::CreateDC (WinPrint.h) makes it; this object frees it.
    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    BOOL DeleteDC();
    BOOL IsPrinting() const { return m_bPrinting; }
    // The platform side of this DC (window layer, image lists); null when there is no DC.
    CDCPrivate* GetPrivate() const { return d; }

    // ---- State ----
    // Saves colours, modes, selected objects, clip region, mapping and current position;
    // returns the level (1, 2, ...), 0 on failure. RestoreDC(-1) goes back one level,
    // RestoreDC(n) to level n (dropping the later ones).
    virtual int SaveDC();
    virtual BOOL RestoreDC(int nSavedDC);

    // SelectObject returns the previous object (its owning wrapper, or a temporary one valid
    // until CGdiObject::DeleteTempMap), null when the object cannot be selected. Selecting a
    // bitmap is only possible in a memory DC, and a bitmap is selected into one DC at a time.
    CGdiObject* SelectStockObject(int nIndex);
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    virtual CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    // Makes a copy of the region (device units) the clip region; returns the region kind.
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    COLORREF GetBkColor() const;
    virtual COLORREF SetBkColor(COLORREF crColor);
    int GetBkMode() const;
    int SetBkMode(int nBkMode);
    COLORREF GetTextColor() const;
    virtual COLORREF SetTextColor(COLORREF crColor);
    int GetROP2() const;
    int SetROP2(int nDrawMode);
    int GetPolyFillMode() const;
    int SetPolyFillMode(int nPolyFillMode);
    int GetStretchBltMode() const;
    int SetStretchBltMode(int nStretchMode);
    UINT GetTextAlign() const;
    UINT SetTextAlign(UINT nFlags);
    int GetTextCharacterExtra() const;
    int SetTextCharacterExtra(int nCharExtra);
    int GetArcDirection() const;
    int SetArcDirection(int nArcDirection);
    CPoint GetBrushOrg() const;
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }

    // ---- Mapping ----
    // MM_TEXT (pixels), MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS (y grows
    // upwards), MM_ISOTROPIC and MM_ANISOTROPIC (the extents below).
    int GetMapMode() const;
    virtual int SetMapMode(int nMapMode);
    CPoint GetViewportOrg() const;
    virtual CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    virtual CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize GetViewportExt() const;
    virtual CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize GetWindowExt() const;
    virtual CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;

    // ---- Clipping ----
    // The smallest rectangle around the drawable area, in logical units; returns the region
    // kind (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR when there is no DC.
    virtual int GetClipBox(LPRECT lpRect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    virtual BOOL RectVisible(LPCRECT lpRect) const;
    // A copy of the region (device units) becomes the clip region; null removes it.
    int SelectClipRgn(CRgn* pRgn);
    // Combines the region with the clip region (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY).
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int OffsetClipRgn(int x, int y);
    int OffsetClipRgn(SIZE size) { return OffsetClipRgn(size.cx, size.cy); }

    // LOGPIXELSX/Y (96 for screens and memory DCs), HORZRES/VERTRES, BITSPIXEL (32), PLANES,
    // NUMCOLORS (-1), TECHNOLOGY, RASTERCAPS, HORZSIZE/VERTSIZE (mm) and the other indexes.
    int GetDeviceCaps(int nIndex) const;

    // ---- Lines ----
    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // Draws from the current position up to, but not including, (x, y), which becomes the
    // current position.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount);

    // ---- Rectangles and regions ----
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    // Fills with one colour. As in MFC, the DC's background colour becomes crColor.
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    // A one-pixel frame: top and left in the first colour, bottom and right in the second.
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // A dotted frame drawn by inverting pixels; drawing it again removes it.
    void DrawFocusRect(LPCRECT lpRect);
    // EDGE_RAISED/SUNKEN/ETCHED/BUMP (or BDR_* bits) on the BF_* sides, in the system 3D colours;
    // BF_MIDDLE fills the inside, BF_ADJUST shrinks lpRect to the inside.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    // Check boxes, radio buttons and push buttons (DFC_BUTTON), scroll arrows, combo-box button and
    // size grip (DFC_SCROLL), caption buttons (DFC_CAPTION), menu marks (DFC_MENU).
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL PaintRgn(CRgn* pRgn);
    BOOL InvertRgn(CRgn* pRgn);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    // Draws the icon at its own size, blended by its alpha channel.
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }

    // ---- Shapes (outline with the pen, inside with the brush) ----
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    // Arcs run counter-clockwise (SetArcDirection) from the ray through (x3,y3) to the ray
    // through (x4,y4) on the ellipse of the bounding rectangle.
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount);

    // ---- Bitmaps ----
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    // Copies from pSrcDC (a memory DC, or a DC drawing into an image) with a raster operation:
    // SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, SRCERASE, NOTSRCCOPY, NOTSRCERASE, MERGECOPY,
    // MERGEPAINT, and the source-less PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS.
    // Monochrome to colour paints black bits in the text colour and white ones in the background
    // colour; colour to monochrome makes pixels of the source's background colour white.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    // Copies all pixels except those of colour clrTransparent.
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc,
                        int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent);
    // CLR_INVALID outside the drawable area or on a device that cannot be read back.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
    BOOL SetPixelV(int x, int y, COLORREF crColor) { return SetPixel(x, y, crColor) != CLR_INVALID; }

    // ---- Text ----
    // Text is UTF-8; nCount is in bytes (-1: up to the terminating zero). The reference point
    // follows SetTextAlign; in OPAQUE mode the text cell is filled with the background colour.
    virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.GetString(), str.GetLength()); }
    // ETO_OPAQUE fills lpRect with the background colour, ETO_CLIPPED clips to it; lpDxWidths
    // gives the advance after each byte (the bytes of one character are added up).
    virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                            LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
    {
        return ExtTextOut(x, y, nOptions, lpRect, str.GetString(), str.GetLength(), lpDxWidths);
    }
    // Tabs jump to the given stops (relative to nTabOrigin); with no stops every 8 average
    // character widths, with one stop every that many units. Returns the extent drawn.
    virtual CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                                LPINT lpnTabStopPositions, int nTabOrigin);
    CSize TabbedTextOut(int x, int y, const CString& str, int nTabPositions, LPINT lpnTabStopPositions,
                        int nTabOrigin)
    {
        return TabbedTextOut(x, y, str.GetString(), str.GetLength(), nTabPositions, lpnTabStopPositions,
                             nTabOrigin);
    }
    // Formats text in a rectangle (DT_* flags: alignment, DT_SINGLELINE, DT_WORDBREAK,
    // DT_EXPANDTABS, DT_NOCLIP, DT_CALCRECT, DT_END_ELLIPSIS, DT_PATH_ELLIPSIS,
    // DT_WORD_ELLIPSIS, '&' mnemonics unless DT_NOPREFIX). Returns the text height, or with
    // DT_VCENTER/DT_BOTTOM the offset from lpRect->top to the bottom of the text. DT_CALCRECT
    // draws nothing and sets lpRect's right and bottom to fit the text.
    virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
    {
        return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
    }
    // Width and height (the font's cell height) of a text in the selected font.
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const { return GetTextExtent(str.GetString(), str.GetLength()); }
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
    {
        return GetTextExtent(lpszString, nCount);
    }
    CSize GetOutputTextExtent(const CString& str) const { return GetTextExtent(str); }
    CSize GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions,
                              LPINT lpnTabStopPositions) const;
    CSize GetTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const
    {
        return GetTabbedTextExtent(str.GetString(), str.GetLength(), nTabPositions, lpnTabStopPositions);
    }
    CSize GetOutputTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const
    {
        return GetTabbedTextExtent(str, nTabPositions, lpnTabStopPositions);
    }
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const { return GetTextMetrics(lpMetrics); }
    // The selected font's face name as created (the mapped family when it was created without one).
    int GetTextFace(int nCount, LPTSTR lpszFacename) const;
    int GetTextFace(CString& rString) const;
    // Advance widths of the characters nFirstChar..nLastChar (Unicode code points).
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const;

protected:
    // Gives this object a DC of its own (window DCs of the window layer start with it); any DC
    // held before is deleted or detached first. Returns the new private side.
    CDCPrivate* CreatePrivate();

    CDCPrivate* d = nullptr;
    bool m_ownsPrivate = false;
    bool m_ownsDevice = false; // CreateDC: the attached printer DC is this object's to free
};
