// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: the save of AOracleTableDlg: its controls and its column grid read
// into the values of CREATE TABLE with its column list and the comments after it and of ALTER
// TABLE with the column, attribute, storage and logging changes, the changed comments and the
// drop of the marked columns (the texts are AOracleTableSql's), and the save's own steps (see
// AOracleTableDlg.h).
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"

#include "GridCtrl/AGridItem.h"
#include "GridCtrl/CGridCtrl.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"

#include "core/StringTable.h"

#include <algorithm>
#include <cctype>

namespace
{
using Def = AOracleTableDefinition;
using Page = AOracleTableFieldDlg;
using Sql = AOracleTableSql;

constexpr UINT kCannotRename = 61460; // "The form cannot rename column %s to %s; type the old name again."
// Goes to the runner together with the existence query. The caller only looks at whether a row
// came back, never at the values in it.
constexpr int kExistsColumns = 7;

// Gives the text of the list item that is selected, not of the edit field. Without a window or a
// selection the result is empty, so a unit that was not picked reaches the SQL builder as an empty
// string.
CString selectedItem(CComboBox& combo)
{
    CString text;
    // The window test comes first because GetCurSel sends a message and needs an existing control.
    const int nSelected = combo.GetSafeHwnd() ? combo.GetCurSel() : CB_ERR;
    if (nSelected != CB_ERR)
        combo.GetLBText(nSelected, text);
    return text;
}

// The parameter is a copy, so trimming leaves the caller's string, often an entry of the
// definition record, as it was.
CString trimmed(CString text)
{
    text.Trim();
    return text;
}
} // namespace

// ---- CREATE TABLE ----------------------------------------------------------------------------

AOracleTableSql::CreateOptions AOracleTableDlg::readCreateOptions()
{
    Sql::CreateOptions o;
    o.pctFree = ControlText(IDC_PCT_FREE);
    o.pctUsed = ControlText(IDC_PCT_USED);
    o.iniTrans = ControlText(IDC_INITRANS);
    o.maxTrans = ControlText(IDC_MAXTRANS);
    // The combo box is used directly here, so its window has to be tested first.
    if (m_tablespaceCombo.GetSafeHwnd())
        o.tablespace = m_tablespaceCombo.GetSelectedText(TRUE);
    o.logging = ControlText(IDC_LOGGING);
    o.degree = ControlText(IDC_DEGREE);
    o.initial = ControlText(IDC_INITIAL_EXTENT);
    o.initialUnit = selectedItem(m_initialUnitCombo);
    o.next = ControlText(IDC_NEXT_EXTENT);
    o.nextUnit = selectedItem(m_nextUnitCombo);
    o.minExtents = ControlText(IDC_MIN_EXTENTS);
    o.maxExtents = ControlText(IDC_MAX_EXTENTS);
    o.pctIncrease = ControlText(IDC_PCT_INCREASE);
    o.freelists = ControlText(IDC_FREELISTS);
    o.freelistGroups = ControlText(IDC_FREELIST_GROUPS);
    o.bufferPool = ControlText(IDC_BUFFER_POOL);
    o.monitoring = IsChecked(m_monitoringCheck);
    o.cache = IsChecked(m_cacheCheck);
    o.parallel = IsChecked(m_parallelCheck);
    o.unlimited = IsChecked(m_unlimitedCheck);
    return o;
}

std::vector<AOracleTableSql::GridRow> AOracleTableDlg::readGridRows()
{
    std::vector<Sql::GridRow> rows;
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage)
        return rows;
    // Row 0 of the grid is not a column, so counting starts at 1. With a GetRowCount() of 4, grid
    // rows 1 to 3 become entries 0 to 2. Rows without a name are kept too, so entry i always
    // stands for grid row i + 1.
    for (int r = 1; r < pPage->GetRowCount(); ++r)
    {
        auto cell = [pPage, r](int nColumn) { return trimmed(pPage->GetCellText(r, nColumn)); };
        // The values fill GridRow by position, so their order must follow its declaration. They
        // are all strings, so the compiler need not notice two that are swapped.
        rows.push_back({cell(Page::kNameColumn), cell(Page::kTypeColumn), cell(Page::kSizeColumn),
                        cell(Page::kScaleColumn), cell(Page::kNotNullColumn), cell(Page::kPrimaryKeyColumn),
                        cell(Page::kUniqueColumn), cell(Page::kDefaultColumn), cell(Page::kConstraintColumn),
                        cell(Page::kCommentColumn)});
    }
    return rows;
}

