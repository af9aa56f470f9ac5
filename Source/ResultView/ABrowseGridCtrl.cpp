// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: ABrowseGridCtrl (see ABrowseGridCtrl.h): result mode, the editing flag, writing
// edited and pasted cells through the owner view, deleting the records of selected rows, the list
// of written cells and the ignored Delete key.
#include "ResultView/ABrowseGridCtrl.h"

#include "Services/AMainFrameServices.h"
#include "ResultView/CMyGridView.h"
#include "DBUtilities/AUtil.h"

#include "core/StringTable.h"
#include "ui/COleDataObject.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
constexpr UINT kAskDeleteOne = 1083;
constexpr UINT kAskDeleteMany = 1084;
constexpr UINT kRecordsDeleted = 1085;
} // namespace

IMPLEMENT_DYNCREATE(ABrowseGridCtrl, CGridCtrl)

BEGIN_MESSAGE_MAP(ABrowseGridCtrl, CGridCtrl)
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_MESSAGE(ABrowseGridCtrl::kApplyFilterMessage, OnApplyFilter)
ON_COMMAND(ABrowseGridCtrl::kDeleteRecordsCommand, OnDeleteRecords)
END_MESSAGE_MAP()

ABrowseGridCtrl::ABrowseGridCtrl() : CGridCtrl(0, 0, 0, 0)
{
    m_nFilterOperator1.fill(-1);
    m_nFilterOperator2.fill(-1);
    m_bFilterAnd.fill(TRUE);
}

ABrowseGridCtrl::~ABrowseGridCtrl() = default;

void ABrowseGridCtrl::AddChangedCell(int nRow, int nCol)
{
    CString entry;
    entry.Format("%i-%i", nRow, nCol);
    m_ChangedCells.Add(entry);
}

BOOL ABrowseGridCtrl::ParseChangedCell(const CString& entry, int& nRow, int& nCol)
{
    // "row-column"; the search starts behind the first character so a row may carry a sign.
    const int nDash = entry.GetLength() > 1 ? entry.Find('-', 1) : -1;
    if (nDash < 0)
        return FALSE;
    nRow = std::atoi(entry.Left(nDash));
    nCol = std::atoi(entry.Mid(nDash + 1));
    return TRUE;
}

void ABrowseGridCtrl::RestoreChangedCells()
{
    for (int i = 0; i < m_ChangedCells.GetSize(); ++i)
    {
        int nRow = 0;
        int nCol = 0;
        if (!ParseChangedCell(m_ChangedCells[i], nRow, nCol) || GetCell(nRow, nCol) == nullptr)
            continue;
        SetItemFgColour(nRow, nCol);
        SetItemBkColour(nRow, nCol);
    }
    m_ChangedCells.RemoveAll();
    if (GetSafeHwnd())
        Invalidate();
}

void ABrowseGridCtrl::RenumberChangedCells(int nDeletedRow)
{
    CStringArray kept;
    for (int i = 0; i < m_ChangedCells.GetSize(); ++i)
    {
        int nRow = 0;
        int nCol = 0;
        if (!ParseChangedCell(m_ChangedCells[i], nRow, nCol) || nRow == nDeletedRow)
            continue;
        if (nRow > nDeletedRow)
        {
            CString moved;
            moved.Format("%i-%i", nRow - 1, nCol);
            kept.Add(moved);
        }
        else
            kept.Add(m_ChangedCells[i]);
    }
    m_ChangedCells.RemoveAll();
    for (int i = 0; i < kept.GetSize(); ++i)
        m_ChangedCells.Add(kept[i]);
}

