// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphAxis, part two: drawing the axis (line, arrow, ticks, labels, grid,
// title, selection frame), the block of curve markers and a single curve marker.
#include "XGraph/CXGraphAxis.h"

#include "XGraph/CAutoFont.h"
#include "XGraph/CFontSelector.h"
#include "XGraph/CPenSelector.h"
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphDC.h"
#include "XGraph/CXGraphDataSerie.h"
#include "XGraph/GfxUtils.h"

#include <algorithm>
#include <cmath>

namespace
{
// More ticks than this are not drawn: they could not be told apart, and a tiny step given by
// hand must not keep the paint busy for ever.
constexpr double kMaxTicks = 10000;
} // namespace

int CXGraphAxis::TickCount() const
{
    // Written as !(step > 0) so that a NaN step is refused along with zero and negative ones. With
    // 0 ticks the draw methods skip their tick loop and never divide by the step.
    if (!HasValidRange() || !(m_fStep > 0) || !std::isfinite(m_fStep))
        return 0;
    const double fSteps = (m_fMax - m_fMin) / m_fStep;
    if (fSteps > kMaxTicks)
        return 0;
    // The small tolerance keeps the last tick when the division lands just below a whole number: 0
    // to 0.3 by 0.1 gives 2.9999999999999996, which would floor to 2 and lose the tick at 0.3. The
    // final + 1 counts the tick at the minimum, so this range has 4 ticks.
    return static_cast<int>(std::floor(fSteps + 1e-9)) + 1;
}

void CXGraphAxis::Draw(CXGraphDC* pDC)
{
    if (m_bVisible)
    {
        DrawAxis(pDC);
        return;
    }
    // An invisible axis still works out its positions and pixel extent, on a surface of its own.
    CXGraphDC hidden;
    hidden.CreateCompatibleDC(pDC);
    hidden.SetPrinting(pDC->IsPrintingScaled());
    hidden.SetScale(pDC->GetScaleX(), pDC->GetScaleY());
    hidden.SetMonochrome(pDC->IsMonochrome());
    DrawAxis(&hidden);
}

void CXGraphAxis::DrawAxis(CXGraphDC* pDC)
{
    m_fRange = m_fMax - m_fMin;
    if (m_bAutoScale)
        AutoScale(pDC);
    // Taken again because AutoScale can change the displayed range, and both draw methods divide
    // m_fRange by the step to space the ticks.
    m_fRange = m_fMax - m_fMin;
    if (m_AxisKind == yAxis)
        DrawYAxis(pDC);
    else
        DrawXAxis(pDC);
}

