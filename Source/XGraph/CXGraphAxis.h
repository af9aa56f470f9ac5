// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphAxis, one value or time axis of an XGraph chart. It keeps the data
// extent and the displayed range, chooses a nice tick step and aligns the range to it, maps
// values to pixels of the chart's plot rectangle and back, and draws its line, arrow, ticks,
// labels, grid, title and the block of markers of the curves drawn against it. An x axis runs
// along the bottom of the plot, a y axis along its left or right side. Values of a time axis are
// COleDateTime days. The chart places the axis (SetLeft, SetTop, SetChartRect) before drawing it.
//
// An axis whose range was never set or is not finite draws its line and title but no ticks, maps
// every value to its start (the plot's left or bottom edge) and is left alone by automatic scaling.
// User-interface thread only.
#pragma once

#include "XGraph/CXGraphObject.h"
#include "XGraph/TDataPoint.h"

#include "core/CString.h"
#include "ui/CFont.h"

#include <cmath>

class CXGraphAxis : public CXGraphObject
{
public:
    enum EAxisKind
    {
        xAxis = 0,
        yAxis = 1,
    };
    enum EAxisPlacement
    {
        apLeft = 0,
        apRight = 1,
        apAutomatic = 2, // alternate: the chart gives it a side on its first paint
    };

    // The colours of a new axis's line and grid; CLR_DEFAULT ("Automatic") draws as these.
    static constexpr COLORREF kDefaultColor = RGB(0, 0, 0);
    static constexpr COLORREF kDefaultGridColor = RGB(150, 150, 150);

    CXGraphAxis();
    explicit CXGraphAxis(EAxisKind kind);
    // Copies every setting: visibility, the fonts through their LOGFONT, ranges, sizes, colours,
    // kind, placement and owner.
    CXGraphAxis(const CXGraphAxis& other);
    CXGraphAxis& operator=(const CXGraphAxis& other);
    ~CXGraphAxis() override = default;

    // ---- Ranges ----
    // FALSE when fMin >= fMax (the axis is left unchanged); else the data extent and the displayed
    // range become (fMin, fMax), the format rule applies and the step follows the step rule.
    BOOL SetCurrentRange(double fMin, double fMax);
    // FALSE when fMin >= fMax; else the displayed range becomes (fMin, fMax), the format rule
    // applies and the step is fStep, or by the step rule when fStep is 0.
    BOOL SetRange(double fMin, double fMax, double fStep);
    // The displayed range back to the data extent, with a tenth of it as step.
    void Reset();
    void GetRange(double* pfMin, double* pfMax, double* pfStep) const;
    void GetCurrentRange(double* pfMin, double* pfMax) const;
    double GetStep() const { return m_fStep; }
    // TRUE when the displayed range is finite with minimum below maximum.
    BOOL HasValidRange() const;

    // ---- Pixels ----
    // The value at a pixel column (x axis) or row (y axis) of the plot.
    double GetValueForPos(int nPos) const;
    // The pixel of a data point; only the coordinate of the axis's direction is meaningful.
    CPoint GetPointForValue(const TDataPoint* pPoint) const;
    // The mapping of GetPointForValue for many values: ToPixel(v) is the pixel coordinate.
    struct Mapping
    {
        double fOrigin = 0; // the plot's left (x) or bottom (y) edge
        double fMin = 0;
        double fScale = 0;   // pixels per unit: pixel extent / range
        bool bUp = false;    // y axes count upwards from the bottom
        bool bValid = false; // FALSE: every value maps to the origin
        int ToPixel(double v) const
        {
            if (!bValid || std::isnan(v))
                return static_cast<int>(fOrigin);
            const double fPixel = bUp ? fOrigin - fScale * (v - fMin) : fOrigin + (v - fMin) * fScale;
            // Far outside the plot a pixel only has to stay a pixel far outside it (and an int).
            constexpr double kFar = 1 << 30;
            return static_cast<int>(fPixel < -kFar ? -kFar : fPixel > kFar ? kFar : fPixel);
        }
    };
    Mapping GetMapping() const;
    // Sets *pIndex to the point of curve nCurve nearest fX along this x axis: from a guess by the
    // curve's first interval it steps down to the last point not right of fX, or up to the first
    // point right of it (or the last point). A curve of fewer than two points, or whose first two
    // x values are equal, gives 0.
    void GetIndexByXVal(int* pIndex, double fX, int nCurve) const;
    int GetPixelExtent() const { return m_nPixelExtent; }

    // ---- Sizes (scale font, unscaled) ----
    // The wider of the labels of the displayed minimum and maximum, plus the tick size.
    int GetLabelWidth(CXGraphDC* pDC);
    // The height of the label of the data extent's minimum, plus the tick size.
    int GetLabelHeight(CXGraphDC* pDC);
    // The extent of the title in the title font.
    CSize GetTitleSize(CXGraphDC* pDC);
    // The label text of a value: a COleDateTime text on a time axis, else the printf format.
    CString FormatLabel(double fValue) const;

    // ---- Drawing ----
    void Draw(CXGraphDC* pDC) override;
    // One curve marker at (x, y): with bSymbol the chart's marker routine nIndex (0..7), else a
    // box of the colour with nIndex + 1 written in it.
    void DrawMarker(CXGraphDC* pDC, int x, int y, int nIndex, int nSize, COLORREF crColor, BOOL bSymbol);

