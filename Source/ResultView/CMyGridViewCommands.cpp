// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CMyGridView's context menu and the commands around it (see CMyGridView.h): lock,
// unlock and restore columns, the four column fits, first and last record, the commands passed
// to the editor of the window, the view's keys, the one-shot timer of a run, activation,
// background, mouse and the debugger forwarding.
#include "ResultView/CMyGridView.h"

#include "ResultView/ABrowseGridCtrl.h"
#include "AMenu/AMenu.h"
#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AUtil.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"

#include "core/CCmdUI.h"
#include "ui/CDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinAccel.h"

#include <mutex>

namespace
{
constexpr UINT kLockColumn = 1167;
constexpr UINT kUnlockColumn = 1168;
constexpr UINT kUnlockAllColumns = 1169;
constexpr UINT kRestoreColumnOrder = 1170;

// The view's keys; the grid has the focus, so they are translated on their way up through the view.
ACCEL kViewKeys[] = {
    {FVIRTKEY | FCONTROL | FALT, '1', 8904}, // fit column best size
    {FVIRTKEY | FCONTROL | FALT, '2', 8905}, // fit to the header
    {FVIRTKEY | FCONTROL | FALT, '3', 8906}, // fit to the values
    {FVIRTKEY | FCONTROL | FALT, '4', 8907}, // fit to a constant size
    {FVIRTKEY | FCONTROL, 'E', 8739},        // edit record
    {FVIRTKEY | FCONTROL | FALT, 'G', 8736}, // generate WHERE
    {FVIRTKEY | FCONTROL | FALT, 'H', 8751}, // SQL history
    {FVIRTKEY | FCONTROL, VK_F9, 8772},      // start SQL script
    {FVIRTKEY, VK_F9, 32911},                // start SQL statement
};

// Keeps the timer's work from running twice at once (a message loop inside it lets the timer of
// another result view tick); shared by every result view of the user-interface thread.
bool s_bInRunTimer = false;
} // namespace

// ---- Context menu ---------------------------------------------------------------------------------

void CMyGridView::AppendEditCommands(AMenu& menu)
{
    for (UINT nCommand : {57635u, 57634u, 57637u, 32798u}) // cut, copy, paste, delete
        menu.AppendCommand(nCommand);
}

void CMyGridView::AppendRowCommands(AMenu& menu)
{
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(8769);
    menu.AppendCommand(32922);
}

void CMyGridView::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    if (!m_pGrid || !m_pGrid->GetSafeHwnd())
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    PressGridAt(point);

    // Records are written on the run's session, so not while the run goes on.
    const BOOL bEditable = m_pGrid->IsEditable() && m_pBrowseThread == nullptr;
    const BOOL bSelected = m_pGrid->GetSelectedCount() > 0;
    const BOOL bAutoFilter = m_pGrid->GetAutoFilter();
    AMenu menu;
    menu.CreatePopupMenu();
    AppendEditCommands(menu);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(8769, 0, FALSE, FALSE, !(bEditable && m_nIdentityColumns == 1));
    menu.AppendCommand(8770, 0, FALSE, FALSE, !(bEditable && bSelected));
    menu.AppendCommand(8739, 0, FALSE, FALSE, !(bEditable && bSelected));
    menu.AppendCommand(8810);
    menu.AppendCommand(8736);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(8734);
    menu.AppendCommand(8735);
    menu.AppendMenu(MF_SEPARATOR);
    AMenu columns;
    columns.CreatePopupMenu();
    for (UINT nFit = 8904; nFit <= 8907; ++nFit)
        columns.AppendCommand(nFit);
    menu.AppendODMenu("Adjust &columns", MF_POPUP, reinterpret_cast<UINT_PTR>(columns.Detach()));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(1171, 0, FALSE, bAutoFilter, FALSE);
    menu.AppendCommand(1172, 0, FALSE, FALSE, !bAutoFilter);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(1185);

    // The column section, for a column with a header text (never the row-number column).
    m_ContextCell = m_pGrid->GetCellFromPt(m_pGrid->GetRightClickPoint(), TRUE);
    CString header = m_pGrid->GetItemText(0, m_ContextCell.col);
    header.TrimRight();
    if (!header.IsEmpty())
    {
        const int nFixed = m_pGrid->GetFixedColumnCount();
        const BOOL bFixed = m_ContextCell.col < nFixed;
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendCommand(kLockColumn, 0, FALSE, FALSE, bFixed);
        if (bFixed)
            menu.AppendCommand(kUnlockColumn);
        if (nFixed != m_pGrid->GetLockedColumnCount())
            menu.AppendCommand(kUnlockAllColumns);
        if (!m_pGrid->IsColumnOrderIdentity())
            menu.AppendCommand(kRestoreColumnOrder);
    }
    util.SetCursor(IDC_ARROW);
    menu.TrackPopupMenu(TPM_LEFTALIGN, point.x, point.y, this);
    menu.DestroyMenu();
}

