// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportCtrl, its look and its contact with the owner: painting of rows, cells,
// the extra row, grid lines, focus and the no-items text through a memory DC; the layout of
// header, extra row and report area; scrolling by bar and wheel; the 128-row cache of virtual
// mode with the owner's RCN_GETITEM; colours; and the notifications (see CReportCtrl.h).
#include "ReportCtrl/CReportCtrl.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "core/Registry.h"
#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CImageList.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/CWindowDC.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kTextBuffer = 256;
constexpr UINT kPageScroll = static_cast<UINT>(-1); // wheel setting: one page per notch

// The row colour preference of the browser: the colour for even rows, or -1 when it is off.
long long RowColorPreference()
{
    // Each missing step, be it the application or its preference store, counts as the preference
    // being off.
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp != nullptr ? pApp->GetPreferenceStore() : nullptr;
    if (pStore == nullptr)
        return -1;
    const APreferenceSettings& settings = pStore->GetSettings();
    // The colour applies only when m_sNoRowColor is exactly "0"; an empty value there also means
    // off.
    if (settings.m_sNoRowColor != "0" || settings.m_sRowColor.IsEmpty())
        return -1;
    return std::strtoll(settings.m_sRowColor.GetString(), nullptr, 10);
}
} // namespace

// ---- Notifications ----------------------------------------------------------------------------------

LRESULT CReportCtrl::SendNotification(NMHDR* pNMHDR)
{
    // The codes are negative numbers below -2048, and the distance picks a bit of m_dwNotifyMask:
    // -2051 gives 3, so bit 3 decides. The unsigned remainder keeps the shift within 0 to 31,
    // which also means that codes 32 apart share a bit.
    const int n = -static_cast<int>(pNMHDR->code) - 2048;
    CWnd* pParent = m_hWnd ? GetParent() : nullptr;
    // A code that is masked out, or a control without a parent, gives 0, the same answer as an
    // owner that does not object. Callers take 0 as leave to go on with their own handling.
    if (!(m_dwNotifyMask & (1U << (static_cast<unsigned>(n) % 32))) || pParent == nullptr)
        return 0;
    // The sender is filled in here for all notifications, so callers need to set only the code and
    // their own fields.
    pNMHDR->hwndFrom = m_hWnd;
    pNMHDR->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    return pParent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                                reinterpret_cast<LPARAM>(pNMHDR));
}

LRESULT CReportCtrl::Notify(UINT nCode, int iItem, int iSubItem, UINT nState, LPARAM lParam)
{
    NMREPORTVIEW nm = {};
    nm.hdr.code = nCode;
    nm.iItem = iItem;
    nm.iSubItem = iSubItem;
    nm.nState = nState;
    nm.lParam = lParam;
    return SendNotification(&nm.hdr);
}

// Passes the hit on with the item's lParam. That value is looked up only for stored items; for the
// extra row, for no hit and in virtual mode it stays 0.
LRESULT CReportCtrl::NotifyHitTest(UINT nCode, UINT nKeyFlags, REPORTHITTEST* pHit)
{
    NMREPORTVIEW nm = {};
    nm.hdr.code = nCode;
    nm.nKeyFlags = nKeyFlags;
    nm.point = pHit->pt;
    nm.nHitFlags = pHit->nFlags;
    nm.iItem = pHit->iItem;
    nm.iSubItem = pHit->iSubItem;
    if (pHit->iItem >= 0 && !(m_dwStyle & RCS_VIRTUAL) && pHit->iItem < GetItemCount())
        nm.lParam = m_arrayItems[static_cast<size_t>(pHit->iItem)].lParam;
    return SendNotification(&nm.hdr);
}

LRESULT CReportCtrl::NotifyHeader(NMREPORTHEADER* pOut, UINT nCode, int iHeaderItem)
{
    NMREPORTHEADER local = {};
    // Callers that do not need the filled structure may pass null; a given one is cleared first,
    // so nothing of its old content reaches the owner.
    NMREPORTHEADER* pNM = pOut ? pOut : &local;
    *pNM = NMREPORTHEADER{};
    pNM->hdr.code = nCode;
    HDITEM hdi = {};
    hdi.mask = HDI_LPARAM;
    // iColumn is the column index kept in the header item's lParam, or -1 when the header item
    // cannot be read.
    pNM->iColumn = m_wndHeader.GetItem(iHeaderItem, &hdi) ? static_cast<int>(hdi.lParam) : -1;
    return SendNotification(&pNM->hdr);
}

// ---- Rows, columns and the cache --------------------------------------------------------------------

int CReportCtrl::GetItemFromRowPrivate(int iRow)
{
    // -1 stands for the extra row and -2 for no row, and both are the same as row and as item
    // number. In virtual mode rows and items coincide, so the number comes back without a range
    // check.
    if (iRow == -1 || iRow == -2 || (m_dwStyle & RCS_VIRTUAL))
        return iRow;
    if (iRow < 0 || iRow >= static_cast<int>(m_arrayRows.size()))
        return -2;
    return m_arrayRows[static_cast<size_t>(iRow)];
}

int CReportCtrl::GetRowFromItemPrivate(int iItem)
{
    if (iItem == -1 || (m_dwStyle & RCS_VIRTUAL))
        return iItem;
    if (m_arrayRows.empty())
        return -2;
    // Until the rows are sorted every item shows in the row of its own number: the map is only
    // needed (and built) once they are not.
    if (iItem >= 0 && static_cast<size_t>(iItem) < m_arrayRows.size() &&
        m_arrayRows[static_cast<size_t>(iItem)] == iItem)
        return iItem;
    // With m_arrayRows = {2, 0, 1}, item 2 fails the short cut above, and the map built here gives
    // row 0. The map is rebuilt only when m_bUpdateItemMap is set, so code that changes
    // m_arrayRows must set that flag or later look-ups give old rows.
    if (m_bUpdateItemMap)
    {
        m_mapItemToRow.clear();
        for (size_t r = 0; r < m_arrayRows.size(); ++r)
            m_mapItemToRow[m_arrayRows[r]] = static_cast<int>(r);
        m_bUpdateItemMap = FALSE;
    }
    const auto it = m_mapItemToRow.find(iItem);
    return it == m_mapItemToRow.end() ? -2 : it->second;
}

int CReportCtrl::GetRowData(int iRow, REPORTROW* pOut)
{
    if (iRow == -2)
        return -2;
    const int iItem = GetItemFromRowPrivate(iRow);
    // When no row is found *pOut is left as it was; the return value is the item number in either
    // case.
    if (REPORTROW* pRow = rowOf(iItem, -1, 0); pRow != nullptr && pOut != nullptr)
        *pOut = *pRow;
    return iItem;
}

int CReportCtrl::GetColumnFromPosition(int iPosition)
{
    // Three numberings meet here: the position as shown from left to right, the header's item
    // number, and the column index in m_arrayColumns. m_arrayHeaderOrder leads from the first to
    // the second, the header item's lParam to the third.
    if (iPosition < 0 || iPosition >= GetShownColumnCount())
        return -1;
    HDITEM hdi = {};
    hdi.mask = HDI_LPARAM;
    if (!m_wndHeader.GetItem(m_arrayHeaderOrder[static_cast<size_t>(iPosition)], &hdi))
        return -1;
    return static_cast<int>(hdi.lParam);
}

int CReportCtrl::GetPositionFromColumn(int iColumn)
{
    // A column that is not shown has no position and gives -1.
    for (int p = 0; p < GetShownColumnCount(); ++p)
    {
        if (GetColumnFromPosition(p) == iColumn)
            return p;
    }
    return -1;
}

