// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): makes the forum test database on the kit's MariaDB, configures
// the forum database settings for it, starts the program offscreen, opens Knowledge Base, chooses
// "Chit Chat" for one year and renders the main window into docs/screenshots/forum-window.png.
// Run from the source root:
// testing/servers/with-test-servers mariadb build/bin/forum_window_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "KnowledgeBase/AForumDateSelector.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "ForumScreenshotStart.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include "ForumTestDatabase.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ForumTestDatabase forum;
    if (!forum.IsValid())
    {
        std::fprintf(stderr, "%s\n", forum.Error().c_str());
        return 1;
    }
    forum.Configure();
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    AForumChildFrame* pFrame = OpenForumWindow(run);
    if (pFrame == nullptr)
        return 1;
    if (AForumDateSelector* pCombo = pFrame->GetDateCombo())
    {
        pCombo->SetCurSel(pCombo->FindStringExact(-1, "one year"));
        pCombo->OnSelChange();
    }
    ClickForumItem(pFrame, 4, "Chit Chat");
    return run.SaveMainWindow(folder + "/forum-window.png") ? 0 : 1;
}
