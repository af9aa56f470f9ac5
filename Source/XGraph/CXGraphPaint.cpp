// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraph, the window side's picture: the paint pass (off screen with the double
// buffer), the legend, the layout of the axes around the plot, and printing through the print
// dialog, on a given printer or on a print preview.
#include "XGraph/CXGraph.h"

#include "XGraph/CBrushSelector.h"
#include "XGraph/CFontSelector.h"
#include "XGraph/CPenSelector.h"
#include "XGraph/CXGraphDC.h"

#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/CPrintDialog.h"
#include "ui/CRgn.h"
#include "ui/SystemMetrics.h"
#include "ui/WinPrint.h"

#include <algorithm>

namespace
{
// Paints the whole chart through one routine, DrawChart, for both screen and paper. OnPaint hands
// it the client area at scale 1, PrintOn a page rectangle at the printer's scale. DrawChart passes
// one shrinking rectangle along: the margins, then DrawLegend, then LayoutAxes each take their
// part, and what is left becomes m_clInnerRect, the plot to which curves and objects are clipped.
// Each pass stores its geometry in the chart and its axes, so printing overwrites the screen's
// values, and Print and OnPrint ask for a repaint afterwards.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
} // namespace

// ---- Painting ---------------------------------------------------------------------------------------

void CXGraph::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CXGraphDC surface;
    if (m_bDoubleBuffer)
    {
        CMemDC memory(&dc);
        surface.Attach(memory.GetSafeHdc());
        surface.SetScale(1.0f, 1.0f);
        DrawChart(&surface, client);
        // The surface only borrows the handle and outlives the memory surface declared in this
        // block, so it has to let go before the owner is destroyed.
        surface.Detach();
        return; // the memory surface goes to the screen as it is deleted
    }
    surface.Attach(dc.GetSafeHdc());
    surface.SetScale(1.0f, 1.0f);
    DrawChart(&surface, client);
    surface.Detach();
}

BOOL CXGraph::OnEraseBkgnd(CDC*)
{
    // A nonzero result tells Windows that the background is done, which avoids an erase before
    // each paint and the flicker it brings.
    return TRUE; // the paint pass covers every pixel
}

void CXGraph::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The layout depends on the full client size, so the whole window is redrawn and not just a
    // newly exposed strip.
    Invalidate();
}

void CXGraph::DrawChart(CXGraphDC* pDC, const CRect& outer)
{
    const BOOL bMono = pDC->IsMonochrome();
    m_OldCursorPoint = CPoint(-1, -1);
    pDC->FillSolidRect(&outer, AutomaticColour(m_crBackColor, kDefaultBackColor));
    // With an outer rectangle from 0 to 800 and side margins of 10 and 20, this one runs from 10
    // to 780. The legend and the axes narrow it further through a reference.
    CRect inner(outer.left + m_nLeftMargin, outer.top + m_nTopMargin, outer.right - m_nRightMargin,
                outer.bottom - m_nBottomMargin);
    if (m_bShowLegend)
        DrawLegend(pDC, inner);
    else
        m_LegendEntries.clear(); // rows of a legend no longer shown select nothing
    pDC->FillSolidRect(&inner, bMono ? kWhite : AutomaticColour(m_crGraphColor, kDefaultGraphColor));
    // Has to follow the legend, which takes its width from the same rectangle, and come before
    // anything that uses m_clInnerRect.
    LayoutAxes(pDC, inner);
    pDC->FillSolidRect(&m_clInnerRect, bMono ? kWhite : AutomaticColour(m_crInnerColor, kDefaultInnerColor));

    for (CXGraphAxis& axis : m_YAxes)
    {
        // LayoutAxes gives the y axes only their left edge; the plot's bottom is known once the x
        // axes have taken their height.
        axis.SetTop(m_clInnerRect.bottom);
        axis.Draw(pDC);
    }
    for (CXGraphAxis& axis : m_XAxes)
        axis.Draw(pDC);

    // Curves, markers, the interaction's drawing and the objects stay inside the plot.
    CRect clip = m_clInnerRect;
    if (pDC->IsPrintingScaled())
        pDC->ScaleRect(&clip);
    // Clip regions are measured in device units, unlike the logical coordinates used for drawing,
    // hence the conversion.
    pDC->LPtoDP(&clip);
    CRgn region;
    region.CreateRectRgnIndirect(&clip);
    pDC->SelectClipRgn(&region);
    for (CXGraphDataSerie& curve : m_Curves)
        if (curve.IsVisible())
            curve.Draw(pDC);
    // A second pass puts the markers above the lines of all curves, not just above their own.
    for (CXGraphDataSerie& curve : m_Curves)
        if (curve.IsVisible())
            curve.DrawMarker(pDC);
    if (m_opOperation == opZoom && m_bLButtonDown)
        DrawZoomBand(pDC);
    if (m_opOperation == opCursor)
        DrawCursor(pDC);
    // The cast is unchecked, so the list may hold nothing but CXGraphObject instances.
    for (POSITION pos = m_Objects.GetHeadPosition(); pos;)
        static_cast<CXGraphObject*>(m_Objects.GetNext(pos))->Draw(pDC);
    // Removes the clipping, so that later drawing on this surface is not confined to the plot.
    pDC->SelectClipRgn(nullptr);
}

