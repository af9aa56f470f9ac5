// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDBAToolBoxChildFrame, the Oracle toolbox window (see its header).
#include "DBAToolBox/AOracleDBAToolBoxChildFrame.h"

#include "DBAReports/AOracleActiveUserReport.h"
#include "DBAReports/AOracleAuditConnectionsReport.h"
#include "DBAReports/AOracleAuditSessionIOReport.h"
#include "DBAReports/AOracleBlockingLocksReport.h"
#include "DBAReports/AOracleBufferPoolReport.h"
#include "DBAReports/AOracleCurrentActivityReport.h"
#include "DBAReports/AOracleDeadLocksReport.h"
#include "DBAReports/AOracleDictionaryCacheReport.h"
#include "DBAReports/AOracleDictionaryOverviewReport.h"
#include "DBAReports/AOracleEnqueueLockReport.h"
#include "DBAReports/AOracleEventWaitsReport.h"
#include "DBAReports/AOracleFullTableScansReport.h"
#include "DBAReports/AOracleHeavyCpuReport.h"
#include "DBAReports/AOracleIOConsumptionReport.h"
#include "DBAReports/AOracleIOWeightsReport.h"
#include "DBAReports/AOracleIdleTimeReport.h"
#include "DBAReports/AOracleInternalLocksReport.h"
#include "DBAReports/AOracleLogicalReadsReport.h"
#include "DBAReports/AOracleObjectCacheReport.h"
#include "DBAReports/AOracleParseCallsReport.h"
#include "DBAReports/AOraclePhysicalReadsReport.h"
#include "DBAReports/AOraclePhysicalWritesReport.h"
#include "DBAReports/AOracleRunningQueriesReport.h"
#include "DBAReports/AOracleSessionObjectsReport.h"
#include "DBAReports/AOracleSessionOverviewReport.h"
#include "DBAReports/AOracleSgaStatisticsReport.h"
#include "DBAReports/AOracleSortAreaReport.h"
#include "DBAReports/AOracleSortEfficiencyReport.h"
#include "DBAReports/AOracleSpaceReport.h"
#include "DBAReports/AOracleSystemObjectsReport.h"
#include "DBAReports/AOracleTablespaceOverviewReport.h"
#include "DBAReports/AOracleUncommittedRecordsReport.h"
#include "DBAToolBox/ToolBoxItems.h"

#include "core/StringTable.h"

// Supplies the Oracle window's name, start report and report catalogue to the base frame. The
// constructor loads the name, which then serves both as the registry name and as the server name
// in the title. FillOutBar creates 32 reports in six folders and adds a seventh folder without
// items. The start report is a separate object from these, and the destructor releases both kinds
// through DeleteReports.
IMPLEMENT_DYNCREATE(AOracleDBAToolBoxChildFrame, ADBAToolBoxChildFrame)

AOracleDBAToolBoxChildFrame::AOracleDBAToolBoxChildFrame()
{
    m_strServerName = AfxLoadText(1536);
    // The class is named in the call because a virtual call made during construction stops at this
    // class anyway; an override in a class derived from this one would not run.
    m_pStartReport = AOracleDBAToolBoxChildFrame::CreateStartReport();
    SetRegistryName(m_strServerName);
}

AOracleDBAToolBoxChildFrame::~AOracleDBAToolBoxChildFrame()
{
    // Has to happen here and not in the base destructor alone, since that runs only after this
    // class's part of the object, m_strServerName included, is gone.
    DeleteReports();
}

ADBAReport* AOracleDBAToolBoxChildFrame::CreateStartReport()
{
    // Same class as the second item of the first folder, not the first item. A new object is
    // returned on each call, and the caller has to take ownership of it.
    return new AOracleActiveUserReport();
}

void AOracleDBAToolBoxChildFrame::UpdateTitle(const char*)
{
    ADBAToolBoxChildFrame::UpdateTitle(m_strServerName);
}

// Items appear in the order of these calls. The base frame finds an item's report by comparing
// captions and takes the first match, so two reports with the same caption, even in different
// folders, would both open the one registered first. Keep captions unique when adding a report.
void AOracleDBAToolBoxChildFrame::FillOutBar(CGfxOutBarCtrl* pBar)
{
    using DBAToolBox::AddItem;
    {
        // Each block has its own nFolder, so an item cannot land in the folder of an earlier block
        // by mistake.
        const int nFolder = pBar->AddFolder(AfxLoadText(1458), 1); // "Sessionmanagement"
        AddItem(this, pBar, nFolder, new AOracleSessionOverviewReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleActiveUserReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleAuditConnectionsReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleAuditSessionIOReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleRunningQueriesReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleHeavyCpuReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleEventWaitsReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleIdleTimeReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleSessionObjectsReport(), 1);
        AddItem(this, pBar, nFolder, new AOracleLogicalReadsReport(), 1);
        AddItem(this, pBar, nFolder, new AOraclePhysicalReadsReport(), 1);
        AddItem(this, pBar, nFolder, new AOraclePhysicalWritesReport(), 1);
    }
    {
        const int nFolder = pBar->AddFolder(AfxLoadText(1459), 2); // "Lockmanagement"
        AddItem(this, pBar, nFolder, new AOracleDeadLocksReport(), 2);
        AddItem(this, pBar, nFolder, new AOracleBlockingLocksReport(), 2);
        AddItem(this, pBar, nFolder, new AOracleInternalLocksReport(), 2);
    }
    {
        const int nFolder = pBar->AddFolder(AfxLoadText(1473), 3); // "Performance tuning"
        AddItem(this, pBar, nFolder, new AOracleBufferPoolReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleObjectCacheReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleDictionaryCacheReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleEnqueueLockReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleFullTableScansReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleParseCallsReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleSgaStatisticsReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleSortEfficiencyReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleSortAreaReport(), 3);
        AddItem(this, pBar, nFolder, new AOracleIOWeightsReport(), 3);
    }
    {
        // The number passed with a folder is not its position: this folder is added fourth but
        // passes 6. Its items repeat the folder's number, while nFolder, the value AddFolder
        // returned, tells AddItem where they go.
        const int nFolder = pBar->AddFolder(AfxLoadText(1527), 6); // "Tablespace"
        AddItem(this, pBar, nFolder, new AOracleTablespaceOverviewReport(), 6);
        AddItem(this, pBar, nFolder, new AOracleSpaceReport(), 6);
        AddItem(this, pBar, nFolder, new AOracleIOConsumptionReport(), 6);
        AddItem(this, pBar, nFolder, new AOracleSystemObjectsReport(), 6);
    }
    {
        const int nFolder = pBar->AddFolder(AfxLoadText(1600), 7); // "Rollbacksegment"
        AddItem(this, pBar, nFolder, new AOracleCurrentActivityReport(), 7);
        AddItem(this, pBar, nFolder, new AOracleUncommittedRecordsReport(), 7);
    }
    {
        const int nFolder = pBar->AddFolder(AfxLoadText(1610), 9); // "Datadictionary"
        AddItem(this, pBar, nFolder, new AOracleDictionaryOverviewReport(), 9);
    }
    // Added last although its number, 8, is lower than the 9 before it: the order of the calls
    // counts, not the number. Nothing is put into it here, so the returned index is not kept.
    pBar->AddFolder(AfxLoadText(1602), 8); // "Userdefined"
}
