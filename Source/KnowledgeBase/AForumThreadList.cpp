// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumThreadList, the forum window's thread list (see its header): the first
// display with the connection step, loading a forum, opening a thread, the forum information.
#include "KnowledgeBase/AForumThreadList.h"

#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AUtil.h"
#include "KnowledgeBase/AForumDateSelector.h"
#include "Dialogs/Controls/CLabel.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "KnowledgeBase/AForumMessage.h"
#include "KnowledgeBase/AKnowledgeBaseEntry.h"
#include "Windows/ViewContainer.h"

#include "core/CCmdUI.h"
#include "core/StringTable.h"
#include "ui/CDocument.h"
#include "ui/CResourceManager.h"
#include "ui/WindowMessageMacros.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(AForumThreadList, CReportView)

BEGIN_MESSAGE_MAP(AForumThreadList, CReportView)
ON_COMMAND(32848, OnRefresh)
ON_COMMAND(32985, OnNewThread)
ON_UPDATE_COMMAND_UI(32985, OnUpdateNeedsForum)
ON_COMMAND(32986, OnOpenThread)
ON_UPDATE_COMMAND_UI(32986, OnUpdateNeedsForum)
ON_COMMAND(32987, OnMarkAllViewed)
ON_UPDATE_COMMAND_UI(32987, OnUpdateMarkAllViewed)
ON_COMMAND(8725, OnRegister)
ON_UPDATE_COMMAND_UI(8725, OnUpdateRegister)
ON_WM_CONTEXTMENU()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kPostIcons[] = {937, 930, 931, 932, 933, 934, 935, 936, 938, 939, 940, 941, 942, 943, 944};
constexpr UINT kCaptions[] = {952, 953, 954, 955, 956, 958};
constexpr int kWidths[] = {30, 200, 100, 70, 70, 200};
constexpr UINT kPeriods[] = {962, 963, 964, 965, 1969};
constexpr int kPeriodDays[] = {1, 7, 30, 365, 100000};
constexpr UINT kDefaultPeriod = 964;  // "one months"
constexpr UINT kNoInternet = 5103;    // "You are not connected to the internet. ..."
constexpr UINT kNoForumHost = 61970;  // "The knowledge base has no forum database. ..."
constexpr UINT kWelcome = 957;        // "Welcome to our newest member,"
constexpr UINT kMembersCaption = 966; // "Registered members : "
constexpr UINT kUnknownMember = 967;  // "unknown"
constexpr UINT kRefreshCaption = 971; // "Refresh forum entries\tF5"
constexpr UINT kTitle = 972;          // "Knowledgebase TarvikSQL"
constexpr int kBuffer = 4096;
constexpr int kTitleBuffer = 100;

std::function<void(AForumThreadList&)>& beforeConnectHook()
{
    static std::function<void(AForumThreadList&)> hook;
    return hook;
}

BOOL parseId(const CString& text, long long& value)
{
    return AMySqlUtil::ParseId(text, value);
}

CString table(const CString& database, LPCTSTR lpszTable)
{
    return AForumThreadList::Table(database, lpszTable);
}

// A forum connection that closes when its last holder lets it go.
std::shared_ptr<AMySqlConnection> newConnection()
{
    return std::shared_ptr<AMySqlConnection>(new AMySqlConnection,
                                             [](AMySqlConnection* pConnection)
                                             {
                                                 pConnection->disconnect();
                                                 delete pConnection;
                                             });
}

BOOL queryValue(AMySqlConnection* pConnection, const CString& statement, CString& value, BOOL& bSent)
{
    return AForumThreadList::QueryValue(pConnection, statement, value, bSent);
}
} // namespace

CString AForumThreadList::Table(const CString& database, LPCTSTR lpszTable)
{
    return AMySqlConnection::QuoteNameWhereNeeded(database) + "." + lpszTable;
}

BOOL AForumThreadList::QueryValue(AMySqlConnection* pConnection, const CString& statement, CString& value,
                                  BOOL& bSent)
{
    CString text(statement);
    AMySqlCursor cursor(pConnection, &text, TRUE);
    bSent = cursor.GetStatus() != 0;
    if (!bSent)
        return FALSE;
    const BOOL bRow = cursor.execute(0) == 0 && cursor.fetch() == 0;
    if (bRow)
        value = cursor.GetValue(0); // whole, however long
    cursor.close();
    return bRow;
}

AForumThreadList::AForumThreadList() : m_strDateRange(AfxLoadText(kDefaultPeriod)) {}

AForumThreadList::~AForumThreadList()
{
    ReleaseConnections();
}

