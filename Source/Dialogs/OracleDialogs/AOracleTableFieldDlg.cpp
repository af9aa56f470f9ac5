// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableFieldDlg, the column grid of the Oracle table window
// (see AOracleTableFieldDlg.h).
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"

#include "ResultView/ABrowseGridCtrl.h"
#include "GridCtrl/AGridItem.h"
#include "AMenu/AMenu.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "Windows/AView.h"
#include "GridCtrl/CGridCtrl.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDefinition.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Kernel/AOracleConnection.h"

#include "core/StringTable.h"
#include "ui/CResourceManager.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Several commands lead to the same handler: the message map sends two of them to OnAddRow and
// three to OnDropRows.
constexpr UINT kAddColumn = 32921, kNewEntry = 8769, kDropColumn = 32922, kDeleteEntry = 8770,
               kDeleteRecord = 8873, kSaveObject = 32851;
constexpr UINT kCentred = 37; // DT_CENTER | DT_VCENTER | DT_SINGLELINE
// The widths given to SetColumnWidth (which adds 20 pixels) and the header texts.
constexpr int kWidths[AOracleTableFieldDlg::kColumnCount] = {15, 25, 150, 100, 50,  50, 50,
                                                             50, 50, 50,  100, 100, 100};
constexpr UINT kHeaders[AOracleTableFieldDlg::kColumnCount] = {0,    1824, 1825, 1826, 1834, 1843, 1836,
                                                               1837, 1838, 1839, 1840, 1841, 1842};
// The number of columns kColumnSelect returns. ReadColumns appends the result of the unique test
// as an eleventh value, at index 10.
constexpr int kCatalogueColumns = 10;
constexpr int kFoundBufferSize = 16; // the constraint query's one value is the constant 1
constexpr int kFillBlockRows = 64;   // rows of a block the grid shows while the worker reads on

// Joins the columns with their comments, check conditions and primary key. The outer joins keep
// columns that have none of these. A column with two check constraints comes back as two rows,
// which ReadColumns folds into one; ordering by column_id keeps such rows next to each other.
// Oracle stores NOT NULL as a check constraint too, so such conditions appear among the results.
constexpr const char* kColumnSelect =
    "SELECT tc.column_name,        tc.data_type,        tc.data_length,        tc.data_precision,        "
    "tc.data_scale,        tc.nullable,        tc.data_default,        co.comments,        "
    "cons_check.search_condition,        cons_primary.primary_yes FROM   sys.all_tab_columns tc,        "
    "sys.all_col_comments co,        (         SELECT cc.column_name,                c.search_condition  "
    "       FROM   all_constraints c,         \t   all_cons_columns cc         WHERE  c.owner = '%s'     "
    "    AND    c.table_name = '%s'         AND    c.constraint_type = 'C'         AND    cc.owner = "
    "c.owner         AND    cc.constraint_name = c.constraint_name        ) cons_check,        (         "
    "SELECT cc.column_name,                1 AS primary_yes         FROM   all_constraints c,         \t   "
    "all_cons_columns cc         WHERE  c.owner = '%s'         AND    c.table_name = '%s'         AND    "
    "c.constraint_type = 'P'         AND    cc.owner = c.owner         AND    cc.constraint_name = "
    "c.constraint_name        ) cons_primary WHERE  tc.owner = '%s' AND    tc.table_name = '%s' AND    "
    "tc.owner = co.owner (+) AND    tc.table_name = co.table_name (+) AND    tc.column_name = "
    "co.column_name (+)  AND    tc.column_name = cons_check.column_name (+) AND    tc.column_name = "
    "cons_primary.column_name (+) ORDER BY column_id";
// Asks for one constraint type on one column. Any returned row is the answer, so the value
// selected does not matter.
constexpr const char* kConstraintSelect =
    "SELECT 1 FROM   all_constraints c,        all_cons_columns cc WHERE  c.owner = '%s' AND    "
    "c.table_name = '%s' AND    c.constraint_type = '%s' AND    cc.owner = c.owner AND    "
    "cc.constraint_name = c.constraint_name AND    cc.column_name = '%s'";

} // namespace

