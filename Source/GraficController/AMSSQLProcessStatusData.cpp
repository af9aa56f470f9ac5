// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMSSQLProcessStatusData, the SQL Server process status chart (see its header).
#include "GraficController/AMSSQLProcessStatusData.h"

#include "GraficController/ProcessCountChart.h"
#include "Kernel/AMSSQLCursor.h"

#include "core/StringTable.h"

namespace
{
constexpr UINT kName = 1817;       // "Process Status"
constexpr UINT kSetupTitle = 1822; // "Percent of user status"
constexpr UINT kXTitle = 1832;     // "Distinct sessions/processes"
constexpr UINT kYTitle = 1833;     // "Count of status"

const char* const kLabels[AMSSQLProcessStatusData::kStatusCount] = {"background", "sleeping", "runnable"};
} // namespace

AMSSQLProcessStatusData::AMSSQLProcessStatusData(APaneData* pParent) : AGraficPaneData(pParent)
{
    SetUpChartData(kName, 2, AfxLoadText(kXTitle), AfxLoadText(kYTitle), AfxLoadText(kSetupTitle),
                   RGB(255, 255, 166));
    SetCursorAndStatement(new AMSSQLCursor(), "EXEC SP_WHO");
}

void AMSSQLProcessStatusData::SetupChart(CChartCtrl* pChart)
{
    ApplyCommonSetup(pChart);
}

const char* AMSSQLProcessStatusData::LabelOf(Status nStatus)
{
    return nStatus >= 0 && nStatus < kStatusCount ? kLabels[nStatus] : "";
}

AMSSQLProcessStatusData::Status AMSSQLProcessStatusData::StatusOf(const CString& status)
{
    CString text = status;
    text.MakeUpper();
    if (text.Find("BACKGROUND") >= 0)
        return kBackground;
    if (text.Find("SLEEPING") >= 0)
        return kSleeping;
    if (text.Find("RUNNABLE") >= 0)
        return kRunnable;
    return kSleeping;
}

void AMSSQLProcessStatusData::ResetCounts()
{
    for (int& n : m_counts)
        n = 0;
}

BOOL AMSSQLProcessStatusData::FillChart(AGraficControllerView* pView, CChartCtrl* pChart)
{
    ResetCounts();
    // The columns of sp_who: spid, ecid, status, loginame, hostname, blk, dbname, cmd.
    if (!ProcessCountChart::Count(this, 8,
                                  [this](const AStatementRunner::Row& row)
                                  { CountStatus(row.size() > 2 ? row[2] : CString()); }))
        return TRUE;
    ProcessCountChart::Plot(
        pView, pChart, kStatusCount, [](int i) { return LabelOf(static_cast<Status>(i)); },
        [this](int i) { return m_counts[i]; });
    return TRUE;
}