CString AOracleTableDlg::GetColumnListClause(BOOL bFormatted)
{
    // No page gives no list at all. A page without rows still goes through BuildColumnList, with
    // an empty vector.
    if (!GetColumnPage())
        return CString();
    CString table;
    if (m_tableCombo.GetSafeHwnd())
        m_tableCombo.GetText(table);
    return Sql::BuildColumnList(readGridRows(), table, GetClauseSeparator(bFormatted));
}

CString AOracleTableDlg::GetCreateSQL(BOOL bFormatted)
{
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    const CString schema =
        m_schemaCombo.GetSafeHwnd() ? CString(m_schemaCombo.GetSelectedText(FALSE)) : CString();
    const CString table =
        m_tableCombo.GetSafeHwnd() ? CString(m_tableCombo.GetSelectedText(FALSE)) : CString();
    return Sql::BuildCreateSQL(GetConnection(), schema, table, readCreateOptions(),
                               GetColumnListClause(bFormatted), GetClauseSeparator(bFormatted));
}

CString AOracleTableDlg::GetNextCreateSQL(int nIndex, BOOL bFormatted)
{
    const CString owner =
        m_schemaCombo.GetSafeHwnd() ? CString(m_schemaCombo.GetSelectedText(FALSE)) : CString();
    CString table;
    if (m_tableCombo.GetSafeHwnd())
        m_tableCombo.GetText(table);
    const CString lead = GetLineSeparator(bFormatted);
    // Answered before the page is looked up, so the table comment is written even when the column
    // grid was never opened.
    if (nIndex == 1)
    {
        const CString comment = ControlText(IDC_COMMENT);
        return comment.IsEmpty() ? CString()
                                 : Sql::BuildTableComment(GetConnection(), owner, table, comment, lead);
    }
    AOracleTableFieldDlg* pPage = GetColumnPage();
    // Index 1 is the table, so index n belongs to grid row n - 1. With a GetRowCount() of 3,
    // indexes 2 and 3 give the comments of rows 1 and 2, and index 4 ends the sequence. An empty
    // string only says that this index has nothing to write; NOMORESTATEMENTS says that there are
    // no further ones.
    if (!pPage || nIndex - 1 >= pPage->GetRowCount())
        return NOMORESTATEMENTS;
    const CString comment = trimmed(pPage->GetComment(nIndex - 1));
    const CString name = trimmed(pPage->GetColumnName(nIndex - 1));
    // A row without a name is no column: its comment has nothing to go on.
    if (comment.IsEmpty() || name.IsEmpty())
        return CString();
    return Sql::BuildColumnComment(GetConnection(), owner, table, name, comment, lead);
}

// ---- ALTER TABLE -----------------------------------------------------------------------------

std::vector<int> AOracleTableDlg::GetMarkedRows()
{
    // Filled in ascending order, each row at most once.
    std::vector<int> rows;
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage)
        return rows;
    CGridCtrl* pGrid = pPage->GetGridCtrl();
    for (int r = 1; r < pPage->GetRowCount(); ++r)
    {
        AGridItem item;
        item.row = r;
        item.col = Page::kMarkColumn;
        // The mark is an image in the cell, not text, so only the image is asked for. A cell that
        // cannot be read counts as unmarked.
        item.mask = GVIF_IMAGE;
        if (pGrid->GetItem(&item) && item.iImage == Page::kMarked)
            rows.push_back(r);
    }
    return rows;
}

CString AOracleTableDlg::loadedName(int nRow) const
{
    const CStringArray& names = m_definition.GetBaselineColumns(Def::kNames);
    // Grid rows count from 1 and the baseline list from 0: row 1 is names[0]. With five loaded
    // columns, row 6 was added since and gives an empty string.
    return nRow >= 1 && nRow <= names.GetSize() ? trimmed(names[nRow - 1]) : CString();
}

BOOL AOracleTableDlg::isRenamed(int nRow)
{
    const CStringArray& names = m_definition.GetBaselineColumns(Def::kNames);
    const CStringArray& current = m_definition.GetColumns(Def::kNames);
    // A row missing from either list cannot be a rename, so added rows give FALSE. The current
    // list is only as fresh as the last StoreRowsInDefinition, which must run before this is
    // asked.
    if (nRow < 1 || nRow > names.GetSize() || nRow > current.GetSize())
        return FALSE;
    // The comparison is case-sensitive: emp_id changed to EMP_ID counts as a rename, while added
    // blanks at the ends do not.
    return trimmed(current[nRow - 1]) != trimmed(names[nRow - 1]);
}