IMPLEMENT_DYNCREATE(AOracleTableFieldDlg, CMyGridView)

BEGIN_MESSAGE_MAP(AOracleTableFieldDlg, CMyGridView)
ON_WM_CONTEXTMENU()
ON_COMMAND(kAddColumn, OnAddRow)
ON_COMMAND(kNewEntry, OnAddRow)
ON_COMMAND(kDropColumn, OnDropRows)
ON_COMMAND(kDeleteEntry, OnDropRows)
ON_COMMAND(kDeleteRecord, OnDropRows)
ON_COMMAND(kSaveObject, OnSaveObject)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

AOracleTableFieldDlg::AOracleTableFieldDlg()
{
    // An edit grid, not a result set: no rows are fetched as it scrolls, none written back.
    if (ABrowseGridCtrl* pGrid = GetBrowseGridCtrl())
        pGrid->SetResultMode(FALSE);
    // A first choice of connection only; OnInitialUpdate replaces it with the table form's own as
    // soon as the form can be reached.
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetFormElement())
        m_pConnection = pApp->GetFormElement()->GetConnection();
}

AOracleTableFieldDlg::~AOracleTableFieldDlg() = default;

// ---- Statements and reading ----

CString AOracleTableFieldDlg::BuildColumnSelect(const CString& owner, const CString& table)
{
    const CString o = AOracleUtil::QuoteLiteral(owner), t = AOracleUtil::QuoteLiteral(table);
    CString sql;
    // The query names owner and table three times: for the check constraints, for the primary key
    // and for the columns themselves. The pairs must stay in step with its six placeholders.
    sql.Format(kColumnSelect, o.GetString(), t.GetString(), o.GetString(), t.GetString(), o.GetString(),
               t.GetString());
    return sql;
}

CString AOracleTableFieldDlg::BuildConstraintSelect(const CString& owner, const CString& table,
                                                    const CString& column, const CString& type)
{
    CString sql;
    // The placeholders come in the order owner, table, type, column, so type and column are passed
    // the other way round than in the parameter list.
    sql.Format(kConstraintSelect, AOracleUtil::QuoteLiteral(owner).GetString(),
               AOracleUtil::QuoteLiteral(table).GetString(), AOracleUtil::QuoteLiteral(type).GetString(),
               AOracleUtil::QuoteLiteral(column).GetString());
    return sql;
}

// TRUE only when the query ran to its end and returned a row. No connection, a failed query and a
// missing constraint all give FALSE.
BOOL AOracleTableFieldDlg::HasConstraint(AConnection* pConnection, const CString& owner, const CString& table,
                                         const CString& column, const CString& type)
{
    if (pConnection == nullptr)
        return FALSE;
    // On the worker of a column read this runs right there, beside the open list.
    AStatementRunner runner(pConnection, BuildConstraintSelect(owner, table, column, type));
    runner.SetColumns(1, kFoundBufferSize); // not the usual 4,096 characters, once per column
    AStatementRunner::Row row;
    return runner.ReadFirstRow(row) == AStatementRunner::kDone && !row.empty();
}

// Chooses what the size cell shows. The precision wins when there is one: NUMBER(10,2) has length
// 22 and precision 10 and shows 10. A plain NUMBER and a DATE show nothing, because their length
// is a storage size that nobody declares. VARCHAR2(30) shows its length, 30.
CString AOracleTableFieldDlg::SizeText(const CString& type, const CString& length, const CString& precision)
{
    CString upper = type;
    upper.MakeUpper();
    const BOOL bNoLength = upper == "DATE" || (upper == "NUMBER" && length == "22");
    return !precision.IsEmpty() ? precision : (bNoLength ? CString() : length);
}

