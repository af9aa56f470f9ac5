// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of posting on the forum test database: New thread opens the editor window after the
// knowledge-base login; Send stores one thread and one post with the headline, the icon and
// server-made ids in the forum clicked last and counts each post once; the selection or else the
// whole text is posted; an empty text, a forum without id and a failing post insert store nothing
// and leave the editor writable; a reply stores one post, counts it once and the posts reload;
// the SQL commands are idle. And the whole way a user goes: register, log in, post a thread with
// its icon, open it, reply and find both posts.
#include "TabView/CViewManager.h"
#include "KnowledgeBase/AForumEditThreadView.h"

#include "ForumProgramTest.h"

#include "Frames/AChildFrm.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "SqlEditor/CSampleDoc.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "KnowledgeBase/AForumEditThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "Source/CStateCmdUI.h"

#include "ui/CDocument.h"

#include <string>

namespace
{
// Drives the posting windows by window messages, then reads the outcome back from the forum
// database with Query. NewThread and ReplyTo fill the two frame pointers; they point at windows of
// the running program, so a test only borrows them.
class AForumEditThreadViewTest : public ForumProgramTest
{
protected:
    // The base set-up comes first. The account remembered after it is what lets NewThread reach
    // the editor without a registration dialog.
    void SetUp() override
    {
        ForumProgramTest::SetUp();
        ASSERT_TRUE(AForumRegistrationDlg::RememberAccount("TarvikSQL", "alice", "wonder"));
    }
    // New thread (32985) in the forum: the editor of the window it opened, or null.
    AForumEditThreadView* NewThread(const char* pszForum)
    {
        // The forum is clicked before the command is sent, because the new window takes its title
        // from the forum that is current at that moment.
        ClickForum(pszForum);
        m_pList->SendMessage(WM_COMMAND, 32985);
        // Queued messages are handled before the active child window is looked up, so that the
        // lookup sees the window the command opened.
        AfxPumpTestEvents(10);
        m_pEditFrame = dynamic_cast<AForumEditThreadChildFrame*>(m_pMain->MDIGetActive());
        // A non-null editor implies a non-null m_pEditFrame. The tests assert on the result and
        // then use the frame without a check of its own.
        return m_pEditFrame ? dynamic_cast<AForumEditThreadView*>(m_pEditFrame->GetActiveView()) : nullptr;
    }
    // Opens the thread and its "Post reply" tab: the reply editor, or null.
    AForumEditThreadView* ReplyTo(const char* pszTitle)
    {
        // The forum is fixed, so a title passed in has to be listed in Chit Chat.
        ClickForum("Chit Chat");
        OpenListedThread(pszTitle);
        m_pThreadFrame = dynamic_cast<AForumThreadChildFrame*>(m_pMain->MDIGetActive());
        // Tab 0 holds the posts and tab 1 the reply editor. A failed cast or tab change ends here,
        // before GetTabView is asked for a page.
        if (m_pThreadFrame == nullptr || !m_pThreadFrame->SelectTab(1))
            return nullptr;
        AfxPumpTestEvents(10);
        return dynamic_cast<AForumEditThreadView*>(m_pThreadFrame->GetTabView(1));
    }
    // Types the text into the editor as keys do.
    static void Type(AForumEditThreadView* pView, const char* pszText)
    {
        // A line feed is sent as a carriage return, the character the Enter key gives, so "a\nb"
        // becomes three key presses and is later read back with CR LF. The cast to unsigned char
        // keeps characters above 127 from being sign-extended.
        for (const char* p = pszText; *p; ++p)
            pView->SendMessage(WM_CHAR, *p == '\n' ? '\r' : static_cast<unsigned char>(*p), 1);
    }
    // Asks the target's own update handler for the state of the command, the way a menu or toolbar
    // does, without needing a visible control.
    static BOOL Enabled(CCmdTarget* pTarget, UINT nID)
    {
        CStateCmdUI state(nID);
        state.DoUpdate(pTarget, FALSE);
        return state.m_bEnabled;
    }
    // The icon is the row in the combo box, and the tests expect the same number back as iconid:
    // row 4 is stored as 4.
    static void Headline(AChildFrm* pFrame, const char* pszHeadline, int nIcon)
    {
        pFrame->GetHeadlineEdit()->SetWindowText(pszHeadline);
        pFrame->GetThreadIconCombo()->SetCurSel(nIcon);
    }
    // The argument is pasted in after FROM, so it may carry a WHERE clause too. The count comes
    // back as text, which is why callers convert it before adding one.
    std::string Count(const std::string& where) { return Query("SELECT COUNT(*) FROM " + where); }
    // Joins both counters, threads before replies, into one string: "5/0" is five threads and no
    // replies. One comparison then catches a change in either of them.
    std::string Counters(int nForum)
    {
        return Query("SELECT CONCAT(threadcount, '/', replycount) FROM forum WHERE forumid = " +
                     std::to_string(nForum));
    }
    std::string UserPosts(const char* pszUser)
    {
        return Query(std::string("SELECT posts FROM `user` WHERE username = '") + pszUser + "'");
    }