void CXGraphAxis::DrawYAxis(CXGraphDC* pDC)
{
    const CRect plot = PlotRect();
    const BOOL bMono = pDC->IsMonochrome();
    const COLORREF crBack =
        bMono ? RGB(255, 255, 255)
              : (m_pGraph ? AutomaticColour(m_pGraph->GetGraphColor(), CXGraph::kDefaultGraphColor)
                          : RGB(255, 255, 255));
    m_fEndSpace = 2 * m_nArrowSize;
    // First pass, measuring only: the height of the marker block decides where the axis line ends,
    // so it must be known before the tick distance is worked out.
    m_fMarkerSpace = DrawCurveMarkers(pDC, false);
    const CSize title = GetTitleSize(pDC);
    if (!m_cLabel.IsEmpty())
        m_fEndSpace += title.cy;
    const int nTop = static_cast<int>(m_clChart.top + m_fMarkerSpace);
    const int nTicks = TickCount();
    const double fSteps = nTicks > 0 ? m_fRange / m_fStep : 1;
    // Pixels per step, kept as a fraction so that rounding does not add up from tick to tick. With
    // the bottom at 300, nTop at 20 and 30 pixels of end space, 250 pixels remain; a range of 0 to
    // 10 by 2 has 5 steps, so p is 50 and the pixel extent below becomes 300 - (300 - 6 * 50) - 50
    // = 250.
    const double p = ((m_nTop - nTop) - m_fEndSpace) / fSteps;
    // The row after the last tick lies nTicks steps above the bottom.
    m_nPixelExtent = nTicks > 0 ? static_cast<int>(m_nTop - (m_nTop - nTicks * p) - p) : 1;

    // Second pass, now drawing. It comes before the background colour and mode are set, so nothing
    // a marker routine leaves in them can affect the title and labels.
    m_fMarkerSpace = DrawCurveMarkers(pDC, true);
    pDC->SetBkColor(crBack);
    pDC->SetBkMode(OPAQUE);
    const bool bRight = m_Placement == apRight;
    if (!m_cLabel.IsEmpty())
    {
        CFontSelector font(&m_TitleFont, pDC);
        CRect rect =
            bRight ? CRect(m_nLeft + m_nTickSize, nTop, m_nLeft + title.cx + m_nTickSize, nTop + title.cy)
                   : CRect(m_nLeft - title.cx - m_nTickSize, nTop, m_nLeft - m_nTickSize, nTop + title.cy);
        pDC->DrawText(m_cLabel, &rect, bRight ? DT_LEFT : DT_RIGHT);
    }
    for (int i = 0; i < nTicks; ++i)
    {
        // Multiplied out from the minimum instead of adding the step each time, which would pile
        // up rounding errors over many ticks.
        const double v = m_fMin + i * m_fStep;
        const int y = static_cast<int>(m_nTop - i * p);
        const CString strLabel = FormatLabel(v);
        CSize size;
        {
            CFontSelector measure(&m_Font, pDC, FALSE);
            size = GetMultiLineTextExtent(pDC, strLabel);
        }
        {
            CFontSelector font(&m_Font, pDC);
            // Centred on the row; an odd height keeps its last line of pixels.
            const int nTopRow = y - size.cy / 2;
            CRect rect = bRight ? CRect(m_nLeft + m_nTickSize, nTopRow, m_nLeft + size.cx + m_nTickSize,
                                        nTopRow + size.cy)
                                : CRect(m_nLeft - size.cx - m_nTickSize, nTopRow, m_nLeft - m_nTickSize,
                                        nTopRow + size.cy);
            pDC->DrawText(strLabel, &rect, bRight ? DT_LEFT : DT_RIGHT);
        }
        CPenSelector grid(AutomaticColour(m_crGridColor, kDefaultGridColor), 1, pDC, m_nGridStyle);
        // The first tick sits at the bottom end of the axis, where the plot begins, so it gets its
        // short tick but no grid line. For the others, tick and grid are one stroke in the grid
        // pen, running from outside the axis across the plot.
        const bool bGrid = m_bShowGrid && i > 0;
        if (bRight)
        {
            pDC->MoveTo(m_nLeft + m_nTickSize, y);
            pDC->LineTo(bGrid ? plot.left : m_nLeft, y);
        }
        else
        {
            pDC->MoveTo(m_nLeft - m_nTickSize, y);
            pDC->LineTo(bGrid ? plot.right : m_nLeft, y);
        }
    }
    {
        // Drawn after the ticks and grid so that the axis line lies on top where they meet it.
        CPenSelector line(AutomaticColour(m_crColor, kDefaultColor), 1, pDC);
        pDC->MoveTo(m_nLeft, m_nTop);
        pDC->LineTo(m_nLeft, nTop);
        DrawArrow(pDC, m_nLeft, nTop);
    }
    m_clRect.SetRect(m_nLeft - 5, nTop, m_nLeft + 5, m_nTop);
    if (m_bSelected)
        pDC->DrawFocusRect(&m_clRect);
}

