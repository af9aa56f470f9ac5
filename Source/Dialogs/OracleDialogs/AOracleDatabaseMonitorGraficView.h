// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorGraficView, the base of the Oracle database monitor's
// eleven chart pages. It holds the ten chart kinds (which statement of the sampler feeds which
// curve, with the curves' names, colours, fills and line widths, the title and the axis labels),
// builds a page's charts from them, and redraws a chart from its own copy of the sampler's
// series taken under the sampler's lock (a missing sample is a gap; before the second pass the
// curves show their two placeholder points, then only the first). The single pages name their
// chart kind; the Overview lays out all ten. Its commands sit on the frame's interval toolbar:
// Refresh (32848) asks for a pass at once and redraws now, Enable/disable refresh (8801) pauses
// the frame's passes and this page's redraws. User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AGraficView.h"
#include "XGraph/TDataPoint.h"

#include <vector>

class AOracleDatabaseMonitorChildFrame;
class AUIThreadOracleDataCollector;
class CCmdUI;

class AOracleDatabaseMonitorGraficView : public AGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorGraficView)
public:
    enum : UINT
    {
        kRefreshCommand = 32848,
        kToggleRefreshCommand = 8801,
        kPageInterval = 15, // seconds between a page's redraws
    };
    // The chart kinds, in the order of the Overview's charts.
    enum ChartKind : int
    {
        kLogicalIO,
        kSessions,
        kSGAMemory,
        kIndexedQueries,
        kSharedPool,
        kPhysicalIO,
        kEventWaits,
        kHitRatio,
        kCallRates,
        kMissRates,
        kChartKinds,
        kNoKind = -1,
    };
    enum Fill : int
    {
        kFillNotSet, // the chart's own
        kFillOn,     // filled beneath, transparent
        kFillOff,
    };
    static constexpr int kMaxCurves = 8;
    struct CurveDefinition
    {
        UINT nName;     // string id
        int nStatement; // the sampler's series
        COLORREF crColor;
    };
    struct ChartDefinition
    {
        UINT nTitle;  // string id of the chart's title and its page's tab
        UINT nYLabel; // string id of the y axis label; 0: none
        int nCurves;
        CurveDefinition curves[kMaxCurves];
        Fill fill;
        int nPageLineWidth;           // on its own page; 0: the chart's own (the Overview keeps it)
        BOOL bPageTimeRange;          // its own page runs the time axis from the oldest sample to now
        BOOL bPageRisingPlaceholders; // its own page's placeholders are 10 and 20 for every curve
    };
    // The definition of a chart kind (0 ... kChartKinds - 1).
    static const ChartDefinition& GetChartDefinition(int nKind);

    ~AOracleDatabaseMonitorGraficView() override;

    // The MFC initial update, the page's charts (BuildCharts) and the page's title: "Oracle
    // Databasemonitor: <server of the current node>" (string 5116), which also names its tab.
    void OnInitialUpdate() override;
    // A single page: its chart redrawn from the sampler (see UpdateChart); the time axis follows
    // the samples where the kind says so. Nothing without a frame or a sampler.
    void UpdateCharts() override;

    // The page's Enable/disable refresh state.
    BOOL IsPaused() const { return m_bPaused; }
    // The monitor frame the page sits in, and its sampler; null without them.
    AOracleDatabaseMonitorChildFrame* GetMonitorFrame() const;
    AUIThreadOracleDataCollector* GetCollector() const;
    int GetChartKind() const { return m_nKind; }

protected:
    AOracleDatabaseMonitorGraficView() = default;
    // A single page showing one chart of that kind.
    explicit AOracleDatabaseMonitorGraficView(int nKind) : m_nKind(nKind) {}

    // A single page: one chart of its kind over the whole page, the sampler's divisor set to
    // the frame's period, then the chart's time axis (which redraws it once).
    virtual void BuildCharts();
    // Chart nChart as a chart of kind nKind: its curves with their placeholder points, title,
    // names, colours, fill, line width (bOwnPage) and axis labels.
    void BuildChart(int nKind, int nChart, BOOL bOwnPage);
    // Sets the sampler's per-interval divisor to the frame's refresh period in seconds.
    void SetDivisorFromFrame();
    // Redraws chart nChart (built as kind nKind) from a copy of its statements' series taken
    // under the sampler's lock, a missing sample as a gap. TRUE when it holds two samples or
    // more (with *pfFirstTime the oldest sample's time); else its curves get their first
    // placeholder point and FALSE. FALSE without a sampler or for a chart not built.
    BOOL UpdateChart(int nKind, int nChart, double* pfFirstTime);

    afx_msg void OnRefresh();
    afx_msg void OnUpdateRefresh(CCmdUI* pCmdUI);
    afx_msg void OnToggleRefresh();
    afx_msg void OnUpdateToggleRefresh(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    BOOL m_bPaused = FALSE;

private:
    int m_nKind = kNoKind;
    // Per chart and curve: the points the chart draws from (the placeholders until the sampler
    // has two samples, then the last copy). Room for the sampler's whole window is kept, so a
    // copy never moves the points a chart holds.
    std::vector<std::vector<std::vector<TDataPoint>>> m_points;
};