    // Null until NewThread or ReplyTo has run, and also after a call that found another kind of
    // window active.
    AForumEditThreadChildFrame* m_pEditFrame = nullptr;
    AForumThreadChildFrame* m_pThreadFrame = nullptr;
};
} // namespace

TEST_F(AForumEditThreadViewTest, SendStoresTheThreadAndItsPostInTheForumClickedLastCountingEachOnce)
{
    ASSERT_TRUE(OpenForum());
    AForumEditThreadView* pEditor = NewThread("Chit Chat");
    ASSERT_NE(pEditor, nullptr) << "the remembered account opens the editor without a dialog";
    EXPECT_EQ(m_nRegistrationDialogs, 0);
    EXPECT_FALSE(pEditor->IsReply());
    EXPECT_STREQ(m_pEditFrame->GetActiveDocument()->GetTitle(), "New thread in Chit Chat");
    ASSERT_NE(m_pEditFrame->GetHeadlineEdit(), nullptr);
    // The headline and icon are set on the frame while the text goes to the view; Send has to
    // bring the two together in one thread and one post.
    Headline(m_pEditFrame, "Release day", 4);
    Type(pEditor, "[B]Out now[/B]\nsee you :)");

    // The window keeps its title; the thread goes where the user clicked last.
    ClickForum("News");
    EXPECT_STREQ(m_pEditFrame->GetActiveDocument()->GetTitle(), "New thread in Chit Chat");
    // The values before sending are kept, so the checks below hold for whatever rows the test
    // database starts with.
    const std::string threads = Count("thread");
    const std::string alicePosts = UserPosts("alice");
    EXPECT_TRUE(Enabled(pEditor, 8745));
    pEditor->SendMessage(WM_COMMAND, 8745);
    // Exactly one box is demanded, so a second message or an additional error box fails the test
    // here, before its text is read.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Thread has been posted into News forum.");

    EXPECT_EQ(Count("thread"), std::to_string(std::stoi(threads) + 1));
    // The highest id is taken as that of the new thread, which holds while nothing else inserts
    // threads during the test.
    const std::string thread = Query("SELECT MAX(threadid) FROM thread");
    EXPECT_GT(std::stoi(thread), std::stoi(threads)) << "the server's id";
    // CONCAT_WS puts all columns into one string, so a single comparison covers the row. Here 3 is
    // the id of News, the first 1 marks the thread open, 0 is its reply count and 4 its icon.
    // CONCAT_WS skips NULL values, so a NULL column would shorten the string and fail the
    // comparison.
    EXPECT_EQ(
        Query("SELECT CONCAT_WS('|', title, forumid, open, replycount, postusername, postuserid, lastposter, "
              "views, iconid, visible, sticky) FROM thread WHERE threadid = " +
              thread),
        "Release day|3|1|0|alice|1|alice|0|4|1|0");
    EXPECT_EQ(Count("post WHERE threadid = " + thread), "1");
    // The post repeats the thread's headline and icon. Its text keeps the markup unconverted, and
    // the typed line break is stored as CR LF.
    EXPECT_EQ(
        Query("SELECT CONCAT_WS('|', username, userid, title, pagetext, allowsmilie, iconid, visible) FROM "
              "post WHERE threadid = " +
              thread),
        "alice|1|Release day|[B]Out now[/B]\r\nsee you :)|1|4|1");
    EXPECT_EQ(Counters(3), "2/1") << "one thread, one post";
    // Chit Chat is checked as well because the window was opened there: a thread counted by the
    // window's title, not by the last click, would show up in this forum.
    EXPECT_EQ(Counters(13), "5/0") << "Chit Chat untouched";
    EXPECT_EQ(UserPosts("alice"), std::to_string(std::stoi(alicePosts) + 1));
    EXPECT_EQ(Query("SELECT lastactivethread FROM forum WHERE forumid = 3"), "Release day");

    // Stored: read-only, Send disabled, nothing to save.
    EXPECT_TRUE(pEditor->IsPosted());
    // The same command was enabled before sending. Its disabled state now keeps a second click
    // from storing the thread twice.
    EXPECT_FALSE(Enabled(pEditor, 8745));
    EXPECT_TRUE(pEditor->GetTextBuffer()->IsReadOnly());
    EXPECT_FALSE(pEditor->GetDocument()->IsModified());
}

