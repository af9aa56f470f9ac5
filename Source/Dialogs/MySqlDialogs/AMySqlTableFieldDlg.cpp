// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableFieldDlg — the column grid of the MySQL table form (see
// AMySqlTableFieldDlg.h).
#include "Dialogs/MySqlDialogs/AMySqlTableFieldDlg.h"

#include "Services/AMainFrameServices.h"
#include "AMySql/ATreeMySqlElement.h"
#include "Services/ATarvikAppServices.h"
#include "GridCtrl/AGridItem.h"
#include "GridCtrl/CGridCtrl.h"
#include "DBUtilities/AStatementRunner.h"
#include "Dialogs/MySqlDialogs/AMySqlSetEnumDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlTableDataDlg.h"
#include "ResultView/ABrowseGridCtrl.h"
#include "AMenu/AMenu.h"
#include "Kernel/AMySqlConnection.h"

#include "core/StringTable.h"
#include "ui/CResourceManager.h"

#include <algorithm>

namespace
{
// Shows a MySQL table's columns as rows of an editable grid and hands them back as plain values.
// OnInitialUpdate picks the connection, then InitGrid sets up the header and fills the rows,
// either blank or through ReadColumns. The cells hold what the user sees, while m_rows holds,
// under the same row number, the column as it was read and its SET or ENUM text, so a row deleted
// from one must go from the other. m_nReadCount parts the read rows from the added ones behind
// them. GetRows joins cells and m_rows for building statements, and ValidateColumns checks that
// same result.
constexpr UINT kAddColumn = 32921, kNewEntry = 8769, kDropColumn = 32922, kDeleteEntry = 8770;
constexpr UINT kValueListCommand = 1173, kSaveObject = 32851;
constexpr UINT kDefineEnum = 1319, kDefineSet = 1320;
constexpr UINT kLeft = 36; // DT_LEFT | DT_VCENTER | DT_SINGLELINE
// In the order of the Column enumeration, from the mark to the primary key. A new column needs its
// width at the same position: one left out would shift the others and leave a 0 at the end.
constexpr int kWidths[AMySqlTableFieldDlg::kColumnCount] = {15, 25, 100, 100, 50, 30, 30,
                                                            30, 30, 100, 50,  50, 50};

// A checkbox cell keeps its state as text. GetRows takes "1" as set and anything else as clear, so
// both places must agree.
CString flag(BOOL bSet)
{
    return bSet ? "1" : "0";
}

CString upperTrimmed(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}
} // namespace

IMPLEMENT_DYNCREATE(AMySqlTableFieldDlg, CMyGridView)

BEGIN_MESSAGE_MAP(AMySqlTableFieldDlg, CMyGridView)
ON_WM_SIZE()
ON_WM_CONTEXTMENU()
ON_COMMAND(kAddColumn, OnAddRow)
ON_COMMAND(kNewEntry, OnAddRow)
ON_COMMAND(kDropColumn, OnDropRows)
ON_COMMAND(kDeleteEntry, OnDropRows)
ON_COMMAND(kValueListCommand, OnValueList)
ON_COMMAND(kSaveObject, OnSaveObject)
END_MESSAGE_MAP()

AMySqlTableFieldDlg::AMySqlTableFieldDlg()
{
    // The grid holds no result set: no rows are fetched as it scrolls, no record is written back.
    if (auto* pGrid = GetBrowseGridCtrl())
        pGrid->SetResultMode(FALSE);
    // Entry 0 stands for the header, so that an index into m_rows is the grid row number from the
    // start.
    m_rows.resize(1);
}

AMySqlTableFieldDlg::~AMySqlTableFieldDlg() = default;

AMySqlTableChildFrame* AMySqlTableFieldDlg::GetTableFrame() const
{
    // Null when the view sits in another kind of frame; callers test it and then do without the
    // options page.
    return dynamic_cast<AMySqlTableChildFrame*>(GetParentFrame());
}