void CMyGridView::PressGridAt(CPoint point)
{
    // The cell under the mouse becomes the focus cell as by a click.
    CRect gridRect;
    m_pGrid->GetWindowRect(&gridRect);
    const CPoint local(point.x - gridRect.left, point.y - gridRect.top);
    m_pGrid->SendMessage(WM_LBUTTONDOWN, 0,
                         MAKELPARAM(static_cast<WORD>(local.x), static_cast<WORD>(local.y)));
    // No release follows: the menu takes the mouse, so the grid's selection by mouse ends here.
    if (CWnd::GetCapture() == m_pGrid)
        ::ReleaseCapture();
}

// ---- Columns --------------------------------------------------------------------------------------

void CMyGridView::OnLockColumn()
{
    const int c = m_ContextCell.col;
    const int f = m_pGrid->GetFixedColumnCount();
    if (c < 0 || c >= m_pGrid->GetColumnCount())
        return;
    // A column right behind the fixed ones only joins them; any other moves there first.
    if (c != f)
        m_pGrid->MoveColumn(f, c);
    m_pGrid->SetFixedColumnCount(f + 1);
    m_pGrid->Invalidate();
}

void CMyGridView::OnUnlockColumn()
{
    const int c = m_ContextCell.col;
    const int f = m_pGrid->GetFixedColumnCount();
    if (c < 0 || c >= m_pGrid->GetColumnCount())
        return;
    // The last fixed column only leaves them; any other moves behind them first.
    if (c + 1 != f)
        m_pGrid->MoveColumn(f - 1, c);
    m_pGrid->SetFixedColumnCount(f - 1);
    m_pGrid->Invalidate();
}

void CMyGridView::OnUnlockAllColumns()
{
    m_pGrid->SetFixedColumnCount(m_pGrid->GetLockedColumnCount());
    m_pGrid->Invalidate();
}

void CMyGridView::OnRestoreColumnOrder()
{
    CStringArray& order = m_pGrid->GetColumnOrder();
    order.RemoveAll();
    for (int i = 0; i < m_pGrid->GetColumnCount(); ++i)
    {
        CString entry;
        entry.Format("%i", i);
        order.Add(entry);
    }
    m_pGrid->Invalidate();
}

void CMyGridView::OnFitColumnsBest()
{
    m_pGrid->AutoSizeColumnsByAll();
    m_pGrid->Invalidate();
}

void CMyGridView::OnFitColumnsHeader()
{
    m_pGrid->AutoSizeColumnsByHeader();
    m_pGrid->Invalidate();
}

void CMyGridView::OnFitColumnsValues()
{
    m_pGrid->AutoSizeColumnsByData();
    m_pGrid->Invalidate();
}

void CMyGridView::OnFitColumnsConstant()
{
    m_pGrid->SetAllColumnWidths100();
    m_pGrid->Invalidate();
}

// ---- Records and the editor -------------------------------------------------------------------------

void CMyGridView::OnJumpFirstRecord()
{
    if (m_pGrid->GetSafeHwnd())
        m_pGrid->SendMessage(WM_KEYDOWN, VK_HOME, 0);
}

void CMyGridView::OnJumpLastRecord()
{
    if (m_pGrid->GetSafeHwnd())
        m_pGrid->SendMessage(WM_KEYDOWN, VK_END, 0);
}

void CMyGridView::OnDeleteAllText()
{
    if (CSampleView* pEditor = GetEditorView())
        pEditor->DeleteAll();
}

void CMyGridView::OnUpdateDeleteAllText(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_pGrid->IsEditing());
}

void CMyGridView::OnUpdateable()
{
    if (CSampleView* pEditor = GetEditorView())
        pEditor->SetUpdateableOn(!pEditor->IsUpdateableOn());
}