BOOL AOracleTableDlg::AppendColumnChanges(CString& schema, CString& table, CString& text, BOOL bFormatted)
{
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage || !GetConnection())
        return FALSE;
    const std::vector<int> marked = GetMarkedRows();
    const CString sep = GetClauseSeparator(bFormatted);
    const CStringArray& names = m_definition.GetColumns(Def::kNames);
    CString clauses;
    AUtil util;
    for (int r = 1; r < pPage->GetRowCount(); ++r)
    {
        // TRUE when the record's current list has an entry for this row, found at r - 1. Rows
        // beyond the list are read from the grid instead and become ADD clauses without a query.
        const BOOL bListed = names.GetSize() >= r;
        Sql::AlterColumn column;
        if (bListed)
        {
            auto entry = [this, r](int nList) { return m_definition.GetColumns(nList)[r - 1]; };
            column = {entry(Def::kNames),  entry(Def::kTypes),    entry(Def::kSizes),
                      entry(Def::kScales), entry(Def::kNotNulls), entry(Def::kDefaults)};
        }
        else
            column = {pPage->GetColumnName(r), pPage->GetDataType(r), pPage->GetSize(r),
                      pPage->GetScale(r),      pPage->GetNotNull(r),  pPage->GetDefault(r)};
        // Trimmed before the tests below, so a name made only of blanks counts as no name and the
        // query gets the bare name.
        column.name.Trim();
        // A marked row is dropped by its own statement; a row without a name is no column; a
        // renamed loaded column is refused by the save.
        if (std::find(marked.begin(), marked.end(), r) != marked.end() || column.name.IsEmpty() ||
            isRenamed(r))
            continue;
        BOOL bExists = FALSE;
        if (bListed)
        {
            // The server, not the baseline, decides between ADD and MODIFY: a listed row whose
            // column is not found there is added.
            AStatementRunner runner(GetConnection(), Sql::BuildColumnExistsSelect(schema, table, column.name),
                                    kExistsColumns);
            runner.SetShowErrors(TRUE); // a failing query shows the cursor's error box
            AStatementRunner::Row row;
            // Leaving here throws away the clauses collected for earlier rows as well, so the
            // caller's text never holds half of the changes.
            if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
            {
                util.SetCursor(IDC_ARROW);
                return FALSE;
            }
            // A query that succeeds without returning a row means that the column does not exist
            // yet.
            bExists = !row.empty();
        }
        if (!bExists)
        {
            clauses += sep + Sql::BuildAddClause(GetConnection(), column);
            continue;
        }
        // These two are kept because BuildModifyClause needs them as well as the test below. If
        // only the size went from 10 to 20, a clause is still written, with both flags FALSE.
        const BOOL bDefault = m_definition.IsColumnDefaultChanged(r);
        const BOOL bNotNull = m_definition.IsColumnNotNullChanged(r);
        if (m_definition.IsColumnNameChanged(r) || m_definition.IsColumnTypeChanged(r) ||
            m_definition.IsColumnSizeChanged(r) || m_definition.IsColumnScaleChanged(r) || bNotNull ||
            bDefault)
            clauses += sep + Sql::BuildModifyClause(GetConnection(), column, bDefault, bNotNull);
    }
    // The only place where the caller's text changes, after all rows went through.
    text += clauses;
    return !clauses.IsEmpty();
}

CString AOracleTableDlg::GetAlterSQL(BOOL bFormatted)
{
    // Must come before CaptureOptions, which overwrites the current options. The other way round,
    // the new values would be compared with themselves and no change would be found.
    m_definition.KeepBaselineOptions();
    CaptureOptions();
    // AppendColumnChanges reads the record rather than the cells for listed rows, so the grid has
    // to be stored first.
    if (AOracleTableFieldDlg* pPage = GetColumnPage())
        pPage->StoreRowsInDefinition();
    CString columns;
    AppendColumnChanges(*GetSchemaName(), *GetObjectName(), columns, bFormatted);
    const CString schema =
        m_schemaCombo.GetSafeHwnd() ? CString(m_schemaCombo.GetSelectedText(FALSE)) : CString();
    const CString table =
        m_tableCombo.GetSafeHwnd() ? CString(m_tableCombo.GetSelectedText(FALSE)) : CString();
    // A combo box without a selected item keeps its text in the record, so the captured option
    // alone does not show whether a pool was picked. This flag tells the builder.
    const BOOL bBufferPoolChosen = m_bufferPoolCombo.GetSafeHwnd() && m_bufferPoolCombo.GetCurSel() != CB_ERR;
    return Sql::BuildAlterSQL(GetConnection(), schema, table, m_definition, columns, bBufferPoolChosen,
                              GetClauseSeparator(bFormatted), GetIndent(bFormatted));
}