// Reads the table's columns into the list, one entry per column, and calls fnRead after each block
// so that the grid can fill while the read goes on. FALSE means that the read did not reach its
// end; columns may then hold the part read so far.
BOOL AOracleTableFieldDlg::ReadColumns(AConnection* pConnection, const CString& owner, const CString& table,
                                       std::vector<CatalogueColumn>& columns, CString& error,
                                       const std::function<void(const std::vector<CatalogueColumn>&)>& fnRead)
{
    error.Empty();
    if (pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, BuildColumnSelect(owner, table), kCatalogueColumns);
    runner.SetShowErrors(TRUE);    // a failure shows the cursor's error box
    runner.SetPiecewiseLong(TRUE); // data_default and search_condition are LONG
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    // The rows only go into the list: the worker reads on while a new window paints meanwhile.
    runner.SetReadAhead(TRUE);
    if (fnRead)
        runner.SetBlockRows(kFillBlockRows); // smaller blocks: the rows are shown while more are read
    // The unique test of each column, on the worker while the list is open; the rows of one
    // column (one per check constraint) are next to each other and share one test.
    AStatementRunner::WorkerSteps steps;
    // The lambda keeps the last column name and its test result between rows, hence mutable. Owner
    // and table are captured by value, as the step runs on the worker and must not depend on the
    // caller's variables.
    steps.fnEachRow = [pConnection, owner, table, last = CString(),
                       lastUnique = CString()](AStatementRunner::Row& row) mutable
    {
        if (row.empty())
            return;
        // Only a new column name costs a query. Three rows for a column with three check
        // constraints run the test once and share its result.
        if (row[0] != last || last.IsEmpty())
        {
            last = row[0];
            lastUnique = HasConstraint(pConnection, owner, table, row[0], "U") ? "1" : "0";
        }
        row.push_back(lastUnique);
    };
    runner.SetWorkerSteps(std::move(steps));
    const AStatementRunner::End end = runner.Run(
        [&columns, &fnRead](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                // A row that did not get its eleventh value is passed over, because row[10] is
                // read below.
                if (row.size() <= kCatalogueColumns)
                    continue;
                // Compares with the last entry of the whole list and not of this block, so a
                // column whose rows are split between two blocks is still joined.
                if (!columns.empty() && columns.back().name == row[0])
                {
                    // A further check constraint on the same column: one row, the conditions joined.
                    CatalogueColumn& column = columns.back();
                    // Conditions "A > 0" and "A < 9" become "A > 0 AND A < 9". An empty one is
                    // skipped, so no stray AND is written.
                    if (!row[8].IsEmpty())
                        column.condition =
                            column.condition.IsEmpty() ? row[8] : column.condition + " AND " + row[8];
                    continue;
                }
                CatalogueColumn column;
                column.name = row[0];
                column.type = row[1];
                column.length = row[2];
                column.precision = row[3];
                column.scale = row[4];
                column.nullable = row[5];
                column.defaultValue = row[6];
                column.comment = row[7];
                column.condition = row[8];
                column.primary = row[9];
                column.bUnique = row[10] == "1";
                columns.push_back(column);
            }
            // Hands over the whole list read so far, not just the new block. The last entry may
            // still grow when the next block starts with the same column.
            if (fnRead)
                fnRead(columns);
            return true;
        });
    // Only a failure fills the error text; a read that ended early for another reason returns
    // FALSE with error empty.
    if (end == AStatementRunner::kFailed)
        error = runner.GetError();
    return end == AStatementRunner::kDone;
}

// ---- The frame and the table form ----

AOracleTableChildFrame* AOracleTableFieldDlg::GetTableFrame() const
{
    // Null when the view sits in another kind of frame; GetTableForm and GetDefinition pass that
    // on, so their callers test the result.
    return dynamic_cast<AOracleTableChildFrame*>(GetParentFrame());
}