// Nothing to paint here: OnSize stretches the grid window over the whole client area.
void AMySqlTableFieldDlg::OnDraw(CDC*) {}

void AMySqlTableFieldDlg::OnInitialUpdate()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    AView::OnInitialUpdate(); // not the result view's: it would run a pending statement
    AMySqlTableChildFrame* pFrame = GetTableFrame();
    AMySqlTableDataDlg* pPage = pFrame ? pFrame->GetDataDlg() : nullptr;
    // The page's connection: the work bar's current node may be another one by now.
    if (pPage)
        m_pConnection = pPage->GetConnection();
    else if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetFormElement())
        m_pConnection = pApp->GetFormElement()->GetConnection();
    // The connection must be set by now, since both the type list and the column read use it. The
    // page decides between blank rows and a read; without a page the application's alter mode
    // does.
    InitGrid(pPage ? !pPage->IsExistingObject() : !(TarvikApp() && TarvikApp()->GetAlterMode()));
    // Handed over after the fill, so that the frame does not get the grid before its rows are
    // there.
    if (pFrame)
        pFrame->SetFieldDlg(this);
    util.SetCursor(IDC_ARROW);
}

// The order matters: the grid window has to exist before the header is written, and the type list
// has to be loaded before the rows, because SetCell passes it to the type cells. m_bFirstTime is
// cleared last, as SetupColumns still tests it.
void AMySqlTableFieldDlg::InitGrid(BOOL bCreateMode)
{
    SetUpEditGrid(kColumnCount, 1);
    CGridCtrl* pGrid = GetGridCtrl();
    SetupColumns(pGrid);
    FillRows(bCreateMode);
    m_bFirstTime = FALSE;
}

void AMySqlTableFieldDlg::SetupColumns(CGridCtrl*)
{
    // The image list is filled once; a second InitGrid on the same view keeps it.
    if (m_bFirstTime)
        SetEditMarkImages(m_images, ILC_COLOR24 | ILC_MASK, 1);
    // The cast holds only for a MySQL connection, hence the test of the kind. Otherwise the list
    // comes from a temporary connection object, and it is copied within that statement, before the
    // temporary is destroyed.
    if (m_pConnection && m_pConnection->GetKind() == DBKIND_MYSQL)
        m_types.Copy(*static_cast<AMySqlConnection*>(m_pConnection)->GetDataTypes());
    else
        m_types.Copy(*AMySqlConnection().GetDataTypes());
    // Column 0 has no title; columns 1 to 12 take the strings 1301 to 1312, so the titles must
    // stay consecutive and in column order.
    SetEditHeader(
        kColumnCount, kWidths,
        [](int nColumn)
        { return nColumn > 0 ? 1300 + static_cast<UINT>(nColumn) : 0u; }, // "Row" ... "Primary key"
        [](int) { return kLeft; });
}

void AMySqlTableFieldDlg::SetCell(int nRow, int nColumn, const CString& text, int nEditorKind, BOOL bRead,
                                  int nImage)
{
    // The mark, the number and the checkboxes are centred. The colour of a read row starts at the
    // name column, so mark and number look the same in read and added rows.
    const BOOL bCentred = nColumn < 2 || nEditorKind == GVET_CHECKBOX;
    SetEditCell(nRow, nColumn, text, nEditorKind, bCentred,
                bRead && nColumn >= kNameColumn ? kLoadedRowColour : CLR_DEFAULT,
                nColumn == kTypeColumn ? &m_types : nullptr, nImage);
}

