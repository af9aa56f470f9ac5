// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: ASessionMonitorView — the set-up, listing, menus and kills the three session
// monitor views share (see ASessionMonitorView.h).
#include "Sessionmanagement/ASessionMonitorView.h"

#include "Services/AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Windows/ViewContainer.h"

#include "core/StringTable.h"
#include "ui/WindowMessageMacros.h"

#include <climits>

namespace
{
constexpr UINT kKillQuestion = 312;    // "Are you sure you want to kill the selected process ?"
constexpr UINT kKillAllQuestion = 310; // "... kill all the selected processes ?"
constexpr UINT kKillAllCaption = 538;  // "&Kill all selected processes"
constexpr UINT kKillCaption = 536;     // "&Kill process"
constexpr UINT kDefaultServer = 463;   // "(default)"

void enableRefresh()
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->SetRefreshEnabled(TRUE);
}
} // namespace

IMPLEMENT_DYNAMIC(ASessionMonitorView, CReportView)

BEGIN_MESSAGE_MAP(ASessionMonitorView, CReportView)
ON_WM_CONTEXTMENU()
ON_WM_SETFOCUS()
ON_COMMAND(ASessionMonitorView::kRefresh, OnRefresh)
ON_COMMAND(ASessionMonitorView::kKillProcess, OnKillProcess)
ON_COMMAND(ASessionMonitorView::kKillSelected, OnKillSelectedProcesses)
END_MESSAGE_MAP()

// ---- Without a window --------------------------------------------------------------------------

BOOL ASessionMonitorView::ParseSessionId(const CString& text, int& nId)
{
    CString digits = text;
    digits.Trim();
    if (digits.IsEmpty() || digits.GetLength() > 10)
        return FALSE;
    long long nValue = 0;
    for (int i = 0; i < digits.GetLength(); ++i)
    {
        const char c = digits[i];
        if (c < '0' || c > '9')
            return FALSE;
        nValue = nValue * 10 + (c - '0');
    }
    if (nValue > INT_MAX)
        return FALSE;
    nId = static_cast<int>(nValue);
    return TRUE;
}

int ASessionMonitorView::StateImage(const CString& state, std::initializer_list<const char*> idle,
                                    const char* pszWorking)
{
    CString text = state;
    text.TrimRight();
    for (const char* pszIdle : idle)
        if (text == pszIdle)
            return kIdle;
    return text == pszWorking ? kWorking : kOther;
}

ATreeElement* ASessionMonitorView::MonitoredNode()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return nullptr;
    if (ATreeElement* pNode = pApp->GetFormElement())
        return pNode;
    return pApp->GetWorkBarDlg() ? pApp->GetWorkBarDlg()->GetActiveElement() : nullptr;
}

// ---- Set-up ------------------------------------------------------------------------------------

void ASessionMonitorView::OnInitialUpdate()
{
    CReportView::OnInitialUpdate();
    if (m_bSetUp || !m_bCreated)
        return;
    m_bSetUp = TRUE;
    setUp();
    FillList();
}

void ASessionMonitorView::setUp()
{
    enableRefresh();
    ATreeElement* pNode = MonitoredNode();
    CString server;
    if (pNode)
    {
        m_pConnection = pNode->GetConnection();
        server = pNode->GetConnectionInfo3();
    }
    BOOL bDefaultWhenEmpty = FALSE;
    const CString title = GetTabTitle(bDefaultWhenEmpty);
    if (bDefaultWhenEmpty && server.IsEmpty())
        server = AfxLoadText(kDefaultServer);
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(title + " " + server);

    SetUpReport(m_images, GetBitmapId(), GetCaptions(), GetColumnWidths(), GetImageColumnCount());
    GetReportCtrl().ModifyStyle(0, RCS_COLUMNDRAG | RCS_CLIPTIPS);
    AfterSetUp();
}

CString ASessionMonitorView::GetTabTitle(BOOL& bDefaultWhenEmpty) const
{
    return AfxLoadText(GetTabTitleId(bDefaultWhenEmpty));
}

std::vector<int> ASessionMonitorView::GetColumnWidths() const
{
    std::vector<int> widths(GetCaptions().size(), 100);
    for (int i = 0; i < GetImageColumnCount() && i < static_cast<int>(widths.size()); ++i)
        widths[static_cast<size_t>(i)] = 30;
    return widths;
}

