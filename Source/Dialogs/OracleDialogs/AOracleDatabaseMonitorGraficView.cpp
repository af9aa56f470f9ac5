// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorGraficView, the chart kinds of the database monitor
// and what its pages share (see AOracleDatabaseMonitorGraficView.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

#include "Services/AMainFrameServices.h"
#include "Tree/ATreeElement.h"
#include "Services/ATreeHost.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AUIThreadOracleDataCollector.h"
#include "Windows/ViewContainer.h"

#include "core/CCmdUI.h"
#include "core/COleDateTime.h"

#include <limits>
#include <mutex>

namespace
{
// Holds the table of the monitor's charts and the drawing path its chart pages share.
// OnInitialUpdate builds a page's chart from its kCharts row with placeholder points; later
// UpdateCharts copies the sampler's window into m_points under the sampler's lock and hands the
// arrays to the chart. m_points is indexed by chart, then curve, then sample, and BuildChart has
// to size it before UpdateChart will draw. The refresh commands work through the parent frame,
// which owns the sampler.
constexpr UINT kPageTitle = 5116; // "Oracle Databasemonitor:"
constexpr UINT kTimeLabel = 5121; // "Time"
// BuildChart applies this width only when a chart stands on its own page.
constexpr int kOwnPageLineWidth = 2;

using Chart = AOracleDatabaseMonitorGraficView::ChartDefinition;
constexpr auto kFillNotSet = AOracleDatabaseMonitorGraficView::kFillNotSet;
constexpr auto kFillOn = AOracleDatabaseMonitorGraficView::kFillOn;
constexpr auto kFillOff = AOracleDatabaseMonitorGraficView::kFillOff;

// The ten charts; the statement numbers are the sampler's series (AddMonitorSeries).
const Chart kCharts[AOracleDatabaseMonitorGraficView::kChartKinds] = {
    // "Logical I/O", "Blocks/sec"
    {5115,
     5120,
     3,
     {{5117, 0, RGB(0, 127, 255)}, {5118, 1, RGB(255, 127, 0)}, {5119, 2, RGB(0, 0, 159)}},
     kFillNotSet,
     0,
     TRUE,
     TRUE},
    // "Sessions", "Sessions"
    {5126,
     5125,
     3,
     {{5122, 3, RGB(0, 127, 255)}, {5123, 4, RGB(255, 127, 0)}, {5124, 5, RGB(0, 0, 159)}},
     kFillOn,
     0,
     TRUE,
     FALSE},
    // "SGA Memory Usage", "MB"
    {5133,
     5179,
     6,
     {{5132, 6, RGB(255, 0, 0)},
      {5131, 7, RGB(63, 127, 127)},
      {5130, 8, RGB(255, 255, 0)},
      {5129, 9, RGB(0, 0, 159)},
      {5128, 10, RGB(255, 127, 0)},
      {5127, 11, RGB(0, 127, 255)}},
     kFillOn,
     0,
     TRUE,
     FALSE},
    // "Indexed Queries", "Percent"
    {5137, 5136, 2, {{5135, 12, RGB(0, 127, 255)}, {5134, 13, RGB(255, 127, 0)}}, kFillOn, 0, FALSE, FALSE},
    // "Shared Pool", no y label
    {5143,
     0,
     6,
     {{5138, 14, RGB(63, 127, 127)},
      {5145, 15, RGB(255, 0, 0)},
      {5139, 16, RGB(255, 255, 0)},
      {5140, 17, RGB(0, 0, 159)},
      {5141, 18, RGB(255, 127, 0)},
      {5142, 19, RGB(0, 127, 255)}},
     kFillOn,
     0,
     FALSE,
     FALSE},
    // "Physical I/O", "IO/sec"
    {5149,
     8607,
     3,
     {{5146, 20, RGB(63, 127, 127)}, {5147, 21, RGB(255, 0, 0)}, {5148, 22, RGB(255, 255, 0)}},
     kFillOff,
     kOwnPageLineWidth,
     TRUE,
     FALSE},
    // "Event waits", "ms waited/sec"
    {5159,
     5158,
     8,
     {{5150, 23, RGB(0, 127, 255)},
      {5151, 24, RGB(255, 127, 0)},
      {5152, 25, RGB(0, 0, 159)},
      {5153, 26, RGB(255, 255, 0)},
      {5154, 27, RGB(63, 127, 127)},
      {5155, 28, RGB(255, 0, 0)},
      {5156, 29, RGB(255, 127, 255)},
      {5157, 30, RGB(127, 127, 191)}},
     kFillOn,
     0,
     FALSE,
     FALSE},
    // "Hit Ratio", "Percent"
    {5160,
     5161,
     3,
     {{5162, 31, RGB(63, 127, 127)}, {5163, 32, RGB(255, 0, 0)}, {5164, 33, RGB(255, 255, 0)}},
     kFillOff,
     0,
     FALSE,
     FALSE},
    // "Call Rates", "Calls/sec"
    {5170,
     5169,
     4,
     {{5165, 34, RGB(0, 127, 255)},
      {5166, 35, RGB(255, 127, 0)},
      {5167, 36, RGB(63, 127, 127)},
      {5168, 37, RGB(255, 0, 0)}},
     kFillOff,
     0,
     FALSE,
     FALSE},
    // "Miss Rates", "Percent"
    {5175,
     5174,
     4,
     {{5171, 38, RGB(0, 127, 255)},
      {5172, 39, RGB(255, 127, 0)},
      {5173, 40, RGB(255, 255, 0)},
      {5177, 41, RGB(255, 0, 0)}},
     kFillOff,
     0,
     FALSE,
     FALSE},
};

CString Text(UINT nId)
{
    CString text;
    // Id 0 gives an empty text, which is how the "Shared Pool" row goes without a y label.
    if (nId != 0)
        text.LoadString(nId);
    return text;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorGraficView, AGraficView)

BEGIN_MESSAGE_MAP(AOracleDatabaseMonitorGraficView, AGraficView)
ON_COMMAND(AOracleDatabaseMonitorGraficView::kRefreshCommand, OnRefresh)
ON_UPDATE_COMMAND_UI(AOracleDatabaseMonitorGraficView::kRefreshCommand, OnUpdateRefresh)
ON_COMMAND(AOracleDatabaseMonitorGraficView::kToggleRefreshCommand, OnToggleRefresh)
ON_UPDATE_COMMAND_UI(AOracleDatabaseMonitorGraficView::kToggleRefreshCommand, OnUpdateToggleRefresh)
END_MESSAGE_MAP()

AOracleDatabaseMonitorGraficView::~AOracleDatabaseMonitorGraficView() = default;

const AOracleDatabaseMonitorGraficView::ChartDefinition&
AOracleDatabaseMonitorGraficView::GetChartDefinition(int nKind)
{
    // A kind outside the table, such as -1, falls back to row 0, "Logical I/O", so the returned
    // reference is valid for any argument.
    return kCharts[nKind >= 0 && nKind < kChartKinds ? nKind : 0];
}

// Null before the window exists and when the parent is another kind of frame, so callers have to
// test the result.
AOracleDatabaseMonitorChildFrame* AOracleDatabaseMonitorGraficView::GetMonitorFrame() const
{
    return GetSafeHwnd() ? dynamic_cast<AOracleDatabaseMonitorChildFrame*>(GetParentFrame()) : nullptr;
}

// Asks the frame on each call and keeps no copy, because the frame clears its pointer when it ends
// the sampler.
AUIThreadOracleDataCollector* AOracleDatabaseMonitorGraficView::GetCollector() const
{
    AOracleDatabaseMonitorChildFrame* pFrame = GetMonitorFrame();
    return pFrame ? pFrame->GetCollector() : nullptr;
}

void AOracleDatabaseMonitorGraficView::OnInitialUpdate()
{
    AGraficView::OnInitialUpdate();
    BuildCharts();
    ATreeHost* pWorkBar = TarvikTreeHost();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    CString title;
    // Without an active node the second part is empty. The temporary strings behind the GetString
    // pointers live until Format has returned.
    title.Format("%s %s", Text(kPageTitle).GetString(), pNode ? pNode->GetConnectionInfo3().GetString() : "");
    if (m_pContainer)
        m_pContainer->SetTitle(title);
}

void AOracleDatabaseMonitorGraficView::BuildCharts()
{
    if (m_nKind == kNoKind)
        return;
    // The chart must exist first: BuildChart returns without doing anything when GetChart gives
    // null.
    CreateCharts(kPageInterval, 1);
    BuildChart(m_nKind, 0, TRUE);
    SetDivisorFromFrame();
    InitTimeAxes(0);
}

// Sets up chart nChart from table row nKind, replacing the points it had. bOwnPage turns on the
// row's settings meant for a full page, the rising placeholders and the line width.
void AOracleDatabaseMonitorGraficView::BuildChart(int nKind, int nChart, BOOL bOwnPage)
{
    CXGraph* pChart = GetChart(nChart);
    if (pChart == nullptr || nKind < 0 || nKind >= kChartKinds)
        return;
    const ChartDefinition& definition = kCharts[nKind];
    // Grows and never shrinks, so charts built earlier keep their points. Building chart 2 first
    // makes three entries.
    if (m_points.size() <= static_cast<size_t>(nChart))
        m_points.resize(static_cast<size_t>(nChart) + 1);
    std::vector<std::vector<TDataPoint>>& curves = m_points[static_cast<size_t>(nChart)];
    curves.assign(static_cast<size_t>(definition.nCurves), {});
    // Two placeholder points per curve, 15 and 30 seconds after now.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    for (int i = 0; i < definition.nCurves; ++i)
    {
        std::vector<TDataPoint>& points = curves[static_cast<size_t>(i)];
        // With room for kWindow points up front, the resize in UpdateChart does not move the array
        // while the sample count stays within the window.
        points.reserve(AUIThreadOracleDataCollector::kWindow);
        for (int j = 0; j < 2; ++j)
        {
            const double x = static_cast<DATE>(now + COleDateTimeSpan(0, 0, 0, kPageInterval * (j + 1)));
            // A rising row on its own page gives 10 and 20 for each curve. Otherwise curve i gets
            // 0 and 10 * (i + 1), so the third curve gets 0 and 30 and the curves fan out.
            const double y =
                bOwnPage && definition.bPageRisingPlaceholders ? 10.0 * j + 10 : 10.0 * j * (i + 1);
            points.push_back({x, y});
        }
        pChart->SetData(points.data(), 2, i, 0, 0, FALSE);
    }
    pChart->SetTitle(Text(definition.nTitle));
    for (int i = 0; i < definition.nCurves; ++i)
    {
        const CurveDefinition& curve = definition.curves[i];
        SetCurveName(i, Text(curve.nName), nChart);
        SetCurveColor(i, curve.crColor, nChart);
        // kFillNotSet leaves the curve's flags as they are, while kFillOff clears them explicitly;
        // the two are not interchangeable.
        if (definition.fill != kFillNotSet)
        {
            const BYTE bFill = definition.fill == kFillOn ? TRUE : FALSE;
            SetCurveFlags(i, bFill, bFill, nChart);
        }
        // A width of 0 in the row leaves the curve's mode untouched.
        if (bOwnPage && definition.nPageLineWidth > 0)
            SetCurveMode(i, definition.nPageLineWidth, nChart);
    }
    SetYAxisLabel(Text(definition.nYLabel), nChart);
    SetXAxisLabel(Text(kTimeLabel), nChart);
}

void AOracleDatabaseMonitorGraficView::SetDivisorFromFrame()
{
    AOracleDatabaseMonitorChildFrame* pFrame = GetMonitorFrame();
    // Milliseconds become whole seconds, so 15000 gives 15. Without a frame or a sampler there is
    // nothing to set.
    if (AUIThreadOracleDataCollector* pCollector = pFrame ? pFrame->GetCollector() : nullptr)
        pCollector->SetDivisor(static_cast<int>(pFrame->GetRefreshPeriod() / 1000));
}

// Draws the sampler's current window into one chart. TRUE means that at least two samples were
// handed over; only then is *pfFirstTime written, so on FALSE the caller's value stands.
BOOL AOracleDatabaseMonitorGraficView::UpdateChart(int nKind, int nChart, double* pfFirstTime)
{
    AUIThreadOracleDataCollector* pCollector = GetCollector();
    CXGraph* pChart = GetChart(nChart);
    if (pCollector == nullptr || pChart == nullptr || nKind < 0 || nKind >= kChartKinds ||
        m_points.size() <= static_cast<size_t>(nChart))
        return FALSE;
    const ChartDefinition& definition = kCharts[nKind];
    std::vector<std::vector<TDataPoint>>& curves = m_points[static_cast<size_t>(nChart)];
    // Protects the indexing below: a chart built from a row with three curves cannot be fed from a
    // row with eight.
    if (static_cast<int>(curves.size()) != definition.nCurves || pChart->GetCurveCount() < definition.nCurves)
        return FALSE;
    int nCount = 0;
    {
        // The sampler writes and shifts its window on its own thread: the chart gets a copy.
        std::lock_guard<std::mutex> lock(pCollector->Lock());
        // The count and the samples are read under the same lock, so every curve gets the same
        // number of points from one state of the window.
        nCount = pCollector->GetSampleCount();
        const int nSeries = pCollector->GetSeriesCount();
        // Below two samples the arrays are left alone and keep what they held, at first the
        // placeholders.
        if (nCount >= 2)
            for (int i = 0; i < definition.nCurves; ++i)
            {
                const int nStatement = definition.curves[i].nStatement;
                std::vector<TDataPoint>& points = curves[static_cast<size_t>(i)];
                points.resize(static_cast<size_t>(nCount));
                for (int k = 0; k < nCount; ++k)
                {
                    // A statement number beyond the sampler's series is filled with NaN in place
                    // of an out-of-range read, and the curve still has nCount points.
                    if (nStatement >= nSeries)
                    {
                        points[static_cast<size_t>(k)] = {0, std::numeric_limits<double>::quiet_NaN()};
                        continue;
                    }
                    const AUIThreadOracleDataCollector::Sample& sample = pCollector->GetSample(nStatement, k);
                    // A missing sample keeps its time but its value becomes NaN, so it cannot be
                    // mistaken for a measured 0.
                    points[static_cast<size_t>(k)] = {sample.time,
                                                      pCollector->IsMissing(nStatement, k)
                                                          ? std::numeric_limits<double>::quiet_NaN()
                                                          : sample.value};
                }
            }
    }
    // Too few samples for a line: the chart is given just the first stored point of each curve,
    // and FALSE keeps the caller from moving the time range.
    if (nCount < 2)
    {
        for (int i = 0; i < definition.nCurves; ++i)
            pChart->SetData(curves[static_cast<size_t>(i)].data(), 1, i, 0, 0, FALSE);
        return FALSE;
    }
    // Runs after the lock is released. The arrays belong to this view, so the sampler's thread
    // need not wait while the chart takes them.
    for (int i = 0; i < definition.nCurves; ++i)
        pChart->SetData(curves[static_cast<size_t>(i)].data(), nCount, i, 0, 0, FALSE);
    // The time of sample 0 of the first curve. The element exists, since each table row has at
    // least two curves and nCount is at least 2 here.
    if (pfFirstTime)
        *pfFirstTime = curves[0][0].fXVal;
    return TRUE;
}

void AOracleDatabaseMonitorGraficView::UpdateCharts()
{
    if (m_nKind == kNoKind)
        return;
    double fFirst = 0;
    // The order matters: TRUE from UpdateChart means that m_nKind passed its range check, so it
    // can index kCharts, and that fFirst has been written.
    if (UpdateChart(m_nKind, 0, &fFirst) && kCharts[m_nKind].bPageTimeRange)
        SetTimeRange(fFirst, 0);
}

void AOracleDatabaseMonitorGraficView::OnRefresh()
{
    AOracleDatabaseMonitorChildFrame* pFrame = GetMonitorFrame();
    if (pFrame == nullptr)
        return;
    // 0 asks the frame for a pass and leaves its period unchanged.
    pFrame->SetRefreshInterval(0);
    // Now, from what has been collected, also while paused: the chart timer's tick.
    AGraficView::OnTimer(kRefreshTimer);
}

void AOracleDatabaseMonitorGraficView::OnUpdateRefresh(CCmdUI* pCmdUI)
{
    AUIThreadOracleDataCollector* pCollector = GetCollector();
    // Disabled while a pass runs, so the command cannot pile up further passes, and when the frame
    // has no sampler.
    pCmdUI->Enable(pCollector != nullptr && !pCollector->IsBusy());
}

void AOracleDatabaseMonitorGraficView::OnToggleRefresh()
{
    m_bPaused = !m_bPaused;
    if (AOracleDatabaseMonitorChildFrame* pFrame = GetMonitorFrame())
    {
        // This flag belongs to the frame, so pausing on one page stops the timed samples for the
        // other pages too. m_bPaused is this view's own.
        pFrame->SetRefreshEnabled(!m_bPaused);
        SetRefreshOnRequest(m_bPaused);
    }
}

void AOracleDatabaseMonitorGraficView::OnUpdateToggleRefresh(CCmdUI* pCmdUI)
{
    // Available even without a sampler, unlike Refresh; the check mark stands for paused, not for
    // refreshing.
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bPaused ? 1 : 0);
}
