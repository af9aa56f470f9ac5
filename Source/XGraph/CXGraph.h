// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraph, the XGraph chart window (class "XGraph"): any number of curves
// (CXGraphDataSerie) over any number of x and y axes (CXGraphAxis), a legend, and free chart
// objects (labels, data notations) in drawing order, headed by the measuring cursor's readout
// label. Its data side (CXGraph.cpp): settings, SetData with the curve colour table, accessors,
// selection by index, labels. Its window side: painting with the double buffer, the layout of
// legend, axes and plot, printing (CXGraphPaint.cpp); the mouse, the keyboard, the commands, the
// four interaction modes and the notifications to the parent (CXGraphInput.cpp). Used by the
// graphic pane views and the Oracle monitor pages. User-interface thread only.
#pragma once

#include "XGraph/CXGraphAxis.h"
#include "XGraph/CXGraphDataSerie.h"
#include "XGraph/CXGraphLabel.h"
#include "XGraph/GfxUtils.h"
#include "XGraph/TDataPoint.h"

#include "core/CObList.h"
#include "core/CString.h"
#include "ui/CFont.h"
#include "ui/CWnd.h"

#include <deque>
#include <vector>

class CDC;
class CXGraph;
class CXGraphDC;

// The window class of the chart; callers create it as a visible child (WS_CHILD | WS_VISIBLE)
// with an empty title, their rectangle and their control id.
#define XGRAPH_WNDCLASS "XGraph"

// Notifications posted to the parent window; lParam is always the CXGraph object.
#define XGN_SELECT_YAXIS (WM_USER + 1) // 1025, wParam: y-axis index (a click selected it)
#define XGN_SELECT_XAXIS (WM_USER + 2) // 1026, wParam: x-axis index
#define XGN_SELECT_CURVE (WM_USER + 3) // 1027, wParam: curve index (a click on its line)
#define XGN_EDIT_YAXIS (WM_USER + 4)   // 1028, wParam: y-axis index (double click or Properties)
#define XGN_EDIT_XAXIS (WM_USER + 5)   // 1029, wParam: x-axis index
#define XGN_EDIT_CURVE (WM_USER + 6)   // 1030, wParam: curve index
#define XGN_EDIT_CHART (WM_USER + 7)   // 1031, wParam 0: the same where nothing was hit
#define XGN_RBUTTONUP (WM_USER + 8)    // 1032, wParam 0: the right button went up (the context menu)
#define XGN_CURSOR_MOVED (WM_USER + 9) // 1033, wParam 0: the measuring cursor moved

// Commands the chart handles (the parent's context menu sends them to the chart window).
#define ID_XGRAPH_SELECT 32782
#define ID_XGRAPH_INSERT_LABEL 32996
#define ID_XGRAPH_ZOOM 32997
#define ID_XGRAPH_RESET 32998
#define ID_XGRAPH_PAN 32999
#define ID_XGRAPH_PROPERTIES 33000
#define ID_XGRAPH_PRINT 33002
#define ID_XGRAPH_LINEAR_TREND 33004
#define ID_XGRAPH_CUBIC_TREND 33005
#define ID_XGRAPH_CURSOR 33006

// The tabs of the chart's property sheet ("XGraph-Properties").
#define XGRAPH_TAB_CHART 0
#define XGRAPH_TAB_AXIS 1
#define XGRAPH_TAB_CURVE 2

// Opens the chart's property sheet modally on tab nTab with the axis or curve it edits (null for
// the chart tab). The one way the chart opens its property dialogs.
void XGraphShowProperties(CXGraph* pGraph, int nTab, CXGraphObject* pObject);

class CXGraph : public CWnd
{
public:
    // Interaction modes (the mode 2 is not used).
    enum EOperation
    {
        opNone = 0,   // select: clicks select axes, curves, legend rows and objects
        opZoom = 1,   // a drag of the left button zooms to its band
        opPan = 3,    // a drag of the left button moves the ranges
        opCursor = 4, // the measuring cursor with its readout; a click pins a data notation
    };
    // One row of the legend: its hit rectangle and its curve.
    struct LegendEntry
    {
        CRect rect;
        CXGraphDataSerie* pCurve;
    };

    // Registers the window class "XGraph" when it is not yet known (a resource exception when it
    // cannot be). The cursor readout: hidden, not editable in place, framed, at
    // (100,100)-(200,175), the head of the object list.
    CXGraph();
    // Deletes the objects of the object list from the tail up to the readout.
    ~CXGraph() override;

