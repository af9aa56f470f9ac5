// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDBAToolBoxChildFrame, the Oracle toolbox window (see its header).
#include "DBAToolBox/AOracleDBAToolBoxChildFrame.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AOracleDBAToolBoxChildFrame, ADBAToolBoxChildFrame)

AOracleDBAToolBoxChildFrame::AOracleDBAToolBoxChildFrame()
{
    m_strServerName = AfxLoadText(1536);
    m_pStartReport = AOracleDBAToolBoxChildFrame::CreateStartReport();
    SetRegistryName(m_strServerName);
}

AOracleDBAToolBoxChildFrame::~AOracleDBAToolBoxChildFrame()
{
    DeleteReports();
}

void AOracleDBAToolBoxChildFrame::UpdateTitle(const char*)
{
    ADBAToolBoxChildFrame::UpdateTitle(m_strServerName);
}

void AOracleDBAToolBoxChildFrame::FillOutBar(CGfxOutBarCtrl* pBar)
{
    pBar->AddFolder(AfxLoadText(1458), 1); // "Sessionmanagement"
    pBar->AddFolder(AfxLoadText(1459), 2); // "Lockmanagement"
    pBar->AddFolder(AfxLoadText(1473), 3); // "Performance tuning"
    pBar->AddFolder(AfxLoadText(1527), 6); // "Tablespace"
    pBar->AddFolder(AfxLoadText(1600), 7); // "Rollbacksegment"
    pBar->AddFolder(AfxLoadText(1610), 9); // "Datadictionary"
    pBar->AddFolder(AfxLoadText(1602), 8); // "Userdefined"
}