void CXGraph::DrawLegend(CXGraphDC* pDC, CRect& inner)
{
    const BOOL bMono = pDC->IsMonochrome();
    const COLORREF crWindow = bMono ? kWhite : ::GetSysColor(COLOR_WINDOW);
    std::vector<CString> rows;
    int nWidth = 0;
    int nRowHeight = 0;
    int nTotal = 0;
    CSize title;
    {
        CFontSelector measure(&m_LegendFont, pDC, FALSE);
        // Gives the heading a row height even when the chart has no curves.
        nRowHeight = pDC->GetTextExtent(CString(" ")).cy;
        for (size_t i = 0; i < m_Curves.size(); ++i)
        {
            CString strRow;
            // Numbers start at 1 and have two digits: the first curve, labelled Load, becomes "01
            // Load".
            strRow.Format("%02d %s", static_cast<int>(i) + 1, m_Curves[i].GetLabel().GetString());
            const CSize size = pDC->GetTextExtent(strRow);
            nWidth = std::max(nWidth, static_cast<int>(size.cx));
            nRowHeight = size.cy;
            nTotal += size.cy;
            rows.push_back(strRow);
        }
    }
    {
        // The heading is measured in the font it is drawn in.
        CFontSelector measure(&m_LegendTitleFont, pDC, FALSE);
        title = pDC->GetTextExtent(m_strTitle);
    }
    // The extra 16 covers the frame and the colour column. A widest text of 100 gives a box of
    // 116; less 1 on each side and the 12 left of the row text, 102 remain.
    nWidth = std::max(nWidth, static_cast<int>(title.cx)) + 16;

    CRect legend;
    if (m_nLegendAlignment == 0)
    {
        legend.SetRect(inner.left + 10, inner.top, inner.left + nWidth + 10, inner.top + nTotal + 16);
        // Leaves a gap of 10 on both sides of the box: with a left edge of 10 and a width of 116,
        // the legend spans 20 to 136 and the chart goes on at 146.
        inner.left += nWidth + 20;
    }
    else
    {
        // Any value but 0 puts the legend at the right.
        legend.SetRect(inner.right - nWidth - 10, inner.top, inner.right - 10, inner.top + nTotal + 16);
        inner.right -= nWidth + 20;
    }
    {
        CPenSelector pen(kBlack, 1, pDC);
        CBrushSelector brush(crWindow, pDC);
        pDC->Rectangle(&legend);
    }
    legend.DeflateRect(1, 1);
    m_LegendEntries.clear();

    pDC->SetBkMode(OPAQUE);
    pDC->SetBkColor(crWindow);
    const COLORREF crOldText = pDC->SetTextColor(kBlack);
    {
        CFontSelector font(&m_LegendTitleFont, pDC);
        CRect rect(legend.left, legend.top, legend.right, legend.top + nRowHeight);
        pDC->DrawText(m_strTitle, &rect, DT_CENTER);
    }
    CFontSelector font(&m_LegendFont, pDC);
    for (size_t i = 0; i < m_Curves.size(); ++i)
    {
        CXGraphDataSerie& curve = m_Curves[i];
        // The heading takes the first row, so curve 0 starts one row down: with a top of 11 and a
        // row height of 16, the curves start at 27, 43 and so on.
        const int nTop = legend.top + (static_cast<int>(i) + 1) * nRowHeight;
        CRect row(legend.left + 12, nTop, legend.right, nTop + nRowHeight);
        const CRect hit(row.left - 12, row.top, row.right, row.bottom);
        // The entry points into m_Curves, so it holds only as long as that curve stays where it
        // is; each DrawChart builds the list anew.
        m_LegendEntries.push_back({hit, &curve});
        // Set again for every row, because filling the previous row's colour box can change the
        // background colour.
        pDC->SetBkColor(crWindow);
        pDC->DrawText(rows[i], &row, DT_LEFT);
        if (curve.IsSelected())
            pDC->DrawFocusRect(&hit);
        const CRect box(legend.left + 2, row.top + 1, legend.left + 10, row.bottom - 2);
        // Marker drawing is a method of the axis, so without a y axis the row falls back to the
        // plain colour box. In that fallback a hidden curve gets no box but keeps its row and hit
        // rectangle.
        if (curve.GetShowMarker() && curve.GetMarkerType() == 1 && !m_YAxes.empty())
            m_YAxes.front().DrawMarker(pDC, box.left - 1, box.top + 1, curve.GetMarker(), 8,
                                       curve.GetShownColor(), TRUE);
        else if (curve.IsVisible())
            pDC->FillSolidRect(&box, bMono ? kBlack : curve.GetShownColor());
    }
    pDC->SetTextColor(crOldText);
}