    // Sets the points of curve nCurve and rescales its axes. nCurve, nXAxis and nYAxis may equal
    // the current counts, which appends a new curve (coloured from the colour table by the curve
    // count modulo 12) or a new axis; larger or negative indexes add nothing and return null.
    // With bCopy the curve keeps a private copy of the points, else the caller's array, which the
    // caller keeps alive and unchanged in length until the curve gets new data or the chart goes.
    // The chart reads the points on the user-interface thread whenever it paints: a caller whose
    // array another thread writes (a collector's) passes bCopy TRUE, with the copy taken under
    // that thread's lock.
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
    // A data notation pinned to point nIndex of curve nCurve: "[n] : x-text x-label, y-text
    // y-label" with the axes' formats, at the end of the object list. Nothing for a curve or point
    // that does not exist.
    void InsertDataNotation(int nCurve, int nIndex);
    // The chart objects in drawing order, the readout first.
    CObList& GetObjects() { return m_Objects; }
    CXGraphLabel& GetCursorLabel() { return m_CursorLabel; }

    // The curve's linear (cubic) trend over its points, added as a new curve on the same axes
    // named after it (" linear trend", " cubic trend"); nothing for a curve of fewer than two
    // points or none.
    void AddLinearTrend(CXGraphDataSerie* pCurve);
    void AddCubicTrend(CXGraphDataSerie* pCurve);

    // Hit test and selection at the last mouse position (m_CurrentPoint). With bTestOnly it only
    // answers whether an axis, a visible object, a curve line or a legend row lies there. Else
    // it marks what was hit selected, posts the notifications (the edit ones with bEdit) and, with
    // bEdit, opens the property sheet on what was hit (the chart where nothing was); it then
    // answers FALSE.
    BOOL SelectAt(BOOL bEdit, BOOL bTestOnly);

    // Draws the chart on a printer or print-preview DC, whose page it fills. On a printer (output
    // and attribute handles the same) it prints one page of a document "XGraph"; on a preview it
    // only draws. The caller keeps the DC.
    void Print(CDC* pDC);

    // The plot rectangle in window pixels: what axes map values into and curves are clipped to.
    // The paint pass computes it from the layout; until then it is whatever was set.
    const CRect& GetInnerRect() const { return m_clInnerRect; }
    void SetInnerRect(const CRect& rect) { m_clInnerRect = rect; }
    // Marker routine nIndex (0..7) of the chart's marker table.
    XGRAPH_MARKER_PROC GetMarkerProc(int nIndex) const { return m_pfnMarkers[nIndex & 7]; }
    // The legend rows of the last paint.
    const std::vector<LegendEntry>& GetLegendEntries() const { return m_LegendEntries; }

    // ---- Interaction state ----
    int GetOperation() const { return m_opOperation; }
    // The curve last selected by a click (-1: none) and the curve the cursor is snapped to.
    int GetSelectedCurve() const { return m_nSelectedCurve; }
    int GetSnappedCurve() const { return m_nSnappedCurve; }
    // The values under the measuring cursor: x on the curve's x axis, y of the snapped point.
    double GetCurrentX() const { return m_fCurrentX; }
    double GetCurrentY() const { return m_fCurrentY; }
    CPoint GetCurrentPoint() const { return m_CurrentPoint; }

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
    // 0 legend at the left, 1 (and any other value) at the right.
    int GetLegendAlignment() const { return m_nLegendAlignment; }
    void SetLegendAlignment(int nAlignment) { m_nLegendAlignment = nAlignment; }
    BOOL GetSnapCursor() const { return m_bSnapCursor; }
    void SetSnapCursor(BOOL bSnap) { m_bSnapCursor = bSnap != FALSE; }
    int GetSnapRange() const { return m_nSnapRange; }
    void SetSnapRange(int nRange) { m_nSnapRange = nRange; }

    // The colour table of new curves, twelve entries.
    static COLORREF GetCurveColor(int nCurve);
    // The colours of a new chart; CLR_DEFAULT ("Automatic") draws as these.
    static constexpr COLORREF kDefaultBackColor = RGB(255, 255, 255);
    static constexpr COLORREF kDefaultGraphColor = RGB(255, 255, 255);
    static constexpr COLORREF kDefaultInnerColor = RGB(240, 240, 240);

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSelect();
    afx_msg void OnInsertLabel();
    afx_msg void OnZoom();
    afx_msg void OnReset();
    afx_msg void OnPan();
    afx_msg void OnProperties();
    afx_msg void OnPrint();
    afx_msg void OnLinearTrend();
    afx_msg void OnCubicTrend();
    afx_msg void OnCursor();
    DECLARE_MESSAGE_MAP()

private:
    // Redraws the chart when it has a window.
    void InvalidateChart();
    // Posts a notification with this chart as lParam.
    void Notify(UINT message, WPARAM wParam);