BOOL CReportCtrl::SetRowState(int iRow, UINT nState, UINT nMask)
{
    // Changes only the bits in nMask; a state of selected and focused with nState 0 and mask
    // RIS_FOCUSED stays selected. The extra row keeps its state in m_itemExtra and is not entered
    // in the selection list here.
    if (iRow == -1)
        m_itemExtra.nState = (m_itemExtra.nState & ~nMask) | (nState & nMask);
    else if (!(m_dwStyle & RCS_VIRTUAL))
    {
        const int iItem = GetItemFromRowPrivate(iRow);
        if (iItem < 0 || iItem >= GetItemCount())
            return FALSE;
        UINT& state = m_arrayItems[static_cast<size_t>(iItem)].nState;
        state = (state & ~nMask) | (nState & nMask);
        // The selection list follows the selected state.
        if (nMask & RIS_SELECTED)
        {
            const auto it = std::find(m_listSelection.begin(), m_listSelection.end(), iItem);
            if ((state & RIS_SELECTED) && it == m_listSelection.end())
                m_listSelection.push_back(iItem);
            else if (!(state & RIS_SELECTED) && it != m_listSelection.end())
                m_listSelection.erase(it);
        }
    }
    // In virtual mode nothing was stored above, as the state belongs to the owner. Dropping the
    // cached row makes the next read ask for it again. Row -2 would empty the whole cache there,
    // so SelectRows checks the old focus row first.
    if ((m_dwStyle & RCS_VIRTUAL) || m_bCacheItems)
        FlushCache(GetItemFromRowPrivate(iRow));
    return TRUE;
}

UINT CReportCtrl::GetRowState(int iRow)
{
    REPORTITEM item;
    item.mask = RIF_STATE;
    item.iItem = GetItemFromRowPrivate(iRow);
    // A row that cannot be read counts as having no state bits, hence as not selected.
    return GetItem(&item) ? item.nState : 0;
}

REPORTROW* CReportCtrl::GetCachedRow(int iItem)
{
    if (iItem == -1)
        return m_bExtraItemCached ? &m_itemExtra : nullptr;
    if (iItem < 0)
        return nullptr;
    // Each item has one possible slot, its number modulo 128, so items 5 and 133 compete for slot
    // 5. The stored number tells whose data the slot holds. A returned pointer therefore shows
    // another item's data once an item with the same remainder is loaded.
    REPORTCACHEENTRY& entry = m_cache[iItem % 128];
    return entry.iItem == iItem ? &entry.row : nullptr;
}

// Only claims the slot and writes the new number into it; the row inside still has the former
// item's content until GetItemRow resets it.
REPORTROW* CReportCtrl::AllocateCachedRow(int iItem)
{
    if (iItem == -1)
    {
        m_bExtraItemCached = TRUE;
        return &m_itemExtra;
    }
    REPORTCACHEENTRY& entry = m_cache[iItem % 128];
    entry.iItem = iItem;
    return &entry.row;
}

void CReportCtrl::FlushCache(int iItem)
{
    // -2 empties everything, -1 only the extra row. For other items the slot is cleared only if it
    // still holds that item, so a neighbour with the same remainder stays cached.
    if (iItem == -2)
    {
        for (REPORTCACHEENTRY& entry : m_cache)
            entry.iItem = -2;
        m_bExtraItemCached = FALSE;
    }
    else if (iItem == -1)
        m_bExtraItemCached = FALSE;
    else if (iItem >= 0 && m_cache[iItem % 128].iItem == iItem)
        m_cache[iItem % 128].iItem = -2;
}

BOOL CReportCtrl::IsCached(int iItem) const
{
    if (iItem == -1)
        return m_bExtraItemCached;
    return iItem >= 0 && m_cache[iItem % 128].iItem == iItem;
}

REPORTROW* CReportCtrl::GetItemRow(int iItem, int iSubItem, UINT nMask)
{
    // Outside virtual mode the result is the stored row itself, so writing through the pointer
    // changes the item. In virtual mode it points into the cache and holds only until the slot is
    // used again.
    if (!(m_dwStyle & RCS_VIRTUAL))
        return iItem == -1 ? &m_itemExtra : &m_arrayItems[static_cast<size_t>(iItem)];
    REPORTROW* pRow = m_bCacheItems ? GetCachedRow(iItem) : nullptr;
    if (pRow != nullptr)
    {
        // A request without a sub-item is met by any cached row, whichever cells it holds so far.
        if (iSubItem < 0)
            return pRow;
        const CReportCellString::Cell* pCell = pRow->cells.GetCell(iSubItem);
        // Cells are loaded one at a time: a cell with no text, image, check or text colour counts
        // as not loaded yet, and the owner is asked for it.
        if (pCell != nullptr &&
            (pCell->bText || pCell->iImage != -1 || pCell->iCheck != -1 || pCell->iTextColor != -1))
            return pRow;
    }
    else
    {
        pRow = AllocateCachedRow(iItem);
        // Everything is reset because the slot may hold another item's data. With m_bCacheItems
        // off this branch runs on every call, so each read goes to the owner.
        pRow->cells.Create(GetColumnCount());
        pRow->iBkColor = -1;
        pRow->nState = 0;
        pRow->nPreview = 0;
        pRow->lParam = 0;
    }
    GetItemFromOwner(pRow, iItem, iSubItem, nMask);
    return pRow;
}

void CReportCtrl::SetItemRow(int iItem, const REPORTROW* pRow)
{
    if ((m_dwStyle & RCS_VIRTUAL) || pRow == nullptr)
        return;
    REPORTROW& target = iItem == -1 ? m_itemExtra : m_arrayItems[static_cast<size_t>(iItem)];
    // The row may be the very one GetItemRow returned; it is then in place already and is not
    // copied onto itself.
    if (&target != pRow)
        target = *pRow;
}

BOOL CReportCtrl::GetItemFromOwner(REPORTROW* pRow, int iItem, int iSubItem, UINT nMask)
{
    if (!m_hWnd || GetParent() == nullptr)
        return FALSE;
    char szText[kTextBuffer] = {};
    NMREPORTITEM nm = {};
    nm.hdr.code = RCN_GETITEM;
    nm.item = REPORTITEM();
    nm.item.iItem = iItem;
    nm.item.iSubItem = iSubItem;
    // The mask is both question and answer: it goes out with the wanted fields, and what the owner
    // leaves set in it is read below as given. A bit that stays set without a value is taken with
    // the value the structure started with.
    nm.item.mask = nMask;
    if (iSubItem >= 0)
    {
        // A request for a cell always includes its text and lends the owner a buffer that lives
        // only for this call. The owner may fill it or point pszText at a string of its own.
        nm.item.mask |= RIF_TEXT;
        nm.item.pszText = szText;
        nm.item.cchTextMax = kTextBuffer;
    }
    SendNotification(&nm.hdr);
    const REPORTITEM& answer = nm.item;
    if (iSubItem >= 0 && iSubItem < pRow->cells.GetCount())
    {
        LPCTSTR pszText = nullptr;
        CString strText;
        if ((answer.mask & RIF_TEXT) && answer.pszText != nullptr)
        {
            // Never read past the lent buffer, whatever the owner wrote.
            const char* pszAnswer = answer.pszText;
            const size_t nMax = pszAnswer == szText ? kTextBuffer - 1 : 255;
            // Copied before it is stored, with at most 255 characters from either source.
            strText = CString(pszAnswer, static_cast<int>(strnlen(pszAnswer, nMax)));
            pszText = strText.GetString();
        }
        pRow->cells.SetSubItem(iSubItem, (answer.mask & RIF_IMAGE) ? answer.iImage : -1,
                               (answer.mask & RIF_CHECK) ? answer.iCheck : -1,
                               (answer.mask & RIF_TEXTCOLOR) ? answer.iTextColor : -1, pszText);
    }
    // These fields belong to the whole row but are set again by every answer, also one for a
    // single cell. An owner that gives state, colour or preview height for some cells only would
    // have them reset by the others. lParam keeps its last value instead.
    pRow->iBkColor = (answer.mask & RIF_BKCOLOR) ? answer.iBkColor : -1;
    pRow->nPreview = (answer.mask & RIF_PREVIEW) ? answer.nPreview : 0;
    pRow->nState = (answer.mask & RIF_STATE) ? answer.nState : 0;
    if (answer.mask & RIF_DATA)
        pRow->lParam = answer.lParam;
    return TRUE;
}