AOracleTableDlg* AOracleTableFieldDlg::GetTableForm() const
{
    AOracleTableChildFrame* pFrame = GetTableFrame();
    return pFrame ? pFrame->GetTableForm() : nullptr;
}

AOracleTableDefinition* AOracleTableFieldDlg::GetDefinition() const
{
    AOracleTableDlg* pForm = GetTableForm();
    return pForm ? &pForm->GetDefinition() : nullptr;
}

// Asks the catalogue about the table the form has open, over the form's connection. Without a form
// the answer is FALSE.
BOOL AOracleTableFieldDlg::HasColumnConstraint(const CString& column, const CString& type)
{
    AOracleTableDlg* pForm = GetTableForm();
    if (!pForm)
        return FALSE;
    return HasConstraint(pForm->GetConnection(), *pForm->GetSchemaName(), *pForm->GetObjectName(), column,
                         type);
}

// ---- Building the grid ----

void AOracleTableFieldDlg::OnInitialUpdate()
{
    // Registers the page with the frame before anything else, so the form can reach it while the
    // grid is being filled.
    if (AOracleTableChildFrame* pFrame = GetTableFrame())
        pFrame->SetColumnPage(this);
    AUtil util;
    util.SetCursor(IDC_WAIT);
    AView::OnInitialUpdate(); // not the result view's: it would run a pending statement
    // The form's connection: the work bar's current node may be another one by now.
    AOracleTableDlg* pForm = GetTableForm();
    if (pForm)
        m_pConnection = pForm->GetConnection();
    // An existing object is loaded from the catalogue, a new one starts with blank rows. Without a
    // form the application's alter mode decides.
    CreateGrid(pForm ? !pForm->IsExistingObject() : !(TarvikApp() && TarvikApp()->GetAlterMode()));
    util.SetCursor(IDC_ARROW);
}

// The order matters: the header step fills m_types, and the type cells made by FillRows point to
// that list.
void AOracleTableFieldDlg::CreateGrid(BOOL bCreateMode)
{
    SetUpEditGrid(kColumnCount, kInitialRows);
    SetupHeader();
    FillRows(bCreateMode);
    m_bCreateGrid = FALSE;
}

void AOracleTableFieldDlg::SetupHeader()
{
    // The images are set up on the first pass only; CreateGrid clears the flag at its end.
    if (m_bCreateGrid)
        SetEditMarkImages(m_images, ILC_COLOR24 | ILC_MASK, 10); // kMarked, kUnmarked
    auto* pOracle = dynamic_cast<AOracleConnection*>(m_pConnection);
    // Without an Oracle connection the types come from a temporary AOracleConnection. It lives
    // until the end of this statement, so the list has to be copied and its pointer must not be
    // kept.
    m_types.Copy(pOracle ? *pOracle->GetDataTypes() : *AOracleConnection().GetDataTypes());
    SetEditHeader(
        kColumnCount, kWidths, [](int nColumn) { return kHeaders[nColumn]; }, [](int) { return kCentred; });
}

void AOracleTableFieldDlg::SetCell(int nRow, int nColumn, const CString& text, int nEditorKind, BOOL bCentred,
                                   COLORREF crBk, int nImage)
{
    // Only the type column gets a list of choices. The cell receives the address of m_types, which
    // therefore has to live as long as the grid.
    SetEditCell(nRow, nColumn, text, nEditorKind, bCentred, crBk, nColumn == kTypeColumn ? &m_types : nullptr,
                nImage);
}

