// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartCtrl, the real-time chart control a host window embeds as a child (the
// DBA toolbox's chart panes): a title band (id 102), a footer band (103), a legend (104) and the
// plot window (101) laid out in its client area; line, point, 3D bar, pie, 3D pie and area
// charts and two time chart kinds over rolling windows of one-second samples. The host adds
// series and points and asks for a redraw; the control never reads data itself. It reports to
// the host with WM_CHART_TIPTEXT (the tooltip's text) and WM_CHART_POINTDBLCLK (a double click
// on a point), and passes right clicks and other double clicks up in host coordinates; it saves
// its picture as a BMP file (CChartCtrlSave.cpp). UI thread only.
//
// Chart type codes (SetChartType): 1 lines, 2 3D bars, 3 points, 4 points joined by lines, 5 pie,
// 6 3D pie, 16 31 61 121 301 601 (256 as 16) time lines with that many one-second samples, 17 32
// 62 122 302 602 (512 as 17) scrolling time areas with one sample fewer, 513 areas; any other
// code is stored and draws nothing. Axis identifiers: 0x10000000 x, 0x20000000 y.
#pragma once

#include "Chart/CChartWnd.h"
#include "Chart/CLegendWnd.h"
#include "Chart/CTitleWnd.h"

class CChartCtrl : public CWnd
{
public:
    static constexpr UINT kPlotID = 101;
    static constexpr UINT kTitleID = 102;
    static constexpr UINT kFooterID = 103;
    static constexpr UINT kLegendID = 104;

    // Title, footer and legend shown, the legend at the bottom.
    CChartCtrl();
    ~CChartCtrl() override;

    // Sets the kind for the code, the 3D depth and angles (50 for 3D bars and pies, else 0), the
    // axes (none for pies, a time x axis for the time kinds) and the series' capacity.
    void SetChartType(int nCode);
    // The scale's 3D depth and angles; ignored while the kind is 1, 3, 5, 256, 512 or 513. The
    // plot is invalidated when the window exists.
    void SetDepth(int nDepth);
    void SetXAngle(double fDegrees);
    void SetYAngle(double fDegrees);
    // 256 for the time-line codes, 512 for the time-area codes, else the code itself.
    int GetChartKind() const { return m_nKind; }

    // Each sets its flag and lays the control out again.
    void ShowTitle(BOOL bShow);
    void ShowFooter(BOOL bShow);
    void ShowLegend(BOOL bShow);
    // 0 top, 1 bottom, 2 left, 4 right; any other value counts as 1. Takes effect with the next
    // layout.
    void SetLegendPosition(int nPosition);
    int GetLegendPosition() const { return m_nLegendPosition; }
    // The legend lists the point labels of series 0, or the series names (shown at once).
    void ShowPointLegend();
    void ShowSeriesLegend();
    // Part 2 the title's left text, 3 its centred text, 4 its right text; nothing is redrawn.
    void SetTitleText(int nPart, LPCTSTR lpszText);
    // Fill of the 3D walls behind the plot.
    void SetWallColor(COLORREF color);

    // A fixed range for the x or y axis: its automatic-range bit goes, the range (with its origin
    // shift) goes to the scale and the origin to the series; the plot is invalidated.
    void SetAxisRange(int nAxis, double fMin, double fMax);
    // Stores an axis style (x with 0x10000000, else y); with 0x100 the automatic range of the
    // axis the value names runs at once.
    void SetAxisStyle(DWORD dwStyle);
    void SetXAxisStyle(DWORD dwStyle) { SetAxisStyle(dwStyle | C2DScale::kXAxis); }
    void SetYAxisStyle(DWORD dwStyle) { SetAxisStyle(dwStyle | C2DScale::kYAxis); }
    // The style without its axis bit.
    DWORD GetXAxisStyle() const;
    DWORD GetYAxisStyle() const;
    void SetAxisSteps(int nAxis, double fMinor, double fMajor);
    void SetAxisTitle(int nAxis, LPCTSTR lpszTitle);
    void SetAxisFormat(int nAxis, const CString& strFormat);

    // A series-name legend entry and a new series; returns the series' index.
    int AddSeries(CString strName, COLORREF color);
    // Stores a copy of the point in series nSeries (0 ... count - 1; any other index adds
    // nothing and returns FALSE). Points of series 0 get point-label legend entries, except on
    // the time kinds. Returns whether the series pushed out its oldest point (its legend entry
    // goes with it). Nothing is redrawn.
    BOOL AddPoint(const CChartPoint& point, int nSeries);
    // Every series, point and legend entry goes.
    void RemoveAll();

    // Re-applies both axis styles (automatic ranges run again), redraws every child and lays the
    // control out again.
    virtual void Refresh();
    // Invalidates the children; with bErase the control is laid out again.
    virtual void InvalidateChart(BOOL bErase);
    // Places title, footer, legend and plot in the area (the client rectangle when null);
    // nothing while the window does not exist.
    void RecalcLayout(const RECT* pArea);

    // Writes the control's picture, composed from its children, as an uncompressed 32-bit BMP
    // file through a temporary file renamed over the target. Returns 0 when written, 1 when the
    // picture could not be made or the file not written (an existing file then stays as it was).
    int SaveBitmap(const CString& strPath);

    CTitleWnd& GetTitleWnd() { return m_title; }
    CTitleWnd& GetFooterWnd() { return m_footer; }
    CLegendWnd& GetLegendWnd() { return m_legend; }
    CChartWnd& GetPlotWnd() { return m_plot; }
    const CRect& GetTitleRect() const { return m_rcTitle; }
    const CRect& GetFooterRect() const { return m_rcFooter; }
    const CRect& GetLegendRect() const { return m_rcLegend; }
    const CRect& GetPlotRect() const { return m_rcPlot; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnChartRedraw(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChartTipText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChartPointDblClk(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void CalcLegendRect(const CRect& rect);
    void CalcTitleRect(const CRect& rect);
    void CalcFooterRect(const CRect& rect);
    void CalcPlotRect(const CRect& rect);
    // The scale's automatic range of the axis the style names.
    void AutoScale(DWORD dwStyle);
    // Sends WM_SIZE with the client size to the control itself.
    void Relayout();
    bool Is3DLocked() const;
    void InvalidatePlot();

    CTitleWnd m_title;
    CTitleWnd m_footer;
    CLegendWnd m_legend;
    CChartWnd m_plot;
    CRect m_rcTitle;
    CRect m_rcFooter;
    CRect m_rcLegend;
    CRect m_rcPlot;
    int m_nKind = 0;
    BOOL m_bShowTitle = TRUE;
    BOOL m_bShowFooter = TRUE;
    BOOL m_bShowLegend = TRUE;
    int m_nLegendPosition = 1;
};