// ---- The list ----------------------------------------------------------------------------------

void ASessionMonitorView::FillSessions()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    if (!CanList())
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    AStatementRunner runner(m_pConnection);
    PrepareListing(runner);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    CReportCtrl& report = GetReportCtrl();
    const int nTextColumns = static_cast<int>(GetCaptions().size()) - 1;
    report.SetRedraw(FALSE);
    int nRow = 0;
    runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                REPORTITEM item;
                item.mask = RIF_IMAGE | RIF_DATA;
                item.iItem = 0;
                item.iSubItem = 0;
                item.iImage = GetStateImage(row);
                item.lParam = nRow++;
                if (report.InsertItem(&item) < 0)
                    return false;
                for (int i = 0; i < nTextColumns && i < static_cast<int>(row.size()); ++i)
                {
                    CString text = row[static_cast<size_t>(i)];
                    text.TrimRight();
                    report.SetItemText(0, i + 1, text);
                }
            }
            return true;
        });
    report.SetRedraw(TRUE);
    report.Invalidate();
    util.SetCursor(IDC_ARROW);
}

LPARAM ASessionMonitorView::GetItemData(int iItem)
{
    REPORTITEM item;
    item.mask = RIF_DATA;
    item.iItem = iItem;
    item.iSubItem = 0;
    return GetReportCtrl().GetItem(&item) ? item.lParam : -1;
}

std::vector<int> ASessionMonitorView::SelectedSessionIds(BOOL bAll)
{
    std::vector<int> ids;
    CReportCtrl& report = GetReportCtrl();
    for (int iItem = report.GetFirstSelectedItem(); iItem >= 0; iItem = report.GetNextSelectedItem(iItem))
    {
        int nId = 0;
        if (ParseSessionId(GetCellText(iItem, GetSessionColumn()), nId))
            ids.push_back(nId);
        if (!bAll)
            break;
    }
    return ids;
}

BOOL ASessionMonitorView::FirstSelectedSessionId(int& nId)
{
    nId = 0;
    const int iItem = GetReportCtrl().GetFirstSelectedItem();
    return iItem < 0 || ParseSessionId(GetCellText(iItem, GetSessionColumn()), nId);
}

void ASessionMonitorView::reload()
{
    GetReportCtrl().DeleteAllItems();
    FillList();
    Invalidate();
}

// ---- Commands ----------------------------------------------------------------------------------

void ASessionMonitorView::OnRefresh()
{
    reload();
}

void ASessionMonitorView::killAfterQuestion(UINT nQuestion, BOOL bAll)
{
    if (AUtil().AskQuestionById(nQuestion) != IDYES)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    const std::vector<int> ids = SelectedSessionIds(bAll);
    AConnection* pConnection = m_pConnection;
    if (pConnection && !ids.empty())
        util.RunInWorker(
            [&]
            {
                for (int nId : ids)
                    KillSession(pConnection, nId);
            });
    // Whatever the server answered, the list shows whether the sessions are gone.
    reload();
    util.SetCursor(IDC_ARROW);
}

void ASessionMonitorView::OnKillProcess()
{
    killAfterQuestion(kKillQuestion, FALSE);
}

void ASessionMonitorView::OnKillSelectedProcesses()
{
    killAfterQuestion(kKillAllQuestion, TRUE);
}

// ---- Messages ----------------------------------------------------------------------------------

void ASessionMonitorView::AddContextMenuItems(AMenu* pMenu)
{
    pMenu->AppendCommand(kRefresh, GetRefreshCaptionId());
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendCommand(kKillProcess, kKillCaption);
    AddOwnCommands(pMenu);
}

void ASessionMonitorView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (ShowContextMenu(pWnd, point))
        return;
    // Two or more rows selected.
    AMenu menu;
    menu.AppendCommand(kKillSelected, kKillAllCaption);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

BOOL ASessionMonitorView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    enableRefresh();
    return CReportView::OnCommand(wParam, lParam);
}

void ASessionMonitorView::OnSetFocus(CWnd* pOldWnd)
{
    CReportView::OnSetFocus(pOldWnd);
    enableRefresh();
}