void AOracleTableFieldDlg::FillRows(BOOL bCreateMode)
{
    CGridCtrl* pGrid = GetGridCtrl();
    if (!bCreateMode)
    {
        LoadColumns();
        return;
    }
    // One more than the column rows, because the header is counted as a row.
    pGrid->SetRowCount(kInitialRows + 1);
    for (int nRow = 1; nRow <= kInitialRows; ++nRow)
    {
        pGrid->SetRowHeight(nRow, pGrid->GetRowHeight(0));
        CString number;
        number.Format("%i", nRow);
        SetCell(nRow, kNumberColumn, number, GVET_EDIT, TRUE, CLR_DEFAULT);
        for (int nColumn : std::initializer_list<int>{kNameColumn, kSizeColumn, kScaleColumn, kDefaultColumn,
                                                      kConstraintColumn, kCommentColumn})
            SetCell(nRow, nColumn, CString(), GVET_EDIT, FALSE, CLR_DEFAULT);
        SetCell(nRow, kTypeColumn, CString(), GVET_LIST, FALSE, CLR_DEFAULT);
        // The columns from NOT NULL to the reference box are neighbours, so a loop over their
        // numbers covers the check boxes. A new column placed between them would become a check
        // box as well.
        for (int nColumn = kNotNullColumn; nColumn <= kRefColumn; ++nColumn)
            SetCell(nRow, nColumn, "0", GVET_CHECKBOX, TRUE, CLR_DEFAULT);
    }
    m_nNextRow = kInitialRows + 1;
    // No row counts as loaded here, so DropSelectedRows deletes a selected row outright instead of
    // marking it.
    m_nLoadedRows = 0;
}

// Fills the grid and the definition from the catalogue. The grid grows during the read, whereas
// the definition is filled only after the read has succeeded, so a failed read never replaces its
// lists with half a table.
void AOracleTableFieldDlg::LoadColumns()
{
    CGridCtrl* pGrid = GetGridCtrl();
    AOracleTableDlg* pForm = GetTableForm();
    const CString owner = pForm ? *pForm->GetSchemaName() : CString();
    const CString table = pForm ? *pForm->GetObjectName() : CString();
    std::vector<CatalogueColumn> columns;
    CString error;
    // The rows go into the grid block by block while the worker reads on.
    int nFilled = 0;
    // nFilled carries the number of rows already shown from one block to the next, so each call
    // adds only the new ones.
    const BOOL bRead = ReadColumns(m_pConnection, owner, table, columns, error,
                                   [this, &nFilled](const std::vector<CatalogueColumn>& read)
                                   { nFilled = FillLoadedRows(read, nFilled); });
    if (!bRead)
    {
        // The header row only, the cursor's error shown; the lists stay as they were.
        pGrid->SetRowCount(1);
        m_nNextRow = 1;
        return;
    }
    // Brings the last row's condition up to date and adds any row not yet shown. When the blocks
    // have delivered everything, no row is added.
    FillLoadedRows(columns, nFilled);
    const int nRows = static_cast<int>(columns.size());
    AOracleTableDefinition* pDefinition = GetDefinition();
    if (pDefinition)
    {
        pDefinition->ClearColumns();
        for (int r = 1; r <= nRows; ++r)
        {
            const CatalogueColumn& column = columns[static_cast<size_t>(r - 1)];
            // The order of the values must match the list numbers of AOracleTableDefinition and
            // the order in StoreRowsInDefinition. The texts must match what the cells give back as
            // well, for instance "Y" for not null as GetNotNull returns it; otherwise an untouched
            // column would count as changed.
            const CString values[AOracleTableDefinition::kColumnListCount] = {
                column.name,
                column.type,
                SizeText(column.type, column.length, column.precision),
                column.scale,
                column.nullable == "Y" ? "N" : "Y",
                column.primary,
                column.bUnique ? "1" : "0",
                "0",
                column.defaultValue,
                column.condition,
                column.comment};
            for (int nList = 0; nList < AOracleTableDefinition::kColumnListCount; ++nList)
                pDefinition->GetColumns(nList).Add(values[nList]);
        }
    }
    m_nNextRow = nRows + 1;
    // One past the last loaded row: with 5 loaded columns it is 6, and a row is a loaded one when
    // its number is below that.
    m_nLoadedRows = nRows + 1;
    // The baseline is taken once the lists are complete. Later changes are measured against it,
    // and loadedName reads the original names from it.
    if (pDefinition)
        pDefinition->KeepBaselineColumns();
}

