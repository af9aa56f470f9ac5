// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraph, the XGraph chart: any number of curves (CXGraphDataSerie) over any
// number of x and y axes (CXGraphAxis), and free chart objects (labels, data notations) in
// drawing order, headed by the measuring cursor's readout label. This is the chart's data side:
// its settings, SetData with the curve colour table, the accessors, selection by index, label
// insertion, the marker table and the plot rectangle the axes and curves map into. Used by the
// graphic pane views and the Oracle monitor pages. User-interface thread only.
#pragma once

#include "XGraph/CXGraphAxis.h"
#include "XGraph/CXGraphDataSerie.h"
#include "XGraph/CXGraphLabel.h"
#include "XGraph/GfxUtils.h"
#include "XGraph/TDataPoint.h"

#include "core/CObList.h"
#include "core/CString.h"
#include "ui/CWnd.h"

#include <deque>

class CXGraph : public CWnd
{
public:
    // The cursor readout: hidden, not editable in place, framed, at (100,100)-(200,175), the
    // head of the object list.
    CXGraph();
    // Deletes the objects of the object list from the tail up to the readout.
    ~CXGraph() override;

    // Sets the points of curve nCurve and rescales its axes. nCurve, nXAxis and nYAxis may equal
    // the current counts, which appends a new curve (coloured from the colour table by the curve
    // count modulo 12) or a new axis; larger or negative indexes add nothing and return null.
    // With bCopy the curve keeps a private copy of the points, else the caller's array, which the
    // caller keeps alive and unchanged in length until the curve gets new data or the chart goes.
    // Each axis's data extent grows by the curve's finite values and becomes its range; an extent
    // that stays empty (one point, a flat curve) leaves that axis's ranges as they were.
    CXGraphDataSerie* SetData(const TDataPoint* pValues, long nCount, int nCurve, int nXAxis, int nYAxis,
                              BOOL bCopy);

    // The item of that index; the index must be within the count. The pointers stay valid while
    // the chart lives (new curves and axes do not move the old ones).
    CXGraphAxis* GetXAxis(int nIndex) { return &m_XAxes[static_cast<size_t>(nIndex)]; }
    CXGraphAxis* GetYAxis(int nIndex) { return &m_YAxes[static_cast<size_t>(nIndex)]; }
    CXGraphDataSerie* GetCurve(int nIndex) { return &m_Curves[static_cast<size_t>(nIndex)]; }
    int GetCurveCount() const { return static_cast<int>(m_Curves.size()); }
    int GetXAxisCount() const { return static_cast<int>(m_XAxes.size()); }
    int GetYAxisCount() const { return static_cast<int>(m_YAxes.size()); }
    // The index among the x axes, else among the y axes; -1 for neither.
    int GetAxisIndex(const CXGraphAxis* pAxis) const;
    // The index among the curves; -1 for none.
    int GetCurveIndex(const CXGraphDataSerie* pCurve) const;

    // FALSE for an index below 0 or beyond the count; else that item is selected and every other
    // of its kind unselected, and the chart is invalidated.
    BOOL SelectCurve(int nCurve);
    BOOL SelectXAxis(int nAxis);
    BOOL SelectYAxis(int nAxis);

    // A new label with that rectangle and text at the end of the object list (the chart owns it).
    CXGraphLabel* InsertLabel(CRect rect, CString strText);
    // The same, 100 x 100 pixels centred on the plot rectangle.
    CXGraphLabel* InsertLabel(CString strText);
    // The chart objects in drawing order, the readout first.
    CObList& GetObjects() { return m_Objects; }
    CXGraphLabel& GetCursorLabel() { return m_CursorLabel; }

    // The plot rectangle in window pixels: what axes map values into and curves are clipped to.
    // The paint pass computes it from the layout; until then it is whatever was set.
    const CRect& GetInnerRect() const { return m_clInnerRect; }
    void SetInnerRect(const CRect& rect) { m_clInnerRect = rect; }
    // Marker routine nIndex (0..7) of the chart's marker table.
    XGRAPH_MARKER_PROC GetMarkerProc(int nIndex) const { return m_pfnMarkers[nIndex & 7]; }

    // ---- Settings ----
    void SetTitle(const char* lpszTitle) { m_strTitle = lpszTitle; }
    const CString& GetTitle() const { return m_strTitle; }
    COLORREF GetBackColor() const { return m_crBackColor; }
    void SetBackColor(COLORREF crColor) { m_crBackColor = crColor; }
    COLORREF GetGraphColor() const { return m_crGraphColor; }
    void SetGraphColor(COLORREF crColor) { m_crGraphColor = crColor; }
    COLORREF GetInnerColor() const { return m_crInnerColor; }
    void SetInnerColor(COLORREF crColor) { m_crInnerColor = crColor; }
    BOOL GetDoubleBuffer() const { return m_bDoubleBuffer; }
    void SetDoubleBuffer(BOOL bDoubleBuffer) { m_bDoubleBuffer = bDoubleBuffer != FALSE; }
    BOOL GetShowLegend() const { return m_bShowLegend; }
    void SetShowLegend(BOOL bShow) { m_bShowLegend = bShow != FALSE; }
    int GetLegendAlignment() const { return m_nLegendAlignment; }
    void SetLegendAlignment(int nAlignment) { m_nLegendAlignment = nAlignment; }
    BOOL GetSnapCursor() const { return m_bSnapCursor; }
    void SetSnapCursor(BOOL bSnap) { m_bSnapCursor = bSnap != FALSE; }
    int GetSnapRange() const { return m_nSnapRange; }
    void SetSnapRange(int nRange) { m_nSnapRange = nRange; }

    // The colour table of new curves, twelve entries.
    static COLORREF GetCurveColor(int nCurve);

private:
    // Redraws the chart when it has a window.
    void InvalidateChart();

    XGRAPH_MARKER_PROC m_pfnMarkers[8];
    COLORREF m_crBackColor = RGB(255, 255, 255);  // "Background color": the whole client area
    COLORREF m_crGraphColor = RGB(255, 255, 255); // "Exterior color": inside the margins
    COLORREF m_crInnerColor = RGB(240, 240, 240); // "Interior color": the plot rectangle
    bool m_bDoubleBuffer = true;
    bool m_bShowLegend = true;
    int m_nLegendAlignment = 1; // 0 legend at the left, 1 at the right
    bool m_bSnapCursor = true;
    int m_nSnapRange = 10; // snap tolerance in pixels
    CRect m_clInnerRect;   // the plot rectangle
    CString m_strTitle;
    CXGraphLabel m_CursorLabel;
    std::deque<CXGraphDataSerie> m_Curves;
    std::deque<CXGraphAxis> m_XAxes;
    std::deque<CXGraphAxis> m_YAxes;
    CObList m_Objects; // head: m_CursorLabel; the others are the chart's to delete
};