void AForumThreadList::SetBeforeConnectHook(std::function<void(AForumThreadList&)> hook)
{
    beforeConnectHook() = std::move(hook);
}

void AForumThreadList::OnDraw(CDC* /*pDC*/)
{
    GetDocument();
}

CObList* AForumThreadList::GetProfiles() const
{
    return m_pForumWindow != nullptr ? &m_pForumWindow->GetForumProfiles() : nullptr;
}

AMySqlConnection* AForumThreadList::GetConnection(int i) const
{
    return i >= 0 && i < static_cast<int>(m_connections.size()) ? m_connections[static_cast<size_t>(i)].get()
                                                                : nullptr;
}

CString AForumThreadList::GetRowThreadId(int k) const
{
    return k >= 0 && k < m_threadIds.GetSize() ? m_threadIds[k] : CString();
}

// ---- First display ------------------------------------------------------------------------------

void AForumThreadList::OnInitialUpdate()
{
    CReportView::OnInitialUpdate();
    CReportCtrl& report = GetReportCtrl();
    EnableRefresh();
    const CString title = AfxLoadText(kTitle);
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(title);
    if (CDocument* pDocument = GetDocument())
        pDocument->SetTitle(title);

    BuildImages();
    std::vector<CString> captions;
    for (UINT nId : kCaptions)
        captions.push_back(AfxLoadText(nId));
    SetUpReport(m_images, 0, captions, std::vector<int>(std::begin(kWidths), std::end(kWidths)));

    m_pForumWindow = dynamic_cast<AForumChildFrame*>(GetParentFrame());
    AUtil util;
    UINT nEmptyText = 0;
    if (!util.CheckInternetConnection())
        nEmptyText = kNoInternet;
    else if (CObList* pProfiles = GetProfiles(); pProfiles != nullptr && !pProfiles->IsEmpty())
    {
        auto* pFirst = dynamic_cast<AKnowledgeBaseEntry*>(pProfiles->GetHead());
        if (pFirst != nullptr && pFirst->GetHost().IsEmpty())
            nEmptyText = kNoForumHost;
    }
    if (nEmptyText == 0)
        report.SetRowHeight(20);
    else
    {
        const CString emptyText = AfxLoadText(nEmptyText); // the control keeps a copy
        report.SetRowHeight(100);
        report.SetProperty(RCP_NOITEMSTEXT, reinterpret_cast<DWORD_PTR>(emptyText.GetString()));
    }

    SetFocus();
    ConnectProfiles();
    if (m_pForumWindow != nullptr)
        m_pForumWindow->SetThreadList(this);
    ReadPeriod();
    FillForumInfo();
}

void AForumThreadList::BuildImages()
{
    if (m_images.GetSafeHandle() != nullptr)
        return;
    m_images.Create(20, 20, ILC_COLOR24 | ILC_MASK, 15, 1);
    for (UINT nId : kPostIcons)
        m_images.Add(AfxLoadIcon(nId));
}

void AForumThreadList::ReadPeriod()
{
    AForumDateSelector* pCombo = nullptr;
    if (auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame()))
        pCombo = pFrame->GetDateCombo();
    if (pCombo == nullptr)
    {
        const CString stored = AForumDateSelector::ReadStoredRange();
        if (!stored.IsEmpty())
            m_strDateRange = stored;
        return;
    }
    if (pCombo->GetCount() == 0)
        pCombo->Fill();
    // Reads the stored period (writing the current one when there is none) and selects it.
    pCombo->ConnectThreadList(this, m_strDateRange);
}

void AForumThreadList::EnableRefresh()
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->SetRefreshEnabled(TRUE);
}

// ---- The connection step ------------------------------------------------------------------------