// Shows the entries after nFilled and returns the new number of rows shown. It is called with the
// growing list of ReadColumns, so a call without new entries must leave the rows alone.
int AOracleTableFieldDlg::FillLoadedRows(const std::vector<CatalogueColumn>& columns, int nFilled)
{
    CGridCtrl* pGrid = GetGridCtrl();
    const int nRows = static_cast<int>(columns.size());
    // The last row filled may have gained a further check condition since.
    if (nFilled > 0 && nFilled <= nRows)
        SetCell(nFilled, kConstraintColumn, columns[static_cast<size_t>(nFilled - 1)].condition, GVET_EDIT,
                TRUE, kLoadedRowColour);
    if (nRows <= nFilled)
        return nFilled;
    pGrid->SetRowCount(nRows + 1);
    const int nHeight = pGrid->GetRowHeight(0);
    for (int r = nFilled + 1; r <= nRows; ++r)
    {
        const CatalogueColumn& column = columns[static_cast<size_t>(r - 1)];
        // Sets the height only where it differs, which spares the grid a call for most rows of a
        // long table.
        if (pGrid->GetRowHeight(r) != nHeight)
            pGrid->SetRowHeight(r, nHeight);
        CString number;
        number.Format("%i", r);
        // Loaded rows get the unmarked image, which DropSelectedRows later toggles and
        // GetMarkedRows looks for.
        SetCell(r, kMarkColumn, CString(), GVET_EDIT, TRUE, CLR_DEFAULT, kUnmarked);
        SetCell(r, kNumberColumn, number, GVET_EDIT, TRUE, CLR_DEFAULT);
        SetCell(r, kNameColumn, column.name, GVET_EDIT, FALSE, kLoadedRowColour);
        SetCell(r, kTypeColumn, column.type, GVET_LIST, FALSE, kLoadedRowColour);
        SetCell(r, kSizeColumn, SizeText(column.type, column.length, column.precision), GVET_EDIT, FALSE,
                kLoadedRowColour);
        SetCell(r, kScaleColumn, column.scale, GVET_EDIT, FALSE, kLoadedRowColour);
        SetCell(r, kNotNullColumn, column.nullable == "Y" ? "0" : "1", GVET_CHECKBOX, TRUE, kLoadedRowColour);
        SetCell(r, kPrimaryKeyColumn, column.primary, GVET_CHECKBOX, TRUE, kLoadedRowColour);
        SetCell(r, kUniqueColumn, column.bUnique ? "1" : "0", GVET_CHECKBOX, TRUE, kLoadedRowColour);
        SetCell(r, kRefColumn, "0", GVET_CHECKBOX, TRUE, kLoadedRowColour);
        SetCell(r, kDefaultColumn, column.defaultValue, GVET_EDIT, TRUE, kLoadedRowColour);
        SetCell(r, kConstraintColumn, column.condition, GVET_EDIT, TRUE, kLoadedRowColour);
        SetCell(r, kCommentColumn, column.comment, GVET_EDIT, TRUE, kLoadedRowColour);
    }
    return nRows;
}

