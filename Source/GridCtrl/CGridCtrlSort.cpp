// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's row order and column order: the text and numeric sorts (quicksort
// with a progress message; the numeric one can be cancelled), the reaction to header clicks,
// moving columns through the column order, and renumbering the row-number column
// (see CGridCtrl.h).
#include "GridCtrl/CGridCtrl.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Dialogs/AMessage.h"

#include "ui/CWinApp.h"

#include <algorithm>
#include <cstdlib>
#include <locale.h>

namespace
{
enum : UINT
{
    kSortIcon = 5277,
    kSortCaption = 1547,        // "Sorting records"
    kSortMessage = 1548,        // "Sorting the selected records"
    kSortCancelQuestion = 1549, // "Cancel sorting operation ?"
};

// The numeric sort compares the texts of two rows right-aligned to 40 characters before it
// swaps them, so texts that differ only by leading blanks within that width count as equal.
CString RightAligned(const CString& str)
{
    CString out;
    out.Format("%40s", str.GetString());
    return out;
}

bool Cancelled()
{
    auto* pApp = TarvikApp();
    return pApp != nullptr && pApp->IsCancelRequested();
}
} // namespace

double CGridCtrl::ReadNumber(LPCTSTR str)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (str == nullptr)
        return 0.0;
    return strtod_l(str, nullptr, cLocale);
}

// ---- Sorting ----

BOOL CGridCtrl::SortTextItems(int nCol, BOOL bAscending)
{
    return SortItems(nCol, bAscending, FALSE);
}

BOOL CGridCtrl::SortNumericItems(int nCol, BOOL bAscending)
{
    return SortItems(nCol, bAscending, TRUE);
}

BOOL CGridCtrl::SortItems(int nCol, BOOL bAscending, BOOL bNumeric)
{
    // The sort pumps messages (its progress window and Escape must work): the grid refuses input
    // meanwhile, so that no click or key starts another command on the rows being sorted.
    if (m_bSorting)
        return FALSE;
    m_bSorting = TRUE;
    const BOOL bWindow = GetSafeHwnd() != nullptr;
    const BOOL bWasEnabled = bWindow && IsWindowEnabled();
    const BOOL bHadFocus = bWindow && GetFocus() == this;
    if (bWasEnabled)
        EnableWindow(FALSE);
    AUtilBase().SetCursor(IDC_APPSTARTING);
    auto pMessage = std::make_unique<AMessage>(GetSafeHwnd() != nullptr ? this : nullptr);
    if (pMessage->Create(kSortIcon))
    {
        CString str;
        str.LoadString(kSortCaption);
        pMessage->SetCaption(str);
        str.LoadString(kSortCancelQuestion);
        pMessage->SetCancelQuestion(str);
        str.LoadString(kSortMessage);
        pMessage->SetMessage(str);
    }
    // The sort must see the whole result: the end key makes the owner view fetch the rest.
    if (m_bMoreRowsPending && GetSafeHwnd() != nullptr)
        SendMessage(WM_KEYDOWN, VK_END, 0);
    ResetSelectedRange();

    const BOOL bResult = bNumeric ? SortNumericItems(nCol, bAscending, m_nFixedRows, -1)
                                  : SortTextItems(nCol, bAscending, m_nFixedRows, -1);
    AUtilBase().SetCursor(IDC_ARROW);
    pMessage.reset();
    if (bWasEnabled)
        EnableWindow(TRUE);
    if (bHadFocus)
        SetFocus();
    m_bSorting = FALSE;
    return bResult;
}

void CGridCtrl::SwapRows(int nRow1, int nRow2)
{
    std::swap(m_RowData[nRow1], m_RowData[nRow2]);
    std::swap(m_arRowHeights[nRow1], m_arRowHeights[nRow2]);
    RowHeightsChanged(std::min(nRow1, nRow2));
}

BOOL CGridCtrl::SortTextItems(int nCol, BOOL bAscending, int low, int high)
{
    if (nCol < 0 || nCol >= m_nCols)
        return FALSE;
    if (high == -1)
        high = m_nRows - 1;
    if (high <= low)
        return FALSE;
    // The smaller part is sorted by recursion and the larger one by the loop, so that the depth
    // stays logarithmic whatever the data.
    while (low < high)
    {
        const CString pivot = GetItemText((low + high) / 2, nCol);
        int i = low, j = high;
        while (i <= j)
        {
            if (bAscending)
            {
                while (i < high && GetItemText(i, nCol).Compare(pivot) < 0)
                    ++i;
                while (j > low && GetItemText(j, nCol).Compare(pivot) > 0)
                    --j;
            }
            else
            {
                while (i < high && GetItemText(i, nCol).Compare(pivot) > 0)
                    ++i;
                while (j > low && GetItemText(j, nCol).Compare(pivot) < 0)
                    --j;
            }
            if (i <= j)
            {
                if (GetItemText(i, nCol) != GetItemText(j, nCol))
                    SwapRows(i, j);
                ++i;
                --j;
            }
        }
        if (j - low < high - i)
        {
            if (low < j)
                SortTextItems(nCol, bAscending, low, j);
            low = i;
        }
        else
        {
            if (i < high)
                SortTextItems(nCol, bAscending, i, high);
            high = j;
        }
    }
    return TRUE;
}