void CMyGridView::OnUpdateUpdateable(CCmdUI* pCmdUI)
{
    CSampleView* pEditor = GetEditorView();
    if (!pEditor)
        return;
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(pEditor->IsUpdateableOn() ? 1 : 0);
}

void CMyGridView::OnUpdateExport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CMyGridView::OnUpdateSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

BOOL CMyGridView::PreTranslateMessage(MSG* pMsg)
{
    if (AView::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return FALSE;
    static const HACCEL s_hKeys =
        ::CreateAcceleratorTable(kViewKeys, static_cast<int>(sizeof kViewKeys / sizeof kViewKeys[0]));
    return GetSafeHwnd() && ::TranslateAccelerator(GetSafeHwnd(), s_hKeys, pMsg) != 0;
}

BOOL CMyGridView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->SetCancelSqlEnabled(IsBusy());
    return AView::OnCommand(wParam, lParam);
}

// ---- Timer, activation, background, mouse ------------------------------------------------------------

void CMyGridView::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kRunTimerId || s_bInRunTimer)
        return;
    // The run is still going: the tick comes again when it ends (EndRun).
    if (m_pBrowseThread)
    {
        KillTimer(kRunTimerId);
        return;
    }
    s_bInRunTimer = true;
    if (CSampleView* pEditor = GetEditorView())
        pEditor->ShowUpdateableState();
    // The messages kept while the output bar was hidden.
    if (AMainFrameServices* pMain = TarvikMainFrame(); pMain && pMain->AreCompileErrorsPending())
    {
        // Their details stay unshown.
        CStringArray kept;
        if (pMain->TakePendingCompileErrors(kept))
            for (int i = 0; i < kept.GetSize(); ++i)
                pMain->ShowOutput(&kept[i]);
        pMain->SetCompileErrorsPending(FALSE);
    }
    s_bInRunTimer = false;
    if (m_nTimerId != 0)
    {
        KillTimer(kRunTimerId);
        m_nTimerId = 0;
    }
}

void CMyGridView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    AView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!bActivate || !m_pGrid || !m_pGrid->GetSafeHwnd())
        return;
    m_pGrid->SetFocus();
    // A click on the focus cell's top left corner selects it again.
    const AGridCellId cell = m_pGrid->GetFocusCell();
    CPoint origin;
    if (cell.row != -1 && cell.col != -1 && m_pGrid->GetCellOrigin(cell, &origin))
        m_pGrid->SendMessage(WM_LBUTTONDOWN, 0,
                             MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
}

BOOL CMyGridView::OnEraseBkgnd(CDC* pDC)
{
    // Only what the grid leaves free of the view is painted.
    if (m_pGrid && m_pGrid->GetSafeHwnd())
    {
        CRect gridRect;
        m_pGrid->GetWindowRect(&gridRect);
        ScreenToClient(&gridRect);
        pDC->ExcludeClipRect(&gridRect);
        CRect clip;
        pDC->GetClipBox(&clip);
        pDC->FillSolidRect(&clip, ::GetSysColor(COLOR_BTNFACE));
    }
    return FALSE;
}

void CMyGridView::MouseMove(UINT nFlags, CPoint point)
{
    AView::OnMouseMove(nFlags, point);
}

LRESULT CMyGridView::MouseLeave(WPARAM wParam, LPARAM lParam)
{
    return AView::OnMouseLeave(wParam, lParam);
}

void CMyGridView::OnGridMouseMove(UINT nFlags, CPoint point)
{
    MouseMove(nFlags, point);
    // Outside a run the grid keeps its own cursor (column and row borders, column moves).
    if (!IsBusy() && m_pGrid->GetSafeHwnd())
        m_pGrid->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_pGrid->GetSafeHwnd()),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

BOOL CMyGridView::OnGridMouseLeave()
{
    return static_cast<BOOL>(MouseLeave(0, 0));
}

// ---- Debugger and helpers -----------------------------------------------------------------------------

void CMyGridView::SetDebugRequest(int nRequest)
{
    std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
    if (m_pDebuggerThread)
        m_pDebuggerThread->SetCommand(nRequest);
}

void CMyGridView::RefreshDebugPosition()
{
    std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
    if (m_pDebuggerThread)
        m_pDebuggerThread->ShowExecutionLine();
}

CString CMyGridView::GetIndentBreak(BOOL bLineBreak) const
{
    if (!bLineBreak)
        return " ";
    return AUtil().GetLineEnd() + "\t\t";
}