// Writes the cells alone; a SET or ENUM definition has no cell and must be put into m_rows by the
// caller. The number shown is the grid row itself, so the first column of the table is 1.
void AMySqlTableFieldDlg::WriteRow(int nRow, const AMySqlColumnRow& row, BOOL bRead)
{
    CString number;
    number.Format("%i", nRow);
    // The image is the one place where the mark is kept: DropSelectedRows changes it and GetRows
    // turns it back into nMark.
    SetCell(nRow, kMarkColumn, CString(), GVET_EDIT, bRead, row.nMark);
    SetCell(nRow, kNumberColumn, number, GVET_EDIT, bRead);
    SetCell(nRow, kNameColumn, row.name, GVET_EDIT, bRead);
    SetCell(nRow, kTypeColumn, row.type, GVET_LIST, bRead);
    SetCell(nRow, kUnsignedColumn, flag(row.bUnsigned), GVET_CHECKBOX, bRead);
    SetCell(nRow, kBinaryColumn, flag(row.bBinary), GVET_CHECKBOX, bRead);
    SetCell(nRow, kSizeColumn, row.size, GVET_EDIT, bRead);
    SetCell(nRow, kDecimalsColumn, row.decimals, GVET_EDIT, bRead);
    SetCell(nRow, kNotNullColumn, flag(row.bNotNull), GVET_CHECKBOX, bRead);
    SetCell(nRow, kDefaultColumn, row.defaultValue, GVET_EDIT, bRead);
    SetCell(nRow, kZerofillColumn, flag(row.bZerofill), GVET_CHECKBOX, bRead);
    SetCell(nRow, kAutoIncrementColumn, flag(row.bAutoIncrement), GVET_CHECKBOX, bRead);
    SetCell(nRow, kPrimaryKeyColumn, flag(row.bPrimaryKey), GVET_CHECKBOX, bRead);
    CGridCtrl* pGrid = GetGridCtrl();
    // Rows take the header's height; the test spares a call when it is right already.
    if (pGrid->GetRowHeight(nRow) != pGrid->GetRowHeight(0))
        pGrid->SetRowHeight(nRow, pGrid->GetRowHeight(0));
}

void AMySqlTableFieldDlg::FillRows(BOOL bCreateMode)
{
    if (bCreateMode)
    {
        CGridCtrl* pGrid = GetGridCtrl();
        pGrid->SetRowCount(kInitialRows + 1);
        m_rows.resize(kInitialRows + 1);
        for (int nRow = 1; nRow <= kInitialRows; ++nRow)
            WriteRow(nRow, AMySqlColumnRow(), FALSE);
        // 1 means that no row was read: the test nRow < m_nReadCount fails from row 1 on, so the
        // initial rows count as added and can be deleted outright.
        m_nReadCount = 1;
        return;
    }
    AMySqlTableChildFrame* pFrame = GetTableFrame();
    AMySqlTableDataDlg* pPage = pFrame ? pFrame->GetDataDlg() : nullptr;
    ReadColumns(pPage ? *pPage->GetSchemaName() : CString(), pPage ? *pPage->GetObjectName() : CString());
}