void CReportCtrl::UpdateHeaderOrder()
{
    // The focus must stay on its column, not on its position, so the column is looked up through
    // the old order before that is overwritten. With order {0, 1, 2} and the focus on position 0,
    // a drag that gives {1, 2, 0} moves the focus to position 2.
    const int iOldPosition = std::min(m_iFocusColumn, GetShownColumnCount() - 1);
    const int iFocusColumn = iOldPosition >= 0 ? GetColumnFromPosition(iOldPosition) : -1;
    const int nCount = m_wndHeader.GetSafeHwnd() ? m_wndHeader.GetItemCount() : 0;
    m_arrayHeaderOrder.assign(static_cast<size_t>(std::max(0, nCount)), 0);
    if (nCount > 0)
        m_wndHeader.GetOrderArray(m_arrayHeaderOrder.data(), nCount);
    // If the focused column is no longer shown, the focus falls back to -1, the whole row.
    if (m_iFocusColumn >= 0)
        m_iFocusColumn = iFocusColumn >= 0 ? GetPositionFromColumn(iFocusColumn) : -1;
    m_bHeaderOrderDirty = FALSE;
}

// ---- Geometry ---------------------------------------------------------------------------------------

int CReportCtrl::sumWidthsBefore(int iPosition)
{
    // The sum starts at the left edge of the first column and leaves horizontal scrolling out;
    // callers subtract that themselves.
    int x = 0;
    for (int p = 0; p < iPosition && p < GetShownColumnCount(); ++p)
        x += widthAt(p);
    return x;
}

int CReportCtrl::widthAt(int iPosition)
{
    if (iPosition < 0 || iPosition >= GetShownColumnCount())
        return 0;
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH;
    return m_wndHeader.GetItem(m_arrayHeaderOrder[static_cast<size_t>(iPosition)], &hdi) ? hdi.cxy : 0;
}

// Counts the rows that fit the report area. Forwards it starts at *piFirst and writes *piLast;
// backwards it starts at *piLast and writes *piFirst. Row heights vary with their previews, so the
// rows are walked rather than divided. An area of 90 with rows of 20 gives 5 rows, or 4 with
// bWholeOnly.
int CReportCtrl::GetVisibleRows(BOOL bWholeOnly, int* piFirst, int* piLast, BOOL bBackwards)
{
    int nHeight = m_rectReport.Height();
    auto rowHeight = [this](int r)
    {
        const REPORTROW* pRow = rowOf(GetItemFromRowPrivate(r), -1, 0);
        return m_iRowHeight + (pRow ? pRow->nPreview : 0);
    };
    int nCount = 0;
    if (!bBackwards)
    {
        const int iFirst = piFirst ? *piFirst : scrollPos(SB_VERT);
        int r = iFirst;
        while (r < m_iRowCount && nHeight > 0)
        {
            nHeight -= rowHeight(r);
            // A row counts as whole only if some height is left below it.
            if (bWholeOnly && nHeight <= 0)
                break;
            ++nCount;
            ++r;
        }
        if (piLast)
            *piLast = iFirst + nCount - 1;
        return nCount;
    }
    int r = piLast ? *piLast : m_iRowCount - 1;
    while (r >= 0 && nHeight > 0)
    {
        nHeight -= rowHeight(r);
        if (bWholeOnly && nHeight <= 0)
            break;
        --r;
        ++nCount;
    }
    // With four whole rows ending at row 49 the loop stops at r = 45 and the first row is 46.
    if (piFirst)
        *piFirst = r + 1;
    return nCount;
}

// Gives the rectangle of a row, or of one cell when iPosition is 0 or more, in client coordinates
// and with horizontal scrolling taken off. It fails for rows outside the view. The preview below
// the cells is not included.
BOOL CReportCtrl::GetRowRect(int iRow, int iPosition, RECT* pRect, BOOL bCellOnly)
{
    if (pRect == nullptr || (bCellOnly && iPosition < 0))
        return FALSE;
    CRect rect;
    if (iRow == -1)
        rect = m_rectExtra;
    else
    {
        int iFirst = scrollPos(SB_VERT);
        int iLast = iFirst;
        GetVisibleRows(FALSE, &iFirst, &iLast);
        if (iRow < iFirst || iRow > iLast)
            return FALSE;
        rect = m_rectReport;
        // Row tops are not stored, so the heights of the rows above, each with its preview, are
        // added up from the top visible row.
        for (int r = iFirst; r < iRow; ++r)
        {
            const REPORTROW* pRow = rowOf(GetItemFromRowPrivate(r), -1, 0);
            rect.top += m_iRowHeight + (pRow ? pRow->nPreview : 0);
        }
    }
    rect.bottom = rect.top + m_iRowHeight;
    const int h = scrollPos(SB_HORZ);
    rect.left -= h;
    rect.right -= h;
    if (iPosition >= 0)
    {
        // Scrolled by 30 and with columns 100 and 50 wide, position 1 lies from 70 to 120.
        rect.left += sumWidthsBefore(iPosition);
        rect.right = rect.left + widthAt(iPosition);
    }
    *pRect = rect;
    return TRUE;
}

void CReportCtrl::RedrawRows(int iFirst, int iLast, BOOL bUpdate)
{
    if (!m_hWnd)
        return;
    // One row is meant when both numbers are equal or iLast is -2. For a longer range the whole
    // report area is invalidated instead of row by row.
    if (iFirst == iLast || iLast == -2)
    {
        CRect rect;
        // A row that is out of view needs no repaint, and UpdateWindow is not called for it
        // either.
        if (!GetRowRect(iFirst, -1, &rect, FALSE))
            return;
        if (const REPORTROW* pRow = rowOf(GetItemFromRowPrivate(iFirst), -1, 0))
            rect.bottom += pRow->nPreview;
        // The row is repainted over the full width of the area, however far the columns are
        // scrolled.
        rect.left = m_rectReport.left;
        rect.right = m_rectReport.right;
        InvalidateRect(rect, FALSE);
    }
    else
        InvalidateRect(m_rectReport, FALSE);
    if (bUpdate)
        UpdateWindow();
}

// ---- Layout and scrolling ---------------------------------------------------------------------------

void CReportCtrl::Layout(int cx, int cy)
{
    // Starts with the whole client area and takes header and extra row off its top. The two
    // ScrollWindow calls at the end need the finished rectangles for their page sizes.
    m_rectReport = CRect(0, 0, cx, cy);
    if (!m_wndHeader.GetSafeHwnd())
        return;
    if (m_dwStyle & RCS_NOHEADER)
        m_rectHeader = CRect(0, 0, cx, 0);
    else
    {
        WINDOWPOS wp = {};
        // The header gets a pointer to m_rectReport and moves its top below itself, while wp
        // receives the place the header is to have. The header window itself is moved later, in
        // ScrollWindow.
        HDLAYOUT hdl = {&m_rectReport, &wp};
        m_wndHeader.Layout(&hdl);
        m_rectHeader = CRect(wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy);
    }
    m_rectTop = m_rectHeader;
    if (m_dwStyle & RCS_EXTRAROW)
    {
        const int d = GetSystemMetrics(SM_CYDLGFRAME);
        // The extra row takes one row height plus a separating strip of 2 * d. With a header of
        // 20, rows of 18 and d = 3 it lies from 20 to 44, and the report begins at 44.
        m_rectTop.bottom += m_iRowHeight + 2 * d;
        m_rectReport.top += m_iRowHeight + 2 * d;
        m_rectExtra = m_rectTop;
        m_rectExtra.top = m_rectHeader.bottom;
    }
    else
        m_rectExtra.SetRectEmpty();
    ScrollWindow(SB_HORZ, scrollPos(SB_HORZ));
    ScrollWindow(SB_VERT, scrollPos(SB_VERT));
}