CString AOracleTableDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    AConnection* pConnection = GetConnection();
    const CString& schema = *GetSchemaName();
    const CString& table = *GetObjectName();
    if (nIndex == 1)
        return m_definition.IsCommentChanged()
                   ? Sql::BuildTableComment(pConnection, schema, table, m_definition.GetOption(Def::kComment),
                                            CString())
                   : CString();
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage)
        return NOMORESTATEMENTS;
    const int nRows = pPage->GetRowCount();
    // With a GetRowCount() of 4, index 1 is the table comment, 2 to 4 are the comments of rows 1
    // to 3, 5 is the drop and 6 ends the sequence. NextStatementFailed recognises the drop by the
    // same arithmetic, so both must change together.
    const int nRow = nIndex - 1;
    // The drop has to follow the comments: marked rows are not skipped below, and a changed
    // comment on one of them needs the column to be there still.
    if (nRow == nRows)
    {
        // After the comments: the marked columns, under the names they were loaded with.
        std::vector<CString> columns;
        // BeforeApplyAlter lets a marked row through even when its name was edited. If a column
        // loaded as CITY now reads TOWN, the server still knows it as CITY, so that name goes into
        // the drop.
        for (int r : GetMarkedRows())
            columns.push_back(loadedName(r).IsEmpty() ? trimmed(pPage->GetColumnName(r)) : loadedName(r));
        return Sql::BuildDropStatement(pConnection, schema, table, columns, GetClauseSeparator(bFormatted));
    }
    if (nRow > nRows)
        return NOMORESTATEMENTS;
    const CString name = trimmed(pPage->GetColumnName(nRow));
    // Only a marked row can still be renamed at this point, and its new name does not exist on the
    // server, so it gets no comment statement.
    if (name.IsEmpty() || isRenamed(nRow))
        return CString();
    const CString comment = trimmed(pPage->GetComment(nRow));
    // A column added since the load has no baseline: its comment is new when it has one. A loaded
    // column's comment is written when it changed, also when it was cleared.
    const BOOL bNewRow = m_definition.GetBaselineColumns(Def::kNames).GetSize() < nRow;
    const BOOL bWrite = bNewRow ? !comment.IsEmpty() : m_definition.IsColumnCommentChanged(nRow);
    if (!bWrite)
        return CString();
    return Sql::BuildColumnComment(pConnection, schema, table, name, comment, GetLineSeparator(bFormatted));
}

// ---- The save's own steps --------------------------------------------------------------------

int AOracleTableDlg::BeforeApplyAlter()
{
    // Clears what an earlier save left, so a save refused below has no rows to remove.
    m_droppedRows.clear();
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage)
        return -1;
    // isRenamed compares the record's lists, not the cells, so the latest edits must be stored
    // before the loop.
    pPage->StoreRowsInDefinition();
    const std::vector<int> marked = GetMarkedRows();
    for (int r = 1; r < pPage->GetRowCount(); ++r)
    {
        // Marked rows may carry a changed name, because their drop uses the loaded one.
        if (std::find(marked.begin(), marked.end(), r) != marked.end() || !isRenamed(r))
            continue;
        CString text;
        // The loaded name fills the first placeholder and the name now in the grid the second.
        text.Format(AfxLoadText(kCannotRename), loadedName(r).GetString(),
                    trimmed(pPage->GetColumnName(r)).GetString());
        AUtil().ShowInformation(text);
        // Zero stops the save at the first renamed column; -1 lets it go on.
        return 0;
    }
    // Set only once every row has passed. From here on the list tells removeDroppedRows which rows
    // to take out.
    m_droppedRows = marked;
    return -1;
}

int AOracleTableDlg::NextStatementFailed(BOOL bAlter, int nIndex)
{
    AOracleTableFieldDlg* pPage = GetColumnPage();
    // Only a failure of the drop itself empties the list. When a comment fails, the drop may still
    // succeed and its rows must still go.
    if (bAlter && pPage && nIndex - 1 == pPage->GetRowCount())
        m_droppedRows.clear(); // the columns stay on the server, and so in the grid
    return -1;
}

void AOracleTableDlg::removeDroppedRows()
{
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage || m_droppedRows.empty())
        return;
    // Works on a copy and empties the member at once, so a second call finds nothing to remove.
    std::vector<int> rows = m_droppedRows;
    m_droppedRows.clear();
    std::sort(rows.begin(), rows.end());
    // Goes from the highest row down, because each removal moves the later entries up. For rows 2
    // and 4, taking 4 first leaves 2 in place; taking 2 first would turn the old 4 into 3.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_definition.RemoveColumn(*it);
    // The grid must lose the same rows as the record, or grid row r would no longer match entry r
    // - 1.
    pPage->RemoveRows(rows);
}
