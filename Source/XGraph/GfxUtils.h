// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the drawing utilities of the XGraph chart: the size of a text that may hold
// line breaks, the point-to-line test of clicks on curves, and the eight marker symbols. Each
// marker routine draws into the square (x, y)-(x + size, y + size) on a chart surface; "filled"
// symbols have a black one-pixel outline and the colour inside (black on a monochrome surface).
#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "core/WinMessages.h"

class CXGraphDC;

// A marker routine: (x, y, size, colour, a reserved integer passed as 0, surface).
typedef void (*XGRAPH_MARKER_PROC)(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);

// The width and height of a text: a text with a line feed is measured as a block (DrawText with
// DT_CALCRECT, centred), any other as one line (GetTextExtent), in the surface's selected font.
CSize GetMultiLineTextExtent(CXGraphDC* pDC, const CString& strText);

// TRUE when (px, py) lies within tolerance / 2 (at least 1) of the line through (x1, y1) and
// (x2, y2); a segment of zero length matches nothing.
BOOL IsPointNearLine(int x1, int y1, int x2, int y2, int px, int py, int nTolerance);

// The eight symbols, in the order of the chart's marker table: 0 square, 1 circle, 2 cross,
// 3 diamond, 4 triangle left, 5 up, 6 right, 7 down.
void DrawMarkerSquare(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);
void DrawMarkerCircle(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);
void DrawMarkerCross(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);
void DrawMarkerDiamond(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);
void DrawMarkerTriangleLeft(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);
void DrawMarkerTriangleUp(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);
void DrawMarkerTriangleRight(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);
void DrawMarkerTriangleDown(int x, int y, int nSize, COLORREF crColor, int nReserved, CXGraphDC* pDC);

// The colour to draw for a colour setting: crAutomatic for CLR_DEFAULT (the colour buttons'
// "Automatic"), else the setting itself.
inline COLORREF AutomaticColour(COLORREF crColor, COLORREF crAutomatic)
{
    return crColor == CLR_DEFAULT ? crAutomatic : crColor;
}

// ---- Owner-drawn list items of the property pages, drawn through a chart surface on the item's DC
// with scaling and monochrome off ----
// Attaches the surface to the item's DC (the caller detaches it), unscaled and in colour, and fills
// the item rectangle with the highlight colour when the item is selected, else the window colour.
void BeginListItem(CXGraphDC& surface, const DRAWITEMSTRUCT* pItem);
// A pen-style item (0 solid ... 4 dash-dot-dot, the index of the item): the background, then a
// black line of one pixel in that style across the item, 6 pixels below its top. Other items are
// left alone.
void DrawPenStyleItem(const DRAWITEMSTRUCT* pItem);

// The eight routines above in that order.
extern const XGRAPH_MARKER_PROC g_XGraphMarkers[8];