void CXGraph::LayoutAxes(CXGraphDC* pDC, CRect& inner)
{
    // Alternating y axes take their side once: left, right, left ...
    int nAlternate = 0;
    // The chosen side replaces apAutomatic, so later passes keep it. Axes with a fixed side do not
    // advance the alternation.
    for (CXGraphAxis& axis : m_YAxes)
        if (axis.GetPlacement() == CXGraphAxis::apAutomatic)
            axis.SetPlacement(nAlternate++ % 2 == 0 ? CXGraphAxis::apLeft : CXGraphAxis::apRight);

    for (CXGraphAxis& axis : m_YAxes)
    {
        if (axis.GetPlacement() == CXGraphAxis::apRight)
            continue;
        const int nWidth = std::max(axis.GetLabelWidth(pDC),
                                    static_cast<int>(axis.GetTitleSize(pDC).cx) + axis.GetArrowSize());
        if (axis.IsVisible())
            inner.left += nWidth + m_nAxisSpace;
        // Set after the shift, so the axis stands to the right of the room for its labels. From
        // 10, a width of 40 and a space of 5 put it at 55, and the next left axis starts from
        // there. A hidden axis takes no room but still gets a position.
        axis.SetLeft(inner.left);
    }
    for (CXGraphAxis& axis : m_YAxes)
    {
        if (axis.GetPlacement() != CXGraphAxis::apRight)
            continue;
        const int nWidth = std::max(axis.GetLabelWidth(pDC), static_cast<int>(axis.GetTitleSize(pDC).cx));
        if (axis.IsVisible())
            inner.right -= nWidth + m_nAxisSpace;
        // Mirrors the left side: from 780, the same 45 put the axis at 735, with its labels to the
        // right of it.
        axis.SetLeft(inner.right);
    }
    for (CXGraphAxis& axis : m_XAxes)
    {
        if (axis.IsVisible())
            inner.bottom -= axis.GetLabelHeight(pDC) + m_nAxisSpace;
        // The x axes stack upwards from the bottom, the first one lowest. Their left edge is final
        // by now, because the left y axes were placed before.
        axis.SetTop(inner.bottom);
        axis.SetLeft(inner.left);
    }
    // Handed out only now, since each loop above still changes the rectangle.
    for (CXGraphAxis& axis : m_YAxes)
        axis.SetChartRect(inner);
    for (CXGraphAxis& axis : m_XAxes)
        axis.SetChartRect(inner);
    m_clInnerRect.SetRect(inner.left + 1, inner.top, inner.right, inner.bottom);
}

