// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMSSQLProcessStatusData, the chart "Process Status" below the SQL Server user list:
// the processes of sp_who counted as background, sleeping or runnable, one bar per status that
// has processes. Each fill counts anew. User-interface thread only.
#pragma once

#include "GraficController/AGraficPaneData.h"

class AMSSQLProcessStatusData : public AGraficPaneData
{
public:
    enum Status
    {
        kBackground = 0,
        kSleeping,
        kRunnable,
        kStatusCount
    };

    explicit AMSSQLProcessStatusData(APaneData* pParent);

    // Title band, no footer, legend, "Percent of user status" on a pale yellow plot.
    void SetupChart(CChartCtrl* pChart) override;
    // Counts the processes of sp_who and adds one point per status above 0; TRUE always.
    BOOL FillChart(AGraficControllerView* pView, CChartCtrl* pChart) override;

    // In capitals: "BACKGROUND" counts as background, else "SLEEPING" as sleeping, else
    // "RUNNABLE" as runnable; any other status (suspended ...) as sleeping.
    static Status StatusOf(const CString& status);
    void CountStatus(const CString& status) { ++m_counts[StatusOf(status)]; }
    int GetCount(Status nStatus) const { return m_counts[nStatus]; }
    void ResetCounts();
    static const char* LabelOf(Status nStatus);

private:
    int m_counts[kStatusCount] = {};
};