void CXGraphAxis::DrawXAxis(CXGraphDC* pDC)
{
    const CRect plot = PlotRect();
    const BOOL bMono = pDC->IsMonochrome();
    const COLORREF crBack =
        bMono ? RGB(255, 255, 255)
              : (m_pGraph ? AutomaticColour(m_pGraph->GetGraphColor(), CXGraph::kDefaultGraphColor)
                          : RGB(255, 255, 255));
    m_fEndSpace = 4 * m_nArrowSize;
    m_fMarkerSpace = DrawCurveMarkers(pDC, false);
    const CSize title = GetTitleSize(pDC);
    if (!m_cLabel.IsEmpty())
        m_fEndSpace += title.cx;
    // The marker block of an x axis sits at the right end of the plot, so the line stops short of
    // it and the title ends where the line does.
    const int nRight = static_cast<int>(plot.right - m_fMarkerSpace);
    const int nTicks = TickCount();
    const double fSteps = nTicks > 0 ? m_fRange / m_fStep : 1;
    // The title shares the row of the labels, so its width is part of the end space and the last
    // tick stays left of it. From 50 to 650 with a 5 pixel arrow and an 80 pixel title, 600 - 100
    // = 500 pixels remain, or 100 per step for 5 steps.
    const double p = ((nRight - m_nLeft) - m_fEndSpace) / fSteps;
    // The column after the last tick lies nTicks steps right of the start.
    m_nPixelExtent = nTicks > 0 ? static_cast<int>((m_nLeft + nTicks * p) - m_nLeft - p) : 1;

    m_fMarkerSpace = DrawCurveMarkers(pDC, true);
    pDC->SetBkColor(crBack);
    pDC->SetBkMode(OPAQUE);
    if (!m_cLabel.IsEmpty())
    {
        CFontSelector font(&m_TitleFont, pDC);
        CRect rect(nRight - title.cx, m_nTop + m_nTickSize, nRight, m_nTop + m_nTickSize + title.cy);
        pDC->DrawText(m_cLabel, &rect, DT_LEFT);
    }
    for (int i = 0; i < nTicks; ++i)
    {
        const double v = m_fMin + i * m_fStep;
        const int x = static_cast<int>(m_nLeft + i * p);
        const CString strLabel = FormatLabel(v);
        CSize size;
        {
            CFontSelector measure(&m_Font, pDC, FALSE);
            size = GetMultiLineTextExtent(pDC, strLabel);
        }
        {
            CFontSelector font(&m_Font, pDC);
            // Centred on the column; an odd width keeps its last column of pixels.
            CRect rect(x - size.cx / 2, m_nTop + m_nTickSize, x - size.cx / 2 + size.cx,
                       m_nTop + m_nTickSize + size.cy);
            pDC->DrawText(strLabel, &rect, DT_CENTER);
        }
        CPenSelector grid(AutomaticColour(m_crGridColor, kDefaultGridColor), 1, pDC, m_nGridStyle);
        pDC->MoveTo(x, m_nTop + m_nTickSize);
        // The column is compared, not the tick number, so a later tick that truncates to the
        // starting column gets no grid line over the axis end either. Without a grid the stroke
        // stops at the axis line and leaves just the tick.
        pDC->LineTo(x, m_bShowGrid && x != m_nLeft ? m_clChart.top : m_nTop);
    }
    {
        CPenSelector line(AutomaticColour(m_crColor, kDefaultColor), 1, pDC);
        pDC->MoveTo(m_nLeft, m_nTop);
        pDC->LineTo(nRight, m_nTop);
        DrawArrow(pDC, nRight, m_nTop);
    }
    m_clRect.SetRect(m_nLeft, m_nTop - 5, nRight, m_nTop + 5);
    if (m_bSelected)
        pDC->DrawFocusRect(&m_clRect);
}

void CXGraphAxis::DrawArrow(CXGraphDC* pDC, int x, int y)
{
    // A fan of one-pixel lines of growing length: upwards on a y axis, to the right on an x axis.
    for (int i = 0; i < m_nArrowSize; ++i)
    {
        // LineTo leaves out its end pixel. For size 5 the y arrow has rows of 0, 2, 4, 6 and 8
        // pixels going down from the tip, and the x arrow has columns of 10, 8, 6, 4 and 2 pixels
        // going right towards it.
        if (m_AxisKind == yAxis)
        {
            pDC->MoveTo(x - i, y + i);
            pDC->LineTo(x + i, y + i);
        }
        else
        {
            pDC->MoveTo(x - m_nArrowSize + i, y - (m_nArrowSize - i));
            pDC->LineTo(x - m_nArrowSize + i, y + (m_nArrowSize - i));
        }
    }
}

