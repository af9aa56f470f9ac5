// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphDataSerie, part one: the points, copying, drawing the curve and its
// markers. The trends and moving averages are in CXGraphDataSerieTrends.cpp.
#include "XGraph/CXGraphDataSerie.h"

#include "XGraph/CBrushSelector.h"
#include "XGraph/CPenSelector.h"
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphAxis.h"
#include "XGraph/CXGraphDC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
TDataPoint* CopyPoints(const TDataPoint* pData, long nCount)
{
    if (!pData || nCount <= 0)
        return nullptr;
    auto* pCopy = static_cast<TDataPoint*>(std::malloc(sizeof(TDataPoint) * static_cast<size_t>(nCount)));
    if (pCopy)
        std::memcpy(pCopy, pData, sizeof(TDataPoint) * static_cast<size_t>(nCount));
    return pCopy;
}
} // namespace

CXGraphDataSerie::CXGraphDataSerie() : m_cLabel(" ") {}

CXGraphDataSerie::CXGraphDataSerie(const CXGraphDataSerie& other) : CXGraphObject(other)
{
    *this = other;
}

CXGraphDataSerie& CXGraphDataSerie::operator=(const CXGraphDataSerie& other)
{
    if (this == &other)
        return *this;
    CXGraphObject::operator=(other);
    FreeData();
    m_bAutoDelete = other.m_bAutoDelete;
    m_nCount = other.m_nCount;
    m_pData = m_bAutoDelete ? CopyPoints(other.m_pData, other.m_nCount) : other.m_pData;
    if (m_bAutoDelete && !m_pData)
        m_nCount = 0;
    m_nXAxis = other.m_nXAxis;
    m_nYAxis = other.m_nYAxis;
    m_nIndex = other.m_nIndex;
    m_nLineSize = other.m_nLineSize;
    m_nFillStyle = other.m_nFillStyle;
    m_nMarkerType = other.m_nMarkerType;
    m_nMarker = other.m_nMarker;
    m_nMarkerSize = other.m_nMarkerSize;
    m_nLineStyle = other.m_nLineStyle;
    m_bShowMarker = other.m_bShowMarker;
    m_bFillBeneath = other.m_bFillBeneath;
    m_bFillTransparent = other.m_bFillTransparent;
    m_cLabel = other.m_cLabel;
    m_nType = other.m_nType;
    m_Segments = other.m_Segments;
    m_Polynomial = other.m_Polynomial;
    return *this;
}

CXGraphDataSerie::~CXGraphDataSerie()
{
    FreeData();
}

void CXGraphDataSerie::FreeData()
{
    if (m_bAutoDelete)
        std::free(m_pData);
    m_pData = nullptr;
    m_bAutoDelete = false;
}

void CXGraphDataSerie::SetData(const TDataPoint* pData, long nCount, BOOL bCopy)
{
    // The new points may be the very array the curve owns: copy before freeing.
    TDataPoint* pNew = bCopy ? CopyPoints(pData, nCount) : const_cast<TDataPoint*>(pData);
    FreeData();
    m_pData = pNew;
    m_bAutoDelete = bCopy && pNew;
    m_nCount = pNew && nCount > 0 ? nCount : 0;
}

COLORREF CXGraphDataSerie::GetShownColor() const
{
    return m_crColor == CLR_DEFAULT ? CXGraph::GetCurveColor(m_nIndex) : m_crColor;
}

COLORREF CXGraphDataSerie::DrawColor(CXGraphDC* pDC) const
{
    if (pDC->IsMonochrome())
        return RGB(0, 0, 0);
    const COLORREF crColor = GetShownColor();
    if (!m_bSelected)
        return crColor;
    return RGB(255 - GetRValue(crColor), 255 - GetGValue(crColor), 255 - GetBValue(crColor));
}

// ---- Drawing ----------------------------------------------------------------------------------------