void AForumThreadList::ConnectProfiles()
{
    AUtil util;
    util.SetCursor(IDC_APPSTARTING);
    m_nStopConnecting = 0;
    if (m_pForumWindow == nullptr)
        m_pForumWindow = dynamic_cast<AForumChildFrame*>(GetParentFrame());
    CObList* pProfiles = GetProfiles();
    ReleaseConnections();
    if (pProfiles == nullptr)
    {
        util.SetCursor(IDC_ARROW);
        return;
    }

    AForumMessage message(m_pForumWindow);
    message.SetOwner(this);
    message.Create();
    m_pMessage = &message;
    int i = 0;
    for (POSITION pos = pProfiles->GetHeadPosition(); pos != nullptr && i < kMaxProfiles; ++i)
    {
        auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(pProfiles->GetNext(pos));
        if (pProfile == nullptr)
            continue;
        message.SetMessage(pProfile->GetConnectMessage());
        std::shared_ptr<AMySqlConnection> connection = newConnection();
        m_connections.resize(static_cast<size_t>(i) + 1);
        m_connections[static_cast<size_t>(i)] = connection;
        if (pProfile->GetCheckInternet() != 0 && !util.CheckInternetConnection())
            continue;
        if (pProfile->GetHost().IsEmpty())
            continue;
        if (beforeConnectHook())
            beforeConnectHook()(*this);
        connection->SetTimeouts(kConnectTimeout, kReadTimeout, kWriteTimeout);
        CString host = pProfile->GetHost();
        CString user = pProfile->GetUser();
        CString password = pProfile->GetPassword();
        CString port = pProfile->GetPort();
        AUtil::WorkerOptions options;
        options.pInputWindow = &message;
        AMySqlConnection* pConnection = connection.get();
        util.RunInWorker([&] { pConnection->connect(&host, &user, &password, &port); }, options);
        pProfile->SetConnection(pConnection);
        if (m_nStopConnecting != 0)
        {
            if (util.AskQuestion("Are you sure you want to stop to connect to the forums ?", TRUE) == IDYES)
                break;
            m_nStopConnecting = 0;
        }
    }
    m_pMessage = nullptr;
    message.DestroyWindow();
    util.SetCursor(IDC_ARROW);
}

void AForumThreadList::ReleaseConnections()
{
    if (CObList* pProfiles = GetProfiles())
        for (POSITION pos = pProfiles->GetHeadPosition(); pos != nullptr;)
            if (auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(pProfiles->GetNext(pos)))
                for (const auto& connection : m_connections)
                    if (connection && pProfile->GetConnection() == connection.get())
                        pProfile->SetConnection(nullptr);
    m_connections.clear();
    m_rowConnections.clear();
    m_threadIds.RemoveAll();
    m_databases.RemoveAll();
}

void AForumThreadList::OnDestroy()
{
    ReleaseConnections();
    m_pForumWindow = nullptr;
    CReportView::OnDestroy();
}

// ---- Loading a forum ----------------------------------------------------------------------------

int AForumThreadList::GetPeriodDays(const CString& label)
{
    for (size_t i = 0; i < std::size(kPeriods); ++i)
        if (label == AfxLoadText(kPeriods[i]))
            return kPeriodDays[i];
    return 30;
}

CString AForumThreadList::ThreadStatement(const CString& database, const CString& forumId, int nDays)
{
    long long id = 0;
    if (!parseId(forumId, id))
        return CString();
    // A start before 1970 ("from beginning") has no Unix time: the server gives NULL, which no
    // row would pass, so it counts as the earliest time there is.
    CString statement;
    statement.Format(
        "SELECT threadid, title, postusername, lastposter, views, replycount, FROM_UNIXTIME(lastpost), "
        "iconid FROM %s WHERE forumid = %lld AND visible = 1 AND sticky = 0 AND lastpost > "
        "IFNULL(UNIX_TIMESTAMP((SUBDATE(FROM_UNIXTIME(UNIX_TIMESTAMP()), INTERVAL '+%i' DAY))), -1)",
        table(database, "thread").GetString(), id, nDays);
    return statement;
}

void AForumThreadList::Reload()
{
    if (GetReportCtrl().GetSafeHwnd() != nullptr)
        GetReportCtrl().DeleteAllItems();
    m_threadIds.RemoveAll();
    m_rowConnections.clear();
    m_databases.RemoveAll();
    m_nRowCounter = 0;
    ShowForum(m_strForumName);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void AForumThreadList::ShowForum(const CString& forumName)
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetCurrentForum(forumName);
    m_strForumName = forumName;
    CObList* pProfiles = GetProfiles();
    if (forumName.IsEmpty() || pProfiles == nullptr || pProfiles->IsEmpty() ||
        GetReportCtrl().GetSafeHwnd() == nullptr)
        return;
    GetReportCtrl().DeleteAllItems();
    m_nRowCounter = 0;
    int i = 0;
    for (POSITION pos = pProfiles->GetHeadPosition(); pos != nullptr; ++i)
    {
        auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(pProfiles->GetNext(pos));
        const CString* pForumId = pProfile != nullptr ? pProfile->GetForumId(forumName) : nullptr;
        if (pForumId != nullptr && GetConnection(i) != nullptr)
            FillThreads(m_connections[static_cast<size_t>(i)], *pForumId, pProfile->GetDatabase());
    }
}

