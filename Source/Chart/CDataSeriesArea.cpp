// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the area kinds of the series drawing. Kind 513 fills every series' area (x = the
// point index). Kind 512, the scrolling time area, fills completely when it must; while its
// series still grow it alternates a complete fill with squeezing the previous picture and
// painting only the newest segment; once they are full it shifts the previous picture left by one
// sample and repaints only the newest columns. The newest columns are painted from the tail of
// the same area polygon a complete fill uses, clipped to those columns, so a scrolled picture
// has the pixels a complete fill of the same data would have.
#include "Chart/C2DScale.h"
#include "Chart/CChartMemDC.h"
#include "Chart/CDataSeries.h"

#include "ui/CBrush.h"
#include "ui/CPen.h"

#include <cmath>

namespace
{
// Points drawn again at either end when the picture scrolls: the tail polygon starts this many
// points before the newest and is clipped to the columns of the two newest segments; the head
// polygon covers as many first points and is clipped to the columns of the first two segments.
constexpr int kTailPoints = 4;

void fillArea(CDC* pDC, const std::vector<POINT>& polygon, COLORREF color)
{
    CPen pen(PS_SOLID, 1, color);
    CBrush brush(color);
    const HGDIOBJ hOldPen = pDC->SelectObject(static_cast<HGDIOBJ>(pen.GetSafeHandle()));
    const HGDIOBJ hOldBrush = pDC->SelectObject(static_cast<HGDIOBJ>(brush.GetSafeHandle()));
    pDC->Polygon(polygon.data(), static_cast<int>(polygon.size()));
    pDC->SelectObject(hOldPen);
    pDC->SelectObject(hOldBrush);
}

// The series' line along the top of its area: the polygon's points but its two bottom corners.
void drawTopLine(CDC* pDC, const std::vector<POINT>& polygon, int nPoints, COLORREF color)
{
    CPen pen(PS_SOLID, 1, HalveColor(color));
    const HGDIOBJ hOldPen = pDC->SelectObject(static_cast<HGDIOBJ>(pen.GetSafeHandle()));
    pDC->Polyline(polygon.data() + 1, nPoints);
    pDC->SelectObject(hOldPen);
}

// The saved picture of the plot area, selected into a DC of its own while it is copied: its
// columns from xSource on to the columns from xTarget on (nWidth of them); with xSource 0 the whole
// picture is squeezed into nWidth columns from the area's left edge.
BOOL copySaved(CDC* pTarget, CBitmap* pSaved, int xTarget, const CRect& area, int nWidth, int xSource)
{
    BITMAP info{};
    if (!pSaved || !pSaved->GetSafeHandle() || !pSaved->GetBitmap(&info) || nWidth <= 0)
        return FALSE;
    CChartMemDC source(pTarget, nullptr, nullptr);
    if (!source.SelectObject(pSaved))
        return FALSE;
    if (xSource == 0)
        return pTarget->StretchBlt(xTarget, area.top, nWidth, area.Height(), &source, 0, 0, info.bmWidth,
                                   info.bmHeight, SRCCOPY);
    return pTarget->BitBlt(xTarget, area.top, nWidth, area.Height(), &source, xSource, 0, SRCCOPY);
}
} // namespace

std::vector<POINT> CDataSeries::AreaPolygon(const CSeries& series, int nFirst, int nEnd) const
{
    const int k = series.GetPointCount();
    if (nEnd < 0 || nEnd > k)
        nEnd = k;
    const CRect& area = m_pScale->GetArea();
    std::vector<POINT> polygon;
    polygon.push_back({});
    for (int j = nFirst; j < nEnd; ++j)
    {
        const CChartPoint* p = series.GetPoint(j);
        polygon.push_back({m_nKind == 512 ? X(p->m_x + m_fXOffset) : X(j), Y(p->m_y + m_fYOffset)});
    }
    const int nBottom = Y(0) - 1;
    if (k == 1)
    {
        polygon[0] = {polygon[1].x + 1, nBottom};
        polygon.push_back({area.right - 1, Y(series.GetPoint(0)->m_y + m_fYOffset)});
        polygon.push_back({area.right - 1, area.bottom});
        return polygon;
    }
    // The area keeps one pixel off its first and last columns; a part that starts or ends inside
    // the series goes straight down to the bottom there.
    const int nLastX = polygon.back().x;
    polygon[0] = {nFirst == 0 ? polygon[1].x + 1 : polygon[1].x, nBottom};
    polygon.push_back({nEnd == k ? nLastX - 1 : nLastX, nBottom});
    if (nEnd == k)
        polygon[polygon.size() - 2].x -= 1;
    if (nFirst == 0)
        polygon[1].x += 1;
    return polygon;
}

