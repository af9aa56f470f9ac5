// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the toolbox screenshot tools: "DBA ToolBox" on the selected node, the window
// maximised once its list has run and its charts are drawn, the main window saved.
#pragma once

#include "CMainFrame.h"
#include "DBAToolBox/ADBAToolBoxChildFrame.h"
#include "Lists/AListGridView.h"
#include "Lists/APaneController.h"
#include "ProgramScreenshotRun.h"
#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/UiTestHooks.h"

#include <string>

inline bool SaveToolBox(ProgramScreenshotRun& run, const std::string& path, int nFolder = -1, int nItem = 0)
{
    run.Frame()->SendMessage(WM_COMMAND, 8773);
    auto* pFrame = dynamic_cast<ADBAToolBoxChildFrame*>(run.Frame()->MDIGetActive());
    if (!pFrame)
        return false;
    if (nFolder >= 0)
    {
        pFrame->GetOutBar().SelectFolder(nFolder);
        pFrame->SendMessage(WM_OUTBAR_NOTIFY, OBE_ITEM_CLICKED, nItem);
    }
    pFrame->MDIMaximize();
    auto* pController = dynamic_cast<APaneController*>(pFrame->GetReportPane());
    AListGridView* pList =
        pController ? pController->GetListView() : dynamic_cast<AListGridView*>(pFrame->GetReportPane());
    if (CUIThreadBrowse* pThread = pList ? pList->GetBrowseThread() : nullptr)
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
    AfxPumpTestEvents(100);
    return run.SaveMainWindow(path.c_str());
}
