// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumEditThreadView, the thread and reply editor (see its header).
#include "KnowledgeBase/AForumEditThreadView.h"

#include "Frames/AChildFrm.h"
#include "Services/ATarvikAppServices.h"
#include "Windows/AView.h"
#include "Windows/AViewTag.h"
#include "SqlEditor/CSampleDoc.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "Kernel/AMySqlConnection.h"
#include "KnowledgeBase/AForumPostRenderer.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/AKnowledgeBaseEntry.h"
#include "Windows/ViewContainer.h"

#include "core/CObList.h"
#include "core/StringTable.h"

// Edits a forum post as plain editor text and stores it in the forum database as a new thread or
// as a reply. OnInitialUpdate decides which by the number of views on the document, and OnPost
// then picks the profiles to write to. PostThread and PostReply each wrap their inserts and
// counter updates in one transaction: all steps succeed and are committed, or a rollback follows.
// m_nPosted ties it together: once a text is stored, the editor turns read-only and Send is
// disabled.
IMPLEMENT_DYNCREATE(AForumEditThreadView, CSampleView)

namespace
{
constexpr UINT kPost = 8745;
constexpr UINT kSingleLineExecute = 32927;
constexpr UINT kCommit = 32917;
constexpr UINT kRollback = 32918;
constexpr UINT kThreadTitle = 973;     // "Thread: %s ..."
constexpr UINT kNewThreadTitle = 1059; // "New thread in %s"
constexpr UINT kEmptyText = 1094;
constexpr UINT kThreadPosted = 1097;
constexpr UINT kReplySaved = 1122;
constexpr UINT kNoThreads = 61990; // "Threads cannot be posted into %s."
// The number of characters of the thread title that go into a reply window's title.
constexpr int kTitleCharacters = 25;

// Text values such as names, headlines and post texts go through here before they enter a
// statement; ids go through IdText instead.
CString Q(const CString& value)
{
    return AMySqlConnection::QuoteValue(value);
}

CString Table(AKnowledgeBaseEntry* pProfile, LPCTSTR lpszTable)
{
    return AForumThreadList::Table(pProfile->GetDatabase(), lpszTable);
}

// An id for a statement: the number as decimal text; FALSE for a text that is no number.
BOOL IdText(const CString& text, CString& id)
{
    long long value = 0;
    if (!AMySqlUtil::ParseId(text, value))
        return FALSE;
    // The id is written anew from the parsed number, so the original text never enters the
    // statement, where ids stand without quotes.
    id.Format("%lld", value);
    return TRUE;
}
} // namespace