TEST_F(AForumEditThreadViewTest, TheSelectionOrElseTheWholeTextIsPostedAndAnEmptyTextNothing)
{
    ASSERT_TRUE(OpenForum());
    AForumEditThreadView* pEditor = NewThread("Chit Chat");
    ASSERT_NE(pEditor, nullptr);
    const std::string posts = Count("post");
    // Sent before anything is typed. The box and the unchanged post count show that the text is
    // tested before the insert.
    pEditor->SendMessage(WM_COMMAND, 8745);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Please enter your threadtext before posting.");
    EXPECT_EQ(Count("post"), posts);
    EXPECT_FALSE(pEditor->IsPosted());

    Type(pEditor, "first line\nsecond line");
    EXPECT_STREQ(pEditor->GetPostText(), "first line\r\nsecond line");
    // Points are column first, then line. From column 6 of "first line" remains "line", and up to
    // column 6 of the next line is "second", so the selection spans the line break.
    pEditor->SetSelection(CPoint(6, 0), CPoint(6, 1));
    EXPECT_STREQ(pEditor->GetPostText(), "line\r\nsecond");
    // The headline is unique to this test, which lets the query below find the post by its title.
    Headline(m_pEditFrame, "Selected", 0);
    pEditor->SendMessage(WM_COMMAND, 8745);
    EXPECT_EQ(Query("SELECT pagetext FROM post WHERE title = 'Selected'"), "line\r\nsecond");
}

TEST_F(AForumEditThreadViewTest, AForumWithoutIdOrAFailingPostInsertStoresNothingAndTheEditorStaysWritable)
{
    // The forum account may insert threads but no posts.
    const std::string account = "'" + m_forum.User() + "'@'127.0.0.1'";
    // The right is taken away for the whole database and given back for one table, so the thread
    // insert succeeds and the post insert fails. Both statements run before OpenForum, since MySQL
    // applies a changed database right to an open connection only at its next USE.
    ASSERT_TRUE(m_forum.Db().Exec("REVOKE INSERT ON `" + m_forum.Name() + "`.* FROM " + account));
    ASSERT_TRUE(m_forum.Db().Exec("GRANT INSERT ON `" + m_forum.Name() + "`.thread TO " + account));
    ASSERT_TRUE(OpenForum());
    AForumEditThreadView* pEditor = NewThread("Chit Chat");
    ASSERT_NE(pEditor, nullptr);
    Type(pEditor, "hello");
    // Read after the editor is open and before the first attempt, so both failed attempts below
    // are measured against the same state.
    const std::string threads = Count("thread");
    const std::string counters = Counters(13);

    // First case: Marketplace is refused with the program's own message, while the second case
    // below gets as far as the server.
    ClickForum("Marketplace");
    pEditor->SendMessage(WM_COMMAND, 8745);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Threads cannot be posted into Marketplace.");

    ClickForum("Chit Chat");
    // Without this the box from Marketplace would still be in the list and the size check below
    // would see two.
    m_boxes.clear();
    pEditor->SendMessage(WM_COMMAND, 8745);
    ASSERT_EQ(m_boxes.size(), 1u) << "the server's error";
    EXPECT_NE(m_boxes[0].find("denied"), std::string::npos) << m_boxes[0];
    // The account may insert threads, so an unchanged count means that the insert that had already
    // succeeded was undone when the post failed.
    EXPECT_EQ(Count("thread"), threads) << "the thread was rolled back";
    EXPECT_EQ(Counters(13), counters);
    EXPECT_FALSE(pEditor->IsPosted());
    // Send stays enabled and the text editable, so the user can try again without typing the text
    // anew.
    EXPECT_TRUE(Enabled(pEditor, 8745));
    EXPECT_FALSE(pEditor->GetTextBuffer()->IsReadOnly());
}

