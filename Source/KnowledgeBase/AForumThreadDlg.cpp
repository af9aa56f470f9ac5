// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumThreadDlg, the thread window's view (see its header).
#include "KnowledgeBase/AForumThreadDlg.h"

#include "Frames/AChildFrm.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "Windows/ViewContainer.h"

#include "core/StringTable.h"
#include "ui/CDocument.h"
#include "ui/CMemDC.h"
#include "ui/WindowMessageMacros.h"

#include <map>

IMPLEMENT_DYNCREATE(AForumThreadDlg, AScrollView)

BEGIN_MESSAGE_MAP(AForumThreadDlg, AScrollView)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kThreadTitle = 973; // "Thread: %s ..."
constexpr int kTitleCharacters = 25;
constexpr int kColumns = 9;

CString table(const CString& database, LPCTSTR lpszTable)
{
    return AForumThreadList::Table(database, lpszTable);
}

BOOL queryValue(AMySqlConnection* pConnection, const CString& statement, CString& value)
{
    BOOL bSent = FALSE;
    return AForumThreadList::QueryValue(pConnection, statement, value, bSent);
}

struct Author
{
    CString location;
    int online = 0;
};
} // namespace

AForumThreadDlg::AForumThreadDlg() = default;

AForumThreadDlg::~AForumThreadDlg() = default;

void AForumThreadDlg::OnInitialUpdate()
{
    AScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(1, 1));
    AUtil util;
    util.SetCursor(IDC_WAIT);
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        m_connection = pApp->GetForumConnection();
        m_strThreadId = pApp->GetForumThreadId();
        m_strThreadTitle = pApp->GetForumThreadTitle();
        m_strDatabase = pApp->GetForumDatabase();
    }
    if (!m_connection || m_strThreadId.IsEmpty() || m_strDatabase.IsEmpty())
        return;
    CString title;
    title.Format(AfxLoadText(kThreadTitle),
                 AForumPostRenderer::FirstCharacters(m_strThreadTitle, kTitleCharacters).GetString());
    NameThreadWindow(this, title);
    if (CDocument* pDocument = GetDocument())
        pDocument->SetTitle(title);
    LoadPosts();
    SetScrollSizes(MM_TEXT, CSize(3000, 3000));
    LayOut();
    util.SetCursor(IDC_ARROW);
}

void AForumThreadDlg::NameThreadWindow(CWnd* pView, const CString& title)
{
    CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
    ViewContainer::FindIf(
        [&](ViewContainer* pContainer)
        {
            CWnd* pWindow = pContainer->GetWindow();
            if (pWindow == pView ||
                (pFrame && pWindow && pWindow->GetSafeHwnd() && pWindow->GetParentFrame() == pFrame))
                pContainer->SetTitle(title);
            return false; // every entry of the window
        });
}

void AForumThreadDlg::LoadPosts()
{
    AMySqlConnection* pConnection = m_connection.get();
    long long threadId = 0;
    if (pConnection == nullptr || !AMySqlUtil::ParseId(m_strThreadId, threadId) || m_strDatabase.IsEmpty())
        return;
    CString statement;
    statement.Format(" FROM %s p, %s u WHERE p.threadid = %lld AND p.userid = u.userid ORDER BY dateline",
                     table(m_strDatabase, "post").GetString(), table(m_strDatabase, "user").GetString(),
                     threadId);
    statement = "SELECT p.username, u.usertitle, DATE_FORMAT(FROM_UNIXTIME(u.joindate), '%M %Y'), "
                "DATE_FORMAT(FROM_UNIXTIME(dateline), '%m-%d-%Y %r'), u.posts, p.iconid, p.title, u.userid, "
                "p.pagetext" +
                statement;
    AMySqlCursor cursor(pConnection, &statement, TRUE);
    if (cursor.GetStatus() == 0)
        return;
    if (cursor.execute(0) != 0)
    {
        cursor.close();
        return;
    }
    // Location and online state are read once per author of the thread.
    std::map<long long, Author> authors;
    CString values[kColumns];
    while (cursor.fetch() == 0)
    {
        // Each column whole: a post's text has no length limit.
        for (int i = 0; i < kColumns; ++i)
            values[i] = cursor.GetValue(i);
        long long userId = 0;
        Author author;
        if (AMySqlUtil::ParseId(values[7], userId))
        {
            auto it = authors.find(userId);
            if (it == authors.end())
            {
                CString query;
                query.Format("SELECT field2 FROM %s WHERE userid = %lld",
                             table(m_strDatabase, "userfield").GetString(), userId);
                queryValue(pConnection, query, author.location);
                query.Format("SELECT '1' FROM %s WHERE userid = %lld",
                             table(m_strDatabase, "session").GetString(), userId);
                CString online;
                author.online = queryValue(pConnection, query, online) && online == "1" ? 1 : 0;
                it = authors.emplace(userId, author).first;
            }
            author = it->second;
        }
        m_renderer.AddPost(values[0], values[1], values[2], values[3], values[4], author.location, values[5],
                           values[6], author.online, values[8]);
    }
    cursor.close();
}

void AForumThreadDlg::UpdateScrollSizes()
{
    m_scrollSize = CSize(m_renderer.GetCanvasWidth() + 20, m_renderer.GetTotalHeight() + 500);
    SetScrollSizes(MM_TEXT, m_scrollSize);
}

void AForumThreadDlg::LayOut()
{
    m_bRenderPending = FALSE;
    CDC measureDC;
    measureDC.CreateCompatibleDC(nullptr);
    m_renderer.DrawThread(&measureDC, FALSE);
    UpdateScrollSizes();
}

void AForumThreadDlg::OnDraw(CDC* pDC)
{
    if (pDC == nullptr)
        return;
    if (m_bRenderPending)
        LayOut();
    CRect area;
    pDC->GetClipBox(&area);
    if (area.IsRectEmpty())
        return;
    CMemDC memDC(pDC, &area);
    m_renderer.DrawThread(&memDC, TRUE, &area);
}

BOOL AForumThreadDlg::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void AForumThreadDlg::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (bActivate)
    {
        if (auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame()))
        {
            if (CWnd* pEdit = pFrame->GetHeadlineEdit())
                pEdit->EnableWindow(FALSE);
            if (CWnd* pCombo = pFrame->GetThreadIconCombo())
                pCombo->EnableWindow(FALSE);
        }
        if (m_bRefresh)
        {
            // The flag stays set: every later activation reads the thread again.
            m_renderer.Clear();
            LoadPosts();
            LayOut();
            Invalidate();
        }
    }
    AScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}