void AForumThreadList::FillThreads(const std::shared_ptr<AMySqlConnection>& connection,
                                   const CString& forumId, const CString& database)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    CReportCtrl& report = GetReportCtrl();
    const BOOL bHadRows = report.GetItemCount() > 0;
    CString statement = ThreadStatement(database, forumId, GetPeriodDays(m_strDateRange));
    if (!connection || !connection->isConnected() || statement.IsEmpty())
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    AMySqlCursor cursor(connection.get(), &statement, FALSE);
    if (cursor.GetStatus() == 0)
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    CString values[8];
    for (CString& value : values)
    {
        value = CString(' ', kBuffer);
        cursor.describeSelect(connection.get(), &value);
    }
    if (cursor.execute(0) != 0)
    {
        util.SetCursor(IDC_ARROW);
        cursor.close();
        return;
    }
    report.SetColor(0, RGB(255, 128, 128));
    report.SetColor(1, RGB(255, 255, 128));
    while (cursor.fetch() == 0)
    {
        report.SetRowHeight(20);
        m_threadIds.Add(values[0]);
        m_rowConnections.push_back(connection);
        m_databases.Add(database);
        const int nRows = report.GetItemCount();
        REPORTITEM item;
        item.mask = RIF_IMAGE | RIF_BKCOLOR | RIF_PREVIEW | RIF_STATE | RIF_DATA;
        item.iItem = bHadRows && nRows > 0 ? std::rand() % nRows : 0;
        item.iSubItem = 0;
        long long icon = 0;
        item.iImage = parseId(values[7], icon) && icon >= 0 && icon <= 14 ? static_cast<int>(icon) : 0;
        item.lParam = m_nRowCounter;
        const int iItem = report.InsertItem(&item);
        CString title(values[1]);
        util.UnescapeHtml(title);
        const CString lastPost = values[6] + " by " + values[3];
        const CString* cells[] = {&title, &values[2], &values[5], &values[4], &lastPost};
        for (int c = 0; c < 5; ++c)
        {
            REPORTITEM cell;
            cell.mask = RIF_TEXT;
            cell.iItem = iItem;
            cell.iSubItem = c + 1;
            cell.pszText = const_cast<LPTSTR>(cells[c]->GetString());
            report.SetItem(&cell);
        }
        ++m_nRowCounter;
    }
    cursor.close();
    util.SetCursor(IDC_ARROW);
}

// ---- Opening a thread ---------------------------------------------------------------------------

void AForumThreadList::OpenThread()
{
    CReportCtrl& report = GetReportCtrl();
    const int iItem = report.GetSafeHwnd() != nullptr ? report.GetFirstSelectedItem() : -2;
    if (iItem < 0)
        return;
    REPORTITEM item;
    item.mask = RIF_DATA;
    item.iItem = iItem;
    item.iSubItem = 0;
    if (!report.GetItem(&item))
        return;
    const int k = static_cast<int>(item.lParam);
    if (k < 0 || k >= m_threadIds.GetSize() || k >= static_cast<int>(m_rowConnections.size()))
        return;
    char szTitle[kTitleBuffer + 1] = {};
    report.GetItemText(iItem, 1, szTitle, kTitleBuffer);
    const std::shared_ptr<AMySqlConnection> connection = m_rowConnections[static_cast<size_t>(k)];
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp != nullptr)
    {
        pApp->SetForumThreadId(m_threadIds[k]);
        pApp->SetForumConnection(connection);
        pApp->SetForumDatabase(m_databases[k]);
        pApp->SetForumThreadTitle(szTitle);
    }
    IncrementViews(connection.get(), m_databases[k], m_threadIds[k]);
    if (pApp != nullptr)
        pApp->OpenForumThreadTemplate();
}

void AForumThreadList::IncrementViews(AMySqlConnection* pConnection, const CString& database,
                                      const CString& threadId)
{
    long long id = 0;
    if (pConnection == nullptr || !parseId(threadId, id))
        return;
    CString statement;
    statement.Format("UPDATE %s SET views = views + 1 WHERE threadid = %lld",
                     table(database, "thread").GetString(), id);
    AMySqlCursor cursor(pConnection, &statement, TRUE);
    cursor.execute(0);
    cursor.close();
}

// ---- Forum information --------------------------------------------------------------------------

void AForumThreadList::FillForumInfo()
{
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    if (pFrame == nullptr)
        return;
    if (CLabel* pLabel = pFrame->GetForumLabel(1))
        pLabel->SetText(AfxLoadText(kWelcome));
    if (CLabel* pLabel = pFrame->GetForumLabel(2))
    {
        pLabel->SetText(GetNewestMember())
            .SetFontBold(TRUE)
            .SetFontUnderline(TRUE)
            .SetTextColor(RGB(0, 0, 255));
        pLabel->EnableWindow(FALSE);
    }
    if (CLabel* pLabel = pFrame->GetForumLabel(3))
        pLabel->SetText(AfxLoadText(kMembersCaption));
    if (CLabel* pLabel = pFrame->GetForumLabel(4))
        pLabel->SetText(GetMemberCount()).SetFontBold(TRUE);
}

