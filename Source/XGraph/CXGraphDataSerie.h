// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphDataSerie, one curve of an XGraph chart: a point array drawn over one x
// axis and one y axis as a polyline or as dots, with optional markers and an optional area filled
// down to the plot's bottom edge; a point whose value is not a number is a gap in the line and in
// the fill (a sample that was not taken). It also computes the derived point arrays the chart adds as new
// curves: linear, cubic and least-squares polynomial trends and five moving averages. Points are
// either the curve's own copy (freed with it) or the caller's array, which the caller keeps alive
// and unchanged in length while the curve uses it. User-interface thread only.
#pragma once

#include "XGraph/CPolynomial.h"
#include "XGraph/CXGraphObject.h"
#include "XGraph/TDataPoint.h"

#include "core/CString.h"

#include <vector>

class CXGraphDataSerie : public CXGraphObject
{
public:
    // One drawn segment in window pixels, kept for hit tests on the curve.
    struct Segment
    {
        int x1, y1, x2, y2;
    };

    CXGraphDataSerie();
    // Copies every field; owned points are copied into a new array, borrowed ones stay shared.
    CXGraphDataSerie(const CXGraphDataSerie& other);
    CXGraphDataSerie& operator=(const CXGraphDataSerie& other);
    // Frees the points the curve owns.
    ~CXGraphDataSerie() override;

    // The points: with bCopy a private copy (count x 16 bytes) that the curve owns, else the
    // caller's array. Points the curve owned before are freed.
    void SetData(const TDataPoint* pData, long nCount, BOOL bCopy);

    // ---- Drawing ----
    // The line or dots (and the filled area), in the curve colour, inverted while selected, black
    // on a monochrome surface, each run of points between gaps on its own; rebuilds the hit
    // segments.
    void Draw(CXGraphDC* pDC) override;
    // The markers, at most about one per four marker widths of the plot.
    void DrawMarker(CXGraphDC* pDC);

    // ---- Computations ----
    // Each returns a new array made with malloc (the caller hands it to CXGraph::SetData with copy
    // TRUE and frees it with free), or null when the curve cannot give one.
    // The least-squares line over the point positions 1..n, for count + nExtra points (further x
    // values continue by the first interval); null for fewer than two points or equal first x.
    TDataPoint* LinearTrend(int nExtra = 0);
    // The cubic y = a t^3 through the origin over the positions; null as for the line.
    TDataPoint* CubicTrend(int nExtra = 0);
    // The least-squares polynomial of nOrder coefficients over the real (x, y) points; further x
    // values continue by the previous interval. Null when the fit fails.
    TDataPoint* PolynomialTrend(int nOrder, int nExtra = 0);
    // Moving averages over a window of nWindow points (point 0 keeps its y; in the first
    // positions the window holds y[1] .. y[i]); null for an empty curve or a window below 1.
    TDataPoint* SimpleMovingAverage(int nWindow);
    TDataPoint* ExponentialMovingAverage(int nWindow);
    TDataPoint* LinearWeightedMovingAverage(int nWindow);
    TDataPoint* TriangularMovingAverage(int nWindow);
    TDataPoint* SineWeightedMovingAverage(int nWindow);
    const CPolynomial& GetPolynomial() const { return m_Polynomial; }

    // ---- Accessors ----
    const TDataPoint* GetData() const { return m_pData; }
    long GetCount() const { return m_nCount; }
    int GetXAxis() const { return m_nXAxis; }
    void SetXAxis(int nAxis) { m_nXAxis = nAxis; }
    int GetYAxis() const { return m_nYAxis; }
    void SetYAxis(int nAxis) { m_nYAxis = nAxis; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int nIndex) { m_nIndex = nIndex; }
    int GetLineSize() const { return m_nLineSize; }
    void SetLineSize(int nSize) { m_nLineSize = nSize; }
    int GetFillStyle() const { return m_nFillStyle; }
    void SetFillStyle(int nStyle) { m_nFillStyle = nStyle; }
    int GetMarkerType() const { return m_nMarkerType; }
    void SetMarkerType(int nType) { m_nMarkerType = nType; }
    int GetMarker() const { return m_nMarker; }
    void SetMarker(int nMarker) { m_nMarker = nMarker; }
    int GetMarkerSize() const { return m_nMarkerSize; }
    void SetMarkerSize(int nSize) { m_nMarkerSize = nSize; }
    int GetLineStyle() const { return m_nLineStyle; }
    void SetLineStyle(int nStyle) { m_nLineStyle = nStyle; }
    BOOL GetAutoDelete() const { return m_bAutoDelete; }
    BOOL GetShowMarker() const { return m_bShowMarker; }
    void SetShowMarker(BOOL bShow) { m_bShowMarker = bShow != FALSE; }
    BOOL GetFillBeneath() const { return m_bFillBeneath; }
    void SetFillBeneath(BOOL bFill) { m_bFillBeneath = bFill != FALSE; }
    BOOL GetFillTransparent() const { return m_bFillTransparent; }
    void SetFillTransparent(BOOL bTransparent) { m_bFillTransparent = bTransparent != FALSE; }
    const CString& GetLabel() const { return m_cLabel; }
    void SetLabel(const CString& strLabel) { m_cLabel = strLabel; }
    int GetType() const { return m_nType; }
    void SetType(int nType) { m_nType = nType; }
    // The colour the curve is drawn in: its colour-table colour (CXGraph::GetCurveColor of its
    // index) while its colour is CLR_DEFAULT, else its colour.
    COLORREF GetShownColor() const;
    const std::vector<Segment>& GetSegments() const { return m_Segments; }

private:
    void FreeData();
    // The colour the curve draws in on this surface.
    COLORREF DrawColor(CXGraphDC* pDC) const;
    // A copy of the points with room for nExtra more, x values extended by the first interval.
    TDataPoint* CopyExtended(int nExtra) const;
    template <class Average> TDataPoint* MovingAverage(int nWindow, Average average);

    TDataPoint* m_pData = nullptr; // x ascending is assumed by the cursor search
    long m_nCount = 0;
    int m_nXAxis = 0;
    int m_nYAxis = 0;
    int m_nIndex = 0;      // its own index in the chart
    int m_nLineSize = 1;   // pen width
    int m_nFillStyle = 6;  // 0..5 HS_HORIZONTAL .. HS_DIAGCROSS, 6 solid
    int m_nMarkerType = 0; // 0 numbered markers, 1 symbol markers
    int m_nMarker = 0;     // symbol 0..7
    int m_nMarkerSize = 10;
    int m_nLineStyle = 0;       // PS_SOLID ... PS_DASHDOTDOT
    bool m_bAutoDelete = false; // the curve owns m_pData
    bool m_bShowMarker = false;
    bool m_bFillBeneath = false;
    bool m_bFillTransparent = true;
    CString m_cLabel;
    int m_nType = 0; // 0 polyline, 1 dots
    std::vector<Segment> m_Segments;
    std::vector<POINT> m_Polyline; // the drawn points of the last Draw, kept for its room
    CPolynomial m_Polynomial;
};
