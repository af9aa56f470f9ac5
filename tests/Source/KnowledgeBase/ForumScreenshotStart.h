// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tools (not tests): what the forum screenshot tools share once the program runs with
// the forum test database set: Knowledge Base opened maximised in a 1240 x 640 main window (the
// knowledge base's notice confirmed), and a forum of the category bar clicked.
#pragma once

#include "CMainFrame.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "Dialogs/Controls/CGfxOutBarCtrl.h"
#include "ProgramScreenshotRun.h"

#include "ui/UiTestHooks.h"

// The forum window with its thread list; null when it did not open.
inline AForumChildFrame* OpenForumWindow(ProgramScreenshotRun& run)
{
    run.Frame()->MoveWindow(0, 0, 1240, 640);
    AfxSetModalLoopHook([](CWnd* pDialog) { pDialog->SendMessage(WM_COMMAND, IDOK, 0); });
    run.Frame()->SendMessage(WM_COMMAND, 32979);
    AfxPumpTestEvents(100);
    auto* pFrame = dynamic_cast<AForumChildFrame*>(run.Frame()->MDIGetActive());
    if (pFrame == nullptr || pFrame->GetThreadList() == nullptr)
        return nullptr;
    pFrame->MDIMaximize();
    return pFrame;
}

// The bar reports a click on the item of folder nFolder with that text.
inline void ClickForumItem(AForumChildFrame* pFrame, int nFolder, const char* pszText)
{
    CGfxOutBarCtrl& bar = pFrame->GetOutBar();
    bar.SelectFolder(nFolder);
    for (int i = 0; i < bar.GetItemCount(); ++i)
        if (bar.GetItemText(i) == pszText)
            pFrame->SendMessage(WM_OUTBAR_NOTIFY, OBE_ITEM_CLICKED, i);
    AfxPumpTestEvents(200);
}
