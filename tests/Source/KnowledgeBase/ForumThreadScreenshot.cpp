// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): makes the forum test database on the kit's MariaDB with a
// thread of formatted posts (bold, italic and underlined runs, smileys, post icons, authors of
// several ranks, online and offline), configures the forum database settings for it, starts the
// program offscreen, opens Knowledge Base, chooses "Chit Chat", opens the thread and renders the
// main window with the thread window into docs/screenshots/forum-thread.png. Run from the
// source root: testing/servers/with-test-servers mariadb build/bin/forum_thread_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include "ForumTestDatabase.h"

#include <cstdio>
#include <string>

namespace
{
// The thread "Tom & Jerry <3" gets more posts and its authors ranks (posts written so far).
bool addPosts(ForumTestDatabase& forum)
{
    tarvik::test::MariaDBTestDatabase& db = forum.Db();
    return db.Exec("UPDATE `user` SET posts = 120, usertitle = 'Senior Member' WHERE userid = 1") &&
           db.Exec("UPDATE `user` SET posts = 24 WHERE userid = 2") &&
           db.Exec("UPDATE `user` SET posts = 612, usertitle = 'Moderator' WHERE userid = 3") &&
           db.Exec("INSERT INTO session VALUES (3)") &&
           db.Exec("UPDATE post SET iconid = 2 WHERE threadid = 1 AND userid = 1") &&
           db.Exec("UPDATE post SET iconid = 14 WHERE threadid = 1 AND userid = 2") &&
           db.Exec("INSERT INTO post (threadid, username, userid, title, dateline, pagetext, iconid, "
                   "allowsmilie, visible) VALUES "
                   "(1, 'carol', 3, 'The rules of the game', UNIX_TIMESTAMP() - 3600, "
                   "'Cat and mouse, as ever :D\r\n\r\n[B]Round one[/B]: the cat sets a trap.\r\n"
                   "[B]Round two[/B]: the mouse [I]walks around it[/I] :cool:\r\n"
                   "[U]Round three[/U]: nobody wins ;)\r\n\r\nSee you at the next episode!', 5, 1, 1)");
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ForumTestDatabase forum;
    if (!forum.IsValid() || !addPosts(forum))
    {
        std::fprintf(stderr, "%s\n", forum.Error().c_str());
        return 1;
    }
    forum.Configure();
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Frame()->MoveWindow(0, 0, 1240, 760);
    // The knowledge base's notice is confirmed.
    AfxSetModalLoopHook([](CWnd* pDialog) { pDialog->SendMessage(WM_COMMAND, IDOK, 0); });
    run.Frame()->SendMessage(WM_COMMAND, 32979);
    AfxPumpTestEvents(100);
    auto* pForum = dynamic_cast<AForumChildFrame*>(run.Frame()->MDIGetActive());
    AForumThreadList* pList = pForum ? pForum->GetThreadList() : nullptr;
    if (pList == nullptr)
        return 1;
    pForum->MDIMaximize();
    CGfxOutBarCtrl& bar = pForum->GetOutBar();
    bar.SelectFolder(4);
    for (int i = 0; i < bar.GetItemCount(); ++i)
        if (bar.GetItemText(i) == "Chit Chat")
            pForum->SendMessage(WM_OUTBAR_NOTIFY, OBE_ITEM_CLICKED, i);
    AfxPumpTestEvents(100);
    CReportCtrl& report = pList->GetReportCtrl();
    for (int r = 0; r < report.GetItemCount(); ++r)
        if (pList->GetCellText(report.GetItemFromRow(r), 1) == "Tom & Jerry <3")
            report.SelectRows(r, r);
    pList->SendMessage(WM_COMMAND, 32986);
    AfxPumpTestEvents(200);
    if (run.Frame()->MDIGetActive() == pForum)
    {
        std::fprintf(stderr, "the thread window did not open\n");
        return 1;
    }
    return run.SaveMainWindow(folder + "/forum-thread.png") ? 0 : 1;
}
