// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): makes the forum test database on the kit's MariaDB, starts the
// program offscreen with the forum database set, opens Knowledge Base and renders the login and
// registration dialog (docs/screenshots/forum-registration.png, the forum selected and a new
// account typed) and the new-thread window with a headline, an icon and a text
// (docs/screenshots/forum-new-thread.png) and a thread window on its "Post reply" tab
// (docs/screenshots/forum-thread-reply.png). Run from the source root:
// testing/servers/with-test-servers mariadb build/bin/forum_posting_screenshots [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DialogScreenshotRun.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumEditThreadChildFrame.h"
#include "KnowledgeBase/AForumEditThreadView.h"
#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "Dialogs/Controls/CGfxOutBarCtrl.h"
#include "ForumScreenshotStart.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include "ForumTestDatabase.h"

#include <cstdio>
#include <string>

namespace
{
// Types the text into the editor as keys do.
void type(CWnd* pEditor, const char* pszText)
{
    for (const char* p = pszText; *p; ++p)
        pEditor->SendMessage(WM_CHAR, *p == '\n' ? '\r' : static_cast<unsigned char>(*p), 1);
}
} // namespace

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
    AForumRegistrationDlg::RememberAccount("TarvikSQL", "alice", "wonder");
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    AForumChildFrame* pFrame = OpenForumWindow(run);
    if (pFrame == nullptr)
        return 1;

    DialogScreenshotRun dialogs(folder);
    dialogs.RenderNextAs(
        "forum-registration.png",
        [](CWnd* pDialog)
        {
            auto* pRegistration = dynamic_cast<AForumRegistrationDlg*>(pDialog);
            if (pRegistration == nullptr)
                return;
            pRegistration->GetForumList().SelectRows(0, 0);
            pDialog->GetDlgItem(AForumRegistrationDlg::kUserNameId)->SetWindowText("erin");
            pDialog->GetDlgItem(AForumRegistrationDlg::kPasswordId)->SetWindowText("n1ght");
            pDialog->GetDlgItem(AForumRegistrationDlg::kEmailId)->SetWindowText("erin@example.org");
            pDialog->GetDlgItem(AForumRegistrationDlg::kConfirmId)->SetWindowText("n1ght");
        });
    pFrame->GetThreadList()->SendMessage(WM_COMMAND, 8725);

    // New thread in Chit Chat.
    ClickForumItem(pFrame, 4, "Chit Chat");
    pFrame->GetThreadList()->SendMessage(WM_COMMAND, 32985);
    AfxPumpTestEvents(100);
    auto* pEditFrame = dynamic_cast<AForumEditThreadChildFrame*>(run.Frame()->MDIGetActive());
    auto* pEditor = pEditFrame ? dynamic_cast<AForumEditThreadView*>(pEditFrame->GetActiveView()) : nullptr;
    if (pEditor == nullptr || pEditFrame->GetHeadlineEdit() == nullptr ||
        pEditFrame->GetThreadIconCombo() == nullptr)
        return 1;
    pEditFrame->MDIMaximize();
    pEditFrame->GetHeadlineEdit()->SetWindowText("Release day");
    pEditFrame->GetThreadIconCombo()->SetCurSel(4);
    type(pEditor, "[B]TarvikSQL is out[/B] :)\nWho tried it already?");
    AfxPumpTestEvents(200);
    if (!run.SaveMainWindow(folder + "/forum-new-thread.png"))
        return 1;
    pEditFrame->MDIDestroy();
    AfxPumpTestEvents(100);

    // The reply tab of the first thread listed.
    CReportCtrl& report = pFrame->GetThreadList()->GetReportCtrl();
    report.SelectRows(0, 0);
    pFrame->GetThreadList()->SendMessage(WM_COMMAND, 32986);
    AfxPumpTestEvents(100);
    auto* pThreadFrame = dynamic_cast<AForumThreadChildFrame*>(run.Frame()->MDIGetActive());
    if (pThreadFrame == nullptr || !pThreadFrame->SelectTab(1) || pThreadFrame->GetTabView(1) == nullptr)
        return 1;
    pThreadFrame->MDIMaximize();
    if (pThreadFrame->GetHeadlineEdit())
        pThreadFrame->GetHeadlineEdit()->SetWindowText("Re: who wins");
    type(pThreadFrame->GetTabView(1), "[I]Jerry[/I], every time ;)");
    AfxPumpTestEvents(200);
    const bool bSaved = run.SaveMainWindow(folder + "/forum-thread-reply.png");
    return bSaved ? dialogs.ExitCode() : 1;
}