CString AForumThreadList::GetNewestMember()
{
    CString result = AfxLoadText(kUnknownMember);
    double dBest = 0;
    CObList* pProfiles = GetProfiles();
    if (pProfiles == nullptr)
        return result;
    int i = 0;
    for (POSITION pos = pProfiles->GetHeadPosition(); pos != nullptr; ++i)
    {
        auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(pProfiles->GetNext(pos));
        AMySqlConnection* pConnection = GetConnection(i);
        if (pProfile == nullptr || pConnection == nullptr || !pConnection->isConnected())
            continue;
        CString maxId;
        BOOL bSent = FALSE;
        const BOOL bRow = queryValue(
            pConnection, "SELECT MAX(userid) FROM " + table(pProfile->GetDatabase(), "user"), maxId, bSent);
        if (!bSent)
        {
            // A connection that cannot send is forgotten: later loads skip the profile.
            pConnection->disconnect();
            if (pProfile->GetConnection() == pConnection)
                pProfile->SetConnection(nullptr);
            m_connections[static_cast<size_t>(i)].reset();
            continue;
        }
        long long userId = 0;
        if (!bRow || !parseId(maxId, userId))
            continue;
        CString statement;
        statement.Format("SELECT username, joindate FROM %s WHERE userid = %lld",
                         table(pProfile->GetDatabase(), "user").GetString(), userId);
        AMySqlCursor cursor(pConnection, &statement, TRUE);
        CString name(' ', kBuffer);
        CString joined(' ', kBuffer);
        cursor.describeSelect(pConnection, &name);
        cursor.describeSelect(pConnection, &joined);
        const BOOL bUser = cursor.GetStatus() != 0 && cursor.execute(0) == 0 && cursor.fetch() == 0;
        cursor.close();
        if (!bUser)
            continue;
        const double dJoined = std::atof(joined);
        if (dJoined >= dBest)
        {
            dBest = dJoined;
            result = name;
        }
    }
    return result;
}

CString AForumThreadList::GetMemberCount()
{
    long nCount = 0;
    CObList* pProfiles = GetProfiles();
    int i = 0;
    for (POSITION pos = pProfiles != nullptr ? pProfiles->GetHeadPosition() : nullptr; pos != nullptr; ++i)
    {
        auto* pProfile = dynamic_cast<AKnowledgeBaseEntry*>(pProfiles->GetNext(pos));
        AMySqlConnection* pConnection = GetConnection(i);
        if (pProfile == nullptr || pConnection == nullptr || !pConnection->isConnected())
            continue;
        CString value;
        BOOL bSent = FALSE;
        if (queryValue(pConnection, "SELECT COUNT(1) FROM " + table(pProfile->GetDatabase(), "user"), value,
                       bSent))
            nCount += std::atol(value);
    }
    CString text;
    text.Format("%ld", nCount);
    return text;
}

// ---- Commands and messages ----------------------------------------------------------------------

void AForumThreadList::OnRefresh()
{
    Reload();
}

void AForumThreadList::OnOpenThread()
{
    OpenThread();
}

void AForumThreadList::OnNewThread()
{
    if (AUtil().LoginKnowledgeBase(GetProfiles()))
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->OpenForumEditThreadTemplate();
}

void AForumThreadList::OnMarkAllViewed() {}

void AForumThreadList::OnRegister()
{
    AForumRegistrationDlg dialog(this);
    dialog.SetProfiles(GetProfiles());
    dialog.DoModal();
}

void AForumThreadList::OnUpdateNeedsForum(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_strForumName.IsEmpty());
}

void AForumThreadList::OnUpdateMarkAllViewed(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void AForumThreadList::OnUpdateRegister(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void AForumThreadList::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    AMenu menu;
    menu.AppendCommand(32848, kRefreshCaption);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

void AForumThreadList::OnSetFocus(CWnd* pOldWnd)
{
    CReportView::OnSetFocus(pOldWnd);
    EnableRefresh();
}

BOOL AForumThreadList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    EnableRefresh();
    return CReportView::OnCommand(wParam, lParam);
}

BOOL AForumThreadList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != nullptr && pHeader->hwndFrom == GetReportCtrl().GetSafeHwnd() &&
        pHeader->code == RCN_ITEMDBLCLICK)
        OpenThread();
    return CReportView::OnNotify(wParam, lParam, pResult);
}
