// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AListGridView, the list view of a report (see AListGridView.h).
#include "Lists/AListGridView.h"

#include "Services/AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "EditController/APaneData.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "GridCtrl/CGridCtrl.h"
#include "Connection/AConnection.h"
#include "DBAReports/ADBAReport.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "EditController/ADBAToolBoxEditView.h"
#include "GraficController/AGraficControllerView.h"
#include "EditController/AEditPaneData.h"
#include "Lists/APaneController.h"
#include "Lists/TTabWnd.h"
#include "Windows/ViewContainer.h"

#include "core/StringTable.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"

#include <cstdlib>
#include <vector>

namespace
{
constexpr UINT kRefreshCommand = 32848;
constexpr UINT kTooManyColumns = 1454; // "Only 1024 columns can be display in this list."
constexpr UINT kNotAccessible = 1541;  // "DBA tool "%s" is not accessable. ..."
constexpr UINT kFocusedCell = GVNI_ALL | 0x0001;
enum Probe
{
    kNotProbed = 0,
    kPresent = 1,
    kMissing = 2,
};

// Whether the record carries a cursor to run on (a report or an edit pane's data).
bool HasCursor(APaneData* pReport)
{
    if (auto* pDBAReport = dynamic_cast<ADBAReport*>(pReport))
        return pDBAReport->GetCursor() != nullptr;
    auto* pEditData = dynamic_cast<AEditPaneData*>(pReport);
    return pEditData && pEditData->GetCursor() != nullptr;
}
} // namespace

IMPLEMENT_DYNCREATE(AListGridView, CMyGridView)

BEGIN_MESSAGE_MAP(AListGridView, CMyGridView)
ON_WM_CONTEXTMENU()
ON_WM_SETFOCUS()
ON_COMMAND(kRefreshCommand, OnRefresh)
ON_MESSAGE(AListGridView::kPanesAfterRunMessage, OnPanesAfterRun)
END_MESSAGE_MAP()

AListGridView::AListGridView()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        m_pReport = pApp->GetPaneData();
}

AListGridView::~AListGridView()
{
    // The run ended when the window went (CMyGridView::OnDestroy).
    if (m_bOwnsReport)
        delete m_pReport;
}

void AListGridView::OnDraw(CDC*) {}

// ---- Running ------------------------------------------------------------------------------------

