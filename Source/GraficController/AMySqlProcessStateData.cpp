// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySqlProcessStateData, the MySQL process states chart (see its header).
#include "GraficController/AMySqlProcessStateData.h"

#include "DBUtilities/AStatementRunner.h"
#include "GraficController/AGraficControllerView.h"
#include "GraficController/ProcessCountChart.h"
#include "Kernel/AMySqlCursor.h"

#include "core/StringTable.h"

namespace
{
// Charts the MySQL process list as one count per state. FillChart clears the counters, passes the
// Command and State of each row to CountState, which classifies them with StateOf, and then plots
// the counters by way of kPlotOrder. kSearched and kLabels are indexed by the State value and must
// follow the enumeration, whereas kPlotOrder holds State values and decides only the order of the
// points.
constexpr UINT kName = 1817;       // "Process Status"
constexpr UINT kSetupTitle = 1818; // "Percent of process status"
constexpr UINT kXTitle = 1832;     // "Distinct sessions/processes"
constexpr UINT kYTitle = 1833;     // "Count of status"

// The texts looked for, in capitals, in the order of the State enumeration up to kSleeping.
const char* const kSearched[] = {
    "CHECKING TABLE",
    "CLOSING TABLES",
    "CONNECT OUT",
    "COPYING TO TMP TABLE ON DISK",
    "CREATING TMP TABLE",
    "DELETING FROM MAIN TABLE",
    "DELETING FROM REFERENCE TABLES",
    "FLUSHING TABLES",
    "KILLED",
    "SENDING DATA",
    "SORTING FOR GROUP",
    "SORTING FOR ORDER",
    "OPENING TABLES",
    "REMOVING DUPLICATES",
    "REOPEN TABLE",
    "REPAIR BY SORTING",
    "REPAIR WITH KEYCACHE",
    "SEARCHING ROWS FOR UPDATE",
    "SYSTEM LOCK",
    "UPGRADING LOCK",
    "UPDATING",
    "USER LOCK",
    "WAITING FOR TABLES",
    "WAITING FOR HANDLER INSERT",
};
// This compares the number of texts, not their order: two swapped entries would still build and
// count rows under the wrong state.
static_assert(sizeof(kSearched) / sizeof(kSearched[0]) == AMySqlProcessStateData::kSleeping);

// The size is fixed by kStateCount, so a label left out would build too and leave a null pointer
// at the end.
const char* const kLabels[AMySqlProcessStateData::kStateCount] = {
    "Checking table",
    "Closing tables",
    "Connect Out",
    "Copying to tmp table on disk",
    "Creating tmp table",
    "deleting from main table",
    "deleting from reference tables",
    "Flushing tables",
    "Killed",
    "Sending data",
    "Sorting for group",
    "Sorting for order",
    "Opening tables",
    "Removing duplicates",
    "Reopen table",
    "Repair by sorting",
    "Repair with keycache",
    "Searching rows for update",
    "System lock",
    "Upgrading lock",
    "Updating",
    "User Lock",
    "Waiting for tables",
    "waiting for handler insert",
    "Sleeping",
    "Query",
};

using S = AMySqlProcessStateData;
// Differs from the enumeration in one place: kSleeping, value 24, stands at position 18, right
// after kSearchingRowsForUpdate. Each state has to appear exactly once, or its count would be
// dropped or drawn twice.
const S::State kPlotOrder[S::kStateCount] = {
    S::kCheckingTable,
    S::kClosingTables,
    S::kConnectOut,
    S::kCopyingToTmpTableOnDisk,
    S::kCreatingTmpTable,
    S::kDeletingFromMainTable,
    S::kDeletingFromReferenceTables,
    S::kFlushingTables,
    S::kKilled,
    S::kSendingData,
    S::kSortingForGroup,
    S::kSortingForOrder,
    S::kOpeningTables,
    S::kRemovingDuplicates,
    S::kReopenTable,
    S::kRepairBySorting,
    S::kRepairWithKeycache,
    S::kSearchingRowsForUpdate,
    S::kSleeping,
    S::kSystemLock,
    S::kUpgradingLock,
    S::kUpdating,
    S::kUserLock,
    S::kWaitingForTables,
    S::kWaitingForHandlerInsert,
    S::kQuery,
};
} // namespace

AMySqlProcessStateData::AMySqlProcessStateData(APaneData* pParent) : AGraficPaneData(pParent)
{
    SetUpChartData(kName, 2, AfxLoadText(kXTitle), AfxLoadText(kYTitle), AfxLoadText(kSetupTitle),
                   RGB(255, 255, 166));
    // The base class takes ownership of the new cursor and deletes it.
    SetCursorAndStatement(new AMySqlCursor(), "SHOW FULL processlist ");
}

void AMySqlProcessStateData::SetupChart(CChartCtrl* pChart)
{
    ApplyCommonSetup(pChart);
}

const AMySqlProcessStateData::State* AMySqlProcessStateData::PlotOrder()
{
    return kPlotOrder;
}

const char* AMySqlProcessStateData::LabelOf(State nState)
{
    return nState >= 0 && nState < kStateCount ? kLabels[nState] : "";
}

AMySqlProcessStateData::State AMySqlProcessStateData::StateOf(const CString& command, const CString& state)
{
    CString upperCommand = command;
    upperCommand.MakeUpper();
    // For a Command of "Query" the State column is ignored: "Query" with "Sending data" counts as
    // kQuery, while another command with "Sending data" counts as kSendingData, value 9.
    CString text = upperCommand == "QUERY" ? CString("Query") : state;
    text.MakeUpper();
    // The first text found wins, and the loop index is itself the State value, which is why the
    // cast is enough.
    for (int i = 0; i < kSleeping; ++i)
        if (text.Find(kSearched[i]) >= 0)
            return static_cast<State>(i);
    // An empty or unknown text ends as sleeping, so every row lands in some counter.
    return text.Find("QUERY") >= 0 ? kQuery : kSleeping;
}

void AMySqlProcessStateData::CountState(const CString& command, const CString& state)
{
    // StateOf returns only values below kStateCount, so the index stays in range and the counters
    // add up to m_nTotal.
    ++m_counts[StateOf(command, state)];
    ++m_nTotal;
}

void AMySqlProcessStateData::ResetCounts()
{
    for (int& n : m_counts)
        n = 0;
    m_nTotal = 0;
}

BOOL AMySqlProcessStateData::FillChart(AGraficControllerView* pView, CChartCtrl* pChart)
{
    // Clearing comes first, so a fill with nothing to run leaves zeros rather than the counts of
    // the previous fill.
    ResetCounts();
    // The processlist's columns: Id, User, Host, db, Command, Time, State, Info.
    if (!ProcessCountChart::Count(this, 8,
                                  [this](const AStatementRunner::Row& row) {
                                      // A row too short for a column passes an empty text for it
                                      // instead of reading past its end.
                                      CountState(row.size() > 4 ? row[4] : CString(),
                                                 row.size() > 6 ? row[6] : CString());
                                  }))
        return TRUE;
    // Label and count both go through kPlotOrder, so they describe the same state: position 18
    // gives "Sleeping" and the counter of kSleeping.
    ProcessCountChart::Plot(
        pView, pChart, kStateCount, [](int i) { return LabelOf(kPlotOrder[i]); },
        [this](int i) { return m_counts[kPlotOrder[i]]; });
    return TRUE;
}