int CReportCtrl::scrollPos(int nBar) const
{
    return m_hWnd ? CWnd::GetScrollPos(nBar) : 0;
}

int CReportCtrl::GetScrollPos(int nBar, BOOL bTrack)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS | SIF_TRACKPOS;
    if (!m_hWnd || !GetScrollInfo(nBar, &si, si.fMask))
        return 0;
    // nTrackPos is the thumb's position during a drag in full 32 bits, whereas the scroll message
    // carries only 16.
    return bTrack ? si.nTrackPos : si.nPos;
}

void CReportCtrl::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    if (m_hWnd)
        CWnd::SetScrollPos(nBar, nPos, bRedraw);
}

// Sets range, page and position of one bar and invalidates the area; no pixels are moved. Calling
// it with the current position is the way to refresh a bar after widths, heights or the row count
// have changed.
void CReportCtrl::ScrollWindow(int nBar, int nPos)
{
    if (!m_hWnd || m_rectReport.Width() <= 0 || m_rectReport.Height() <= 0)
        return;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_PAGE | SIF_RANGE | SIF_POS;
    if (nBar == SB_HORZ)
    {
        const int nPage = m_rectReport.Width();
        si.nMin = 0;
        // A range of 0 hides the bar when all columns fit. Otherwise, with 800 of columns and a
        // page of 500, the range ends at 799 and the highest position is 300.
        si.nMax = m_iVirtualWidth > nPage ? m_iVirtualWidth - 1 : 0;
        si.nPage = static_cast<UINT>(nPage);
        si.nPos = nPos;
        SetScrollInfo(SB_HORZ, &si, TRUE);
        // Read back because Windows limits the position to the range, so callers may ask for more
        // than the end. The header is then shifted by the position that was really reached and
        // stays in line with the cells.
        const int x = scrollPos(SB_HORZ);
        if (m_wndHeader.GetSafeHwnd())
            m_wndHeader.SetWindowPos(nullptr, -x, m_rectHeader.top, std::max(nPage, m_iVirtualWidth),
                                     m_rectHeader.Height(),
                                     SWP_NOZORDER | SWP_NOACTIVATE |
                                         ((m_dwStyle & RCS_NOHEADER) ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
    }
    else
    {
        if (nPos < 0 || nPos > m_iRowCount)
            return;
        int iFirst = nPos;
        int iLast = nPos;
        // The page is the number of whole rows from nPos on, so with previews of different heights
        // the size of the thumb can change while scrolling.
        GetVisibleRows(TRUE, &iFirst, &iLast);
        const int nPage = iLast - nPos + 1;
        si.nMin = 0;
        si.nMax = nPage < m_iRowCount ? m_iRowCount - 1 : 0;
        si.nPage = static_cast<UINT>(std::max(0, nPage));
        si.nPos = nPos;
        SetScrollInfo(SB_VERT, &si, TRUE);
    }
    if (m_dwStyle & RCS_EXTRAROW)
        InvalidateRect(m_rectExtra, FALSE);
    InvalidateRect(m_rectReport, FALSE);
}

void CReportCtrl::refreshVerticalBar()
{
    ScrollWindow(SB_VERT, scrollPos(SB_VERT));
}

void CReportCtrl::refitVerticalPosition()
{
    int iTop = 0;
    int iLast = m_iRowCount - 1;
    // Finds the top row of the last full page and moves the view up if it stands below that. With
    // 50 rows left, ten to a page and the view at 90, it goes to 40. An empty list gives 0.
    GetVisibleRows(TRUE, &iTop, &iLast, TRUE);
    ScrollWindow(SB_VERT, std::max(0, std::min(scrollPos(SB_VERT), iTop)));
}

void CReportCtrl::EnsureColumnVisible(int iPosition)
{
    if (iPosition < 0)
        return;
    const int x = sumWidthsBefore(iPosition);
    const int w = widthAt(iPosition);
    const int h = scrollPos(SB_HORZ);
    // Scrolls only if the column sticks out on either side, and then puts its left edge at the
    // left of the area. That also settles a column wider than the area.
    if (x + w > h + m_rectReport.Width() || x < h)
        ScrollWindow(SB_HORZ, x);
}

void CReportCtrl::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    // The editor is a window of its own over the cell and would stay behind when the rows move, so
    // it is closed and its text stored first.
    EndEdit(TRUE, nullptr);
    const int iPos = scrollPos(SB_VERT);
    int iFirst = iPos;
    const int n = GetVisibleRows(TRUE, &iFirst, nullptr);
    // The top row of the whole page that ends at the last row.
    auto lastPageTop = [this]()
    {
        int iTop = 0;
        int iLast = m_iRowCount - 1;
        GetVisibleRows(TRUE, &iTop, &iLast, TRUE);
        return std::max(0, iTop);
    };
    int iNew = iPos;
    switch (nSBCode)
    {
    case SB_LINEUP:
        iNew = std::max(0, iPos - 1);
        break;
    case SB_LINEDOWN:
        if (iPos + n < m_iRowCount)
            iNew = iPos + 1;
        break;
    case SB_PAGEUP:
    {
        // A page up is measured backwards, as the rows above may have other heights than those in
        // view. From row 30 with ten whole rows, 21 to 30 fit, and the new top is 20, so that row
        // 30 falls just below the page.
        int iTop = 0;
        int iLast = iPos;
        GetVisibleRows(TRUE, &iTop, &iLast, TRUE);
        iNew = std::max(0, iTop - 1);
        break;
    }
    case SB_PAGEDOWN:
        // Stops where the last row is the bottom row of the page, so no empty space opens below
        // the list.
        iNew = std::min(iPos + n, lastPageTop());
        break;
    case SB_TOP:
        iNew = 0;
        break;
    case SB_BOTTOM:
        iNew = lastPageTop();
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Asks the bar for the tracking position instead of using the message's 16-bit number,
        // which would wrap beyond 65535 rows.
        iNew = std::min(GetScrollPos(SB_VERT, TRUE), lastPageTop());
        break;
    default:
        return;
    }
    ScrollWindow(SB_VERT, std::max(0, iNew));
}

void CReportCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/)
{
    EndEdit(TRUE, nullptr);
    const int x = scrollPos(SB_HORZ);
    const int w = m_rectReport.Width();
    const int W = m_iVirtualWidth;
    // An arrow click moves by an eighth of the visible width.
    const int step = w >> 3;
    int iNew = x;
    switch (nSBCode)
    {
    case SB_LINELEFT:
        iNew = x - std::min(x, step);
        break;
    case SB_LINERIGHT:
    {
        const int nRest = W - (w + x);
        // The last step is shortened to end exactly at the right edge: with W = 1000, w = 400 and
        // x = 570 the step is 50, but only 30 are left, and the position becomes 600.
        iNew = nRest < step ? x + nRest : x + step;
        break;
    }
    case SB_PAGELEFT:
        iNew = std::max(0, x - w);
        break;
    case SB_PAGERIGHT:
        iNew = W < x + w ? W : x + w;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        iNew = static_cast<int>(nPos);
        break;
    case SB_LEFT:
        iNew = 0;
        break;
    case SB_RIGHT:
        // Beyond the highest position on purpose of the range: ScrollWindow's bar cuts it down to
        // W - w.
        iNew = W;
        break;
    default:
        return;
    }
    ScrollWindow(SB_HORZ, iNew);
}