// Appends one blank row at m_nNextRow. It gets the default colour instead of the loaded rows'
// colour and lies at or above m_nLoadedRows, so dropping it deletes it at once.
void AOracleTableFieldDlg::AddRow()
{
    CGridCtrl* pGrid = GetGridCtrl();
    if (!pGrid->GetSafeHwnd())
        return;
    const int nRow = m_nNextRow;
    pGrid->SetRowCount(nRow + 1);
    pGrid->SetRowHeight(nRow, pGrid->GetRowHeight(0));
    CString number;
    number.Format("%i", nRow);
    SetCell(nRow, kMarkColumn, CString(), GVET_EDIT, TRUE, CLR_DEFAULT, kUnmarked);
    SetCell(nRow, kNumberColumn, number, GVET_EDIT, TRUE, CLR_DEFAULT);
    for (int nColumn = kNameColumn; nColumn <= kScaleColumn; ++nColumn)
        SetCell(nRow, nColumn, CString(), nColumn == kTypeColumn ? GVET_LIST : GVET_EDIT, FALSE, CLR_DEFAULT);
    // The cell starts empty rather than "0". GetNotNull reads everything but "1" as "N", so the
    // column is nullable either way.
    SetCell(nRow, kNotNullColumn, CString(), GVET_CHECKBOX, TRUE, CLR_DEFAULT);
    for (int nColumn = kPrimaryKeyColumn; nColumn <= kRefColumn; ++nColumn)
        SetCell(nRow, nColumn, "0", GVET_CHECKBOX, TRUE, CLR_DEFAULT);
    for (int nColumn = kDefaultColumn; nColumn <= kCommentColumn; ++nColumn)
        SetCell(nRow, nColumn, CString(), GVET_EDIT, TRUE, CLR_DEFAULT);
    ++m_nNextRow;
    pGrid->Invalidate();
}

// Dropping means two things here. A loaded column exists on the server, so its row stays and only
// its mark is toggled until the save drops it. A row added since the load exists only in the grid
// and is deleted at once.
void AOracleTableFieldDlg::DropSelectedRows()
{
    CGridCtrl* pGrid = GetGridCtrl();
    DropSelected(
        [&](int nRow)
        {
            // Tests the number shown in the row. With 5 loaded columns m_nLoadedRows is 6: number
            // 5 is marked, number 6 is deleted.
            if (std::atoi(pGrid->GetItemText(nRow, kNumberColumn).GetString()) < m_nLoadedRows)
                pGrid->ToggleSelectedImages(kMarkColumn, kNameColumn, nRow);
            else if (pGrid->DeleteRow(nRow))
                --m_nNextRow;
        });
}

// Removes rows whose columns are gone from the server and keeps both counters in step. With 5
// loaded columns both counters stand at 6; removing rows 2 and 4 brings both to 4. The caller's
// list may be in any order, since a sorted copy is used.
void AOracleTableFieldDlg::RemoveRows(const std::vector<int>& rows)
{
    CGridCtrl* pGrid = GetGridCtrl();
    if (!pGrid->GetSafeHwnd() || rows.empty())
        return;
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    // Highest first, so that a removal moves no row still to be removed.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
    {
        const BOOL bLoaded = *it < m_nLoadedRows;
        // A row the grid refuses to delete must not be counted, or the next added row would land
        // on top of an existing one.
        if (!pGrid->DeleteRow(*it))
            continue;
        --m_nNextRow;
        if (bLoaded)
            --m_nLoadedRows;
    }
    // The numbers must close up again, because DropSelectedRows tells loaded rows from new ones by
    // the number in the cell.
    pGrid->RenumberRows(kNumberColumn);
    pGrid->Invalidate();
}

// ---- What the table form reads ----

int AOracleTableFieldDlg::GetRowCount()
{
    return GetGridCtrl()->GetRowCount();
}

// Returns a reference to the one member m_cellText, which the next call overwrites. Copy the text
// before reading a second cell. A position outside the grid gives an empty text.
const CString& AOracleTableFieldDlg::GetCellText(int nRow, int nColumn)
{
    CGridCtrl* pGrid = GetGridCtrl();
    if (nRow < 0 || nColumn < 0 || nRow >= pGrid->GetRowCount() || nColumn >= pGrid->GetColumnCount())
        m_cellText.Empty();
    else
        m_cellText = pGrid->GetItemText(nRow, nColumn);
    return m_cellText;
}

// Returns a copy, so the getters built on it can be used side by side in one expression, as
// StoreRowsInDefinition does.
CString AOracleTableFieldDlg::DataCell(int nRow, int nColumn)
{
    return nRow < GetRowCount() ? GetCellText(nRow, nColumn) : CString();
}