// ---- Printing ---------------------------------------------------------------------------------------

void CXGraph::PrintOn(CDC* pDC, HDC hAttribDC, BOOL bStartDocument, LPCTSTR lpszDocName)
{
    CDC* pAttrib = CDC::FromHandle(hAttribDC);
    if (!pDC || !pDC->GetSafeHdc() || !pAttrib)
        return;
    CXGraphDC surface;
    surface.Attach(pDC->GetSafeHdc());
    surface.ComputeScale(hAttribDC);
    surface.SetPrinting(TRUE);
    // Converts the page from device pixels to chart units: 4800 pixels at a scale of 5 give a
    // width of 960. The scale must therefore be computed first.
    m_clPrintRect.SetRect(0, 0, static_cast<int>(pAttrib->GetDeviceCaps(HORZRES) / surface.GetScaleX()),
                          static_cast<int>(pAttrib->GetDeviceCaps(VERTRES) / surface.GetScaleY()));
    // Points to a local object, so it is reset before the method returns.
    m_pPrintDC = &surface;
    // Without a document of its own, the method draws on the page the caller has already set up.
    if (!bStartDocument)
        DrawChart(&surface, m_clPrintRect);
    else
    {
        DOCINFO doc{sizeof(DOCINFO), lpszDocName, nullptr, nullptr, 0};
        const HDC hDC = pDC->GetSafeHdc();
        if (::StartDoc(hDC, &doc) > 0)
        {
            // If the page cannot be started, the document is aborted instead of being ended
            // without content.
            if (::StartPage(hDC) > 0)
            {
                DrawChart(&surface, m_clPrintRect);
                ::EndPage(hDC);
                ::EndDoc(hDC);
            }
            else
                ::AbortDoc(hDC);
        }
    }
    m_pPrintDC = nullptr;
    m_clPrintRect.SetRectEmpty();
    surface.Detach();
}

void CXGraph::Print(CDC* pDC)
{
    if (!pDC || !pDC->GetSafeHdc())
        return;
    // A printer does output and attributes through one handle; a preview answers for the printer
    // through its attribute handle and is only drawn on.
    const HDC hAttrib = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC;
    // Equal handles mean that PrintOn must start the document itself; a missing attribute handle
    // falls back to m_hDC and counts as a printer too.
    const BOOL bPrinter = hAttrib == pDC->m_hDC;
    PrintOn(pDC, hAttrib, bPrinter, "XGraph");
    InvalidateChart();
}

void CXGraph::OnPrint()
{
    CPrintDialog dialog(FALSE,
                        PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                            PD_NOSELECTION | PD_RETURNDC,
                        this);
    if (dialog.DoModal() == IDOK)
    {
        // PD_RETURNDC makes the dialog create this device context, and it is deleted here after
        // printing.
        if (const HDC hPrinter = dialog.GetPrinterDC())
        {
            CDC printer;
            printer.Attach(hPrinter);
            PrintOn(&printer, hPrinter, TRUE, "Graph");
            // Detached first, so the CDC destructor does not delete the handle a second time.
            printer.Detach();
            ::DeleteDC(hPrinter);
        }
    }
    Invalidate();
}