    // ---- Step computations ----
    // The nice step for nCount labels over (fMin, fMax): 1, 2, 5 or 10 times a power of ten
    // (0.1 instead of 0); 0 when the range is empty.
    static double GetNiceStep(int nCount, double fMin, double fMax);
    // Widens (fMin, fMax) outwards to multiples of fStep.
    static void AlignRange(double& fMin, double& fMax, double fStep);
    // The nice time step in days for nCount labels over (fMin, fMax) days: the raw step in seconds
    // raised to the next entry of the time step table (1 s ... 20 years).
    static double GetNiceTimeStep(int nCount, double fMin, double fMax);
    // Aligns both ends of a time range downwards to the step's grid counted from 1970-01-01; a
    // range that would become empty ends one step after its start.
    static void AlignTimeRange(double& fMin, double& fMax, double fStep);

    // ---- Placement (given by the chart on every paint) ----
    void SetLeft(int nLeft) { m_nLeft = nLeft; }
    int GetLeft() const { return m_nLeft; }
    void SetTop(int nTop) { m_nTop = nTop; }
    int GetTop() const { return m_nTop; }
    void SetChartRect(const CRect& rect) { m_clChart = rect; }

    // ---- Settings ----
    EAxisKind GetAxisKind() const { return m_AxisKind; }
    int GetPlacement() const { return m_Placement; }
    void SetPlacement(int nPlacement) { m_Placement = nPlacement; }
    BOOL GetShowMarker() const { return m_bShowMarker; }
    void SetShowMarker(BOOL bShow) { m_bShowMarker = bShow != FALSE; }
    BOOL IsDateTime() const { return m_bDateTime; }
    void SetDateTime(BOOL bDateTime) { m_bDateTime = bDateTime != FALSE; }
    BOOL GetShowGrid() const { return m_bShowGrid; }
    void SetShowGrid(BOOL bShow) { m_bShowGrid = bShow != FALSE; }
    BOOL GetAutoScale() const { return m_bAutoScale; }
    void SetAutoScale(BOOL bAuto) { m_bAutoScale = bAuto != FALSE; }
    const CString& GetLabel() const { return m_cLabel; }
    void SetLabel(const CString& strLabel) { m_cLabel = strLabel; }
    const CString& GetDisplayFmt() const { return m_cDisplayFmt; }
    void SetDisplayFmt(const CString& strFormat) { m_cDisplayFmt = strFormat; }
    int GetArrowSize() const { return m_nArrowSize; }
    void SetArrowSize(int nSize) { m_nArrowSize = nSize; }
    int GetMarkerSize() const { return m_nMarkerSize; }
    void SetMarkerSize(int nSize) { m_nMarkerSize = nSize; }
    int GetTickSize() const { return m_nTickSize; }
    void SetTickSize(int nSize) { m_nTickSize = nSize; }
    COLORREF GetGridColor() const { return m_crGridColor; }
    void SetGridColor(COLORREF crColor) { m_crGridColor = crColor; }
    int GetGridStyle() const { return m_nGridStyle; }
    void SetGridStyle(int nStyle) { m_nGridStyle = nStyle; }
    CFont& GetFont() { return m_Font; }
    CFont& GetTitleFont() { return m_TitleFont; }
    void SetFont(const LOGFONT* pLogFont);
    void SetTitleFont(const LOGFONT* pLogFont);

private:
    void ApplyFormatRule();
    void ApplyStepRule();
    void AutoScale(CXGraphDC* pDC);
    // The plot rectangle of the owner chart (the chart rectangle when there is no owner).
    CRect PlotRect() const;
    // The marker block: draws it when bDraw and returns its height (y axis) or width (x axis).
    int DrawCurveMarkers(CXGraphDC* pDC, bool bDraw);
    CSize LabelSize(CXGraphDC* pDC, double fValue);
    // Ticks from the minimum by the step up to the maximum; 0 when the axis draws none.
    int TickCount() const;
    void DrawAxis(CXGraphDC* pDC);
    void DrawYAxis(CXGraphDC* pDC);
    void DrawXAxis(CXGraphDC* pDC);
    void DrawArrow(CXGraphDC* pDC, int x, int y);

    double m_fCurMin; // data extent (what Reset returns to)
    double m_fCurMax;
    double m_fMin; // displayed range
    double m_fMax;
    double m_fStep = 0.1;      // tick step (days on a time axis)
    double m_fEndSpace = 0;    // room kept at the far end of the axis (arrow, title)
    double m_fMarkerSpace = 0; // room taken by the curve-marker block
    double m_fRange = 1.0;     // the last computed m_fMax - m_fMin
    int m_nTop = 0;            // row of the axis line (x axis) or of its bottom end (y axis)
    int m_nLeft = 0;           // column of the axis line (y axis) or of its left end (x axis)
    int m_nPixelExtent = 1;    // pixels from the first to the last tick drawn
    CRect m_clChart;           // the chart's inner rectangle
    CFont m_Font;              // tick labels
    CFont m_TitleFont;
    EAxisKind m_AxisKind = xAxis;
    int m_Placement = apAutomatic;
    bool m_bShowMarker = true;
    bool m_bDateTime = false;
    bool m_bShowGrid = true;
    bool m_bAutoScale = true;
    CString m_cLabel;      // title
    CString m_cDisplayFmt; // printf format, or COleDateTime format on a time axis
    int m_nArrowSize = 5;
    int m_nMarkerSize = 10;
    int m_nTickSize = 5; // tick length and label gap
    COLORREF m_crGridColor = kDefaultGridColor;
    int m_nGridStyle = 2;      // PS_DOT
    CFont m_NumberFont;        // the numbered markers' font (Arial of the marker size, weight 100)
    int m_nNumberFontSize = 0; // the size it was made for
};
