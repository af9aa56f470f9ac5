// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AGraficControllerView, the chart pane in a tab of a pane controller. It owns a chart
// control (id 5000) and keeps no data of its own: on every refresh it finds its chart data, the
// sub-pane of the controller's report that its tab shows, sets the chart up and fills it, from
// the data's own fill or from the statement's label and value columns (values read as 64-bit
// numbers). Its context menu saves the chart as a bitmap. User-interface thread only; the
// statements run through the statement runner's worker.
#pragma once

#include "Windows/AView.h"
#include "Chart/CChartCtrl.h"

#include "core/CString.h"

class AGraficPaneData;
class APaneControllerServices;
class APaneData;

class AGraficControllerView : public AView
{
    DECLARE_DYNCREATE(AGraficControllerView)
public:
    static constexpr UINT kChartId = 5000;
    static constexpr UINT kSaveChartCommand = 1187;
    static constexpr int kTableColours = 21;

    // The view base's first update, then the chart is built (Refresh); only the first call.
    void OnInitialUpdate() override;
    // Rebuilds the chart: series removed, type, axes, titles, fill, set-up, legend, redraw. Does
    // nothing without chart data. While the controller's list still runs (on the same connection)
    // the chart stays empty and is drawn when that run ends (RefreshIfPending).
    void Refresh();
    // The refresh that waited for the list's run; nothing when none waits.
    void RefreshIfPending();
    BOOL IsRefreshPending() const { return m_bPending; }
    // The generic fill: the data's own fill first; else one series of the statement's rows,
    // label and value (64-bit) with the key of the report's focused row bound to ":1".
    void FillFromStatement(CChartCtrl* pChart);

    // The index of the tab that shows this view in its pane controller: 0 without a parent
    // frame, -1 when no controller or tab holds it.
    int GetActiveIndex() const;
    // The report of the controller the view sits in, or null.
    APaneData* GetControllerReport() const;
    // The chart data of the view's tab, or null.
    AGraficPaneData* GetChartData() const;
    // The colour of point nIndex: the fixed table for 0 to 20, beyond it a colour of this chart's
    // own fixed sequence (the same for an index at every redraw).
    COLORREF GetColour(int nIndex) const;
    // The fixed table's colour (indexes 0 to 20; others black).
    static COLORREF TableColour(int nIndex);
    CChartCtrl& GetChart() { return m_wndChart; }

    // The chart's picture written to the path; FALSE when it could not be written.
    BOOL SaveChart(const CString& path);

protected:
    AGraficControllerView();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnGetPointText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSaveChart();
    DECLARE_MESSAGE_MAP()

private:
    APaneControllerServices* FindController() const;

    CChartCtrl m_wndChart;
    unsigned m_nColourSeed; // this chart's sequence of colours past the table
    BOOL m_bUpdated = FALSE;
    BOOL m_bPending = FALSE; // a refresh waits for the list's run
};