std::vector<AGridCellId> ABrowseGridCtrl::GetSelectedCells() const
{
    std::vector<AGridCellId> cells;
    for (const auto& entry : m_SelectedCellMap)
        cells.push_back(entry.second);
    std::sort(cells.begin(), cells.end(),
              [](const AGridCellId& a, const AGridCellId& b)
              { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    return cells;
}

void ABrowseGridCtrl::EditCell(int nRow, int nCol, UINT nChar)
{
    if (m_bResultMode && IsCellEditable(nRow, nCol))
    {
        m_bEditing = TRUE;
        m_strTextBeforeEdit = GetItemText(nRow, nCol);
    }
    CGridCtrl::EditCell(nRow, nCol, nChar);
}

void ABrowseGridCtrl::EndEditCell(int nRow, int nCol, CString str)
{
    if (!m_bResultMode)
    {
        CGridCtrl::EndEditCell(nRow, nCol, str);
        return;
    }
    if (GetCell(nRow, nCol) == nullptr)
    {
        m_bEditing = FALSE;
        SetEditRefused(TRUE);
        return;
    }
    const CString old = GetItemText(nRow, nCol);
    // A text set without an open edit compares with what the cell holds now.
    if (!m_bEditing)
        m_strTextBeforeEdit = old;
    if (str != old)
    {
        SetModified(TRUE, nRow, nCol);
        SetItemText(nRow, nCol, str);
    }
    StoreCellChange(nRow, nCol, str, old);
    m_bEditing = FALSE;
}

void ABrowseGridCtrl::StoreCellChange(int nRow, int nCol, CString strNew, const CString& strOld)
{
    if (nRow == 1 && GetAutoFilter())
        return;
    auto* pView = dynamic_cast<CMyGridView*>(GetOwnerView());
    if (!pView || strNew == m_strTextBeforeEdit)
        return;
    // The kind's own update routine; a kind without one is not written back.
    const CMyGridView::ServerKind* pKind = CMyGridView::FindServerKind(m_nEditServerKind);
    if (!pKind || !pKind->pUpdateField)
        return;
    const BOOL bStored = (pView->*pKind->pUpdateField)(nRow, GetStorageColumn(nCol), strNew);
    if (bStored)
    {
        SetItemFgColour(nRow, nCol, RGB(0, 0, 0));
        SetItemBkColour(nRow, nCol, kChangedCellBkColour);
        SetItemText(nRow, nCol, strNew);
        AddChangedCell(nRow, nCol);
    }
    else
        SetItemText(nRow, nCol, strOld);
    if (GetSafeHwnd())
        Invalidate();
}

void ABrowseGridCtrl::PasteResultText(AGridCellId start, const CString& text)
{
    if (!IsValid(start))
        return;
    const std::string all(text.GetString());
    size_t pos = 0;
    for (int nLine = 0; pos < all.size(); ++nLine)
    {
        const size_t nEnd = all.find('\n', pos);
        std::string line = all.substr(pos, nEnd == std::string::npos ? std::string::npos : nEnd - pos);
        pos = nEnd == std::string::npos ? all.size() : nEnd + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t from = 0;
        for (int nField = 0;; ++nField)
        {
            const size_t tab = line.find('\t', from);
            std::string field = line.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
            const int nRow = start.row + nLine;
            const int nCol = start.col + nField;
            if (IsValid(nRow, nCol) && nRow >= GetFixedRowCount() && nCol >= GetFixedColumnCount() &&
                IsCellEditable(nRow, nCol))
            {
                field.erase(std::remove(field.begin(), field.end(), '\x0E'), field.end());
                CString value(field.c_str());
                value.Trim();
                m_strTextBeforeEdit = GetItemText(nRow, nCol);
                SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT);
                SetItemState(nRow, nCol, GetItemState(nRow, nCol) & ~GVIS_SELECTED);
                EndEditCell(nRow, nCol, value);
                SendMessageToParent(nRow, nCol, GVN_ENDLABELEDIT);
            }
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
    }
    if (GetSafeHwnd())
        Invalidate();
}

BOOL ABrowseGridCtrl::PasteTextToGrid(AGridCellId cell, COleDataObject* pDataObject)
{
    if (!m_bResultMode)
        return CGridCtrl::PasteTextToGrid(cell, pDataObject);
    std::string text;
    if (!ReadDataObjectText(pDataObject, text))
        return FALSE;
    PasteResultText(cell, CString(text.c_str()));
    return TRUE;
}

void ABrowseGridCtrl::CutSelectedText()
{
    if (m_bResultMode)
        return;
    CGridCtrl::CutSelectedText();
}

void ABrowseGridCtrl::OnDeleteRecords()
{
    if (!m_bResultMode)
        return;
    const std::vector<AGridCellId> cells = GetSelectedCells();
    if (cells.empty())
        return;
    if (AUtil().AskQuestion(AfxLoadText(cells.size() == 1 ? kAskDeleteOne : kAskDeleteMany)) != IDYES)
        return;
    std::vector<int> rows;
    for (const AGridCellId& cell : cells)
        if (cell.row >= GetFixedRowCount() && !(cell.row == 1 && GetAutoFilter()))
            rows.push_back(cell.row);
    std::sort(rows.begin(), rows.end(), [](int a, int b) { return a > b; });
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    ResetSelectedRange();
    auto* pView = dynamic_cast<CMyGridView*>(GetOwnerView());
    if (!pView)
        return;
    // The kind's own delete routine; a kind without one deletes nothing.
    const CMyGridView::ServerKind* pKind = CMyGridView::FindServerKind(m_nEditServerKind);
    int nDeleted = 0;
    for (int nRow : rows)
    {
        const BOOL bDeleted = pKind && pKind->pDeleteRecord && (pView->*pKind->pDeleteRecord)(nRow);
        if (bDeleted)
        {
            ++nDeleted;
            RenumberChangedCells(nRow);
            DeleteRow(nRow);
        }
    }
    if (GetSafeHwnd())
        Invalidate();
    CString message;
    message.Format(AfxLoadText(kRecordsDeleted), nDeleted);
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->WriteOutputText(message);
}

void ABrowseGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bResultMode && nChar == VK_DELETE)
        return;
    CGridCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