void AMySqlTableFieldDlg::ReadColumns(const CString& database, const CString& table)
{
    // By column name, so that the catalogue's order and extra columns do not matter. The server's
    // version tells how its COLUMN_DEFAULT reads.
    static const std::vector<CString> kNames = {
        "COLUMN_NAME",   "COLUMN_TYPE",        "IS_NULLABLE",    "COLUMN_KEY",     "COLUMN_DEFAULT",
        "EXTRA",         "CHARACTER_SET_NAME", "COLLATION_NAME", "COLUMN_COMMENT", "GENERATION_EXPRESSION",
        "SERVER_VERSION"};
    // The server's version travels as an extra column of each row, so one statement brings both
    // the columns and the rule for reading their defaults. The order by position makes grid row n
    // the nth column of the table.
    const CString statement =
        "SELECT *, VERSION() AS SERVER_VERSION FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = " +
        AMySqlConnection::QuoteValue(database) + " AND TABLE_NAME = " + AMySqlConnection::QuoteValue(table) +
        " ORDER BY ORDINAL_POSITION";
    CGridCtrl* pGrid = GetGridCtrl();
    int nRow = 0;
    CString error;
    const int nEnd = ATreeElement::ReadInDatabase(
        CString(), m_pConnection, statement, 0, AStatementRunner::TakeEscapeKey,
        [&](const ATreeElement::CatalogueRow& values)
        {
            // The indexes follow the order of kNames, not that of the catalogue; a name inserted
            // there shifts the ones after it here.
            AMySqlTableSql::CatalogueColumn column;
            column.name = values[0];
            column.columnType = values[1];
            column.nullable = values[2];
            column.key = values[3];
            column.defaultValue = values[4];
            column.extra = values[5];
            column.charset = values[6];
            column.collation = values[7];
            column.comment = values[8];
            column.generation = values[9];
            column.serverVersion = values[10];
            const AMySqlColumnRow row = AMySqlTableSql::ReadColumn(column);
            ++nRow;
            // The grid grows by blocks, not by rows: a wide table has hundreds of them.
            if (pGrid->GetRowCount() <= nRow)
                pGrid->SetRowCount(std::max(nRow + 1, 2 * pGrid->GetRowCount()));
            // The entry must exist before the row is stored. m_rows grows row by row, while the
            // grid doubles: with 4 grid rows, row 4 makes it 8, and rows 5 to 7 need no further
            // call.
            if (static_cast<int>(m_rows.size()) <= nRow)
                m_rows.resize(static_cast<size_t>(nRow) + 1);
            m_rows[static_cast<size_t>(nRow)].read = row;
            // A fill writes a row's definition only when it reads a value list into it.
            if (!row.definition.IsEmpty())
                m_rows[static_cast<size_t>(nRow)].definition = row.definition;
            WriteRow(nRow, row, TRUE);
            return true;
        },
        error, FALSE, kNames);
    // Cuts off the spare rows of the last doubling. After 5 columns the grid has 8 rows and goes
    // back to 6, the header included; without this GetRows would return blank rows as well.
    pGrid->SetRowCount(nRow + 1);
    if (nEnd == ATreeElement::kReadFailed && !error.IsEmpty())
        AUtil().ShowError(error);
    // Counts the header too, so that nRow < m_nReadCount is true for exactly the rows filled
    // above. Rows that arrived before a failed read count as read.
    m_nReadCount = nRow + 1;
}

void AMySqlTableFieldDlg::AddRow()
{
    CGridCtrl* pGrid = GetGridCtrl();
    if (!pGrid->GetSafeHwnd())
        return;
    // The old count is the index of the new last row, as row 0 is the header. m_nReadCount stays
    // as it is, which makes the row an added one.
    const int nRow = pGrid->GetRowCount();
    pGrid->SetRowCount(nRow + 1);
    if (static_cast<int>(m_rows.size()) <= nRow)
        m_rows.resize(static_cast<size_t>(nRow) + 1);
    // m_rows may be longer than the grid after a shorter read, so an entry left at this index is
    // replaced; its old definition would otherwise belong to the new row.
    m_rows[static_cast<size_t>(nRow)] = RowData();
    AMySqlColumnRow row;
    row.nMark = AMySqlColumnRow::kKept;
    WriteRow(nRow, row, FALSE);
    pGrid->Invalidate();
}

void AMySqlTableFieldDlg::DropSelectedRows()
{
    CGridCtrl* pGrid = GetGridCtrl();
    DropSelected(
        [&](int nRow)
        {
            // A read column exists on the server, so its row must stay for AlterClauses to write
            // DROP COLUMN. The mark toggles, and a second call on the row takes the drop back.
            if (nRow < m_nReadCount)
            {
                const int nImage = pGrid->GetItemImage(nRow, kMarkColumn);
                pGrid->SetItemImage(nRow, kMarkColumn,
                                    nImage == AMySqlColumnRow::kDropped ? AMySqlColumnRow::kKept
                                                                        : AMySqlColumnRow::kDropped);
                return;
            }
            // An added row is unknown to the server and simply goes. Its m_rows entry goes with
            // it, or the rows below would take their neighbour's definition.
            pGrid->DeleteRow(nRow);
            if (nRow < static_cast<int>(m_rows.size()))
                m_rows.erase(m_rows.begin() + nRow);
        });
}

