// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterGridView, the key column grid of the Oracle cluster
// window (see AOracleClusterGridView.h).
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"

#include "ResultView/ABrowseGridCtrl.h"
#include "GridCtrl/AGridItem.h"
#include "AMenu/AMenu.h"
#include "GridCtrl/CGridCtrl.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterSql.h"
#include "Kernel/AOracleConnection.h"

#include "core/StringTable.h"
#include "ui/CResourceManager.h"

#include <algorithm>

namespace
{
// Edits or shows the key columns of a cluster in a grid whose row 0 is the header. The mode comes
// from the form page, reached through the frame: a new cluster gets empty editable rows, an
// existing one gets rows read from the database and a locked grid. m_nRowCounter is shared by
// filling, adding and dropping, and holds the index the next row will take, so it must move with
// the grid's row count. The form calls GetColumnList when it builds a statement, and saving from
// this page is passed on to the form.
constexpr UINT kAddColumn = 32921, kDropColumn = 32922, kSaveObject = 32851;
constexpr int kHelpId = 1000; // the cluster form's topic
constexpr int kBlankImage = 1;
// The loader reads row[0] to row[4], so this count must not fall below five while those accesses
// stand.
constexpr int kSelectColumns = 5;
// The widths given to SetColumnWidth (which adds 20 pixels) and the header texts.
constexpr int kWidths[AOracleClusterGridView::kColumnCount] = {15, 25, 100, 100, 30, 30};
// The entries run parallel to kWidths and the Column order; a new column needs an entry in both
// tables. The mark column has 0 in place of a header text id.
constexpr UINT kHeaders[AOracleClusterGridView::kColumnCount] = {0, 437, 438, 439, 440, 441};

CString number(int n)
{
    CString text;
    text.Format("%i", n);
    return text;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleClusterGridView, CMyGridView)

BEGIN_MESSAGE_MAP(AOracleClusterGridView, CMyGridView)
ON_WM_CONTEXTMENU()
ON_COMMAND(kAddColumn, OnAddColumn)
ON_UPDATE_COMMAND_UI(kAddColumn, OnUpdateColumnCommand)
ON_COMMAND(kDropColumn, OnDropColumn)
ON_UPDATE_COMMAND_UI(kDropColumn, OnUpdateColumnCommand)
ON_COMMAND(kSaveObject, OnSaveObject)
ON_UPDATE_COMMAND_UI(kSaveObject, OnUpdateSaveObject)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

AOracleClusterGridView::AOracleClusterGridView()
{
    // An edit grid, not a result set: no rows are fetched as it scrolls, none written back.
    if (ABrowseGridCtrl* pGrid = GetBrowseGridCtrl())
        pGrid->SetResultMode(FALSE);
}

AOracleClusterGridView::~AOracleClusterGridView() = default;

// ---- The form ----------------------------------------------------------------------------------

AOracleClusterDlg* AOracleClusterGridView::GetClusterForm() const
{
    return AOracleClusterChildFrame::GetClusterForm(this);
}

BOOL AOracleClusterGridView::IsExistingObject() const
{
    AOracleClusterDlg* pForm = GetClusterForm();
    // Without a form the answer is FALSE, so the page then behaves as it does for a new cluster.
    return pForm && pForm->IsExistingObject();
}

CString AOracleClusterGridView::GetFormSchema() const
{
    AOracleClusterDlg* pForm = GetClusterForm();
    return pForm ? *pForm->GetSchemaName() : CString();
}

CString AOracleClusterGridView::GetFormObjectName() const
{
    AOracleClusterDlg* pForm = GetClusterForm();
    return pForm ? *pForm->GetObjectName() : CString();
}

AConnection* AOracleClusterGridView::connection() const
{
    // The connection belongs to the form's side; this page borrows it for each use and keeps no
    // pointer of its own.
    AOracleClusterDlg* pForm = GetClusterForm();
    return pForm ? pForm->GetConnection() : nullptr;
}

// ---- What the form reads -------------------------------------------------------------------

CString AOracleClusterGridView::GetCellText(int nRow, int nColumn)
{
    CGridCtrl* pGrid = GetGridCtrl();
    // Both ends of both ranges are checked before the grid is asked, so a row just past the end,
    // such as row 11 of an 11-row grid, gives an empty text.
    if (nRow < 0 || nColumn < 0 || nRow >= pGrid->GetRowCount() || nColumn >= pGrid->GetColumnCount())
        return CString();
    AGridItem item;
    item.row = nRow;
    item.col = nColumn;
    item.mask = GVIF_TEXT;
    return pGrid->GetItem(&item) ? item.szText : CString();
}

int AOracleClusterGridView::GetRowCount()
{
    return GetGridCtrl()->GetRowCount();
}

CString AOracleClusterGridView::GetColumnList()
{
    std::vector<AOracleClusterSql::KeyColumn> columns;
    // Row 0 holds the header texts and must stay out of the list. Rows left empty are collected
    // too, but BuildColumnList skips them, so a grid nobody has filled in gives an empty list.
    for (int nRow = 1; nRow < GetRowCount(); ++nRow)
    {
        AOracleClusterSql::KeyColumn column{GetCellText(nRow, kNameColumn), GetCellText(nRow, kTypeColumn),
                                            GetCellText(nRow, kLengthColumn),
                                            GetCellText(nRow, kScaleColumn)};
        // Trimming comes before the list is built because a column counts as unused only when its
        // name is empty; a name of blanks would otherwise get through.
        for (CString* pText : {&column.name, &column.type, &column.length, &column.scale})
            pText->Trim();
        columns.push_back(column);
    }
    return AOracleClusterSql::BuildColumnList(columns);
}

// ---- Building the grid -----------------------------------------------------------------------

void AOracleClusterGridView::OnInitialUpdate()
{
    AUtil util;
    // Filling the grid may run a query, so the wait cursor covers the whole setup.
    util.SetCursor(IDC_WAIT);
    SetUpGrid(TRUE);
    SetHelpId(kHelpId);
    util.SetCursor(IDC_ARROW);
}

void AOracleClusterGridView::SetUpGrid(BOOL bCreate)
{
    // The extra row is the header: ten initial rows make a grid of 11. Without bCreate only the
    // header row is set up.
    SetUpEditGrid(kColumnCount, bCreate ? kInitialRows + 1 : 1);
    CGridCtrl* pGrid = GetGridCtrl();
    SetUpHeader(pGrid);
    pGrid->SetRowHeight(0, pGrid->GetRowHeight(0));
    // The rows are filled last, when the columns and header they rely on are in place.
    if (bCreate)
        FillColumns();
}

void AOracleClusterGridView::SetUpHeader(CGridCtrl*)
{
    SetEditMarkImages(m_images, ILC_COLOR8 | ILC_MASK, 10); // a red cross, blank
    SetEditHeader(
        kColumnCount, kWidths, [](int nColumn) { return kHeaders[nColumn]; },
        [](int nColumn) -> UINT {
            return nColumn == 0 ? (DT_CENTER | DT_VCENTER | DT_SINGLELINE)
                                : (DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        });
}

void AOracleClusterGridView::readDataTypes()
{
    auto* pOracle = dynamic_cast<AOracleConnection*>(connection());
    // The types are copied because the fallback list comes from a temporary connection object that
    // is gone after this statement. The fallback applies when there is no form, no connection or
    // one that is not an Oracle connection.
    m_types.Copy(pOracle ? *pOracle->GetDataTypes() : *AOracleConnection().GetDataTypes());
}

void AOracleClusterGridView::setNewRow(int nRow, BOOL bImage)
{
    CGridCtrl* pGrid = GetGridCtrl();
    // New rows take their height from the header row, so the grid stays even.
    pGrid->SetRowHeight(nRow, pGrid->GetRowHeight(0));
    SetEditCell(nRow, kMarkColumn, CString(), GVET_EDIT, TRUE, CLR_DEFAULT, nullptr,
                bImage ? kBlankImage : -1);
    SetEditCell(nRow, kNumberColumn, number(nRow), GVET_EDIT, TRUE, CLR_DEFAULT);
    // Name, type, length and scale are reset to empty in one pass. Only the type cell is a list,
    // and it is given m_types, so readDataTypes must have run before.
    for (int nColumn = kNameColumn; nColumn <= kScaleColumn; ++nColumn)
        SetEditCell(nRow, nColumn, CString(), nColumn == kTypeColumn ? GVET_LIST : GVET_EDIT, FALSE,
                    CLR_DEFAULT, nColumn == kTypeColumn ? &m_types : nullptr);
}

void AOracleClusterGridView::FillColumns()
{
    CGridCtrl* pGrid = GetGridCtrl();
    readDataTypes();
    // A new cluster needs no query: rows 1 to 10 are made empty and the counter ends at 11, the
    // index AddColumn will use next.
    if (!IsExistingObject())
    {
        pGrid->SetRowCount(kInitialRows + 1);
        for (int nRow = 1; nRow <= kInitialRows; ++nRow)
            setNewRow(nRow, FALSE);
        m_nRowCounter = kInitialRows + 1;
        return;
    }
    m_nRowCounter = 1;
    pGrid->SetEditable(FALSE); // an existing cluster's key cannot change
    // Shrinking to the header first removes the empty rows SetUpGrid made, so only columns from
    // the database are shown. The counter starts at 1 to match.
    pGrid->SetRowCount(1);
    AStatementRunner runner(connection(),
                            AOracleClusterSql::BuildColumnSelect(GetFormSchema(), GetFormObjectName()),
                            kSelectColumns);
    runner.Run(
        [this, pGrid](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                // A row with fewer than five values is passed over before it takes a grid row, so
                // no gap appears and row[4] below stays in range.
                if (row.size() < static_cast<size_t>(kSelectColumns))
                    continue;
                const int nRow = m_nRowCounter;
                // The grid must grow before the cells are set. The first column takes row 1 of a
                // grid of 2 rows, and the counter then moves to 2.
                pGrid->SetRowCount(nRow + 1);
                pGrid->SetRowHeight(nRow, pGrid->GetRowHeight(0));
                SetEditCell(nRow, kMarkColumn, CString(), GVET_EDIT, TRUE, CLR_DEFAULT);
                SetEditCell(nRow, kNumberColumn, number(nRow), GVET_EDIT, TRUE, CLR_DEFAULT);
                // Name, type, length and scale; the precision is read but not shown.
                const CString* texts[] = {&row[0], &row[1], &row[2], &row[4]};
                // The index walks the texts and the grid columns together: 0 is the name, 1 the
                // type, 2 the length, and 3 puts row[4] into the scale column.
                for (int i = 0; i < 4; ++i)
                    SetEditCell(nRow, kNameColumn + i, *texts[i], GVET_EDIT, FALSE, kLoadedRowColour);
                ++m_nRowCounter;
            }
            return true;
        });
}

void AOracleClusterGridView::AddColumn()
{
    CGridCtrl* pGrid = GetGridCtrl();
    // The command's update handler disables it for an existing cluster, but this method is public
    // and so tests the mode again itself.
    if (!pGrid->GetSafeHwnd() || IsExistingObject())
        return;
    readDataTypes();
    const int nRow = m_nRowCounter;
    // With the counter at 11, the grid grows to 12 rows, the new one is row 11 and the counter
    // becomes 12.
    pGrid->SetRowCount(nRow + 1);
    setNewRow(nRow, TRUE);
    ++m_nRowCounter;
    pGrid->Invalidate();
}

void AOracleClusterGridView::DropSelectedColumns()
{
    if (IsExistingObject())
        return;
    CGridCtrl* pGrid = GetGridCtrl();
    DropSelected(
        [&](int nRow)
        {
            // The counter goes down only for a row that was really deleted. If it ran ahead of or
            // behind the grid, the next AddColumn would set the wrong row count.
            if (pGrid->DeleteRow(nRow))
                --m_nRowCounter;
        });
}

// ---- Messages --------------------------------------------------------------------------------

void AOracleClusterGridView::OnDraw(CDC* pDC)
{
    // On the screen this does nothing, since the grid is a window that paints itself.
    if (pDC && pDC->IsPrinting() && GetGridCtrl()->GetSafeHwnd())
        GetGridCtrl()->OnDraw(pDC);
}

void AOracleClusterGridView::OnAddColumn()
{
    AddColumn();
}

void AOracleClusterGridView::OnDropColumn()
{
    DropSelectedColumns();
}

void AOracleClusterGridView::OnUpdateColumnCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsExistingObject());
}

void AOracleClusterGridView::OnSaveObject()
{
    // The form holds the values and builds the statements, so a save chosen on this page runs
    // there. Without a form the command has no effect.
    if (AOracleClusterDlg* pForm = GetClusterForm())
        pForm->SaveObject();
}

void AOracleClusterGridView::OnUpdateSaveObject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void AOracleClusterGridView::OnContextMenu(CWnd*, CPoint point)
{
    AMenu menu;
    menu.CreatePopupMenu();
    AppendEditCommands(menu);
    // The view is the owner of the menu, so the chosen command arrives at this view.
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}