    // ---- Painting (CXGraphPaint.cpp) ----
    // The paint pass on a surface: background, legend, axes layout, plot, axes, curves, markers,
    // the zoom band or the measuring cursor, and the objects, within outer (window pixels).
    void DrawChart(CXGraphDC* pDC, const CRect& outer);
    // Lays out and draws the legend inside inner, which it narrows by its width.
    void DrawLegend(CXGraphDC* pDC, CRect& inner);
    // Places the axes inside inner (which shrinks by their bands) and computes the plot.
    void LayoutAxes(CXGraphDC* pDC, CRect& inner);
    // Draws the chart on pDC (a printer's or a preview's) over a page of the attribute DC's size.
    void PrintOn(CDC* pDC, HDC hAttribDC, BOOL bStartDocument, LPCTSTR lpszDocName);

    // ---- Interaction (CXGraphInput.cpp) ----
    // SelectAt's step for one kind of axes at the mouse: marks the hit ones selected and posts
    // nSelect (nEdit with bEdit, opening the sheet) for each, or only while nothing was found;
    // sets bFound on a hit. In test-only mode TRUE on the first hit.
    BOOL SelectAxes(std::deque<CXGraphAxis>& axes, UINT nSelect, UINT nEdit, bool bEveryHitPosts, BOOL bEdit,
                    BOOL bTestOnly, BOOL& bFound);
    void HideReadout();
    void SetAutoScaleOff();
    void PanTo(CPoint point);
    void Zoom();
    // The rubber band from the press to the mouse.
    CRect ZoomBand() const;
    void DrawZoomBand(CXGraphDC* pDC);
    // Snaps, draws the cross-hair (erasing the old one) and the readout on pDC.
    void DrawCursor(CXGraphDC* pDC);
    void DrawCrossHair(CXGraphDC* pDC, CPoint point);
    void UpdateReadout();
    // Moves every axis of a kind by the key table: (min + fLow x e, max + fHigh x e).
    void ShiftAxes(std::deque<CXGraphAxis>& axes, double fLow, double fHigh);

    XGRAPH_MARKER_PROC m_pfnMarkers[8];
    COLORREF m_crBackColor = kDefaultBackColor;   // "Background color": the whole client area
    COLORREF m_crGraphColor = kDefaultGraphColor; // "Exterior color": inside the margins
    COLORREF m_crInnerColor = kDefaultInnerColor; // "Interior color": the plot rectangle
    bool m_bDoubleBuffer = true;
    bool m_bShowLegend = true;
    int m_nLegendAlignment = 1; // 0 legend at the left, 1 at the right
    bool m_bSnapCursor = true;
    int m_nSnapRange = 10;              // snap tolerance in pixels
    CXGraphDC* m_pPrintDC = nullptr;    // the printer's surface while printing
    CRectTracker* m_pTracker = nullptr; // the tracker of the object being sized
    CRect m_clInnerRect;                // the plot rectangle
    CRect m_clPrintRect;                // the page in screen pixels while printing
    CPoint m_OldPanPoint;               // last point of a pan drag; (0,0): none
    int m_opOperation = opNone;
    int m_nSnappedCurve = -1;
    int m_nLeftMargin = 5;
    int m_nTopMargin = 5;
    int m_nRightMargin = 5;
    int m_nBottomMargin = 5;
    int m_nAxisSpace = 5;              // gap between stacked axes
    CRect m_clCurrentZoom;             // the band last drawn directly (without double buffering)
    CPoint m_MouseDownPoint;           // where the left button went down
    CPoint m_OldCursorPoint{-1, -1};   // where the cross-hair stands; (-1,-1): not drawn
    CPoint m_MouseUpPoint;             // where the left button went up
    CPoint m_CurrentPoint;             // the last mouse position (snapped in cursor mode)
    bool m_bLButtonDown = false;       // the left button is down (as the last move saw it)
    bool m_bLButtonDownInside = false; // the left button went down in this window
    bool m_bRButtonDown = false;
    bool m_bObjectSelected = false; // something hit-testable is under the mouse
    int m_nSelectedCurve = -1;
    double m_fCurrentX = 0;
    double m_fCurrentY = 0;
    CString m_strTitle;
    CFont m_LegendFont;      // the legend's rows: Arial 13
    CFont m_LegendTitleFont; // its heading: Arial 14 bold
    CXGraphLabel m_CursorLabel;
    std::vector<LegendEntry> m_LegendEntries;
    std::deque<CXGraphDataSerie> m_Curves;
    std::deque<CXGraphAxis> m_XAxes;
    std::deque<CXGraphAxis> m_YAxes;
    CObList m_Objects; // head: m_CursorLabel; the others are the chart's to delete
    CXGraphObject* m_pLastClickedObject = nullptr;
};