void AMySqlTableFieldDlg::ResetGrid(BOOL bKeep)
{
    if (bKeep)
        return;
    GetGridCtrl()->DeleteAllItems();
    // The definitions stay with their rows; the read columns go with the cells.
    for (RowData& data : m_rows)
        data.read = AMySqlColumnRow();
    // With 0 no row passes as read until the next fill sets the count again.
    m_nReadCount = 0;
}

int AMySqlTableFieldDlg::GetRowCount()
{
    return GetGridCtrl()->GetRowCount();
}

CString AMySqlTableFieldDlg::GetCellText(int nRow, int nColumn)
{
    CGridCtrl* pGrid = GetGridCtrl();
    if (nRow < 0 || nColumn < 0 || nRow >= pGrid->GetRowCount() || nColumn >= kColumnCount)
        return CString();
    return pGrid->GetItemText(nRow, nColumn);
}

// Row 0, a negative row and a row without an entry give an empty text, so the focus row can be
// passed unchecked.
CString AMySqlTableFieldDlg::GetDefinition(int nRow) const
{
    return nRow > 0 && nRow < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(nRow)].definition
                                                              : CString();
}

// Makes the missing entries up to nRow, since a definition may be set before a fill has reached
// that row.
void AMySqlTableFieldDlg::SetDefinition(int nRow, const CString& definition)
{
    if (nRow <= 0)
        return;
    if (static_cast<int>(m_rows.size()) <= nRow)
        m_rows.resize(static_cast<size_t>(nRow) + 1);
    m_rows[static_cast<size_t>(nRow)].definition = definition;
}

// Element i of the result is grid row i + 1. Blank rows and rows marked as dropped are included,
// because GetReadRows must line up with it index by index.
std::vector<AMySqlColumnRow> AMySqlTableFieldDlg::GetRows()
{
    std::vector<AMySqlColumnRow> rows;
    CGridCtrl* pGrid = GetGridCtrl();
    for (int nRow = 1; nRow < pGrid->GetRowCount(); ++nRow)
    {
        const BOOL bRead = nRow < m_nReadCount;
        // Starting from the read record carries along what no cell shows, such as character set,
        // comment and the server's default; the cells then overwrite the values that can be
        // edited.
        AMySqlColumnRow row = bRead && nRow < static_cast<int>(m_rows.size())
                                  ? m_rows[static_cast<size_t>(nRow)].read
                                  : AMySqlColumnRow();
        row.bRead = bRead;
        const int nImage = pGrid->GetItemImage(nRow, kMarkColumn);
        // Image 0 is the drop mark and 1 the kept mark; anything else, as in a row without an
        // image, means no mark.
        row.nMark = nImage == 0 ? AMySqlColumnRow::kDropped
                                : (nImage == 1 ? AMySqlColumnRow::kKept : AMySqlColumnRow::kNoMark);
        row.name = GetCellText(nRow, kNameColumn);
        row.type = GetCellText(nRow, kTypeColumn);
        row.size = GetCellText(nRow, kSizeColumn);
        row.decimals = GetCellText(nRow, kDecimalsColumn);
        row.defaultValue = GetCellText(nRow, kDefaultColumn);
        auto on = [&](int nColumn) { return GetCellText(nRow, nColumn).Trim() == "1"; };
        row.bUnsigned = on(kUnsignedColumn);
        row.bBinary = on(kBinaryColumn);
        row.bNotNull = on(kNotNullColumn);
        row.bZerofill = on(kZerofillColumn);
        row.bAutoIncrement = on(kAutoIncrementColumn);
        row.bPrimaryKey = on(kPrimaryKeyColumn);
        row.definition = GetDefinition(nRow);
        rows.push_back(row);
    }
    return rows;
}