void CXGraphDataSerie::Draw(CXGraphDC* pDC)
{
    m_Segments.clear();
    if (!m_pGraph || !m_pData || m_nCount <= 0 || m_nXAxis < 0 || m_nXAxis >= m_pGraph->GetXAxisCount() ||
        m_nYAxis < 0 || m_nYAxis >= m_pGraph->GetYAxisCount())
        return;
    const CXGraphAxis::Mapping mapX = m_pGraph->GetXAxis(m_nXAxis)->GetMapping();
    const CXGraphAxis::Mapping mapY = m_pGraph->GetYAxis(m_nYAxis)->GetMapping();
    const CRect plot = m_pGraph->GetInnerRect();
    const COLORREF crColor = DrawColor(pDC);
    CPenSelector pen(crColor, m_nLineSize, pDC, m_nLineStyle);
    const int w = m_nLineSize;
    auto dot = [&](const CPoint& p) { pDC->Ellipse(p.x - w, p.y - w, p.x + w, p.y + w); };
    const auto inPlot = [&plot](const CPoint& p)
    { return p.x >= plot.left && p.x < plot.right && p.y >= plot.top && p.y < plot.bottom; };
    const auto isPoint = [this](long i)
    { return std::isfinite(m_pData[i].fXVal) && std::isfinite(m_pData[i].fYVal); };

    // A value that is not a number is a gap: the line and the fill stop before it and start again
    // after it, so each run of real points is drawn on its own.
    for (long nFirst = 0; nFirst < m_nCount;)
    {
        if (!isPoint(nFirst))
        {
            ++nFirst;
            continue;
        }
        long nEnd = nFirst + 1;
        while (nEnd < m_nCount && isPoint(nEnd))
            ++nEnd;
        const CPoint first(mapX.ToPixel(m_pData[nFirst].fXVal), mapY.ToPixel(m_pData[nFirst].fYVal));
        // The line goes out as one polyline: the same pixels as a line to each point in turn, with
        // its dashes running on across the points.
        std::vector<POINT>& line = m_Polyline;
        line.clear();
        line.push_back(first);
        if (m_nType != 0)
            dot(first);
        CPoint last = first;
        bool bLastInPlot = inPlot(first);
        for (long i = nFirst + 1; i < nEnd; ++i)
        {
            const CPoint p(mapX.ToPixel(m_pData[i].fXVal), mapY.ToPixel(m_pData[i].fYVal));
            // Points that share a pixel column cost nothing, so long series draw in plot-width time.
            if (p.x == last.x)
                continue;
            const bool bInPlot = inPlot(p);
            if (bInPlot || bLastInPlot)
                m_Segments.push_back({last.x, last.y, p.x, p.y});
            line.push_back(p);
            if (m_nType != 0)
                dot(p);
            last = p;
            bLastInPlot = bInPlot;
        }
        if (m_nType == 0)
        {
            if (line.size() > 1)
                pDC->Polyline(line.data(), static_cast<int>(line.size()));
            pDC->MoveTo(last);
        }
        if (m_bFillBeneath)
        {
            // The area beneath: the drawn points closed along the plot's bottom edge.
            line.push_back(CPoint(last.x, plot.bottom));
            line.push_back(CPoint(first.x, plot.bottom));
            const int nOldMode = pDC->SetBkMode(m_bFillTransparent ? TRANSPARENT : OPAQUE);
            {
                const bool bSolid = m_nFillStyle < HS_HORIZONTAL || m_nFillStyle > HS_DIAGCROSS;
                std::unique_ptr<CBrushSelector> brush =
                    bSolid ? std::make_unique<CBrushSelector>(crColor, pDC)
                           : std::make_unique<CBrushSelector>(crColor, m_nFillStyle, pDC);
                pDC->Polygon(line.data(), static_cast<int>(line.size()));
            }
            pDC->SetBkMode(nOldMode);
        }
        nFirst = nEnd;
    }
}

void CXGraphDataSerie::DrawMarker(CXGraphDC* pDC)
{
    if (!m_bVisible || !m_bShowMarker || !m_pGraph || !m_pData || m_nCount <= 0 || m_nMarkerSize <= 0 ||
        m_nXAxis < 0 || m_nXAxis >= m_pGraph->GetXAxisCount() || m_nYAxis < 0 ||
        m_nYAxis >= m_pGraph->GetYAxisCount())
        return;
    CXGraphAxis* pYAxis = m_pGraph->GetYAxis(m_nYAxis);
    const CXGraphAxis::Mapping mapX = m_pGraph->GetXAxis(m_nXAxis)->GetMapping();
    const CXGraphAxis::Mapping mapY = pYAxis->GetMapping();
    // About one marker per four marker widths of the plot; a plot narrower than that still gets
    // a stride (the divisor is at least 1).
    const int nDivisor = std::max(1, (m_pGraph->GetInnerRect().Width() / m_nMarkerSize) / 4);
    long nStride = m_nCount / nDivisor;
    if (nStride <= 0)
        nStride = 2;
    const BOOL bSymbol = m_nMarkerType == 1;
    const COLORREF crColor = pDC->IsMonochrome() ? RGB(0, 0, 0) : GetShownColor();
    const int nHalf = m_nMarkerSize / 2;
    for (long i = 0; i < m_nCount; i += nStride)
    {
        if (!std::isfinite(m_pData[i].fXVal) || !std::isfinite(m_pData[i].fYVal))
            continue; // a gap has no marker
        const int x = mapX.ToPixel(m_pData[i].fXVal);
        const int y = mapY.ToPixel(m_pData[i].fYVal);
        pYAxis->DrawMarker(pDC, x - nHalf, y - nHalf, bSymbol ? m_nMarker : m_nIndex, m_nMarkerSize, crColor,
                           bSymbol);
    }
}