// Takes the user's setting from the registry, then from the system, and 3 lines if neither
// answers.
UINT CReportCtrl::GetWheelScrollLines()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &hKey) == ERROR_SUCCESS)
    {
        char szValue[32] = {};
        DWORD dwType = 0;
        // One byte is held back because a registry string need not end in a zero; the zeroed
        // buffer then supplies it.
        DWORD dwSize = sizeof szValue - 1;
        const LONG lResult = RegQueryValueEx(hKey, "WheelScrollLines", nullptr, &dwType,
                                             reinterpret_cast<LPBYTE>(szValue), &dwSize);
        RegCloseKey(hKey);
        if (lResult == ERROR_SUCCESS && dwType == REG_SZ)
            return static_cast<UINT>(std::atoi(szValue));
    }
    UINT uLines = 0;
    if (SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &uLines, 0))
        return uLines;
    return 3;
}

BOOL CReportCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_uWheelScrollLines == kPageScroll)
    {
        const int nPages = zDelta / WHEEL_DELTA;
        for (int i = 0; i < std::abs(nPages); ++i)
            PostMessage(WM_VSCROLL, MAKEWPARAM(nPages > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0), 0);
    }
    else
    {
        // The sign gives the direction: with 3 lines per notch a delta of 120 gives 3 steps up,
        // and -240 gives 6 steps down. The cast to int keeps the product signed.
        const int nLines = (zDelta * static_cast<int>(m_uWheelScrollLines)) / WHEEL_DELTA;
        for (int i = 0; i < std::abs(nLines); ++i)
            PostMessage(WM_VSCROLL, MAKEWPARAM(nLines > 0 ? SB_LINEUP : SB_LINEDOWN, 0), 0);
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CReportCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The editor is closed before Layout moves the cells beneath it.
    EndEdit(TRUE, nullptr);
    Layout(cx, cy);
}

// Makes the control's own normal and bold fonts from hFont and derives row height and check box
// size from them. The row height depends on RCS_HGRIDLINES, so a change of that style needs
// another call.
void CReportCtrl::applyFont(HFONT hFont)
{
    LOGFONT lf = {};
    if (hFont == nullptr || !::GetObject(hFont, sizeof lf, &lf))
        return;
    // hFont may be m_font itself, whose handle must not be deleted. Otherwise a copy is made from
    // the LOGFONT, and the caller's font stays the caller's.
    if (hFont != static_cast<HFONT>(m_font.GetSafeHandle()))
    {
        m_font.DeleteObject();
        m_font.CreateFontIndirect(&lf);
    }
    lf.lfWeight = FW_BOLD;
    m_fontBold.DeleteObject();
    m_fontBold.CreateFontIndirect(&lf);
    CClientDC dc(m_hWnd ? this : nullptr);
    CFont* pOld = dc.SelectObject(&m_font);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    // The font is taken out of the DC again before the DC goes.
    dc.SelectObject(pOld);
    // Two pixels of air, and one more for the grid line along the bottom of each row. A text
    // height of 13 without leading gives 16 with horizontal lines, and a check box of 14 by 14.
    m_iRowHeight = tm.tmHeight + tm.tmExternalLeading + 2 + ((m_dwStyle & RCS_HGRIDLINES) ? 1 : 0);
    m_sizeCheck = CSize(m_iRowHeight - 2, m_iRowHeight - 2);
}

LRESULT CReportCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    Default();
    applyFont(reinterpret_cast<HFONT>(wParam));
    // lParam is the sender's redraw flag. Without it the new row height is set, but rectangles and
    // scroll bars keep their values until the next Layout.
    if (m_hWnd && lParam)
    {
        CRect rect;
        GetClientRect(&rect);
        Layout(rect.Width(), rect.Height());
        Invalidate();
    }
    return 0;
}

LRESULT CReportCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // This is the control's own font, so after WM_SETFONT the handle differs from the one that was
    // sent.
    return reinterpret_cast<LRESULT>(m_font.GetSafeHandle());
}

// The platform draws window borders itself; these keep the control's own frame when asked.
void CReportCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    // Shrinks the client area by one edge width on each side; OnNcPaint draws its sunken edge into
    // the space gained.
    if ((GetStyle() & WS_BORDER) && lpncsp != nullptr)
        ::InflateRect(&lpncsp->rgrc[0], -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
}

void CReportCtrl::OnNcPaint()
{
    Default();
    if (GetStyle() & WS_BORDER)
    {
        CWindowDC dc(this);
        CRect rect;
        GetWindowRect(&rect);
        // A window DC has its origin at the window's corner, so the screen rectangle is moved to
        // 0, 0.
        rect.OffsetRect(-rect.left, -rect.top);
        dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
    }
}

// ---- Colours, palette, focus ------------------------------------------------------------------------

void CReportCtrl::GetSysColors()
{
    m_crBackground = GetSysColor(COLOR_WINDOW);
    m_crBkSelected = GetSysColor(COLOR_HIGHLIGHT);
    m_crBkSelectedNoFocus = GetSysColor(COLOR_BTNFACE);
    m_crText = GetSysColor(COLOR_WINDOWTEXT);
    m_crTextSelected = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_crTextSelectedNoFocus = GetSysColor(COLOR_WINDOWTEXT);
    m_crGrid = GetSysColor(COLOR_BTNFACE);
    m_crBkDisabled = GetSysColor(COLOR_BTNFACE);
    m_cr3DLight = GetSysColor(COLOR_3DLIGHT);
    m_cr3DShadow = GetSysColor(COLOR_BTNSHADOW);
    m_cr3DHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_cr3DDkShadow = GetSysColor(COLOR_3DDKSHADOW);
}

void CReportCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    GetSysColors();
}

void CReportCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    // The setting is kept in a member so that the wheel handler need not read the registry at
    // every notch.
    m_uWheelScrollLines = GetWheelScrollLines();
}

// True-colour displays have no palettes: the palette is only counted, and the palette messages
// repaint as they would after a palette change.
BOOL CReportCtrl::CreatePalette()
{
    int nBitmapColors = 0;
    if (m_bitmap.GetSafeHandle())
    {
        BITMAP bm = {};
        // Only bitmaps of up to 8 bits per pixel have a colour table; 8 bits count as 256 colours.
        if (m_bitmap.GetBitmap(&bm) && bm.bmBitsPixel <= 8)
            nBitmapColors = 1 << bm.bmBitsPixel;
    }
    m_bPalette = GetColorCount() + nBitmapColors > 0;
    return m_bPalette;
}

LRESULT CReportCtrl::OnQueryNewPalette(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    Invalidate();
    return Default();
}

LRESULT CReportCtrl::OnPaletteChanged(WPARAM wParam, LPARAM /*lParam*/)
{
    // wParam names the window that caused the change, and the control does not repaint for its
    // own.
    if (reinterpret_cast<HWND>(wParam) != m_hWnd)
        Invalidate();
    return 0;
}

void CReportCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    m_bFocus = TRUE;
    Invalidate();
}

void CReportCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // When the focus goes to the cell editor the control still counts as focused, so the selection
    // keeps its focused colours during an edit. This relies on BeginEdit storing m_hEditWnd before
    // it moves the focus. EndEdit clears the flag if the focus has not come back by then.
    if (pNewWnd == nullptr || pNewWnd->GetSafeHwnd() != m_hEditWnd || m_hEditWnd == nullptr)
        m_bFocus = FALSE;
    Invalidate();
}

BOOL CReportCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    AUtilBase util;
    util.SetCursor(IDC_ARROW);
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// ---- Sorting and focus walk -------------------------------------------------------------------------