std::vector<AMySqlColumnRow> AMySqlTableFieldDlg::GetReadRows() const
{
    std::vector<AMySqlColumnRow> rows;
    const int nCount = GetGridCtrl()->GetRowCount();
    // An added row gets an empty record instead of being skipped, so that the indexes stay those
    // of GetRows.
    for (int nRow = 1; nRow < nCount; ++nRow)
        rows.push_back(nRow < m_nReadCount && nRow < static_cast<int>(m_rows.size())
                           ? m_rows[static_cast<size_t>(nRow)].read
                           : AMySqlColumnRow());
    return rows;
}

BOOL AMySqlTableFieldDlg::ValidateColumns()
{
    AMySqlTableSql::Failure failure;
    // Validate returns TRUE when it has found a failure, the reverse of this method's result.
    if (!AMySqlTableSql::Validate(GetRows(), failure))
        return TRUE;
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowOutputText(AMySqlTableSql::FailureText(failure));
    // failure.nRow counts from 0 without the header, so index 0 is grid row 1. The column number
    // is already the grid's.
    GetGridCtrl()->SetFocusCell(failure.nRow + 1, failure.nColumn);
    return FALSE;
}

void AMySqlTableFieldDlg::OnEditValueList()
{
    const int nRow = GetGridCtrl()->GetFocusCell().row;
    // Without a focus cell, or with the focus on the header, there is no column to edit.
    if (nRow < 1 || nRow >= GetRowCount())
        return;
    AMySqlSetEnumDlg dialog(nullptr);
    dialog.SetValueList(GetDefinition(nRow));
    dialog.SetDefaultKeyword(upperTrimmed(GetCellText(nRow, kTypeColumn)));
    // Only OK stores the list. No cell changes with it; CellsChanged notices the edit by comparing
    // the definitions.
    if (dialog.DoModal() == IDOK)
        SetDefinition(nRow, dialog.GetValueList());
}

void AMySqlTableFieldDlg::OnSize(UINT nType, int cx, int cy)
{
    CMyGridView::OnSize(nType, cx, cy);
    // A size message can arrive while the view is being created, before the grid has its window.
    if (GetGridCtrl()->GetSafeHwnd())
        GetGridCtrl()->MoveWindow(0, 0, cx, cy);
}

void AMySqlTableFieldDlg::OnContextMenu(CWnd*, CPoint point)
{
    AMenu menu;
    menu.CreatePopupMenu();
    AppendEditCommands(menu);
    AppendRowCommands(menu);
    // Without a focus row the text is empty and the value-list command is left out. The prefix
    // test accepts the type in any case and with blanks around it.
    const CString type = upperTrimmed(GetCellText(GetGridCtrl()->GetFocusCell().row, kTypeColumn));
    if (type.Find("ENUM") == 0 || type.Find("SET") == 0)
    {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendItem(type.Find("ENUM") == 0 ? kDefineEnum : kDefineSet, kValueListCommand, -1);
    }
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}

void AMySqlTableFieldDlg::OnAddRow()
{
    AddRow();
}

void AMySqlTableFieldDlg::OnDropRows()
{
    DropSelectedRows();
}

void AMySqlTableFieldDlg::OnValueList()
{
    OnEditValueList();
}

void AMySqlTableFieldDlg::OnSaveObject()
{
    // The page validates the rows before it saves.
    AMySqlTableChildFrame* pFrame = GetTableFrame();
    // Without the page there is nothing to build a statement from, so the rows are merely checked.
    if (AMySqlTableDataDlg* pPage = pFrame ? pFrame->GetDataDlg() : nullptr)
        pPage->SaveObject();
    else
        ValidateColumns();
}
