// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: the one step the server frames fill their outlook bars with.
#pragma once

#include "DBAReports/ADBAReport.h"
#include "DBAToolBox/ADBAToolBoxChildFrame.h"

namespace DBAToolBox
{
// Registers the report with the frame and appends an item of its caption at the end of the
// folder with the folder's image; a report the full table refused is deleted.
inline void AddItem(ADBAToolBoxChildFrame* pFrame, CGfxOutBarCtrl* pBar, int nFolder, ADBAReport* pReport,
                    int nImage)
{
    if (!pFrame->AddReport(pReport))
    {
        delete pReport;
        return;
    }
    pBar->InsertItem(nFolder, -1, pReport->GetDescription(), nImage, 0);
}
} // namespace DBAToolBox