void CReportCtrl::QuickSort(int iColumn, int iLow, int iHigh, BOOL bAscending)
{
    // Sorts m_arrayRows, the item number of each row, in place; the items themselves do not move.
    // Equal items can change their order. CompareItems must be a consistent order, since the scans
    // have no bounds check and rely on meeting an item that stops them.
    if (iLow >= iHigh)
        return;
    // The pivot is kept as an item number, not as a row, so it stays valid when the swaps move it.
    const int iPivot = m_arrayRows[static_cast<size_t>((iLow + iHigh) / 2)];
    int i = iLow;
    int j = iHigh;
    do
    {
        if (bAscending)
        {
            while (CompareItems(iColumn, m_arrayRows[static_cast<size_t>(i)], iPivot) < 0)
                ++i;
            while (CompareItems(iColumn, m_arrayRows[static_cast<size_t>(j)], iPivot) > 0)
                --j;
        }
        else
        {
            while (CompareItems(iColumn, m_arrayRows[static_cast<size_t>(i)], iPivot) > 0)
                ++i;
            while (CompareItems(iColumn, m_arrayRows[static_cast<size_t>(j)], iPivot) < 0)
                --j;
        }
        if (i <= j)
        {
            // For items 0, 1, 2 with the keys 3, 1, 2 the pivot is item 1. The scans stop at rows
            // 0 and 1, the swap gives {1, 0, 2}, and the part from row 1 on is then sorted to {1,
            // 2, 0}, that is the keys 1, 2, 3.
            if (i != j)
                std::swap(m_arrayRows[static_cast<size_t>(i)], m_arrayRows[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (iLow < j)
        QuickSort(iColumn, iLow, j, bAscending);
    if (i < iHigh)
        QuickSort(iColumn, i, iHigh, bAscending);
}

void CReportCtrl::MoveFocusThroughRows(int iCount)
{
    // The pointer is tested only as a sign that the report has been painted; nothing is drawn
    // through it.
    if (m_pPaintDC == nullptr)
        return;
    // 0 stands for all items. The focus passes over the rows one after another and ends on the
    // last one, and the selection is not touched.
    if (iCount == 0)
        iCount = GetItemCount();
    for (int r = 0; r < iCount && r < m_iRowCount; ++r)
    {
        if (m_iFocusRow >= 0 && m_iFocusRow != r)
            SetRowState(m_iFocusRow, 0, RIS_FOCUSED);
        m_iFocusRow = r;
        SetRowState(r, RIS_FOCUSED, RIS_FOCUSED);
    }
    Invalidate();
}

// ---- Painting ---------------------------------------------------------------------------------------

BOOL CReportCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // Reports the background as erased so that Windows does not clear it first, which would
    // flicker; DrawReport fills the whole clip area itself.
    return TRUE;
}

void CReportCtrl::OnPaint()
{
    CPaintDC dc(this);
    // The header paints itself.
    dc.ExcludeClipRect(m_rectHeader);
    {
        // The inner block ends memDC while dc still exists. The editor's rectangle is cut out of
        // dc before that, so the painting leaves the editor alone.
        CMemDC memDC(&dc);
        DrawReport(&memDC);
        if (m_hEditWnd != nullptr && ::IsWindow(m_hEditWnd))
        {
            CRect rectEdit;
            ::GetWindowRect(m_hEditWnd, &rectEdit);
            // GetWindowRect gives screen coordinates, the clip region needs client ones.
            ScreenToClient(&rectEdit);
            dc.ExcludeClipRect(rectEdit);
        }
    }
}

void CReportCtrl::DrawReport(CDC* pDC)
{
    m_pPaintDC = pDC;
    CRect rectClip;
    if (pDC->GetClipBox(&rectClip) == ERROR || rectClip.IsRectEmpty())
        return;
    const int h = scrollPos(SB_HORZ);
    const COLORREF crBase = (m_dwStyle & WS_DISABLED) ? m_crBkDisabled : m_crBackground;
    DrawBackground(pDC, rectClip, crBase);

    CPen pen(m_iGridStyle, 1, m_crGrid);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CFont* pOldFont = pDC->SelectObject(&m_font);
    pDC->SetBkMode(TRANSPARENT);

    // Starts as a line without height at the top of the report; DrawRows gives it each row's top
    // and bottom in turn. Its sides already have the horizontal scrolling in them.
    CRect rectRow(m_rectReport.left - h, m_rectReport.top, m_rectReport.left - h + m_iVirtualWidth,
                  m_rectReport.top);
    // Must come before any row is drawn, since positions are turned into columns and widths
    // through the header order. A finished header drag is taken up here.
    if (m_bHeaderOrderDirty)
        UpdateHeaderOrder();
    if (m_dwStyle & RCS_EXTRAROW)
        DrawExtraRow(pDC, rectClip, crBase);
    if (m_iRowCount > 0)
    {
        const int yLast = DrawRows(pDC, rectRow, rectClip, crBase);
        DrawGridLines(pDC, rectRow, rectClip, yLast);
    }
    else
        DrawNoItemsText(pDC, rectRow);
    // Font and pen are put back before the pen is deleted, because a pen still selected into a DC
    // cannot be deleted.
    pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldPen);
    pen.DeleteObject();
}

bool CReportCtrl::IsGridShown() const
{
    return (m_dwStyle & (RCS_HGRIDLINES | RCS_VGRIDLINES)) != 0;
}

bool CReportCtrl::IsFocusShown() const
{
    // While a cell is edited the focus rectangle is left out, though m_bFocus may still be TRUE.
    return m_bFocus && m_hEditWnd == nullptr;
}

void CReportCtrl::DrawExtraRow(CDC* pDC, const CRect& rectClip, COLORREF crBase)
{
    const int h = scrollPos(SB_HORZ);
    char szText[kTextBuffer] = {};
    CRect client;
    GetClientRect(&client);
    const int d = GetSystemMetrics(SM_CYDLGFRAME);
    // The lower 2 * d pixels, which Layout reserved, become the raised strip between extra row and
    // report. The cells take the rest.
    CRect strip(client.left, m_rectExtra.bottom - 2 * d, client.right, m_rectExtra.bottom);
    pDC->FillSolidRect(&strip, m_crBkDisabled);
    pDC->Draw3dRect(&strip, m_cr3DHighlight, m_cr3DDkShadow);
    REPORTITEM item;
    item.mask = RIF_TEXT;
    item.iItem = -1;
    item.pszText = szText;
    item.cchTextMax = kTextBuffer;
    GetItem(&item);
    CRect rectExtra(m_rectExtra.left - h, m_rectExtra.top, m_rectExtra.left - h + m_iVirtualWidth,
                    m_rectExtra.bottom - 2 * d);
    DrawRow(pDC, rectExtra, rectClip, -1, &item, FALSE);
    // Column -1 means that the whole row has the focus; otherwise DrawRow marks the single cell.
    if (IsFocusShown() && m_iFocusRow == -1 && m_iFocusColumn == -1)
    {
        CRect rectFocus(m_rectExtra.left, m_rectExtra.top, m_rectExtra.right, m_rectExtra.bottom - 2 * d);
        if (IsGridShown())
            rectFocus.DeflateRect(1, 0);
        pDC->SetBkColor(crBase);
        pDC->SetTextColor(m_crText);
        pDC->DrawFocusRect(&rectFocus);
    }
}

int CReportCtrl::DrawRows(CDC* pDC, CRect& rectRow, const CRect& rectClip, COLORREF crBase)
{
    char szText[kTextBuffer] = {};
    // Begins at the top visible row and ends below the clip area. Rows above the clip area are
    // still read, because their heights decide where the next ones start.
    for (int r = scrollPos(SB_VERT); r < m_iRowCount && rectRow.top < rectClip.bottom; ++r)
    {
        REPORTITEM item;
        item.mask = RIF_TEXT;
        item.iItem = GetItemFromRowPrivate(r);
        item.pszText = szText;
        item.cchTextMax = kTextBuffer;
        szText[0] = '\0';
        if (!GetItem(&item))
            break;
        rectRow.bottom = rectRow.top + m_iRowHeight + item.nPreview;
        // Rows that touch the clip area are drawn whole; the clipping trims them.
        if (rectRow.bottom >= rectClip.top)
        {
            DrawRow(pDC, rectRow, rectClip, r, &item, r & 1);
            if ((item.mask & RIF_PREVIEW) && item.nPreview > 0)
            {
                // The owner draws the preview itself, in the band under the cells that nPreview
                // added to the row's height.
                NMREPORTPREVIEW nm = {};
                nm.hdr.code = RCN_DRAWPREVIEW;
                nm.iItem = item.iItem;
                nm.nState = item.nState;
                nm.hDC = pDC->GetSafeHdc();
                nm.rect = CRect(rectRow.left, rectRow.top + m_iRowHeight, rectRow.right, rectRow.bottom);
                nm.lParam = item.lParam;
                SendNotification(&nm.hdr);
            }
            if (m_dwStyle & RCS_HGRIDLINES)
            {
                // The line lies in the row's last pixel, the one applyFont added to the row
                // height.
                pDC->MoveTo(rectRow.left, rectRow.bottom - 1);
                pDC->LineTo(rectRow.right, rectRow.bottom - 1);
            }
            // With RCS_CELLFOCUS and a focused column DrawRow has marked the cell already.
            if (IsFocusShown() && r == m_iFocusRow && (!(m_dwStyle & RCS_CELLFOCUS) || m_iFocusColumn == -1))
            {
                CRect rectFocus = rectRow;
                if (IsGridShown())
                {
                    rectFocus.DeflateRect(1, 0);
                    rectFocus.bottom -= 1;
                }
                pDC->SetBkColor(crBase);
                pDC->SetTextColor(m_crText);
                pDC->DrawFocusRect(&rectFocus);
            }
        }
        rectRow.top = rectRow.bottom;
    }
    // The y just below the last row drawn, from where DrawGridLines goes on.
    return rectRow.top;
}

void CReportCtrl::DrawGridLines(CDC* pDC, const CRect& rectRow, const CRect& rectClip, int yLast)
{
    const int y0 = m_rectReport.top;
    int y1 = std::min(m_rectReport.bottom, yLast);
    if ((m_dwStyle & RCS_HGRIDLINES) && (m_dwStyle & RCS_GRIDTOBOTTOM))
    {
        // Carries the horizontal lines on over the empty part below the last row: with yLast = 100
        // and rows of 20 they come at 119, 139 and so on.
        for (int y = yLast + m_iRowHeight; y - 1 < rectClip.bottom; y += m_iRowHeight)
        {
            pDC->MoveTo(rectRow.left, y - 1);
            pDC->LineTo(rectRow.right, y - 1);
            y1 = y;
        }
    }
    // Either grid style also gives the left and right border of the table.
    if (IsGridShown())
    {
        const int yBorder = (m_dwStyle & RCS_GRIDTOBOTTOM) ? m_rectReport.bottom : y1;
        pDC->MoveTo(rectRow.left, y0);
        pDC->LineTo(rectRow.left, yBorder);
        pDC->MoveTo(rectRow.right - 1, y0);
        pDC->LineTo(rectRow.right - 1, yBorder);
        if (m_dwStyle & RCS_GRIDTOBOTTOM)
            y1 = std::max(y1, m_rectReport.bottom);
    }
    if (m_dwStyle & RCS_VGRIDLINES)
    {
        int x = rectRow.left;
        for (int p = 0; p < GetShownColumnCount() && x < rectClip.right; ++p)
        {
            x += widthAt(p);
            // The line takes the last pixel of its column, so it belongs to the cell on its left.
            pDC->MoveTo(x - 1, y0);
            pDC->LineTo(x - 1, y1);
        }
    }
}

void CReportCtrl::DrawNoItemsText(CDC* pDC, const CRect& rectRow)
{
    CRect client;
    GetClientRect(&client);
    CRect rectText(client.left, m_rectReport.top + 2, client.right, m_rectReport.top + m_iRowHeight + 2);
    // When the columns are narrower than the window the text is centred over them, otherwise over
    // the window, so that it does not scroll out of sight.
    if (m_iVirtualWidth < client.Width())
    {
        rectText.left = rectRow.left;
        rectText.right = rectRow.right;
    }
    pDC->SetTextColor(m_crText);
    pDC->DrawText(m_strNoItems, &rectText,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CReportCtrl::DrawRow(CDC* pDC, CRect rectRow, CRect rectClip, int iRow, REPORTITEM* pItem, BOOL bOdd)
{
    // The background is settled in steps, each overriding the one before: plain, the alternate
    // colour for odd rows, the item's own colour, the selection. iBkColor is an index into
    // m_arrayColors, not a colour.
    const COLORREF crPlain = (m_dwStyle & WS_DISABLED) ? m_crBkDisabled : m_crBackground;
    COLORREF crRow = crPlain;
    if ((m_dwStyle & RCS_ALTROWCOLOR) && bOdd && !m_arrayColors.empty())
        crRow = m_arrayColors[0];
    if (pItem->iBkColor >= 0 && pItem->iBkColor < GetColorCount())
        crRow = m_arrayColors[static_cast<size_t>(pItem->iBkColor)];
    const bool bSelected = (pItem->nState & RIS_SELECTED) != 0;
    if (bSelected)
    {
        // Without the focus a selected row is marked only with RCS_SHOWSELALWAYS; otherwise it
        // looks like any other row.
        if (m_bFocus)
            crRow = m_crBkSelected;
        else if (m_dwStyle & RCS_SHOWSELALWAYS)
            crRow = m_crBkSelectedNoFocus;
    }
    if (m_bitmap.GetSafeHandle() && crRow == crPlain && iRow != -1)
    {
        // The tiled bitmap shows through.
    }
    else
    {
        // The user's row colour only replaces pure white on even rows, so it covers neither item
        // colours nor a selection in another colour.
        if (iRow >= 0 && (iRow % 2) == 0 && crRow == RGB(255, 255, 255))
        {
            const long long preference = RowColorPreference();
            if (preference >= 0)
                crRow = static_cast<COLORREF>(preference);
        }
        pDC->FillSolidRect(&rectRow, crRow);
    }
    pDC->SetBkColor(crRow);
    CFont* pOldFont = nullptr;
    if (pItem->nState & RIS_BOLD)
        pOldFont = pDC->SelectObject(&m_fontBold);

    const bool bGrid = (m_dwStyle & (RCS_HGRIDLINES | RCS_VGRIDLINES)) != 0;
    char szText[kTextBuffer] = {};
    int x = rectRow.left;
    for (int p = 0; p < GetShownColumnCount() && x < rectClip.right; ++p)
    {
        const int w = widthAt(p);
        CRect rectCell(x, rectRow.top, x + w, rectRow.top + m_iRowHeight);
        x += w;
        // Columns left of the clip area are skipped, but x has already moved past them.
        if (rectCell.right <= rectClip.left)
            continue;
        // The copy hands state and lParam of the row on to the cell, while the text goes to a
        // buffer of its own and leaves the row's text as it is.
        REPORTITEM cell = *pItem;
        cell.mask = RIF_TEXT;
        cell.iSubItem = GetColumnFromPosition(p);
        cell.pszText = szText;
        cell.cchTextMax = kTextBuffer;
        szText[0] = '\0';
        if (!GetItem(&cell))
            continue;
        COLORREF crText = (cell.mask & RIF_TEXTCOLOR) && cell.iTextColor < GetColorCount()
                              ? m_arrayColors[static_cast<size_t>(cell.iTextColor)]
                              : m_crText;
        // With RCS_KEEPTEXTCOLOR a cell that has its own text colour keeps it in a selected row.
        const bool bKeep = (m_dwStyle & RCS_KEEPTEXTCOLOR) && (cell.mask & RIF_TEXTCOLOR);
        if (bSelected && !bKeep)
        {
            if (m_bFocus)
                crText = m_crTextSelected;
            else if (m_dwStyle & RCS_SHOWSELALWAYS)
                crText = m_crTextSelectedNoFocus;
        }
        const bool bFocusCell =
            iRow == m_iFocusRow && p == m_iFocusColumn && (iRow == -1 || (m_dwStyle & RCS_CELLFOCUS));
        if (bFocusCell)
        {
            // The focused cell gets the plain background even in a selected row, which makes it
            // stand out, and so it needs the plain text colour as well.
            pDC->FillSolidRect(&rectCell, crPlain);
            crText = m_crText;
        }
        pDC->SetTextColor(crText);
        CRect rectInner = rectCell;
        rectInner.DeflateRect(m_iSpacing, 0);
        DrawItem(pDC, rectInner, &cell);
        if (bFocusCell && m_bFocus && m_hEditWnd == nullptr)
        {
            CRect rectFocus = rectCell;
            if (bGrid)
            {
                rectFocus.DeflateRect(1, 0);
                rectFocus.bottom -= 1;
            }
            pDC->SetBkColor(crPlain);
            pDC->SetTextColor(m_crText);
            pDC->DrawFocusRect(&rectFocus);
            // The row's background colour is put back for the cells that follow.
            pDC->SetBkColor(crRow);
        }
    }
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}

void CReportCtrl::DrawItem(CDC* pDC, CRect rect, REPORTITEM* pItem)
{
    if (pItem->nState & RIS_OWNERDRAW)
    {
        NMREPORTDRAW nm = {};
        nm.hdr.code = RCN_DRAWITEM;
        nm.pItem = pItem;
        nm.hDC = pDC->GetSafeHdc();
        nm.rect = rect;
        // Any nonzero answer means that the owner has drawn the cell; with 0 the control draws it
        // as usual.
        if (SendNotification(&nm.hdr))
            return;
    }
    // Image, check box and text follow one another from the left, each taking its width plus
    // m_iSpacing. From left = 10, an image of 16 and a spacing of 3 put the check box at 29, and
    // with a box of 14 the text begins at 46.
    int w = DrawImage(pDC, rect, pItem);
    if (w != 0)
        rect.left += w + m_iSpacing;
    // If the cell has an image that could not be drawn, nothing after it is drawn either; the same
    // holds for the check box and the text.
    if (!(pItem->mask & RIF_IMAGE) || w != 0)
    {
        w = DrawCheck(pDC, rect, pItem);
        if (w != 0)
            rect.left += w + m_iSpacing;
        if (!(pItem->mask & RIF_CHECK) || w != 0)
            DrawText(pDC, rect, pItem);
    }
}

int CReportCtrl::DrawImage(CDC* pDC, CRect rect, REPORTITEM* pItem)
{
    const REPORTCOLUMNDEF* pDef = pItem->iSubItem >= 0 && pItem->iSubItem < GetColumnCount()
                                      ? &m_arrayColumns[static_cast<size_t>(pItem->iSubItem)]
                                      : nullptr;
    if (!(pItem->mask & RIF_IMAGE))
        return (pDef && (pDef->nFormat & RCF_IMAGE)) ? m_sizeImage.cx : 0;
    // A cell whose image the list does not hold shows nothing there.
    if (m_pImageList == nullptr || pItem->iImage >= m_pImageList->GetImageCount() || rect.Width() <= 0)
        return 0;
    const int top = rect.CenterPoint().y - m_sizeImage.cy / 2;
    // A narrow cell shows only as much of the image as fits, but the full width is returned, which
    // leaves no room for what follows.
    const int cx = std::min<int>(m_sizeImage.cx, rect.Width());
    m_pImageList->DrawEx(pDC, pItem->iImage, CPoint(rect.left, top), CSize(cx, m_sizeImage.cy), CLR_DEFAULT,
                         CLR_DEFAULT, ILD_NORMAL);
    return m_sizeImage.cx;
}

int CReportCtrl::DrawCheck(CDC* pDC, CRect rect, REPORTITEM* pItem)
{
    const REPORTCOLUMNDEF* pDef = pItem->iSubItem >= 0 && pItem->iSubItem < GetColumnCount()
                                      ? &m_arrayColumns[static_cast<size_t>(pItem->iSubItem)]
                                      : nullptr;
    if (!(pItem->mask & RIF_CHECK))
        return (pDef && (pDef->nFormat & RCF_CHECK)) ? m_sizeCheck.cx : 0;
    if (rect.Width() <= m_sizeCheck.cx)
        return 0;
    const int top = rect.CenterPoint().y - m_sizeCheck.cy / 2;
    CRect box(rect.left, top, rect.left + m_sizeCheck.cx, top + m_sizeCheck.cy);
    // Filled with the plain background, so the box does not take on the colour of a selected row.
    pDC->FillSolidRect(&box, (m_dwStyle & WS_DISABLED) ? m_crBkDisabled : m_crBackground);
    pDC->DrawFrameControl(&box, DFC_BUTTON,
                          DFCS_BUTTONCHECK | DFCS_FLAT | (pItem->iCheck ? DFCS_CHECKED : 0));
    return m_sizeCheck.cx;
}

int CReportCtrl::DrawText(CDC* pDC, CRect rect, REPORTITEM* pItem)
{
    if (!(pItem->mask & RIF_TEXT) || pItem->pszText == nullptr)
        return 0;
    UINT nAlign = DT_LEFT;
    if (pItem->iSubItem >= 0 && pItem->iSubItem < GetColumnCount())
    {
        // The justification sits in the low bits of the column's format, which OnHeaderItemChanged
        // keeps equal to the header's.
        const UINT nFormat = m_arrayColumns[static_cast<size_t>(pItem->iSubItem)].nFormat & HDF_JUSTIFYMASK;
        nAlign = nFormat == HDF_RIGHT ? DT_RIGHT : (nFormat == HDF_CENTER ? DT_CENTER : DT_LEFT);
    }
    // DT_NOPREFIX shows an ampersand in the data as it is instead of underlining the next
    // character.
    pDC->DrawText(pItem->pszText, -1, &rect,
                  nAlign | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    const int w = std::min<int>(
        pDC->GetTextExtent(pItem->pszText, static_cast<int>(std::strlen(pItem->pszText))).cx, rect.Width());
    return w < 1 ? 0 : w;
}

BOOL CReportCtrl::DrawBackground(CDC* pDC, CRect rect, COLORREF crBackground)
{
    // Without a bitmap, or with one of no size, the plain colour is all there is. The size check
    // also protects the remainders and loop steps below from a 0.
    if (!m_bitmap.GetSafeHandle() || m_sizeBitmap.cx <= 0 || m_sizeBitmap.cy <= 0)
    {
        pDC->FillSolidRect(&rect, crBackground);
        return FALSE;
    }
    // Outside the report area the plain colour; inside, tiles that stay put when rows scroll and
    // move with horizontal scrolling.
    pDC->FillSolidRect(&rect, crBackground);
    CRect area;
    if (!area.IntersectRect(&rect, &m_rectReport))
        return TRUE;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return FALSE;
    CBitmap* pOld = memDC.SelectObject(&m_bitmap);
    const int h = scrollPos(SB_HORZ);
    // The first tile starts at a multiple of the tile size, not at the edge of the repainted part,
    // so a partial repaint meets the tiles already on the screen.
    const int yStart = area.top - (area.top % m_sizeBitmap.cy);
    // Scrolled by 30 with tiles 64 wide and area.left = 0, the first tile starts at -30 and the
    // next at 34.
    const int xStart = area.left - ((area.left + h) % m_sizeBitmap.cx);
    pDC->SaveDC();
    // The first and last tiles reach beyond the area; the clip keeps them off header and extra
    // row, and RestoreDC takes it away again.
    pDC->IntersectClipRect(&area);
    for (int y = yStart; y < area.bottom; y += m_sizeBitmap.cy)
    {
        for (int x = xStart; x < area.right; x += m_sizeBitmap.cx)
            pDC->BitBlt(x, y, m_sizeBitmap.cx, m_sizeBitmap.cy, &memDC, 0, 0, SRCCOPY);
    }
    pDC->RestoreDC(-1);
    // m_bitmap has to leave memDC before the DC is destroyed, or it could not be selected at the
    // next painting.
    memDC.SelectObject(pOld);
    return TRUE;
}