// The run commands of the SQL editor are routed to OnRunNothing here, ahead of the base class's
// entries, so a post is not executed as SQL. Commit and rollback are greyed out for the same
// reason: the transaction belongs to the posting methods.
BEGIN_MESSAGE_MAP(AForumEditThreadView, CSampleView)
ON_COMMAND(kPost, OnPost)
ON_UPDATE_COMMAND_UI(kPost, OnUpdatePost)
ON_COMMAND(CSampleView::kStartSqlCommand, OnRunNothing)
ON_COMMAND(kSingleLineExecute, OnRunNothing)
ON_COMMAND(CSampleView::kExecuteCommand, OnRunNothing)
ON_UPDATE_COMMAND_UI(CSampleView::kStartSqlCommand, OnUpdateEnabled)
ON_UPDATE_COMMAND_UI(kCommit, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(kRollback, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(CSampleView::kExecuteCommand, OnUpdateUnchanged)
ON_COMMAND(CSampleView::kFullScreenCommand, OnFullScreen)
ON_WM_DESTROY()
END_MESSAGE_MAP()

AForumEditThreadView::AForumEditThreadView() = default;

AForumEditThreadView::~AForumEditThreadView()
{
    // DestroyWindow does the same. Setting the pointer to null after each delete keeps the
    // container from being deleted twice, and this one covers a view destroyed without that call.
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
}

void AForumEditThreadView::OnInitialUpdate()
{
    CSampleView::OnInitialUpdate();
    CDocument* pDocument = GetDocument();
    // GetNextView moves pos on and sets it to null after the last view. A document with two views
    // is a thread window, with the thread view first, so this editor writes a reply. With one view
    // m_pSecondView stays null and the text becomes a new thread.
    POSITION pos = pDocument ? pDocument->GetFirstViewPosition() : nullptr;
    m_pThreadView = pos ? pDocument->GetNextView(pos) : nullptr;
    m_pSecondView = pos ? pDocument->GetNextView(pos) : nullptr;
    m_nReply = m_pThreadView && m_pSecondView ? 1 : 0;
    ATarvikAppServices* pApp = TarvikApp();
    CString title;
    if (m_nReply)
    {
        auto* pThread = dynamic_cast<AForumThreadDlg*>(m_pThreadView);
        // A first view of another type gives an empty thread title instead of a failure.
        title.Format(AfxLoadText(kThreadTitle),
                     AForumPostRenderer::FirstCharacters(pThread ? pThread->GetThreadTitle() : CString(),
                                                         kTitleCharacters)
                         .GetString());
        AForumThreadDlg::NameThreadWindow(this, title);
    }
    else
    {
        // A new-thread window is this view's own.
        title.Format(AfxLoadText(kNewThreadTitle), pApp ? pApp->GetCurrentForum().GetString() : "");
        // The container must be attached before its title can be set in the next step.
        ViewBase::AttachContainer(this, m_viewTag);
        m_viewTag.GetContainer()->SetTitle(title);
    }
    if (pDocument)
        pDocument->SetTitle(title);
    // The document's font is used only when its face name and height are both filled in; otherwise
    // the editor keeps its own.
    if (CSampleDoc* pDoc = GetDocument(); pDoc && pDoc->m_lf.lfFaceName[0] != 0 && pDoc->m_lf.lfHeight != 0)
        SetFont(pDoc->m_lf);
}

void AForumEditThreadView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // The headline box and icon list belong to the frame's toolbar, and a frame may lack either,
    // so each is checked before it is enabled.
    if (bActivate)
        if (auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame()))
        {
            if (pFrame->GetThreadIconCombo())
                pFrame->GetThreadIconCombo()->EnableWindow(TRUE);
            if (pFrame->GetHeadlineEdit())
                pFrame->GetHeadlineEdit()->EnableWindow(TRUE);
        }
    CSampleView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

BOOL AForumEditThreadView::DestroyWindow()
{
    // The container goes while the window still exists; the destructor then finds a null pointer.
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
    ViewBase::EndFullScreen();
    return CSampleView::DestroyWindow();
}

void AForumEditThreadView::OnDestroy()
{
    CSampleView::OnDestroy();
    // A view destroyed along with its parent window gets WM_DESTROY without a call of
    // DestroyWindow, so full-screen mode is ended here as well.
    ViewBase::EndFullScreen();
}

void AForumEditThreadView::OnUpdatePost(CCmdUI* pCmdUI)
{
    // Send stays available after a failed attempt, because m_nPosted changes only once a text was
    // stored.
    pCmdUI->Enable(m_nPosted == 0);
}

void AForumEditThreadView::OnUpdateEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void AForumEditThreadView::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

// Empty on purpose: the entry catches the update request, so the base class does not change the
// command's state.
void AForumEditThreadView::OnUpdateUnchanged(CCmdUI*) {}

// ---- Posting --------------------------------------------------------------------------------------

CString AForumEditThreadView::GetPostText()
{
    // A selection, if there is one, is the whole post; otherwise the full text is taken. Points
    // are (character, line) from 0: with three lines, the last five characters long, the range
    // runs from (0, 0) to (5, 2). An editor without lines gives an empty text, which OnPost
    // refuses.
    CString text;
    if (IsSelection())
    {
        CPoint start;
        CPoint end;
        GetSelection(start, end);
        GetTextRange(start, end, text);
        return text;
    }
    const int nLines = GetLineCount();
    if (nLines > 0)
        GetTextRange(CPoint(0, 0), CPoint(GetLineLength(nLines - 1), nLines - 1), text);
    return text;
}

void AForumEditThreadView::OnPost()
{
    ATarvikAppServices* pApp = TarvikApp();
    // Also guards against a second send of the same text when the command arrives by another way
    // than the button.
    if (!pApp || m_nPosted)
        return;
    const CString forum = pApp->GetCurrentForum();
    CObList* pProfiles = pApp->GetForumProfiles();
    // The forum name is the key for each profile's forum id, so without a name or a profile there
    // is nowhere to post.
    if (forum.IsEmpty() || !pProfiles || pProfiles->IsEmpty())
        return;
    AUtil util;
    const CString text = GetPostText();
    if (text.IsEmpty())
    {
        util.ShowInformationById(kEmptyText, FALSE);
        return;
    }
    BOOL bStored = FALSE;
    CString message;
    if (m_nReply)
    {
        auto* pThread = dynamic_cast<AForumThreadDlg*>(m_pThreadView);
        // A reply has to reach the database its thread was read from, so only a profile using the
        // thread view's own connection is accepted below. Without a thread view or a connection
        // the loop does not run.
        AMySqlConnection* pConnection = pThread ? pThread->GetConnection() : nullptr;
        for (POSITION pos = pProfiles->GetHeadPosition(); pos && pConnection;)
        {
            auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(pProfiles->GetNext(pos));
            if (!pProfile || pProfile->GetConnection() != pConnection)
                continue;
            // The forum id may be null here; InsertPost then skips the forum's counters and still
            // stores the reply.
            if (PostReply(pProfile, pProfile->GetForumId(forum), text))
            {
                bStored = TRUE;
                message.Format(AfxLoadText(kReplySaved), forum.GetString());
                util.ShowInformation(message, 0, FALSE);
            }
        }
        // Requested whether or not the reply was stored.
        if (pThread)
            pThread->SetRefresh();
    }
    else
    {
        // Tells two outcomes apart: no connected profile knows the forum, which is reported below,
        // and a profile was tried but the posting failed, which does not bring up that message.
        BOOL bTried = FALSE;
        for (POSITION pos = pProfiles->GetHeadPosition(); pos;)
        {
            auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(pProfiles->GetNext(pos));
            const CString* pForumId = pProfile ? pProfile->GetForumId(forum) : nullptr;
            if (!pForumId || !pProfile->GetConnection())
                continue;
            bTried = TRUE;
            // The loop does not stop at a success: each connected profile that knows the forum
            // gets its own copy of the thread, with its own message.
            if (PostThread(pProfile, pForumId, text))
            {
                bStored = TRUE;
                message.Format(AfxLoadText(kThreadPosted), forum.GetString());
                util.ShowInformation(message, 0, FALSE);
            }
        }
        if (!bTried)
        {
            message.Format(AfxLoadText(kNoThreads), forum.GetString());
            util.ShowInformation(message, 0, FALSE);
        }
    }
    // A text that was not stored stays editable, and Send with it.
    if (!bStored)
        return;
    // One stored copy is enough to lock the editor. The modified flag is cleared so that closing
    // the window does not treat the text as unsaved.
    SetReadOnly(TRUE);
    m_nPosted = 1;
    if (CDocument* pDocument = GetDocument())
        pDocument->SetModifiedFlag(FALSE);
}

void AForumEditThreadView::ReadToolBar(CString& headline, CString& icon)
{
    // Both results are set before the frame is looked up, so without a frame the caller gets an
    // empty headline and icon 0. With a frame the icon is the combo's selected index, or -1 when
    // there is no combo or no selection.
    headline.Empty();
    icon.Format("%i", 0);
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    if (!pFrame)
        return;
    if (pFrame->GetHeadlineEdit())
        pFrame->GetHeadlineEdit()->GetWindowText(headline);
    icon.Format("%i", pFrame->GetThreadIconCombo() ? pFrame->GetThreadIconCombo()->GetCurSel() : -1);
}

BOOL AForumEditThreadView::ReadPoster(AKnowledgeBaseEntry* pProfile, Poster& poster)
{
    // Collects what both inserts need. An unknown user gives an empty id, which IdText rejects, so
    // the posting ends before anything is written.
    poster.user = AUtil().GetKnowledgeBaseUser(pProfile);
    if (!IdText(GetForumUserId(pProfile, poster.user), poster.userId))
        return FALSE;
    ReadToolBar(poster.headline, poster.icon);
    return TRUE;
}

CString AForumEditThreadView::GetForumUserId(AKnowledgeBaseEntry* pProfile, const CString& userName)
{
    CString id;
    BOOL bSent = FALSE;
    // A missing profile, a missing connection and a failed query all give an empty text; the
    // caller needs no other sign of failure.
    if (!pProfile || !pProfile->GetConnection() ||
        !AForumThreadList::QueryValue(
            pProfile->GetConnection(),
            "SELECT userid FROM " + Table(pProfile, "user") + " WHERE username = " + Q(userName), id, bSent))
        return CString();
    return id.Trim();
}

BOOL AForumEditThreadView::InsertThread(AKnowledgeBaseEntry* pProfile, const CString* pForumId,
                                        const Poster& poster, CString& strThreadId)
{
    // Emptied first, so a failure before the insert leaves no id from an earlier call.
    strThreadId.Empty();
    CString forumId;
    if (!pProfile || !pForumId || !IdText(*pForumId, forumId))
        return FALSE;
    AMySqlConnection* pConnection = pProfile->GetConnection();
    const CString& user = poster.user;
    const CString& headline = poster.headline;
    CString statement;
    // The NULL for threadid lets the server assign the number. The poster fills both postusername
    // and lastposter, since a new thread has no other author yet, and replycount starts at 0
    // because the first post is no reply. The arguments after the statement must keep the order of
    // its placeholders.
    statement.Format(
        "INSERT INTO %s (threadid, title, lastpost, forumid, pollid, open, replycount, postusername, "
        "postuserid, lastposter, dateline, views, iconid, notes, visible, sticky, votenum, "
        "votetotal, attach) VALUES (NULL, %s, UNIX_TIMESTAMP(), %s, 0, 1, 0, %s, %s, %s, "
        "UNIX_TIMESTAMP(), 0, %s, '', 1, 0, 0, 0, 0)",
        Table(pProfile, "thread").GetString(), Q(headline).GetString(), forumId.GetString(),
        Q(user).GetString(), poster.userId.GetString(), Q(user).GetString(), poster.icon.GetString());
    if (!AMySqlUtil::Run(pConnection, statement, TRUE))
        return FALSE;
    // The last insert id belongs to the connection and changes with its next insert, so it is read
    // before the counters are updated.
    strThreadId.Format("%llu", AMySqlUtil().GetLastInsertId(pConnection));
    // The new thread counts once in its forum: one thread and one post.
    return AMySqlUtil().CountForumPost(pConnection, pProfile->GetDatabase(), forumId, user, FALSE,
                                       headline) != 0;
}

BOOL AForumEditThreadView::InsertPost(AKnowledgeBaseEntry* pProfile, const CString* pForumId,
                                      const Poster& poster, const CString& threadId, const CString& text,
                                      BOOL bFirstPost)
{
    // Stores the post row, then updates the user's counter and, for a reply, the forum's. FALSE
    // can come after the row was already inserted, so the caller must have a transaction open and
    // roll it back.
    CString thread;
    if (!pProfile || !IdText(threadId, thread))
        return FALSE;
    AMySqlConnection* pConnection = pProfile->GetConnection();
    const CString& user = poster.user;
    const CString& headline = poster.headline;
    CString statement;
    statement.Format(
        "INSERT INTO %s (postid, threadid, username, userid, title, dateline, attachmentid, "
        "pagetext, allowsmilie, showsignature, ipaddress, iconid, visible, edituserid, editdate) "
        "VALUES (NULL, %s, %s, %s, %s, UNIX_TIMESTAMP(), 0, %s, 1, 0, '', %s, 1, 0, 0)",
        Table(pProfile, "post").GetString(), thread.GetString(), Q(user).GetString(),
        poster.userId.GetString(), Q(headline).GetString(), Q(text).GetString(), poster.icon.GetString());
    if (!AMySqlUtil::Run(pConnection, statement, TRUE))
        return FALSE;
    AMySqlUtil util;
    if (!util.CountUserPost(pConnection, pProfile->GetDatabase(), user))
        return FALSE;
    // InsertThread has already counted the first post of a new thread in the forum; counting it
    // here too would add it twice.
    if (!bFirstPost && pForumId &&
        !util.CountForumPost(pConnection, pProfile->GetDatabase(), *pForumId, user, TRUE, headline))
        return FALSE;
    if (CDocument* pDocument = GetDocument())
        pDocument->SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL AForumEditThreadView::PostThread(AKnowledgeBaseEntry* pProfile, const CString* pForumId,
                                      const CString& text)
{
    AMySqlConnection* pConnection = pProfile ? pProfile->GetConnection() : nullptr;
    // When the transaction cannot be started, nothing has been written and no rollback is needed.
    if (!pConnection || !AMySqlUtil::Run(pConnection, "START TRANSACTION", TRUE))
        return FALSE;
    Poster poster;
    CString threadId;
    // The order is fixed: the poster's id goes into both rows, InsertThread supplies the thread id
    // that InsertPost stores, and the commit comes last. The first step that fails skips the rest
    // and leads to the rollback.
    if (ReadPoster(pProfile, poster) && InsertThread(pProfile, pForumId, poster, threadId) &&
        InsertPost(pProfile, pForumId, poster, threadId, text, TRUE) && pConnection->Commit())
        return TRUE;
    pConnection->Rollback();
    return FALSE;
}

BOOL AForumEditThreadView::PostReply(AKnowledgeBaseEntry* pProfile, const CString* pForumId,
                                     const CString& text)
{
    auto* pThread = dynamic_cast<AForumThreadDlg*>(m_pThreadView);
    AMySqlConnection* pConnection = pProfile ? pProfile->GetConnection() : nullptr;
    // The thread view is required because it supplies the id of the thread being answered.
    if (!pThread || !pConnection || !AMySqlUtil::Run(pConnection, "START TRANSACTION", TRUE))
        return FALSE;
    Poster poster;
    // The thread already exists, so only a post is inserted, and CountThreadReply then updates the
    // thread's own row data for this user. A failure in any step, the commit included, ends in the
    // rollback below.
    if (ReadPoster(pProfile, poster) &&
        InsertPost(pProfile, pForumId, poster, pThread->GetThreadId(), text) &&
        AMySqlUtil().CountThreadReply(pConnection, pProfile->GetDatabase(), pThread->GetThreadId(),
                                      poster.user) &&
        pConnection->Commit())
    {
        if (CDocument* pDocument = GetDocument())
            pDocument->SetModifiedFlag(FALSE);
        return TRUE;
    }
    pConnection->Rollback();
    return FALSE;
}