void CDataSeries::RepaintColumns(int nFromColumn, int nToColumn, int nFirst, int nEnd)
{
    const CRect& area = m_pScale->GetArea();
    CRgn clip;
    clip.CreateRectRgn(nFromColumn, area.top, nToColumn, area.bottom);
    m_pDC->SelectClipRgn(&clip);
    for (const auto& pSeries : m_series)
    {
        const int k = pSeries->GetPointCount();
        if (k < 2)
            continue;
        const int nPartFirst = std::max(0, nFirst < 0 ? k + nFirst : nFirst);
        const int nPartEnd = std::min(k, nEnd < 0 ? k : nEnd);
        if (nPartEnd - nPartFirst < 2)
            continue;
        const std::vector<POINT> part = AreaPolygon(*pSeries, nPartFirst, nPartEnd);
        fillArea(m_pDC, part, pSeries->GetColor());
        drawTopLine(m_pDC, part, nPartEnd - nPartFirst, pSeries->GetColor());
    }
    m_pDC->SelectClipRgn(nullptr);
}

void CDataSeries::DrawArea()
{
    const bool b512 = m_nKind == 512;
    const BOOL bScroll = b512 && m_pScroll ? *m_pScroll : FALSE;
    const BOOL bFull = b512 && m_pFullRedraw ? *m_pFullRedraw : FALSE;
    const CRect& area = m_pScale->GetArea();
    const CSeries* pFirst = GetSeries(0);
    const int n = pFirst ? pFirst->GetPointCount() : 0;
    const auto columnOf = [&](int nIndex) { return X(pFirst->GetPoint(nIndex)->m_x + m_fXOffset); };
    const int nStep = n >= 2 ? columnOf(n - 1) - columnOf(n - 2) : 0;

    // The old picture can move by one sample only when the mapping is the one it was drawn with
    // and the newest point lies on a whole pixel a whole number of pixels from the one before.
    double fXMin = 0, fXMax = 0;
    m_pScale->GetRange(static_cast<int>(C2DScale::kXAxis), fXMin, fXMax);
    const bool bSameMapping = fXMax - fXMin == m_fLastXSpan && area == m_rcLastArea;
    m_fLastXSpan = fXMax - fXMin;
    m_rcLastArea = area;
    const auto wholePixels = [&](double fUnits)
    {
        const double fPixels = fUnits * m_pScale->PixelsPerXUnit();
        return std::fabs(fPixels - std::round(fPixels)) < 1e-6;
    };
    const bool bExact = n >= 2 && bSameMapping &&
                        wholePixels(pFirst->GetPoint(n - 1)->m_x - pFirst->GetPoint(n - 2)->m_x) &&
                        wholePixels(pFirst->GetPoint(n - 1)->m_x + m_fXOffset - fXMin);
    if (bScroll && bExact && n >= 2 * kTailPoints && nStep > 0)
    {
        // Full series: the old picture moves left by one sample; the two newest segments and the
        // first ones (whose first point keeps off the axis) are painted again over what the scale
        // drew there.
        const int nHeadEnd = columnOf(kTailPoints - 2);
        const int nRepaintFrom = columnOf(n - kTailPoints + 1);
        if (nHeadEnd < nRepaintFrom && copySaved(m_pDC, m_pPlotArea, nHeadEnd, area, nRepaintFrom - nHeadEnd,
                                                 nHeadEnd - area.left + nStep))
        {
            RepaintColumns(area.left + 1, nHeadEnd, 0, kTailPoints);
            RepaintColumns(nRepaintFrom, area.right, -kTailPoints, -1);
            return;
        }
    }

    // Complete fill, or (kind 512 while the series grow, every other refresh) the old picture
    // squeezed to make room for the newest segment.
    const bool bFill = !b512 || bScroll || m_nAreaCycle >= 2 || bFull;
    bool bSqueezed = false;
    if (!bFill && n >= 2 && nStep > 0)
        bSqueezed = copySaved(m_pDC, m_pPlotArea, area.left, area, area.Width() - nStep - 1, 0);
    const bool bCompleteFill = bFill || !bSqueezed;
    // The series' lines go with the complete fills of kind 512 and with no other picture.
    const bool bLines = b512 && bCompleteFill;
    for (const auto& pSeries : m_series)
    {
        const int k = pSeries->GetPointCount();
        if (k == 0)
            continue;
        const std::vector<POINT> polygon = AreaPolygon(*pSeries);
        if (m_nKind == 513)
        {
            CChartPoint* pPoint = pSeries->GetPoint(0);
            pPoint->m_rgnHit.DeleteObject();
            pPoint->m_rgnHit.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), ALTERNATE);
            pPoint->m_rgnAnchor.DeleteObject();
            pPoint->m_rgnAnchor.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), ALTERNATE);
        }
        if (bCompleteFill)
        {
            fillArea(m_pDC, polygon, pSeries->GetColor());
            if (bLines)
                drawTopLine(m_pDC, polygon, k == 1 ? 2 : k, pSeries->GetColor());
        }
    }
    if (bSqueezed)
        RepaintColumns(columnOf(n - 2), area.right, -kTailPoints, -1);
    if (b512)
    {
        if (bCompleteFill)
        {
            m_nAreaCycle = 1;
            if (m_pFullRedraw)
                *m_pFullRedraw = FALSE;
        }
        else
            m_nAreaCycle += 1;
    }
}
