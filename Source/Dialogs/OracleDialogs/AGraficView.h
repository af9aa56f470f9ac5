// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AGraficView, the base view of the server monitor's chart pages. It owns 100
// XGraph chart controls (ids 1000 + i); CreateCharts colours, creates and lays out the page's
// charts in two columns (an odd last chart alone in the left cell, a single chart filling the
// view) and starts timer 1079 at the page's interval; a tick runs UpdateCharts, or in on-request
// mode only after the monitor frame asked for a refresh, which the view then clears. It sets up
// time axes ten intervals long ("%H:%M:%S", OLE dates), the curves and axis labels the pages
// give, the charts' context menu (message 1032 from a chart, the chosen command sent to that
// chart), printing of chart 0, help, Close through the document, full screen, the cursors and
// middle-button panning. The interval switcher of the frame's toolbar sets its refresh seconds.
// User-interface thread only.
#pragma once

#include "XGraph/CXGraph.h"

#include "ui/CView.h"

#include <array>

class ViewContainer;

class AGraficView : public CView
{
    DECLARE_DYNCREATE(AGraficView)
public:
    enum : UINT
    {
        kRefreshTimer = 1079,
        kMaxCharts = 100,
        kFirstChartId = 1000,
        kChartMenuMessage = XGN_RBUTTONUP, // 1032: a chart asks for its context menu
        kCloseCommand = 32952,
        kFullScreenCommand = 32842,
        kHelpCommand = 57670,
    };
    static constexpr COLORREF kChartInnerColor = 0xBF9F7F;

    AGraficView();
    ~AGraficView() override;

    // The refresh interval in seconds (60 until set): the interval switcher's way in.
    virtual void SetRefreshSeconds(int nSeconds);
    int GetRefreshSeconds() const { return m_nRefreshSeconds; }

    // Fetches the page's values and sets the curves; nothing in the base.
    virtual void UpdateCharts();
    // Stores the count and the interval (seconds), colours charts 0..count-1, creates their
    // windows when chart 0 has none, lays them out and starts timer 1079 at the interval. More than
    // 100 charts are refused with a trace line: nothing is created.
    virtual void CreateCharts(int nIntervalSeconds, int nCount);
    // A hook of the pages; 0 in the base.
    virtual int OnChartHook(int nValue);

    // A time window from now, ten refresh intervals long, on every x axis of the chart (time axis,
    // "%H:%M:%S", step 100.0); the axes' markers off; then UpdateCharts.
    void InitTimeAxes(int nChart);
    // Every x axis of the chart from fStart (an OLE date) to now, step 100.0.
    void SetTimeRange(double fStart, int nChart);
    void SetCurveName(int nCurve, const char* pszText, int nChart);
    void SetCurveColor(int nCurve, COLORREF crColor, int nChart);
    // The numeric display setting of the curve: its line width in pixels.
    void SetCurveMode(int nCurve, int nValue, int nChart);
    // The two display flags of the curve: the area beneath it filled, and that fill transparent.
    void SetCurveFlags(int nCurve, BYTE bFirst, BYTE bSecond, int nChart);
    void SetXAxisLabel(const char* pszText, int nChart);
    void SetYAxisLabel(const char* pszText, int nChart);
    void SetRefreshOnRequest(BOOL bOnRequest) { m_bRefreshOnRequest = bOnRequest; }
    BOOL IsRefreshOnRequest() const { return m_bRefreshOnRequest; }

    // Chart nChart (0..99), null outside.
    CXGraph* GetChart(int nChart);
    int GetChartCount() const { return m_nChartCount; }
    // The period timer 1079 runs at (ms), 0 before CreateCharts.
    UINT GetTimerPeriod() const { return m_nTimerPeriod; }
    // The commands of the charts' context menu, in order (0 for the separator).
    static const UINT kChartMenuCommands[9];

    BOOL DestroyWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    // Ends the main frame's full-screen mode, as DestroyWindow does.
    afx_msg void OnDestroy();
    afx_msg void OnFullScreen();
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnClose();
    afx_msg void OnHelp();
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnCloseThroughDocument();
    afx_msg void OnTimer(UINT nIDEvent);
    DECLARE_MESSAGE_MAP()

    // The context menu at the cursor, tracked with the chart as its owner.
    void ShowChartMenu(CWnd* pChart);
    // The charts in their cells of the client area.
    void LayOutCharts();

    ViewContainer* m_pContainer = nullptr;
    std::array<CXGraph, kMaxCharts> m_charts;
    int m_nRefreshSeconds = 60;
    UINT m_nTimerPeriod = 0;
    int m_nChartCount = 0;
    BOOL m_bRefreshOnRequest = FALSE;
};