// Both passes walk the same loop and differ just in the DrawMarker calls, so the room reserved
// matches what is drawn. Any change to the layout has to stay independent of bDraw.
int CXGraphAxis::DrawCurveMarkers(CXGraphDC* pDC, bool bDraw)
{
    if (!m_bShowMarker || !m_pGraph)
        return 0;
    const int nIndex = m_pGraph->GetAxisIndex(this);
    const int nSize = m_nMarkerSize;
    const CRect plot = PlotRect();
    int nRow = 0;
    // An x axis places markers leftwards from the plot's right edge by their left side, so the
    // first column already starts one marker size in.
    int nColumn = m_AxisKind == yAxis ? 0 : nSize;
    int nPlaced = 0;
    for (int i = 0; i < m_pGraph->GetCurveCount(); ++i)
    {
        CXGraphDataSerie* pCurve = m_pGraph->GetCurve(i);
        if (!pCurve->IsVisible() || (m_AxisKind == yAxis ? pCurve->GetYAxis() : pCurve->GetXAxis()) != nIndex)
            continue;
        const BOOL bSymbol = pCurve->GetMarkerType() == 1;
        // A numbered marker uses the curve's index in the chart, counting hidden curves and those
        // of other axes, so its number stays the same whichever axis shows it.
        const int nMarker = bSymbol ? pCurve->GetMarker() : i;
        if (m_AxisKind == yAxis)
        {
            // Three markers to a row, the first centred on the axis line and the rest going
            // outwards. With the axis at column 60 and size 10 they start at 55, 45 and 35 on the
            // left side, or 55, 65 and 75 on the right.
            const int x =
                m_Placement == apRight ? m_nLeft - nSize / 2 + nColumn : m_nLeft - nSize / 2 - nColumn;
            if (bDraw)
                DrawMarker(pDC, x, m_clChart.top + nRow, nMarker, nSize, pCurve->GetShownColor(), bSymbol);
            if (++nPlaced % 3 == 0)
            {
                nRow += nSize;
                nColumn = 0;
            }
            else
                nColumn += nSize;
        }
        else
        {
            if (bDraw)
                DrawMarker(pDC, plot.right - nColumn, m_nTop - nSize / 2 + nRow, nMarker, nSize,
                           pCurve->GetShownColor(), bSymbol);
            if (++nPlaced % 2 == 0)
            {
                nColumn += nSize;
                nRow = 0;
            }
            else
                nRow += nSize;
        }
    }
    // A row that is not full still takes its whole height: 4 markers of size 10 need 20 pixels.
    if (m_AxisKind == yAxis)
        return nRow + (nPlaced % 3 != 0 ? nSize : 0);
    // One marker size stays free between the axis end and the block: with size 10, one or two
    // markers give 20 and three give 30.
    return nColumn + (nPlaced % 2 != 0 ? nSize : 0);
}

void CXGraphAxis::DrawMarker(CXGraphDC* pDC, int x, int y, int nIndex, int nSize, COLORREF crColor,
                             BOOL bSymbol)
{
    const BOOL bMono = pDC->IsMonochrome();
    if (bSymbol)
    {
        // The index selects an entry of the marker table, so one outside it draws nothing.
        if (nIndex < 0 || nIndex > 7)
            return;
        const XGRAPH_MARKER_PROC pfnMarker =
            m_pGraph ? m_pGraph->GetMarkerProc(nIndex) : g_XGraphMarkers[nIndex];
        pfnMarker(x, y, nSize, crColor, 0, pDC);
        return;
    }
    pDC->FillSolidRect(x, y, nSize, nSize, bMono ? RGB(0, 0, 0) : crColor);
    // Picks black text on light boxes and white on dark ones. Blue counts half because it looks
    // dark: pure blue gives 127 and white text, yellow gives 255 and black text. In monochrome the
    // box is black, so the text is white.
    const int nLight = std::max({static_cast<int>(GetRValue(crColor)), static_cast<int>(GetGValue(crColor)),
                                 static_cast<int>(GetBValue(crColor)) / 2});
    const COLORREF crOldText = pDC->SetTextColor(!bMono && nLight > 128 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    {
        // The numbers' font, made again only when the marker size changes.
        if (m_nNumberFontSize != nSize || !m_NumberFont.GetSafeHandle())
        {
            CAutoFont::CreateChartFont(m_NumberFont, "Arial", nSize, 100);
            m_nNumberFontSize = nSize;
        }
        CFontSelector select(&m_NumberFont, pDC);
        CString strNumber;
        strNumber.Format("%d", nIndex + 1);
        CRect rect(x, y, x + nSize, y + nSize);
        pDC->DrawText(strNumber, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    pDC->SetTextColor(crOldText); // the labels drawn after the marker block keep their colour
}
