// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AMySQLDBAToolBoxChildFrame, the MySQL toolbox window (see its header).
#include "DBAToolBox/AMySQLDBAToolBoxChildFrame.h"

#include "DBAReports/AMySqlProcessOverviewReport.h"
#include "DBAToolBox/ToolBoxItems.h"

#include "core/StringTable.h"

// Gives the MySQL window its name, its start report and two folders, of which only the first is
// given a report; storing settings and switching reports stay in the base frame.
IMPLEMENT_DYNCREATE(AMySQLDBAToolBoxChildFrame, ADBAToolBoxChildFrame)

AMySQLDBAToolBoxChildFrame::AMySQLDBAToolBoxChildFrame()
{
    m_strServerName = AfxLoadText(1809);
    m_pStartReport = AMySQLDBAToolBoxChildFrame::CreateStartReport();
    // Settings are kept under kRegistryBase plus this name, so the text must be loaded first; a
    // changed text 1809 would leave earlier settings unread.
    SetRegistryName(m_strServerName);
}

AMySQLDBAToolBoxChildFrame::~AMySQLDBAToolBoxChildFrame()
{
    DeleteReports();
}

ADBAReport* AMySQLDBAToolBoxChildFrame::CreateStartReport()
{
    return new AMySqlProcessOverviewReport(m_pConnection);
}

void AMySQLDBAToolBoxChildFrame::UpdateTitle(const char*)
{
    // The argument is ignored: whatever the caller passes, the title shows this frame's name.
    ADBAToolBoxChildFrame::UpdateTitle(m_strServerName);
}

void AMySQLDBAToolBoxChildFrame::FillOutBar(CGfxOutBarCtrl* pBar)
{
    using DBAToolBox::AddItem;
    {
        const int nFolder = pBar->AddFolder(AfxLoadText(1811), 1); // "Processmanagement"
        AddItem(this, pBar, nFolder, new AMySqlProcessOverviewReport(m_pConnection), 1);
    }
    pBar->AddFolder(AfxLoadText(1602), 8); // "Userdefined"
}