CString AOracleTableFieldDlg::GetColumnName(int nRow)
{
    return DataCell(nRow, kNameColumn);
}

CString AOracleTableFieldDlg::GetDataType(int nRow)
{
    return DataCell(nRow, kTypeColumn);
}

CString AOracleTableFieldDlg::GetSize(int nRow)
{
    return DataCell(nRow, kSizeColumn);
}

CString AOracleTableFieldDlg::GetScale(int nRow)
{
    return DataCell(nRow, kScaleColumn);
}

CString AOracleTableFieldDlg::GetNotNull(int nRow)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return CString();
    // Translates the check box into the "Y" or "N" of the definition's lists. The primary key,
    // unique and reference getters return the cell's own text instead.
    return GetCellText(nRow, kNotNullColumn) == "1" ? "Y" : "N";
}

CString AOracleTableFieldDlg::GetPrimaryKey(int nRow)
{
    return DataCell(nRow, kPrimaryKeyColumn);
}

CString AOracleTableFieldDlg::GetUnique(int nRow)
{
    return DataCell(nRow, kUniqueColumn);
}

CString AOracleTableFieldDlg::GetRef(int nRow)
{
    return DataCell(nRow, kRefColumn);
}

CString AOracleTableFieldDlg::GetDefault(int nRow)
{
    return DataCell(nRow, kDefaultColumn);
}

CString AOracleTableFieldDlg::GetConstraint(int nRow)
{
    return DataCell(nRow, kConstraintColumn);
}

CString AOracleTableFieldDlg::GetComment(int nRow)
{
    return DataCell(nRow, kCommentColumn);
}

// Replaces the definition's current lists with the contents of the grid. The baseline is not
// touched here, so the form can compare the two afterwards.
void AOracleTableFieldDlg::StoreRowsInDefinition()
{
    AOracleTableDefinition* pDefinition = GetDefinition();
    const int nCount = GetRowCount();
    // With only the header row there is nothing to store, and the lists keep what they had.
    if (!pDefinition || nCount <= 1)
        return;
    pDefinition->ClearColumns();
    for (int r = 1; r < nCount; ++r)
    {
        // Same order as in LoadColumns: the position in the array is the number of the list it
        // goes into.
        const CString values[AOracleTableDefinition::kColumnListCount] = {
            GetColumnName(r), GetDataType(r),   GetSize(r),   GetScale(r),
            GetNotNull(r),    GetPrimaryKey(r), GetUnique(r), GetRef(r),
            GetDefault(r),    GetConstraint(r), GetComment(r)};
        for (int nList = 0; nList < AOracleTableDefinition::kColumnListCount; ++nList)
            pDefinition->GetColumns(nList).Add(values[nList]);
    }
}

// ---- Messages ----

void AOracleTableFieldDlg::OnDraw(CDC* pDC)
{
    // Draws for the printer only; on screen the grid control is a window of its own and paints
    // itself.
    if (pDC && pDC->IsPrinting() && GetGridCtrl()->GetSafeHwnd())
        GetGridCtrl()->OnDraw(pDC);
}

void AOracleTableFieldDlg::OnContextMenu(CWnd*, CPoint point)
{
    AMenu menu;
    menu.CreatePopupMenu();
    // The menu is put together anew for each click, the edit commands first and the row commands
    // after them. Its commands are sent to this view and arrive through the message map.
    AppendEditCommands(menu);
    AppendRowCommands(menu);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}

void AOracleTableFieldDlg::OnAddRow()
{
    AddRow();
}

void AOracleTableFieldDlg::OnDropRows()
{
    DropSelectedRows();
}

void AOracleTableFieldDlg::OnSaveObject()
{
    // The save belongs to the table form, which holds the other options of the table; this page
    // only passes the command on.
    if (AOracleTableDlg* pForm = GetTableForm())
        pForm->SaveObject();
}
