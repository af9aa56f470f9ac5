// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlProcessStateData, the chart "Process Status" below the MySQL process
// overview: the server's processes counted by state (SHOW FULL processlist), one bar per state
// that has processes. Each fill counts anew. User-interface thread only.
#pragma once

#include "GraficController/AGraficPaneData.h"

class AMySqlProcessStateData : public AGraficPaneData
{
public:
    // The states in the order they are looked for; kSleeping and kQuery take what none names.
    enum State
    {
        kCheckingTable = 0,
        kClosingTables,
        kConnectOut,
        kCopyingToTmpTableOnDisk,
        kCreatingTmpTable,
        kDeletingFromMainTable,
        kDeletingFromReferenceTables,
        kFlushingTables,
        kKilled,
        kSendingData,
        kSortingForGroup,
        kSortingForOrder,
        kOpeningTables,
        kRemovingDuplicates,
        kReopenTable,
        kRepairBySorting,
        kRepairWithKeycache,
        kSearchingRowsForUpdate,
        kSystemLock,
        kUpgradingLock,
        kUpdating,
        kUserLock,
        kWaitingForTables,
        kWaitingForHandlerInsert,
        kSleeping,
        kQuery,
        kStateCount
    };

    explicit AMySqlProcessStateData(APaneData* pParent);

    // Title band, no footer, legend, "Percent of process status" on a pale yellow plot.
    void SetupChart(CChartCtrl* pChart) override;
    // Counts the processes of the statement and adds one point per state above 0; TRUE always.
    BOOL FillChart(AGraficControllerView* pView, CChartCtrl* pChart) override;

    // The state a processlist row counts in: a Command of "Query" (any case) counts its row as
    // query, else the first state whose name the State text (in capitals) contains, else query
    // when it contains "QUERY" and sleeping otherwise.
    static State StateOf(const CString& command, const CString& state);
    // Counts one row.
    void CountState(const CString& command, const CString& state);
    // Counters of the last fill.
    int GetCount(State nState) const { return m_counts[nState]; }
    int GetTotal() const { return m_nTotal; }
    void ResetCounts();
    // The order the states are plotted in and their labels.
    static const State* PlotOrder();
    static const char* LabelOf(State nState);

private:
    int m_counts[kStateCount] = {};
    int m_nTotal = 0;
};
