// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphDataNotation (see CXGraphDataNotation.h).
#include "XGraph/CXGraphDataNotation.h"

#include "XGraph/CAutoFont.h"
#include "XGraph/CFontSelector.h"
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphAxis.h"
#include "XGraph/CXGraphDC.h"
#include "XGraph/CXGraphDataSerie.h"

// Draws a short text in a framed white box near one data point of a curve, with a small square on
// the point and a line joining the two. The point is mapped through the two axes of the curve, so
// these must have worked out their pixel extents before the notation is drawn. The text is
// measured at the first paint; later paints keep that size and just move the box.
CXGraphDataNotation::CXGraphDataNotation()
{
    m_bCanResize = false;
    m_bCanMove = false;
    m_bCanEdit = false;
    CAutoFont::CreateChartFont(m_Font, "Arial", 12, FW_NORMAL);
}

CXGraphDataNotation::CXGraphDataNotation(const CXGraphDataNotation& other) : CXGraphObject(other)
{
    *this = other;
}

CXGraphDataNotation& CXGraphDataNotation::operator=(const CXGraphDataNotation& other)
{
    // Keeps the font from being copied onto itself.
    if (this == &other)
        return *this;
    CXGraphObject::operator=(other);
    CAutoFont::CopyFont(m_Font, other.m_Font);
    m_bPositioned = other.m_bPositioned;
    m_fX = other.m_fX;
    m_fY = other.m_fY;
    m_nCurve = other.m_nCurve;
    m_nIndex = other.m_nIndex;
    m_cText = other.m_cText;
    return *this;
}

void CXGraphDataNotation::Draw(CXGraphDC* pDC)
{
    if (!m_bVisible || !m_pGraph || m_nCurve < 0 || m_nCurve >= m_pGraph->GetCurveCount())
        return;
    CXGraphDataSerie* pCurve = m_pGraph->GetCurve(m_nCurve);
    if (pCurve->GetXAxis() >= m_pGraph->GetXAxisCount() || pCurve->GetYAxis() >= m_pGraph->GetYAxisCount())
        return;
    if (m_bSizing)
        m_Tracker.Draw(pDC);
    CFontSelector font(&m_Font, pDC);
    const TDataPoint point = {m_fX, m_fY};
    // Each axis yields just the coordinate of its own direction, so x and y come from separate
    // calls.
    const int x = m_pGraph->GetXAxis(pCurve->GetXAxis())->GetPointForValue(&point).x;
    const int y = m_pGraph->GetYAxis(pCurve->GetYAxis())->GetPointForValue(&point).y;
    if (!m_bPositioned)
    {
        // Starts one pixel wide; DT_CALCRECT then stretches the rectangle to fit the text.
        m_clRect.SetRect(x, y - 20, x + 1, y);
        pDC->DrawText(m_cText, &m_clRect, DT_CALCRECT | DT_CENTER);
        m_bPositioned = true;
    }
    // It follows the data on every paint.
    m_clRect.OffsetRect(x - m_clRect.left, y - 20 - m_clRect.top);
    // The frame is a black rectangle one pixel larger on each side, with the white box filled over
    // it.
    CRect frame = m_clRect;
    frame.InflateRect(1, 1);
    pDC->FillSolidRect(&frame, RGB(0, 0, 0));
    pDC->FillSolidRect(&m_clRect, RGB(255, 255, 255));
    // Black on whatever lies beneath: the notation sets its own colours for the text.
    const COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect text = m_clRect;
    pDC->DrawText(m_cText, &text, DT_CENTER);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
    pDC->FillSolidRect(x - 1, y - 1, 3, 3, RGB(0, 0, 0));
    pDC->MoveTo(x, y);
    // For a point at row 200 the box starts at 180; if it is 14 high, the line runs from 200 up to
    // 194.
    pDC->LineTo(x, m_clRect.bottom);
}