void AListGridView::OnInitialUpdate()
{
    if (m_bUpdated)
        return;
    m_bUpdated = TRUE;
    // A view made without a report (none was handed over) shows an empty list.
    m_bOwnsReport = m_pReport && m_pReport->IsOwnedByView();
    ATarvikAppServices* pApp = TarvikApp();
    AConnection* pConnection = m_pReport ? m_pReport->GetConnection() : nullptr;
    if (pConnection)
        OpenOwnConnection(pConnection, pConnection->GetKind());
    if (GetOwnConnection())
    {
        PrepareRun();
        if (pApp)
            pApp->SetNewViewServerKind(pConnection->GetKind());
        CMyGridView::OnInitialUpdate();
    }
    else
    {
        // A report without a (usable) connection shows an empty list.
        AView::OnInitialUpdate();
        CRect rect;
        GetClientRect(&rect);
        GetGridCtrl()->Create(rect, this, kGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    }
    // A report's rows are read, not edited.
    GetGridCtrl()->SetEditable(FALSE);
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->SetRefreshEnabled(TRUE);
    if (m_pReport)
        ShowReportTitles();
}

BOOL AListGridView::PrepareRun()
{
    std::vector<CString> parameters;
    const BOOL bRun = m_pReport->GetKeyParameters(parameters) && CheckRequiredObjects();
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetPendingSql(bRun ? m_pReport->GetRunStatement() : CString());
    SetRunParameters(bRun ? std::move(parameters) : std::vector<CString>());
    return bRun;
}

void AListGridView::Refresh()
{
    if (!m_bUpdated || !m_pReport || !GetOwnConnection())
        return;
    if (GetBrowseThread())
    {
        // A detail list's new key replaces the run of the old one; another run is let finish.
        if (!m_pReport->HasParameter())
            return;
        StopRunAndWait();
    }
    AUtil util;
    util.SetCursor(IDC_WAIT);
    const BOOL bRun = PrepareRun();
    ReleaseCursors(FALSE);
    Execute(TRUE, nullptr);
    GetGridCtrl()->SetEditable(FALSE);
    if (!bRun)
        m_nListColumns = 0;
    util.SetCursor(IDC_ARROW);
}

void AListGridView::OnRefresh()
{
    Refresh();
    Invalidate();
}

int AListGridView::ShownColumnCount(int nColumns)
{
    if (nColumns > kMaxListColumns)
    {
        AUtil().ShowErrorById(kTooManyColumns);
        nColumns = kMaxListColumns;
    }
    m_nListColumns = nColumns;
    return nColumns;
}

void AListGridView::OnRunEnded(BOOL bFailed)
{
    // The charts below the list wait for its run, which holds the connection until it ends.
    if (GetSafeHwnd() && GetPaneController())
        PostMessage(kPanesAfterRunMessage, 0, 0);
    if (!bFailed)
        return;
    m_bFailed = TRUE;
    m_nListColumns = 0;
    // A run that was stopped (Cancel SQL, the window closing) is not reported.
    const CString error = GetRunError();
    if (!error.IsEmpty() && !IsStopRequested())
        AUtil().ShowError(error);
}

LRESULT AListGridView::OnPanesAfterRun(WPARAM, LPARAM)
{
    APaneController* pController = GetPaneController();
    TTabWnd* pTabs = pController ? pController->GetTabWnd() : nullptr;
    for (int i = 0; pTabs && i < pTabs->GetTabCount(); ++i)
        if (auto* pChart = dynamic_cast<AGraficControllerView*>(pTabs->GetTabWnd(i)))
            pChart->RefreshIfPending();
    return 0;
}

BOOL AListGridView::CheckRequiredObjects()
{
    if (m_nProbe != kNotProbed)
        return m_nProbe == kPresent;
    m_nProbe = kPresent;
    AConnection* pConnection = m_pReport ? m_pReport->GetConnection() : nullptr;
    const int nObjects = m_pReport ? m_pReport->GetObjectNameCount() : 0;
    if (nObjects == 0 || !pConnection || !HasCursor(m_pReport))
        return TRUE;
    // The names come from the reports' own lists, never from the user.
    CString missing;
    for (int i = 0; i < nObjects; ++i)
    {
        const CString name = m_pReport->GetObjectNames().GetAt(i);
        AStatementRunner runner(pConnection, "SELECT 1 FROM " + name, 1);
        runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
        AStatementRunner::Row row;
        if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
            missing += name + "\n";
    }
    if (missing.IsEmpty())
        return TRUE;
    m_nProbe = kMissing;
    m_bFailed = TRUE;
    CString text;
    text.Format(AfxLoadText(kNotAccessible), m_pReport->GetDescription().GetString(), missing.GetString());
    AUtil().ShowInformation(text);
    return FALSE;
}

void AListGridView::ShowReportTitles()
{
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(m_pReport->GetTitle());
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->RefreshWindowTabs();
    // The list window's document took its title from the report already.
    if (CDocument* pDoc = GetDocument())
        pDoc->SetTitle(m_pReport->GetDescription());
    if (HICON hIcon = AfxLoadIcon(static_cast<UINT>(m_pReport->GetIcon())))
    {
        if (ViewContainer* pContainer = GetViewTag().GetContainer())
            pContainer->SetIcon(hIcon);
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->SetIcon(hIcon, TRUE);
    }
    if (auto* pDBAReport = dynamic_cast<ADBAReport*>(m_pReport))
        pDBAReport->OnListCreated(this);
    SetHelpId(m_pReport->GetHelpId());
}

// ---- Master and detail --------------------------------------------------------------------------

APaneController* AListGridView::GetPaneController() const
{
    CWnd* pSplitter = GetParent();
    auto* pController = dynamic_cast<APaneController*>(pSplitter ? pSplitter->GetParent() : nullptr);
    return pController && pController->GetListView() == this ? pController : nullptr;
}

BOOL AListGridView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    if (pNMHDR && static_cast<int>(pNMHDR->code) == GVN_SELCHANGED)
        SelectMasterRow();
    // The message maps of a class built on the list see the notification too (the result view's
    // own have no entries for it); the answer stays FALSE.
    CMyGridView::OnNotify(wParam, lParam, pResult);
    return FALSE;
}

void AListGridView::SelectMasterRow()
{
    APaneController* pController = GetPaneController();
    TTabWnd* pTabs = pController ? pController->GetTabWnd() : nullptr;
    if (!m_pReport || m_pReport->GetSubItemCount() == 0 || !pTabs)
        return;
    CGridCtrl* pGrid = GetGridCtrl();
    const AGridCellId cell = pGrid->GetNextItem(AGridCellId(-1, -1), kFocusedCell);
    if (cell.row < pGrid->GetFixedRowCount())
        return;
    CString column;
    const int nKey = m_pReport->GetColumn(0, column) ? std::atoi(column) : 0;
    m_pReport->ClearValues();
    m_pReport->AddValue(pGrid->GetItemText(cell.row, nKey + 1));
    // The tab shown is refreshed; the others keep their rows until they are shown again.
    CWnd* pShown = pTabs->GetTabWnd(pTabs->GetCurSel());
    if (auto* pList = dynamic_cast<AListGridView*>(pShown))
        pList->Refresh();
    else if (auto* pEdit = dynamic_cast<ADBAToolBoxEditView*>(pShown))
    {
        pEdit->SetText(CString());
        pEdit->Refresh();
    }
    else if (auto* pChart = dynamic_cast<AGraficControllerView*>(pShown))
        pChart->Refresh();
}

// ---- Window messages ------------------------------------------------------------------------------

void AListGridView::OnContextMenu(CWnd*, CPoint point)
{
    CGridCtrl* pGrid = GetGridCtrl();
    if (!pGrid || !pGrid->GetSafeHwnd())
        return;
    PressGridAt(point);
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(57634);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(8734);
    menu.AppendCommand(8735);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(1185);
    menu.TrackPopupMenu(TPM_LEFTALIGN, point.x, point.y, this);
    menu.DestroyMenu();
}

void AListGridView::OnSetFocus(CWnd* pOldWnd)
{
    CMyGridView::OnSetFocus(pOldWnd);
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->SetRefreshEnabled(TRUE);
}