BOOL CGridCtrl::SortNumericItems(int nCol, BOOL bAscending, int low, int high)
{
    if (nCol < 0 || nCol >= m_nCols)
        return FALSE;
    if (high == -1)
        high = m_nRows - 1;
    if (high <= low)
        return FALSE;
    while (low < high)
    {
        if (Cancelled())
            return FALSE;
        const double pivot = ReadNumber(GetItemText((low + high) / 2, nCol));
        auto key = [&](int row) { return ReadNumber(GetItemText(row, nCol)); };
        int i = low, j = high;
        while (i <= j)
        {
            if (bAscending)
            {
                while (i < high && key(i) < pivot)
                    ++i;
                while (j > low && key(j) > pivot)
                    --j;
            }
            else
            {
                while (i < high && key(i) > pivot)
                    ++i;
                while (j > low && key(j) < pivot)
                    --j;
            }
            if (i <= j)
            {
                if (RightAligned(GetItemText(i, nCol)) != RightAligned(GetItemText(j, nCol)))
                    SwapRows(i, j);
                ++i;
                --j;
            }
        }
        if (j - low < high - i)
        {
            if (low < j && !SortNumericItems(nCol, bAscending, low, j))
                return FALSE;
            low = i;
        }
        else
        {
            if (i < high && !SortNumericItems(nCol, bAscending, i, high))
                return FALSE;
            high = j;
        }
    }
    return TRUE;
}

// ---- Header clicks ----

void CGridCtrl::OnFixedRowClick(AGridCellId& cell)
{
    if (!IsValid(cell))
        return;
    if (!m_bListMode)
    {
        // Selecting: the corner selects everything, another header its column (the selection
        // itself follows the mouse).
        m_MouseMode = cell.col < m_nFixedCols ? MOUSE_SELECT_ALL : MOUSE_SELECT_COL;
        return;
    }
    if (!m_bSortOnClick)
        return;
    AUtilBase().SetCursor(IDC_WAIT);
    if (cell.col == m_nSortColumn)
        m_bAscending = !m_bAscending;
    else
    {
        m_bAscending = TRUE;
        m_nSortColumn = cell.col;
    }
    AGridItem item;
    item.row = 0;
    item.col = m_nSortColumn;
    item.mask = GVIF_TEXT | GVIF_FORMAT;
    if (!GetItem(&item) || !item.bNumeric)
        SortTextItems(m_nSortColumn, m_bAscending);
    else
        SortNumericItems(m_nSortColumn, m_bAscending);
    InvalidateIfShown();
}

void CGridCtrl::OnFixedColumnClick(AGridCellId& cell)
{
    if (!IsValid(cell))
        return;
    m_MouseMode = cell.row < m_nFixedRows ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW;
}

// ---- Column order ----

void CGridCtrl::MoveColumn(int nTarget, int nSource)
{
    const int nCount = m_nCols;
    if (nSource < 0 || nSource >= nCount || nTarget < 0 || nTarget >= nCount)
        return;
    const int s = GetStorageColumn(nSource);
    auto entry = [](int n)
    {
        CString str;
        str.Format("%i", n);
        return str;
    };
    if (m_arColumnOrder.GetSize() < nCount)
    {
        m_arColumnOrder.SetSize(nCount);
        for (int i = 0; i < nCount; ++i)
            m_arColumnOrder.SetAt(i, entry(i));
    }
    for (int i = nSource; i < nCount; ++i)
        m_arColumnOrder.SetAtGrow(i, entry(GetStorageColumn(i + 1)));
    m_arColumnOrder.SetAtGrow(nCount, "");
    for (int i = nCount - 1; i > nTarget; --i)
        m_arColumnOrder.SetAt(i, entry(GetStorageColumn(i - 1)));
    m_arColumnOrder.SetAt(nTarget, entry(s));
}

void CGridCtrl::MoveDraggedColumn()
{
    if (m_LastCol.col == m_CurCol.col || m_LastCol.col < 0 || m_LastCol.col < m_nLockedColumns)
        return;
    ResetSelectedRange();
    if (m_LastCol.col < m_nFixedCols)
        SetFixedColumnCount(m_nFixedCols + 1);
    MoveColumn(m_LastCol.col, m_CurCol.col);
    InvalidateIfShown();
}

BOOL CGridCtrl::IsColumnOrderIdentity() const
{
    for (int i = 0; i < m_arColumnOrder.GetSize(); ++i)
        if (std::atoi(m_arColumnOrder.GetAt(i)) != i)
            return FALSE;
    return TRUE;
}

void CGridCtrl::ResetColumnOrder()
{
    m_arColumnOrder.RemoveAll();
    m_nSortColumn = -1;
}

void CGridCtrl::RenumberRows(int nCol)
{
    for (int row = 1; row < m_nRows; ++row)
    {
        AGridItem item;
        item.row = row;
        item.col = nCol;
        item.mask = GVIF_TEXT | GVIF_FORMAT;
        if (!GetItem(&item))
            return;
        item.szText.Format("%i", row);
        if (!SetItem(&item))
            return;
    }
}
