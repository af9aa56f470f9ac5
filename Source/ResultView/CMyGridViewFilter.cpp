// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CMyGridView's filter-row commands (see CMyGridView.h): "Autofilter on/off" (1171)
// inserts or removes the grid's filter row, "Reset Autofilter" (1172) clears every column's
// filter. What choosing a filter does is the browse grid's (ABrowseGridCtrlFilter.cpp).
#include "ResultView/CMyGridView.h"

#include "ResultView/ABrowseGridCtrl.h"
#include "GridCtrl/AGridItem.h"
#include "SqlEditor/CSampleView.h"

#include "core/StringTable.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"

namespace
{
enum : UINT
{
    kFilterNone = 309,    // "<none>"
    kFilterRowMark = 1358 // "Autofilter"
};
constexpr UINT kMarkFormat = DT_CENTER | DT_WORDBREAK;     // 17
constexpr UINT kFilterFormat = DT_VCENTER | DT_SINGLELINE; // 36

} // namespace

void CMyGridView::OnAutoFilter()
{
    // While a filter is applied nothing else may change the grid; while a run goes on its next
    // step sets the grid up anew.
    if (!m_pGrid || m_pGrid->IsFiltering() || m_pBrowseThread)
        return;
    const BOOL bOn = !m_pGrid->GetAutoFilter();
    m_pGrid->SetAutoFilter(bOn);
    if (bOn)
    {
        const int nColumns = m_pGrid->GetColumnCount();
        const CString strMark = AfxLoadText(kFilterRowMark);
        // A result without rows has no row 1 to insert before: the filter row is appended.
        m_pGrid->InsertRow(strMark, m_pGrid->GetRowCount() > 1 ? 1 : -1);
        AGridItem item;
        item.row = 1;
        item.col = 0;
        item.mask = GVIF_TEXT | GVIF_FORMAT | GVIF_NUMERIC;
        item.szText = strMark;
        item.nFormat = kMarkFormat;
        item.bNumeric = TRUE;
        m_pGrid->SetItem(&item);
        const CString strNone = AfxLoadText(kFilterNone);
        for (int nCol = 1; nCol < nColumns; ++nCol)
        {
            AGridItem filter;
            filter.row = 1;
            filter.col = nCol;
            filter.mask = GVIF_TEXT | GVIF_FORMAT;
            filter.szText = strNone;
            filter.nFormat = kFilterFormat;
            filter.nEditorKind = GVET_LIST;
            filter.valueList.Add(strNone);
            m_pGrid->SetItem(&filter);
        }
        m_pGrid->SetFixedRowCount(2);
    }
    else
    {
        m_pGrid->ShowAllRows();
        m_pGrid->ColourRowNumbers(FALSE);
        m_pGrid->DeleteRow(1);
    }
    RefreshAfterFilterChange();
}

void CMyGridView::OnResetAutoFilter()
{
    if (!m_pGrid || !m_pGrid->GetAutoFilter() || m_pGrid->IsFiltering() || m_pBrowseThread)
        return;
    const CString strNone = AfxLoadText(kFilterNone);
    for (int nCol = 1; nCol < m_pGrid->GetColumnCount(); ++nCol)
    {
        m_pGrid->SetItemText(1, nCol, strNone);
        m_pGrid->SetItemFgColour(1, nCol, RGB(0, 0, 0));
    }
    m_pGrid->ShowAllRows();
    m_pGrid->ColourRowNumbers(FALSE);
    RefreshAfterFilterChange();
}

void CMyGridView::RefreshAfterFilterChange()
{
    if (CSampleView* pEditor = GetEditorView())
        pEditor->ShowRowCount(GetParentFrame(), m_bMoreRows ? -1 : m_pGrid->GetRowCount(), this);
    if (GetSafeHwnd() == nullptr)
        return;
    UpdateWindow();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    Invalidate();
}