TEST_F(AForumEditThreadViewTest, AReplyStoresOnePostCountsItOnceAndThePostsReload)
{
    ASSERT_TRUE(OpenForum());
    AForumEditThreadView* pReply = ReplyTo("Tom & Jerry <3");
    ASSERT_NE(pReply, nullptr);
    EXPECT_TRUE(pReply->IsReply());
    EXPECT_STREQ(m_pThreadFrame->GetActiveDocument()->GetTitle(), "Thread: Tom & Jerry <3 ...");
    // The SQL commands are idle here.
    EXPECT_TRUE(Enabled(pReply, 32911));
    EXPECT_FALSE(Enabled(pReply, 32917));
    EXPECT_FALSE(Enabled(pReply, 32918));
    pReply->SendMessage(WM_COMMAND, 32911);
    pReply->SendMessage(WM_COMMAND, 32840);
    EXPECT_TRUE(m_boxes.empty());

    Type(pReply, "[I]Tom[/I] ;)");
    // Only the headline is set, not the icon combo. That is why the stored iconid is -1, the index
    // a combo box reports when nothing is selected.
    m_pThreadFrame->GetHeadlineEdit()->SetWindowText("Re: who wins");
    const std::string thread = Query("SELECT replycount FROM thread WHERE threadid = 1");
    const std::string forum = Counters(13);
    const std::string alicePosts = UserPosts("alice");
    pReply->SendMessage(WM_COMMAND, 8745);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Post has been saved into Chit Chat forum.");
    // An absolute number: the test database already holds two posts in thread 1, and the reply
    // makes three.
    EXPECT_EQ(Count("post WHERE threadid = 1"), "3");
    // Sorting by postid downwards and taking one row picks the newest post, the reply just sent.
    EXPECT_EQ(Query("SELECT CONCAT_WS('|', username, title, pagetext, iconid) FROM post WHERE threadid = 1 "
                    "ORDER BY postid DESC LIMIT 1"),
              "alice|Re: who wins|[I]Tom[/I] ;)|-1")
        << "no icon chosen";
    EXPECT_EQ(Query("SELECT replycount FROM thread WHERE threadid = 1"),
              std::to_string(std::stoi(thread) + 1));
    // substr(2) cuts off the thread count and the slash, which works because the thread count has
    // one digit. From "5/0" it leaves "0", so "5/1" is expected.
    EXPECT_EQ(Counters(13), "5/" + std::to_string(std::stoi(forum.substr(2)) + 1)) << "one post, no thread";
    EXPECT_EQ(UserPosts("alice"), std::to_string(std::stoi(alicePosts) + 1));
    EXPECT_FALSE(Enabled(pReply, 8745));

    // Goes back to the posts and lets pending messages run before the renderer is asked, so that
    // the reload can take place.
    ASSERT_TRUE(m_pThreadFrame->SelectTab(0));
    AfxPumpTestEvents(10);
    auto* pThread = dynamic_cast<AForumThreadDlg*>(m_pThreadFrame->GetTabView(0));
    ASSERT_NE(pThread, nullptr);
    EXPECT_EQ(pThread->GetRenderer().GetPosts().size(), 3u) << "the posts reload";
}

TEST_F(AForumEditThreadViewTest, AReplyWhileTheForumHasNoIdCountsOnlyTheThreadAndTheUser)
{
    ASSERT_TRUE(OpenForum());
    AForumEditThreadView* pReply = ReplyTo("Tom & Jerry <3");
    ASSERT_NE(pReply, nullptr);
    const std::string forum = Counters(13);
    const std::string thread = Query("SELECT replycount FROM thread WHERE threadid = 1");
    // Changes the program's current forum directly, without a click in the tree, so the reply tab
    // stays as it was.
    m_app.SetCurrentForum("Marketplace");
    Type(pReply, "off topic");
    pReply->SendMessage(WM_COMMAND, 8745);
    // Unlike a new thread, the reply is stored even here, because it belongs to a thread that
    // already exists.
    EXPECT_EQ(Count("post WHERE threadid = 1"), "3");
    EXPECT_EQ(Query("SELECT replycount FROM thread WHERE threadid = 1"),
              std::to_string(std::stoi(thread) + 1));
    EXPECT_EQ(Counters(13), forum) << "no forum counted";
    // Looks across all forums, so a last poster written to a wrong forum is caught too.
    EXPECT_EQ(Count("forum WHERE lastposter = 'alice'"), "0");
}

