// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: text measuring, the point-to-line test and the marker symbols (see GfxUtils.h).
#include "XGraph/GfxUtils.h"

#include "XGraph/CBrushSelector.h"
#include "XGraph/CPenSelector.h"
#include "XGraph/CXGraphDC.h"

#include "ui/SystemMetrics.h"

#include <cmath>

CSize GetMultiLineTextExtent(CXGraphDC* pDC, const CString& strText)
{
    if (strText.Find('\n') >= 0)
    {
        CRect rect(0, 0, 0, 0);
        pDC->DrawText(strText, &rect, DT_CALCRECT | DT_CENTER | DT_VCENTER);
        return CSize(rect.Width(), rect.Height());
    }
    return pDC->GetTextExtent(strText);
}

BOOL IsPointNearLine(int x1, int y1, int x2, int y2, int px, int py, int nTolerance)
{
    const int nHalf = nTolerance / 2 >= 1 ? nTolerance / 2 : 1;
    const double vx = x2 - x1;
    const double vy = y2 - y1;
    const double vv = vx * vx + vy * vy;
    if (vv == 0)
        return FALSE;
    const double wx = px - x1;
    const double wy = py - y1;
    const double t = (wx * vx + wy * vy) / vv;
    const double d = std::hypot(wx - t * vx, wy - t * vy);
    return d >= -nHalf && d <= nHalf;
}

void BeginListItem(CXGraphDC& surface, const DRAWITEMSTRUCT* pItem)
{
    surface.Attach(pItem->hDC);
    surface.SetScale(1.0f, 1.0f);
    surface.SetMonochrome(FALSE);
    const bool bSelected = (pItem->itemState & ODS_SELECTED) != 0;
    surface.FillSolidRect(&pItem->rcItem, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
}

void DrawPenStyleItem(const DRAWITEMSTRUCT* pItem)
{
    if (!pItem || pItem->itemID > 4)
        return;
    CXGraphDC surface;
    BeginListItem(surface, pItem);
    {
        CPenSelector pen(RGB(0, 0, 0), 1, &surface, static_cast<int>(pItem->itemID));
        surface.MoveTo(pItem->rcItem.left, pItem->rcItem.top + 6);
        surface.LineTo(pItem->rcItem.right, pItem->rcItem.top + 6);
    }
    surface.Detach();
}

namespace
{
COLORREF FillColor(COLORREF crColor, CXGraphDC* pDC)
{
    return pDC->IsMonochrome() ? RGB(0, 0, 0) : crColor;
}

// A shape with a black one-pixel outline and the colour inside.
template <class Shape> void Filled(COLORREF crColor, CXGraphDC* pDC, Shape shape)
{
    CPenSelector pen(RGB(0, 0, 0), 1, pDC);
    CBrushSelector brush(FillColor(crColor, pDC), pDC);
    shape();
}

void FilledPolygon(const POINT* pPoints, int nCount, COLORREF crColor, CXGraphDC* pDC)
{
    Filled(crColor, pDC, [&] { pDC->Polygon(pPoints, nCount); });
}
} // namespace

void DrawMarkerSquare(int x, int y, int nSize, COLORREF crColor, int, CXGraphDC* pDC)
{
    Filled(crColor, pDC, [&] { pDC->Rectangle(x, y, x + nSize, y + nSize); });
}

void DrawMarkerCircle(int x, int y, int nSize, COLORREF crColor, int, CXGraphDC* pDC)
{
    Filled(crColor, pDC, [&] { pDC->Ellipse(x, y, x + nSize, y + nSize); });
}

void DrawMarkerCross(int x, int y, int nSize, COLORREF crColor, int, CXGraphDC* pDC)
{
    CPenSelector pen(FillColor(crColor, pDC), 2, pDC);
    pDC->MoveTo(x, y);
    pDC->LineTo(x + nSize, y + nSize);
    pDC->MoveTo(x + nSize, y);
    pDC->LineTo(x, y + nSize);
}

void DrawMarkerDiamond(int x, int y, int nSize, COLORREF crColor, int, CXGraphDC* pDC)
{
    const int s2 = nSize / 2;
    const POINT points[] = {{x + s2, y}, {x + nSize, y + s2}, {x + s2, y + nSize}, {x, y + s2}};
    FilledPolygon(points, 4, crColor, pDC);
}

void DrawMarkerTriangleLeft(int x, int y, int nSize, COLORREF crColor, int, CXGraphDC* pDC)
{
    const int s2 = nSize / 2;
    const POINT points[] = {{x + nSize - 1, y}, {x, y + s2}, {x + nSize - 1, y + nSize}};
    FilledPolygon(points, 3, crColor, pDC);
}

void DrawMarkerTriangleUp(int x, int y, int nSize, COLORREF crColor, int, CXGraphDC* pDC)
{
    const int s2 = nSize / 2;
    const POINT points[] = {{x + s2, y}, {x + nSize, y + nSize}, {x, y + nSize}};
    FilledPolygon(points, 3, crColor, pDC);
}

void DrawMarkerTriangleRight(int x, int y, int nSize, COLORREF crColor, int, CXGraphDC* pDC)
{
    const int s2 = nSize / 2;
    const POINT points[] = {{x, y}, {x + nSize, y + s2}, {x, y + nSize}};
    FilledPolygon(points, 3, crColor, pDC);
}

void DrawMarkerTriangleDown(int x, int y, int nSize, COLORREF crColor, int, CXGraphDC* pDC)
{
    const int s2 = nSize / 2;
    const POINT points[] = {{x, y}, {x + nSize, y}, {x + s2, y + nSize}};
    FilledPolygon(points, 3, crColor, pDC);
}

const XGRAPH_MARKER_PROC g_XGraphMarkers[8] = {
    DrawMarkerSquare,       DrawMarkerCircle,     DrawMarkerCross,         DrawMarkerDiamond,
    DrawMarkerTriangleLeft, DrawMarkerTriangleUp, DrawMarkerTriangleRight, DrawMarkerTriangleDown,
};
