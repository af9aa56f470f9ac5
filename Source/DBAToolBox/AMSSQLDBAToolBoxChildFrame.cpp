// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMSSQLDBAToolBoxChildFrame, the SQL Server toolbox window (see its header).
#include "DBAToolBox/AMSSQLDBAToolBoxChildFrame.h"

#include "DBAReports/AMSSQLCheckLocksReport.h"
#include "DBAReports/AMSSQLUserListReport.h"
#include "DBAToolBox/ToolBoxItems.h"

#include "core/StringTable.h"

// Supplies the SQL Server window's name, start report and folders to the base frame. The
// constructor prepares the first two, and FillOutBar later creates a separate set of reports for
// the bar.
IMPLEMENT_DYNCREATE(AMSSQLDBAToolBoxChildFrame, ADBAToolBoxChildFrame)

AMSSQLDBAToolBoxChildFrame::AMSSQLDBAToolBoxChildFrame()
{
    m_strServerName = AfxLoadText(1537);
    m_pStartReport = AMSSQLDBAToolBoxChildFrame::CreateStartReport();
    SetRegistryName(m_strServerName);
}

AMSSQLDBAToolBoxChildFrame::~AMSSQLDBAToolBoxChildFrame()
{
    DeleteReports();
}

ADBAReport* AMSSQLDBAToolBoxChildFrame::CreateStartReport()
{
    return new AMSSQLUserListReport(m_pConnection);
}

void AMSSQLDBAToolBoxChildFrame::UpdateTitle(const char*)
{
    ADBAToolBoxChildFrame::UpdateTitle(m_strServerName);
}

void AMSSQLDBAToolBoxChildFrame::FillOutBar(CGfxOutBarCtrl* pBar)
{
    using DBAToolBox::AddItem;
    {
        const int nFolder = pBar->AddFolder(AfxLoadText(1458), 1); // "Sessionmanagement"
        // A second object of the start report's class: DeleteReports frees the start report and
        // the registered ones separately, so one pointer in both places would be deleted twice.
        AddItem(this, pBar, nFolder, new AMSSQLUserListReport(m_pConnection), 1);
    }
    {
        const int nFolder = pBar->AddFolder(AfxLoadText(1459), 2); // "Lockmanagement"
        AddItem(this, pBar, nFolder, new AMSSQLCheckLocksReport(), 2);
    }
    // The returned folder index is dropped because no item is added here.
    pBar->AddFolder(AfxLoadText(1473), 3); // "Performance tuning"
}