// The whole way: register, log in as the new user, post a thread with its icon, open it, reply.
TEST_F(AForumEditThreadViewTest, EndToEndRegisterPostAThreadOpenItAndReply)
{
    // Overwrites the account that SetUp remembered with empty values, so the new user cannot be
    // mistaken for alice.
    ASSERT_TRUE(AForumRegistrationDlg::RememberAccount("TarvikSQL", "", ""));
    ASSERT_TRUE(OpenForum());
    Register(
        [](AForumRegistrationDlg& dialog)
        {
            SelectForumRow(dialog, 0);
            // The first OK carries name, password, address and repeated password and registers.
            // The second, with name and password alone, logs in with the same dialog.
            EXPECT_EQ(TypeAndPressOk(dialog, "erin", "n1ght", "erin@example.org", "n1ght"),
                      "You are now registered at TarvikSQL.");
            EXPECT_EQ(TypeAndPressOk(dialog, "erin", "n1ght"), "User found and registered at TarvikSQL");
        });
    AForumEditThreadView* pEditor = NewThread("Chit Chat");
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(m_nRegistrationDialogs, 1) << "the remembered account logs in";
    ASSERT_NE(m_pEditFrame->GetThreadIconCombo(), nullptr);
    // Ties the icon's name to its row, so the 4 chosen below and the image index 4 in the list
    // stand for the same icon.
    ASSERT_EQ(m_pEditFrame->GetThreadIconCombo()->FindStringExact(-1, "attention"), 4);
    Headline(m_pEditFrame, "Hello from erin", 4);
    Type(pEditor, "[B]Hi[/B] all");
    pEditor->SendMessage(WM_COMMAND, 8745);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back(), "Thread has been posted into Chit Chat forum.");
    // The editor window is closed before the thread is opened. Neither pEditor nor m_pEditFrame is
    // used after this.
    m_pEditFrame->SendMessage(WM_CLOSE);
    AfxPumpTestEvents(10);

    ClickForum("Chit Chat");
    const int iItem = RowOf("Hello from erin");
    ASSERT_GE(iItem, 0) << "the new thread is listed";
    REPORTITEM item;
    // The mask asks for the image alone; the row and column numbers select the cell that GetItem
    // reads.
    item.mask = RIF_IMAGE;
    item.iItem = iItem;
    item.iSubItem = 0;
    ASSERT_TRUE(m_pList->GetReportCtrl().GetItem(&item));
    EXPECT_EQ(item.iImage, 4) << "with its icon";

    AForumEditThreadView* pReply = ReplyTo("Hello from erin");
    ASSERT_NE(pReply, nullptr);
    // On the reply tab the window's entry in the tab bar of open windows shows the thread, not
    // the name of the tree's current node.
    CViewManager* pManager = m_pMain->GetViewManager();
    pManager->OnUpdateCmdUI(m_pMain, FALSE);
    int nEntry = -1;
    // An entry may be the frame itself or a view inside it, so both are compared. The index stays
    // -1 when no entry belongs to the thread window, which the next assertion catches.
    for (int i = 0; i < pManager->GetViewCount(); ++i)
        if (CWnd* pView = pManager->GetView(i);
            pView == m_pThreadFrame || (pView && pView->GetParentFrame() == m_pThreadFrame))
            nEntry = i;
    ASSERT_GE(nEntry, 0);
    EXPECT_EQ(pManager->GetViewTitle(nEntry), "Thread: Hello from erin ...");
    Type(pReply, "and a reply");
    pReply->SendMessage(WM_COMMAND, 8745);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back(), "Post has been saved into Chit Chat forum.");
    ASSERT_TRUE(m_pThreadFrame->SelectTab(0));
    AfxPumpTestEvents(10);
    auto* pThread = dynamic_cast<AForumThreadDlg*>(m_pThreadFrame->GetTabView(0));
    ASSERT_NE(pThread, nullptr);
    // A reference into the renderer, taken after the pump. It is read at once, as a later reload
    // could change the list behind it.
    const std::vector<ForumPost>& posts = pThread->GetRenderer().GetPosts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_STREQ(posts[0].username, "erin");
    EXPECT_STREQ(posts[0].pagetext, "[B]Hi[/B] all");
    EXPECT_STREQ(posts[1].pagetext, "and a reply");
    // One post from opening the thread and one from the reply. The user was created in this test,
    // so the total is known exactly.
    EXPECT_EQ(UserPosts("erin"), "2");
}
