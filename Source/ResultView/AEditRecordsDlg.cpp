// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AEditRecordsDlg, the edit-record dialog of the result view (see
// AEditRecordsDlg.h).
#include "ResultView/AEditRecordsDlg.h"

#include "ResultView/ABrowseGridCtrl.h"
#include "ResultView/CMyGridView.h"

#include "core/StringTable.h"

#include <algorithm>
#include <vector>

// Shows one record of the result grid as a list of name and value rows, either to edit an existing
// record or to enter a new one. FillRows copies the grid's cells into property records when the
// dialog opens, and OnOK reads those same records back. In edit mode the changed values go cell by
// cell through the grid's write path; in insert mode all fields go to the view in one call. The
// row number and the records set by FillRows are what the later steps rely on.
IMPLEMENT_DYNAMIC(AEditRecordsDlg, ADialog)

namespace
{
// Help ids of the controls, ended by 0, 0.
const DWORD kHelpIds[] = {IDOK, 29001, IDCANCEL, 29002, AEditRecordsDlg::kListId, 29003, 0, 0};
} // namespace

AEditRecordsDlg::AEditRecordsDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

// The dialog owns the records it created in FillRows and frees them here; the list is only handed
// their pointers.
AEditRecordsDlg::~AEditRecordsDlg()
{
    for (int i = 0; i < m_nRowCount; ++i)
        delete m_pRowRecords[i];
}

const DWORD* AEditRecordsDlg::GetHelpIDs()
{
    return kHelpIds;
}

BOOL AEditRecordsDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    SetHelpContextId(kHelpId);
    // The list must be attached to its control before FillRows adds items to it.
    m_wndList.SubclassDlgItem(kListId, this);
    if (m_bInsertMode)
    {
        CString caption;
        AfxLoadString(kInsertCaption, caption);
        SetWindowText(caption);
    }
    AddAnchor(m_wndList.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    if (CWnd* pOk = GetDlgItem(IDOK))
        AddAnchor(pOk->GetSafeHwnd(), AnchorBottomCenter);
    if (CWnd* pCancel = GetDlgItem(IDCANCEL))
        AddAnchor(pCancel->GetSafeHwnd(), AnchorBottomCenter);
    FillRows();
    // The list opens the first row's editor when it is first drawn.
    m_wndList.SetOwner(this, kListId);
    return TRUE;
}

// The read-only state of the cell is the mark for a cut value, so a cell that is read-only for
// another reason is kept from being written too.
BOOL AEditRecordsDlg::IsCutValue(ABrowseGridCtrl* pGrid, int nRow, int nCol)
{
    return (pGrid->GetItemState(nRow, nCol) & GVIS_READONLY) != 0;
}

void AEditRecordsDlg::FillRows()
{
    ABrowseGridCtrl* pGrid = m_pGridView ? m_pGridView->GetBrowseGridCtrl() : nullptr;
    if (!pGrid)
        return;
    m_nRecordRow = 0;
    if (!m_bInsertMode)
    {
        const std::vector<AGridCellId> cells = pGrid->GetSelectedCells();
        if (cells.empty())
            return;
        // The selected cells come ordered by row, so with several rows selected the topmost one is
        // edited.
        m_nRecordRow = cells.front().row;
    }
    // Column 0 holds the row numbers and is left out. With 5 grid columns, columns 1 to 4 fill
    // records 0 to 3; kMaxRows caps the number of records.
    const int nLast = std::min(pGrid->GetColumnCount() - 1, kMaxRows);
    for (int c = 1; c <= nLast; ++c)
    {
        const CString name = pGrid->GetItemText(0, c);
        const CString value = m_bInsertMode ? CString() : pGrid->GetItemText(m_nRecordRow, c);
        // A value cut to the grid's length is read-only there and here: written back, it would
        // cut the stored value.
        const BOOL bReadOnly = !m_bInsertMode && IsCutValue(pGrid, m_nRecordRow, c);
        auto* pItem =
            new PropertyItem(name, value, bReadOnly ? PropertyItem::kReadOnly : PropertyItem::kEdit, "");
        m_pRowRecords[m_nRowCount++] = pItem;
        m_wndList.AddItem(pItem);
    }
}

void AEditRecordsDlg::OnOK()
{
    if (!m_bInsertMode)
        WriteChangedFields();
    else if (m_pGridView)
    {
        std::vector<CMyGridView::RecordField> fields;
        for (int i = 0; i < m_nRowCount; ++i)
            fields.push_back({m_pRowRecords[i]->m_propName, m_pRowRecords[i]->m_curValue});
        // A failed insert keeps the dialog open, so the typed values are not lost.
        if (!m_pGridView->InsertRecord(fields))
            return;
    }
    ADialog::OnOK();
}

void AEditRecordsDlg::WriteChangedFields()
{
    ABrowseGridCtrl* pGrid = m_pGridView ? m_pGridView->GetBrowseGridCtrl() : nullptr;
    if (!pGrid)
        return;
    for (int i = 0; i < m_nRowCount; ++i)
    {
        const int c = m_pGridView->GetFirstDataColumn() + i;
        const CString cell = pGrid->GetItemText(m_nRecordRow, c);
        const CString value = m_pRowRecords[i]->m_curValue;
        // The comparison uses the cell's present text, so untouched fields cause no database
        // write.
        if (value == cell || IsCutValue(pGrid, m_nRecordRow, c))
            continue;
        pGrid->SetTextBeforeEdit(cell);
        pGrid->StoreCellChange(m_nRecordRow, c, value, cell);
    }
}

BOOL AEditRecordsDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB)
    {
        MoveWithTab(::GetKeyState(VK_SHIFT) < 0);
        // TRUE ends the handling of the key here; otherwise the standard dialog navigation would
        // move the focus as well.
        return TRUE;
    }
    return ADialog::PreTranslateMessage(pMsg);
}

void AEditRecordsDlg::EditRow(int nRow)
{
    m_wndList.SetCurSel(nRow);
    m_wndList.ShowEditor();
}

// Tab runs in a ring through the rows, OK and Cancel. With 3 rows, Tab on row 2 gives target 3,
// which is out of range, so OK gets the focus; then come Cancel and row 0. Shift+Tab goes the
// other way: row 0 gives -1 and leads to Cancel, then OK, then row 2.
void AEditRecordsDlg::MoveWithTab(BOOL bBackward)
{
    CWnd* pOk = GetDlgItem(IDOK);
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    const HWND hFocus = ::GetFocus();
    const BOOL bOnOk = pOk && hFocus && hFocus == pOk->GetSafeHwnd();
    const BOOL bOnCancel = pCancel && hFocus && hFocus == pCancel->GetSafeHwnd();
    const int nSelected = m_wndList.GetCurSel();
    CWnd* pLeave = nullptr;
    if (!bBackward)
    {
        const int nTarget = bOnCancel ? 0 : nSelected + 1;
        if (!bOnOk && nTarget >= 0 && nTarget < m_nRowCount)
            EditRow(nTarget);
        else
            pLeave = bOnOk || bOnCancel ? pCancel : pOk;
    }
    else
    {
        const int nTarget = bOnOk ? m_nRowCount - 1 : nSelected - 1;
        if (bOnCancel || nTarget < 0 || nTarget >= m_nRowCount)
            pLeave = bOnOk || bOnCancel ? pOk : pCancel;
        else
            EditRow(nTarget);
    }
    if (!pLeave)
        return;
    m_wndList.HideEditBox();
    pLeave->SetFocus();
}
