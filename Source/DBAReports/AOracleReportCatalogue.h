// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleReportCatalogue, the one table of the Oracle reports: each report's class
// name, name string, statement and required objects, in the order of the Oracle toolbox's items
// (the two detail reports last). The report classes read their entry; tests compare the texts.
#pragma once

#include "core/WinTypes.h"

#include <vector>

class ADBAReport;

class AOracleReportCatalogue
{
public:
    enum Report : int
    {
        kSessionOverviewReport,
        kActiveUserReport,
        kAuditConnectionsReport,
        kAuditSessionIOReport,
        kRunningQueriesReport,
        kHeavyCpuReport,
        kEventWaitsReport,
        kIdleTimeReport,
        kSessionObjectsReport,
        kLogicalReadsReport,
        kPhysicalReadsReport,
        kPhysicalWritesReport,
        kDeadLocksReport,
        kBlockingLocksReport,
        kInternalLocksReport,
        kBufferPoolReport,
        kObjectCacheReport,
        kDictionaryCacheReport,
        kEnqueueLockReport,
        kFullTableScansReport,
        kParseCallsReport,
        kSgaStatisticsReport,
        kSortEfficiencyReport,
        kSortAreaReport,
        kIOWeightsReport,
        kTablespaceOverviewReport,
        kSpaceReport,
        kIOConsumptionReport,
        kSystemObjectsReport,
        kCurrentActivityReport,
        kUncommittedRecordsReport,
        kDictionaryOverviewReport,
        kTablespaceObjectsReport,
        kColumnListReport,
        kReportCount
    };

    struct Entry
    {
        const char* pszClass;
        UINT nName;
        const char* pszStatement;
        std::vector<const char*> requiredObjects;
    };

    static const Entry& Get(Report nReport);
    // What every Oracle report's constructor does first: the statement, the name as title and
    // caption, icon 5269, owned by the toolbox frame, a new Oracle cursor and the required objects
    // in the table's order.
    static void SetUp(ADBAReport* pReport, Report nReport);
};
