// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportCtrl towards the user: selection and focus (SelectRows), the keys, the
// mouse buttons, the header's clicks, drags and divider double clicks. Cell editing lives in
// CReportCtrlEdit.cpp.
#include "ReportCtrl/CReportCtrl.h"

#include "ui/WinHeader.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

namespace
{
constexpr int kTipText = 256; // characters of a cell read for its tip

// Tests the high bit of GetKeyState, which gives the key's state as of the message being handled,
// so a Ctrl released while input was still queued counts for the key that was pressed with it.
bool KeyDown(int nVirtKey)
{
    return (::GetKeyState(nVirtKey) & 0x8000) != 0;
}
} // namespace

// ---- Selection ------------------------------------------------------------------------------------

BOOL CReportCtrl::ChangeRowSelection(int iRow, UINT nNewState, BOOL bNotify)
{
    // nNewState is the complete new state, not a change: it is written below with the mask ~0U and
    // replaces every bit. SelectRows therefore starts from GetRowState and flips only
    // RIS_SELECTED, which keeps bits such as RIS_FOCUSED alive.
    const int iItem = GetItemFromRowPrivate(iRow);
    if (bNotify && Notify(RCN_SELECTIONCHANGING, iItem, -1, nNewState, 0) != 0)
        return FALSE;
    // The list is kept here as well as in SetRowState, because SetRowState leaves it alone for the
    // extra row (item -1) and in virtual mode. The find before push_back keeps an item from being
    // listed twice.
    auto it = std::find(m_listSelection.begin(), m_listSelection.end(), iItem);
    if ((nNewState & RIS_SELECTED) == 0)
    {
        if (it != m_listSelection.end())
            m_listSelection.erase(it);
    }
    else if (it == m_listSelection.end())
        m_listSelection.push_back(iItem);
    SetRowState(iRow, nNewState, ~0U);
    if (bNotify)
        Notify(RCN_SELECTIONCHANGED, iItem, -1, nNewState, 0);
    return TRUE;
}

// Moves the focus to iFirst, then selects the range between iFirst and iLast, then deselects what
// lies outside it. The order of the two rows matters only for the focus: (7, 3) selects rows 3 to
// 7 and focuses 7. With bSelect FALSE only the focus moves. The selection anchor m_iSelectRow is
// left to the callers.
void CReportCtrl::SelectRows(int iFirst, int iLast, BOOL bSelect, BOOL bKeepSelection, BOOL bInvert,
                             BOOL bNotify)
{
    // A focus row of -2 means that no row has the focus, while -1 is the extra row, so the old
    // mark is removed from -1 upwards.
    if (m_iFocusRow >= -1 && m_iFocusRow != iFirst)
    {
        SetRowState(m_iFocusRow, 0, RIS_FOCUSED);
        RedrawRows(m_iFocusRow);
    }
    m_iFocusRow = iFirst;
    SetRowState(iFirst, RIS_FOCUSED, RIS_FOCUSED);

    int iLow = iFirst;
    // In single selection the range shrinks to iFirst, whatever iLast says.
    int iHigh = (m_dwStyle & RCS_SINGLESELECT) ? iFirst : iLast;
    if (iLow > iHigh)
        std::swap(iLow, iHigh);

    if (bSelect)
    {
        for (int r = iLow; r <= iHigh; ++r)
        {
            const UINT nOld = GetRowState(r);
            const UINT nNew = bInvert ? (nOld ^ RIS_SELECTED) : (nOld | RIS_SELECTED);
            // Rows that already have the wanted state are passed over, so the owner gets no
            // changing and changed pair for them. With bInvert the state differs for each row,
            // which makes Ctrl and a click a toggle.
            if (nNew != nOld)
                ChangeRowSelection(r, nNew, bNotify);
        }
        // An iLast of -2 asks RedrawRows for the single row iLow.
        RedrawRows(iLow, iHigh == iLow ? -2 : iHigh);
    }
    else
        RedrawRows(m_iFocusRow);

    // Single selection drops the other rows even when bKeepSelection is set.
    if (bSelect && ((m_dwStyle & RCS_SINGLESELECT) || !bKeepSelection))
    {
        // The walk runs over a copy, since ChangeRowSelection erases from m_listSelection and
        // would invalidate the iterators of a loop over the list itself.
        const std::vector<int> listed = m_listSelection;
        for (int iItem : listed)
        {
            const int r = GetRowFromItemPrivate(iItem);
            const UINT nState = GetRowState(r);
            if ((r >= iLow && r <= iHigh) || (nState & RIS_SELECTED) == 0)
                continue;
            // A refused deselection keeps the item selected and listed; the walk goes on.
            if (ChangeRowSelection(r, nState & ~RIS_SELECTED, bNotify))
                RedrawRows(r);
        }
    }
    UpdateWindow();
}

// ---- Keyboard -------------------------------------------------------------------------------------

UINT CReportCtrl::OnGetDlgCode()
{
    // Without this answer a dialog would use the arrow keys to move between its controls and
    // OnKeyDown would not get them.
    return DLGC_WANTARROWS;
}

// Ctrl moves the focus without selecting, and the anchor goes along. Shift selects from the new
// focus row back to the anchor, which stays: with anchor 4, two steps down select 4 to 6. Without
// either key the target becomes both the selection and the anchor.
void CReportCtrl::MoveFocusByKey(int iTarget, BOOL bCtrl, BOOL bShift)
{
    if (bCtrl)
    {
        SelectRows(iTarget, iTarget, FALSE, FALSE, FALSE, TRUE);
        m_iSelectRow = m_iFocusRow;
    }
    else if (bShift)
        SelectRows(iTarget, m_iSelectRow, TRUE, FALSE, FALSE, TRUE);
    else
    {
        SelectRows(iTarget, iTarget, TRUE, FALSE, FALSE, TRUE);
        m_iSelectRow = iTarget;
    }
}

void CReportCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Cleared first, so a key the owner claims or one handled below leaves it FALSE, and the
    // WM_CHAR that follows does not open an editor. Only the default case sets it, and not while
    // Ctrl is down.
    m_bCharEdit = FALSE;
    if (Notify(RCN_KEYDOWN, -1, -1, nChar, static_cast<LPARAM>(nFlags)) != 0)
    {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const BOOL bCtrl = KeyDown(VK_CONTROL);
    const BOOL bShift = KeyDown(VK_SHIFT);
    const int n = m_iRowCount;
    const int F = m_iFocusRow;

    switch (nChar)
    {
    case VK_ESCAPE:
        break;
    case VK_SPACE:
        // The extra row (-1) can be toggled too; a focus of -2 or one past the last row is
        // ignored.
        if (F >= -1 && F < n)
            SelectRows(F, F, TRUE, TRUE, bCtrl, TRUE);
        return;
    case VK_PRIOR:
    case VK_NEXT:
        // PageFocus clamps to m_iRowCount - 1, which needs at least one row.
        if (n > 0)
            PageFocus(nChar == VK_NEXT, bCtrl, bShift);
        return;
    case VK_END:
        if (F < n && n > 0)
        {
            SendMessage(WM_VSCROLL, SB_BOTTOM);
            if (!bShift)
                m_iSelectRow = n - 1;
            SelectRows(m_iSelectRow, n - 1, !bCtrl, FALSE, FALSE, TRUE);
        }
        break;
    case VK_HOME:
        if (F > 0)
        {
            // The view is scrolled first by a sent message, so it already stands at the top when
            // SelectRows redraws.
            SendMessage(WM_VSCROLL, SB_TOP);
            if (!bShift)
                m_iSelectRow = 0;
            SelectRows(0, m_iSelectRow, !bCtrl, FALSE, FALSE, TRUE);
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
        StepFocusColumn(nChar == VK_RIGHT);
        return;
    case VK_UP:
        // From row 0 the focus can go up to the extra row, but only when that row is shown; from
        // there Up does nothing.
        if (F > 0 || (F == 0 && (m_dwStyle & RCS_EXTRAROW)))
        {
            MoveFocusByKey(F - 1, bCtrl, bShift);
            EnsureVisible(GetItemFromRowPrivate(m_iFocusRow), TRUE);
        }
        return;
    case VK_DOWN:
        if (F < n - 1)
        {
            MoveFocusByKey(F + 1, bCtrl, bShift);
            EnsureVisible(GetItemFromRowPrivate(m_iFocusRow), TRUE);
        }
        return;
    default:
        m_bCharEdit = !bCtrl;
        break;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CReportCtrl::PageFocus(BOOL bDown, BOOL bCtrl, BOOL bShift)
{
    const int F = m_iFocusRow;
    int iPos = scrollPos(SB_VERT);
    int iLast = iPos;
    GetVisibleRows(TRUE, &iPos, &iLast);
    // A focus already on the page's first (last) whole row scrolls a page first.
    if (F == (bDown ? iLast : iPos))
    {
        // Sent, not posted: the new scroll position is read back on the next line. With row 20 on
        // top and ten whole rows, a focus on 12 goes to 29 without scrolling, while a focus on 29
        // first scrolls to 30 and then lands on 39.
        SendMessage(WM_VSCROLL, bDown ? SB_PAGEDOWN : SB_PAGEUP);
        iPos = scrollPos(SB_VERT);
        GetVisibleRows(TRUE, &iPos, &iLast);
    }
    // If no whole row fits, iLast is one less than iPos; the lower bound of 0 keeps the target a
    // real row.
    const int iTarget = bDown ? std::clamp(iLast, 0, m_iRowCount - 1) : std::min(iLast, iPos);
    if (bCtrl)
    {
        SelectRows(iTarget, iTarget, FALSE, FALSE, FALSE, TRUE);
        m_iSelectRow = F;
    }
    else
        MoveFocusByKey(iTarget, FALSE, bShift);
}

// Moves the focus by column positions as shown, skipping columns with RCF_NOFOCUS. Going left past
// the last candidate gives -1, where the whole row has the focus. Going right with no candidate
// left keeps the old column.
void CReportCtrl::StepFocusColumn(BOOL bRight)
{
    const auto noFocus = [this](int iColumn)
    { return (m_arrayColumns[GetColumnFromPosition(iColumn)].nFormat & RCF_NOFOCUS) != 0; };
    if (!bRight)
    {
        int iColumn = m_iFocusColumn - 1;
        while (iColumn >= 0 && noFocus(iColumn))
            --iColumn;
        m_iFocusColumn = std::max(iColumn, -1);
    }
    else
    {
        const int iLastPos = GetShownColumnCount() - 1;
        if (m_iFocusColumn < iLastPos)
        {
            int iColumn = m_iFocusColumn + 1;
            while (iColumn <= iLastPos && noFocus(iColumn))
                ++iColumn;
            if (iColumn <= iLastPos)
                m_iFocusColumn = iColumn;
        }
        else
            m_iFocusColumn = iLastPos;
    }
    EnsureColumnVisible(m_iFocusColumn);
    RedrawRows(m_iFocusRow);
}

void CReportCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // m_bCharEdit was set by the WM_KEYDOWN that came just before. The character goes to BeginEdit
    // as the key that starts the edit; if no editor opens, the base class gets it.
    if (m_bCharEdit && m_iFocusColumn >= 0 && (m_iFocusRow == -1 || (m_dwStyle & RCS_CELLFOCUS)) &&
        BeginEdit(m_iFocusRow, m_iFocusColumn, nChar))
        return;
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

// ---- Mouse ----------------------------------------------------------------------------------------

void CReportCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    REPORTHITTEST hit;
    hit.pt = point;
    HitTest(&hit);
    if (NotifyHitTest(RCN_ITEMCLICK, nFlags, &hit) != 0)
    {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    // Saved before the click moves the focus, since the plain click below compares the old cell
    // with the new one.
    const int iOldRow = m_iFocusRow;
    const int iOldColumn = m_iFocusColumn;
    // A click beside the columns or on a column with RCF_NOFOCUS gives column -1, so the row as a
    // whole gets the focus.
    const bool bValidPosition = hit.iColumn >= 0 && hit.iColumn < GetShownColumnCount();
    m_iFocusColumn =
        bValidPosition && !(m_arrayColumns[GetColumnFromPosition(hit.iColumn)].nFormat & RCF_NOFOCUS)
            ? hit.iColumn
            : -1;
    // No item was hit: the selection stays, and the row is redrawn because the focus column may
    // have changed.
    if (hit.iItem == -2)
    {
        RedrawRows(m_iFocusRow);
        return;
    }
    const int r = hit.iRow;
    const bool bShift = (nFlags & MK_SHIFT) != 0;
    const bool bCtrl = (nFlags & MK_CONTROL) != 0;
    if (bShift && !bCtrl)
        SelectRows(m_iSelectRow, r, TRUE, FALSE, FALSE, TRUE);
    else if (bCtrl && !bShift)
    {
        // bInvert toggles the clicked row and bKeepSelection leaves the others as they are.
        SelectRows(r, r, TRUE, TRUE, TRUE, TRUE);
        m_iSelectRow = r;
    }
    else if (bCtrl && bShift)
    {
        SelectRows(m_iSelectRow, r, TRUE, TRUE, FALSE, TRUE);
        m_iSelectRow = r;
    }
    else
    {
        SelectRows(r, r, TRUE, FALSE, FALSE, TRUE);
        m_iSelectRow = r;
        // A click on the cell that already had the focus edits it.
        if (m_iFocusRow == iOldRow && m_iFocusColumn == iOldColumn && m_iFocusColumn >= 0 &&
            (m_iFocusRow == -1 || (m_dwStyle & RCS_CELLFOCUS)))
            BeginEdit(m_iFocusRow, m_iFocusColumn, VK_LBUTTON);
    }
}

void CReportCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    REPORTHITTEST hit;
    hit.pt = point;
    HitTest(&hit);
    if (NotifyHitTest(RCN_ITEMRCLICK, nFlags, &hit) != 0)
    {
        CWnd::OnRButtonDown(nFlags, point);
        return;
    }
    // With Shift or Ctrl held a right click leaves the selection alone.
    if (hit.iItem == -2 || (nFlags & (MK_SHIFT | MK_CONTROL)))
        return;
    SelectRows(hit.iRow, hit.iRow, TRUE, FALSE, FALSE, TRUE);
    m_iSelectRow = hit.iRow;
}

void CReportCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    REPORTHITTEST hit;
    hit.pt = point;
    HitTest(&hit);
    if (NotifyHitTest(RCN_ITEMDBLCLICK, nFlags, &hit) != 0)
        CWnd::OnLButtonDblClk(nFlags, point);
}

void CReportCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // nFlags is 0 only when no mouse button, Shift or Ctrl is down. No tip is offered while a cell
    // is being edited.
    if (nFlags == 0 && (m_dwStyle & RCS_CLIPTIPS) && m_hEditWnd == nullptr)
    {
        REPORTHITTEST hit;
        hit.pt = point;
        HitTest(&hit);
        if (hit.iItem != -2)
        {
            char szText[kTipText] = {};
            REPORTITEM item;
            item.mask = RIF_TEXT | RIF_STATE;
            item.iItem = hit.iItem;
            item.iSubItem = hit.iSubItem;
            item.pszText = szText;
            item.cchTextMax = sizeof szText;
            if (GetItem(&item) && (item.mask & RIF_TEXT) && szText[0] != '\0')
            {
                CRect rect(hit.rect);
                // HitTest's rectangle is shifted by the horizontal scroll position to give the
                // cell's place in the window.
                rect.OffsetRect(-scrollPos(SB_HORZ), 0);
                m_wndTip.Show(rect, szText, (item.nState & RIS_BOLD) ? &m_fontBold : &m_font);
            }
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}

// ---- Header ---------------------------------------------------------------------------------------

BOOL CReportCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr == nullptr || pHdr->hwndFrom != m_wndHeader.GetSafeHwnd())
    {
        // BeginEdit creates its own editor with the control ID 0, which is how the end message is
        // told from those of other children. With no editor open the message goes to the base
        // class.
        if (pHdr != nullptr && pHdr->idFrom == 0 && pHdr->code == RCN_ENDITEMEDIT && m_hEditWnd != nullptr)
        {
            *pResult = OnEndItemEdit(reinterpret_cast<NMREPORTEDIT*>(lParam));
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    auto* pNM = reinterpret_cast<NMHEADER*>(lParam);
    // The editor is closed and its text stored before the header changes columns or sorts rows,
    // because it lies over a cell that may move.
    if (pHdr->code != HDN_ENDDRAG && (pHdr->code == HDN_ITEMCHANGED || pHdr->code == HDN_ITEMCLICK ||
                                      pHdr->code == HDN_BEGINDRAG || pHdr->code == HDN_DIVIDERDBLCLICK))
        EndEdit(TRUE, nullptr);
    switch (pHdr->code)
    {
    case HDN_ITEMCHANGED:
        *pResult = OnHeaderItemChanged(pNM);
        return TRUE;
    case HDN_ITEMCLICK:
    {
        NMREPORTHEADER nmr = {};
        if (NotifyHeader(&nmr, RCN_HEADERCLICK, pNM->iItem) == 0 && !(m_dwStyle & (RCS_NOSORT | RCS_VIRTUAL)))
        {
            BOOL bAscending = TRUE;
            const int iSorted = m_wndHeader.GetSortColumn(&bAscending);
            // A first click on a column sorts upwards; a click on the column already sorted
            // upwards turns the order round.
            const BOOL bUp = iSorted != pNM->iItem || !bAscending;
            HDITEM item = {};
            // The header item's lParam holds the column index, which is what SortItems takes; the
            // header's own item number need not be the same.
            item.mask = HDI_LPARAM;
            m_wndHeader.GetItem(pNM->iItem, &item);
            SortItems(static_cast<int>(item.lParam), bUp);
        }
        *pResult = 0;
        return TRUE;
    }
    case HDN_BEGINDRAG:
        *pResult = 0;
        return TRUE;
    case HDN_ENDDRAG:
        *pResult = OnHeaderEndDrag(pNM);
        return TRUE;
    case HDN_DIVIDERDBLCLICK:
        OnHeaderDividerDblClick(pNM->iItem);
        *pResult = 0;
        return TRUE;
    default:
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
}

LRESULT CReportCtrl::OnHeaderItemChanged(NMHEADER* pNM)
{
    // Reads the item back from the header, so item.cxy is the new width while def.iWidth still
    // holds the old one.
    HDITEM item = {};
    item.mask = HDI_WIDTH | HDI_ORDER | HDI_LPARAM | HDI_FORMAT;
    m_wndHeader.GetItem(pNM->iItem, &item);
    const int iColumn = static_cast<int>(item.lParam);
    if (iColumn < 0 || iColumn >= GetColumnCount())
        return 0;
    REPORTCOLUMNDEF& def = m_arrayColumns[static_cast<size_t>(iColumn)];
    const UINT nChanged = pNM->pitem ? pNM->pitem->mask : (HDI_WIDTH | HDI_FORMAT);
    // The low two bits are the header's justification; DrawText reads them from the column to
    // align its cells.
    if (nChanged & HDI_FORMAT)
        def.nFormat = (def.nFormat & ~3U) | (static_cast<UINT>(item.fmt) & 3U);
    if (nChanged & HDI_WIDTH)
    {
        // The total follows by the difference and must be updated before def.iWidth is
        // overwritten: a total of 500 with a column going from 100 to 130 becomes 530.
        m_iVirtualWidth = std::max(0, m_iVirtualWidth + item.cxy - def.iWidth);
        def.iWidth = item.cxy;
    }
    // Same position, but the bar's range is worked out again from the new total width.
    ScrollWindow(SB_HORZ, scrollPos(SB_HORZ));
    Notify(RCN_COLUMNCHANGED, -1, iColumn, 0, 0);
    return 0;
}

LRESULT CReportCtrl::OnHeaderEndDrag(NMHEADER* pNM)
{
    // Where the column was let go: off the header, or onto the attached column chooser, hides it.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect rcHeader;
    m_wndHeader.GetWindowRect(&rcHeader);
    // Cursor and window rectangles are both in screen coordinates here.
    bool bHide = !rcHeader.PtInRect(cursor);
    HWND hTarget = reinterpret_cast<HWND>(m_wndHeader.GetProperty(FH_PROPERTY_DROPTARGET));
    if (hTarget != nullptr && ::IsWindow(hTarget))
    {
        CRect rcTarget;
        ::GetWindowRect(hTarget, &rcTarget);
        bHide = bHide || rcTarget.PtInRect(cursor);
    }
    if (bHide)
    {
        if (m_dwStyle & RCS_COLUMNDRAG)
        {
            HDITEM item = {};
            item.mask = HDI_LPARAM;
            m_wndHeader.GetItem(pNM->iItem, &item);
            HideColumn(static_cast<int>(item.lParam));
        }
        // A nonzero result keeps the header from moving the item, also when RCS_COLUMNDRAG is off
        // and no column is hidden.
        return 1;
    }
    // The header reorders its items only after this handler has returned, so the order cannot be
    // read yet. The flag makes the next DrawReport call UpdateHeaderOrder.
    m_bHeaderOrderDirty = TRUE;
    Invalidate();
    return 0;
}

void CReportCtrl::OnHeaderDividerDblClick(int iHeaderItem)
{
    NMREPORTHEADER nmr = {};
    if (NotifyHeader(&nmr, RCN_DIVIDERDBLCLICK, iHeaderItem) != 0 || (m_dwStyle & RCS_VIRTUAL))
        return;
    HDITEM item = {};
    item.mask = HDI_LPARAM;
    m_wndHeader.GetItem(iHeaderItem, &item);
    const int iColumn = static_cast<int>(item.lParam);
    if (iColumn < 0 || iColumn >= GetColumnCount() ||
        (m_arrayColumns[static_cast<size_t>(iColumn)].nFormat & RCF_NOAUTOSIZE) || GetItemCount() == 0)
        return;
    int nWidth = 0;
    // Every item is measured, so the time grows with the number of items. Virtual mode has already
    // returned above.
    for (int i = 0; i < GetItemCount(); ++i)
    {
        CRect rect;
        if (MeasureItem(i, iColumn, &rect))
            nWidth = std::max(nWidth, rect.Width());
    }
    HDITEM width = {};
    width.mask = HDI_WIDTH;
    width.cxy = nWidth;
    // The header answers with HDN_ITEMCHANGED, and OnHeaderItemChanged takes the new width into
    // the column and the total.
    m_wndHeader.SetItem(iHeaderItem, &width);
}
