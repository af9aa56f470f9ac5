// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: the statements of AOracleTableDlg: CREATE TABLE with its column list
// and the comments after it, ALTER TABLE with the column, attribute, storage and logging changes,
// the changed comments and the drop of the marked columns, the builders that need no window and
// the save's own steps (see AOracleTableDlg.h).
#include "AGridItem.h"
#include "CGridCtrl.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"
#include "QuoteIdentifier.h"

#include "core/StringTable.h"

#include <algorithm>
#include <cctype>

namespace
{
using Def = AOracleTableDefinition;
using Page = AOracleTableFieldDlg;

constexpr UINT kCannotRename = 61460; // "The form cannot rename column %s to %s; type the old name again."
// Has to match the number of columns kColumnExists selects. AppendColumnChanges only looks at
// whether a row came back; the seven values themselves are not used.
constexpr int kExistsColumns = 7;
constexpr const char* kColumnExists =
    "SELECT column_name,        data_type,        data_length,        data_precision,        data_scale,   "
    "     nullable,        data_default FROM   sys.all_tab_columns WHERE  owner       = '%s' AND    "
    "table_name  = '%s' AND    column_name = '%s'";

// A control's text counts when it is neither empty nor "Default".
bool given(const CString& text)
{
    // The comparison is case-sensitive and matches "Default" in just this spelling, so
    // BuildCreateSQL tests the buffer pool's "DEFAULT" separately.
    return !text.IsEmpty() && text != "Default";
}

// Decides whether a default value is written as a quoted literal or as typed. The compare runs on
// an upper-case copy, so "varchar2" counts too. For the other types the text goes in unchanged, so
// a NUMBER default of 0 stays 0 and SYSDATE on a DATE stays an expression.
bool isCharacterType(const CString& type)
{
    CString upper = type;
    upper.MakeUpper();
    return upper == "VARCHAR" || upper == "VARCHAR2" || upper == "CHAR";
}

CString quoted(AConnection* pConnection, const CString& name)
{
    return QuoteIdentifier(pConnection, name);
}

// "(size,scale) " when either is given, else nothing.
CString sizePart(const CString& size, const CString& scale)
{
    if (size.IsEmpty() && scale.IsEmpty())
        return CString();
    // Size 10 with scale 2 gives "(10,2) ", size 30 without a scale gives "(30) ". The trailing
    // blank separates whatever clause follows, so callers need not add one.
    CString text = "(" + size;
    if (!scale.IsEmpty())
        text += "," + scale;
    return text + ") ";
}

// The leading digits of a text as a number; 0 when it starts with none.
long long leadingNumber(const CString& text)
{
    long long value = 0;
    // Stops at the first character that is no digit: "64K" gives 64, "Default" gives 0. The cast
    // matters because isdigit is undefined for negative char values, which characters above 127
    // have where char is signed.
    for (int i = 0; i < text.GetLength() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// A control whose window does not exist reads as empty text, and the builders write no clause for
// an empty text. The callers therefore need no window test of their own.
CString windowText(CWnd& control)
{
    CString text;
    if (control.GetSafeHwnd())
        control.GetWindowText(text);
    return text;
}

// Reads the entry chosen in the list. Without a window or a selection the result is empty, which
// UnitLetter turns into no unit letter at all.
CString selectedItem(CComboBox& combo)
{
    CString text;
    const int nSelected = combo.GetSafeHwnd() ? combo.GetCurSel() : CB_ERR;
    if (nSelected != CB_ERR)
        combo.GetLBText(nSelected, text);
    return text;
}

// Takes its argument by value on purpose: GetCellText returns a reference to one shared string,
// and the trimming must work on a copy.
CString trimmed(CString text)
{
    text.Trim();
    return text;
}
} // namespace

// ---- The builders ----------------------------------------------------------------------------

CString AOracleTableDlg::UnitLetter(const CString& unit)
{
    // No unit means the number stands alone. Of the rest, KB and MB are recognised by name and
    // every other text becomes G, so a new unit in the combo box needs its own case here.
    if (unit.IsEmpty())
        return CString();
    if (unit == "KB")
        return "K";
    return unit == "MB" ? "M" : "G";
}

// Builds the parenthesised column list of CREATE TABLE from the grid rows: one entry per named
// row, then the primary key as a table constraint. It uses nothing but its arguments, so it works
// without a window; GetColumnListClause supplies the rows and the table name.
CString AOracleTableDlg::BuildColumnList(const std::vector<GridRow>& rows, const CString& tableText,
                                         const CString& sep)
{
    // Blank grid rows are passed in as well, so the named ones are counted first. That count tells
    // which entry is the last and gets no comma: with 3 names in 10 rows, commas follow entries 1
    // and 2 only.
    const int nColumns = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const GridRow& r) { return !r.name.IsEmpty(); }));
    CString text = "(" + sep;
    std::vector<CString> keys;
    int k = 0;
    for (const GridRow& row : rows)
    {
        // The key columns are gathered here and written after the list, since a key over several
        // columns cannot be given as an attribute of each column.
        if (row.primaryKey == "1")
            keys.push_back(row.name);
        if (row.name.IsEmpty())
            continue;
        ++k;
        text += row.name + " " + row.type + sizePart(row.size, row.scale);
        if (!row.defaultValue.IsEmpty())
        {
            // A character default is typed without quotes in the grid and gets them here; a
            // numeric or expression default is passed on as typed.
            const CString value = isCharacterType(row.type)
                                      ? "'" + AOracleUtil::QuoteLiteral(row.defaultValue) + "'"
                                      : row.defaultValue;
            text += " DEFAULT " + value + " ";
        }
        if (row.notNull == "1")
            text += " NOT NULL ";
        if (row.unique == "1")
            text += " UNIQUE ";
        if (!row.constraint.IsEmpty())
            text += " CHECK (" + row.constraint + ")";
        if (k < nColumns)
            text += ", " + sep;
    }
    if (!keys.empty())
    {
        // The comma before the constraint is written here because the last column entry ended
        // without one. Keys ID and LINE on table T give "CONSTRAINT PK_T PRIMARY KEY (ID, LINE)".
        text += " ," + sep + "CONSTRAINT PK_" + tableText + " PRIMARY KEY (";
        for (size_t i = 0; i < keys.size(); ++i)
            text += (i ? ", " : "") + keys[i];
        text += ")";
    }
    return text + sep + ")";
}

// Assembles CREATE TABLE from values already read out of the controls. An option left empty or at
// its default adds nothing, so the server's own defaults apply to it.
CString AOracleTableDlg::BuildCreateSQL(AConnection* pConnection, const CString& schema, const CString& table,
                                        const CreateOptions& o, const CString& columnList, const CString& sep)
{
    // The storage options are collected first because they share one pair of parentheses, and
    // STORAGE may only be written when at least one of them is given. An initial extent of 64 with
    // KB becomes "INITIAL 64K".
    CString storage;
    if (given(o.initial))
        storage += sep + "INITIAL " + o.initial + UnitLetter(o.initialUnit);
    if (given(o.next))
        storage += sep + "NEXT " + o.next + UnitLetter(o.nextUnit);
    if (given(o.minExtents))
        storage += sep + "MINEXTENTS " + o.minExtents;
    // The unlimited box wins over a number still standing in the edit field; writing both would
    // give MAXEXTENTS twice.
    if (o.unlimited)
        storage += sep + "MAXEXTENTS UNLIMITED ";
    else if (given(o.maxExtents))
        storage += sep + "MAXEXTENTS " + o.maxExtents + " ";
    if (given(o.pctIncrease))
        storage += sep + "PCTINCREASE " + o.pctIncrease + " ";
    if (given(o.freelists))
        storage += sep + "FREELISTS " + o.freelists + " ";
    if (given(o.freelistGroups))
        storage += sep + "FREELIST GROUPS " + o.freelistGroups + " ";
    if (!o.bufferPool.IsEmpty() && o.bufferPool != OracleIconListBox::GetNoneText() &&
        o.bufferPool != "DEFAULT")
        storage += sep + "BUFFER_POOL " + o.bufferPool + " ";

    CString logging;
    // Only these two entries become a keyword, in upper case. Any other entry of the combo box
    // leaves the clause out.
    if (o.logging == "Logging" || o.logging == "NoLogging")
    {
        logging = o.logging;
        logging.MakeUpper();
    }
    // The array fixes the order of the clauses, and an empty entry means the clause is not wanted.
    // PARALLEL may stand without a degree: checked with 4 it gives "PARALLEL 4", checked with
    // "Default" just "PARALLEL".
    const CString clauses[] = {
        columnList,
        given(o.pctFree) ? "PCTFREE " + o.pctFree : CString(),
        given(o.pctUsed) ? "PCTUSED " + o.pctUsed : CString(),
        given(o.iniTrans) ? "INITRANS " + o.iniTrans : CString(),
        given(o.maxTrans) ? "MAXTRANS " + o.maxTrans : CString(),
        !o.tablespace.IsEmpty() && o.tablespace != OracleIconListBox::GetNoneText()
            ? "TABLESPACE " + o.tablespace
            : CString(),
        logging,
        o.monitoring ? CString("MONITORING") : CString(),
        o.cache ? CString("CACHE") : CString(),
        o.parallel ? "PARALLEL" + (given(o.degree) ? " " + o.degree : CString()) : CString(),
        storage.IsEmpty() ? CString() : "STORAGE (" + storage + ")",
    };
    CString sql = "CREATE TABLE " + quoted(pConnection, schema) + "." + quoted(pConnection, table) + " ";
    // The separator goes in front of each clause that is present, so skipped ones leave neither a
    // blank line nor a doubled separator.
    for (const CString& clause : clauses)
        if (!clause.IsEmpty())
            sql += sep + clause;
    return sql;
}

// The lead is put before the statement as it is: GetNextCreateSQL passes a line separator,
// GetNextAlterSQL passes nothing. The comment goes through QuoteLiteral because it stands between
// single quotes.
CString AOracleTableDlg::BuildTableComment(AConnection* pConnection, const CString& schema,
                                           const CString& table, const CString& comment, const CString& lead)
{
    return lead + "COMMENT ON TABLE " + quoted(pConnection, schema) + "." + quoted(pConnection, table) +
           " IS '" + AOracleUtil::QuoteLiteral(comment) + "'";
}

CString AOracleTableDlg::BuildColumnComment(AConnection* pConnection, const CString& schema,
                                            const CString& table, const CString& column,
                                            const CString& comment, const CString& lead)
{
    return lead + "COMMENT ON COLUMN " + quoted(pConnection, schema) + "." + quoted(pConnection, table) +
           "." + quoted(pConnection, column) + " IS '" + AOracleUtil::QuoteLiteral(comment) + "'";
}

// Writes the clause for a column the server does not have yet. Here notNull is "Y" or "N", as
// GetNotNull and the definition's lists hold it, not the "1" or "0" of the grid cell that
// BuildColumnList tests.
CString AOracleTableDlg::BuildAddClause(AConnection* pConnection, const AlterColumn& c)
{
    CString text = "ADD(" + quoted(pConnection, c.name) + " " + c.type + " " + sizePart(c.size, c.scale);
    if (!c.defaultValue.IsEmpty())
        text += "DEFAULT " + c.defaultValue + " "; // an expression, as typed
    if (c.notNull == "Y")
        text += "NOT NULL";
    return text + ") ";
}

// Name, type and size are written in every case, whichever of them changed. DEFAULT and NOT NULL
// appear only when their flags say so, because Oracle refuses to set NOT NULL on a column that
// already has it.
CString AOracleTableDlg::BuildModifyClause(AConnection* pConnection, const AlterColumn& c,
                                           BOOL bDefaultChanged, BOOL bNotNullChanged)
{
    CString text = "MODIFY(" + quoted(pConnection, c.name) + " " + c.type + " " + sizePart(c.size, c.scale);
    if (bDefaultChanged)
    {
        if (c.defaultValue.IsEmpty())
            text += "DEFAULT NULL "; // a removed default goes on the server as well
        else
            text += "DEFAULT " +
                    (isCharacterType(c.type) ? "'" + AOracleUtil::QuoteLiteral(c.defaultValue) + "'"
                                             : c.defaultValue) +
                    " ";
    }
    if (bNotNullChanged)
        text += c.notNull == "Y" ? "NOT NULL" : "NULL"; // a cleared box makes the column nullable
    return text + ") ";
}

// Drops all given columns in one statement: A and B of S.T give ALTER TABLE S.T DROP (A, B), with
// the names passed through QuoteIdentifier. No columns give an empty string, as there is nothing
// to drop.
CString AOracleTableDlg::BuildDropStatement(AConnection* pConnection, const CString& schema,
                                            const CString& table, const std::vector<CString>& columns,
                                            const CString& sep)
{
    if (columns.empty())
        return CString();
    CString sql =
        "ALTER TABLE " + quoted(pConnection, schema) + "." + quoted(pConnection, table) + sep + "DROP (";
    for (size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + quoted(pConnection, columns[i]);
    return sql + ")";
}

CString AOracleTableDlg::BuildColumnExistsSelect(const CString& owner, const CString& table,
                                                 const CString& column)
{
    CString sql;
    // The three values stand inside quoted literals of the query, hence QuoteLiteral. GetString
    // hands Format a plain pointer, and the temporary strings live until the call has returned.
    sql.Format(kColumnExists, AOracleUtil::QuoteLiteral(owner).GetString(),
               AOracleUtil::QuoteLiteral(table).GetString(), AOracleUtil::QuoteLiteral(column).GetString());
    return sql;
}

// Builds the single ALTER TABLE that carries the column clauses, the physical attributes, the
// storage clause and the logging keyword. Each part is written only when the definition reports a
// change against its baseline. The result is empty when no part was written.
CString AOracleTableDlg::BuildAlterSQL(AConnection* pConnection, const CString& schema, const CString& table,
                                       const AOracleTableDefinition& r, const CString& columnClauses,
                                       BOOL bBufferPoolChosen, const CString& sep, const CString& indent)
{
    // Records whether anything follows the table name. The length of sql cannot tell that, since
    // the statement head and separators are in it either way.
    BOOL bKeyword = !columnClauses.IsEmpty();
    CString sql = "ALTER TABLE " + quoted(pConnection, schema) + "." + quoted(pConnection, table) + sep;
    sql += columnClauses;
    const std::pair<int, const char*> attributes[] = {{Def::kPctFree, "PCTFREE "},
                                                      {Def::kPctUsed, "PCTUSED "},
                                                      {Def::kIniTrans, "INITRANS "},
                                                      {Def::kMaxTrans, "MAXTRANS "}};
    for (const auto& [nOption, pszKeyword] : attributes)
        if (r.IsOptionChanged(nOption))
        {
            sql += pszKeyword + r.GetOption(nOption) + sep;
            bKeyword = TRUE;
        }

    CString storage;
    const CString lead = sep + indent;
    // Number and unit make one value, so a change of either writes both again.
    if (r.IsNextExtentChanged() || r.IsNextUnitChanged())
    {
        const CString& unit = r.GetOption(Def::kNextUnit);
        long long value = leadingNumber(r.GetOption(Def::kNextExtent));
        // A next extent of 2 with GB is written as "NEXT 2048 M". KB is the only unit written with
        // K; megabytes and the converted gigabytes both end in M.
        if (unit == "GB")
            value *= 1024; // written in megabytes
        CString number;
        number.Format("%lld", value);
        storage += lead + "NEXT " + number + (unit == "KB" ? " K" : " M");
    }
    // Clearing the unlimited box is a change as well, and then the number from the edit field is
    // written in its place.
    if (r.IsMaxExtentsChanged() || r.IsUnlimitedChanged())
        storage +=
            lead + "MAXEXTENTS " +
            (r.GetOption(Def::kUnlimited) == "1" ? CString("UNLIMITED") : r.GetOption(Def::kMaxExtents));
    if (r.IsPctIncreaseChanged())
        storage += lead + "PCTINCREASE " + r.GetOption(Def::kPctIncrease);
    // A pool that merely differs from the baseline is not enough: with nothing selected in the
    // combo box there is no pool name to write.
    if (r.IsBufferPoolChanged() && bBufferPoolChosen)
        storage += lead + "BUFFER_POOL " + r.GetOption(Def::kBufferPool);
    if (r.IsFreelistsChanged())
        storage += lead + "FREELISTS " + r.GetOption(Def::kFreelists);
    if (r.IsFreelistGroupsChanged())
        storage += lead + "FREELIST GROUPS " + r.GetOption(Def::kFreelistGroups);
    if (!storage.IsEmpty())
    {
        sql += "STORAGE (" + storage + ")";
        bKeyword = TRUE;
    }

    if (r.IsLoggingChanged())
    {
        const CString& logging = r.GetOption(Def::kLogging);
        sql += sep;
        // A logging change to some other entry has no keyword and does not set bKeyword. If it is
        // the only change, the statement is dropped as a whole instead of going out as a bare
        // ALTER TABLE head.
        if (logging == "Logging" || logging == "NoLogging")
        {
            CString keyword = logging;
            keyword.MakeUpper();
            sql += keyword;
            bKeyword = TRUE;
        }
    }
    return bKeyword ? sql : CString();
}

// ---- CREATE TABLE ----------------------------------------------------------------------------

AOracleTableDlg::CreateOptions AOracleTableDlg::readCreateOptions()
{
    // The texts are taken as they stand; BuildCreateSQL decides which of them count. The two unit
    // boxes are read through selectedItem, so they yield a list entry or nothing.
    CreateOptions o;
    o.pctFree = windowText(m_pctFreeEdit);
    o.pctUsed = windowText(m_pctUsedEdit);
    o.iniTrans = windowText(m_iniTransEdit);
    o.maxTrans = windowText(m_maxTransEdit);
    if (m_tablespaceCombo.GetSafeHwnd())
        o.tablespace = m_tablespaceCombo.GetSelectedText(TRUE);
    o.logging = windowText(m_loggingCombo);
    o.degree = windowText(m_degreeEdit);
    o.initial = windowText(m_initialExtentEdit);
    o.initialUnit = selectedItem(m_initialUnitCombo);
    o.next = windowText(m_nextExtentEdit);
    o.nextUnit = selectedItem(m_nextUnitCombo);
    o.minExtents = windowText(m_minExtentsEdit);
    o.maxExtents = windowText(m_maxExtentsEdit);
    o.pctIncrease = windowText(m_pctIncreaseEdit);
    o.freelists = windowText(m_freelistsEdit);
    o.freelistGroups = windowText(m_freelistGroupsEdit);
    o.bufferPool = windowText(m_bufferPoolCombo);
    o.monitoring = isChecked(m_monitoringCheck);
    o.cache = isChecked(m_cacheCheck);
    o.parallel = isChecked(m_parallelCheck);
    o.unlimited = isChecked(m_unlimitedCheck);
    return o;
}

// Reads the grid directly and not the definition, so CREATE TABLE shows what is in the cells at
// this moment. Blank rows are kept, and BuildColumnList skips them. Without a column page the list
// is empty.
std::vector<AOracleTableDlg::GridRow> AOracleTableDlg::readGridRows()
{
    std::vector<GridRow> rows;
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage)
        return rows;
    // Row 0 is the header; the columns start at row 1 here and in the other loops over the grid.
    for (int r = 1; r < pPage->GetRowCount(); ++r)
    {
        auto cell = [pPage, r](int nColumn) { return trimmed(pPage->GetCellText(r, nColumn)); };
        // The values are assigned by position, so their order has to follow the order of the
        // members of GridRow.
        rows.push_back({cell(Page::kNameColumn), cell(Page::kTypeColumn), cell(Page::kSizeColumn),
                        cell(Page::kScaleColumn), cell(Page::kNotNullColumn), cell(Page::kPrimaryKeyColumn),
                        cell(Page::kUniqueColumn), cell(Page::kDefaultColumn), cell(Page::kConstraintColumn),
                        cell(Page::kCommentColumn)});
    }
    return rows;
}

CString AOracleTableDlg::GetColumnListClause(BOOL bFormatted)
{
    // With no column page the clause is empty rather than "()", and BuildCreateSQL then leaves it
    // out.
    if (!GetColumnPage())
        return CString();
    CString table;
    if (m_tableCombo.GetSafeHwnd())
        m_tableCombo.GetText(table);
    return BuildColumnList(readGridRows(), table, GetClauseSeparator(bFormatted));
}

CString AOracleTableDlg::GetCreateSQL(BOOL bFormatted)
{
    // Each selected text is copied at once: the combo boxes hand out one shared string.
    const CString schema =
        m_schemaCombo.GetSafeHwnd() ? CString(m_schemaCombo.GetSelectedText(FALSE)) : CString();
    const CString table =
        m_tableCombo.GetSafeHwnd() ? CString(m_tableCombo.GetSelectedText(FALSE)) : CString();
    return BuildCreateSQL(GetConnection(), schema, table, readCreateOptions(),
                          GetColumnListClause(bFormatted), GetClauseSeparator(bFormatted));
}

// Delivers the comment statements that follow CREATE TABLE, by number: 1 is the table comment, 2
// and up are the columns of grid rows 1 and up. An empty string means this number has no
// statement; NOMORESTATEMENTS ends the series.
CString AOracleTableDlg::GetNextCreateSQL(int nIndex, BOOL bFormatted)
{
    const CString owner =
        m_schemaCombo.GetSafeHwnd() ? CString(m_schemaCombo.GetSelectedText(FALSE)) : CString();
    CString table;
    if (m_tableCombo.GetSafeHwnd())
        m_tableCombo.GetText(table);
    const CString lead = GetLineSeparator(bFormatted);
    if (nIndex == 1)
    {
        const CString comment = windowText(m_commentEdit);
        return comment.IsEmpty() ? CString()
                                 : BuildTableComment(GetConnection(), owner, table, comment, lead);
    }
    AOracleTableFieldDlg* pPage = GetColumnPage();
    // The row count includes the header. With 3 column rows it is 4, so numbers 2 to 4 address
    // rows 1 to 3 and number 5 ends the series.
    if (!pPage || nIndex - 1 >= pPage->GetRowCount())
        return NOMORESTATEMENTS;
    const CString comment = trimmed(pPage->GetComment(nIndex - 1));
    const CString name = trimmed(pPage->GetColumnName(nIndex - 1));
    // A row without a name is no column: its comment has nothing to go on.
    if (comment.IsEmpty() || name.IsEmpty())
        return CString();
    return BuildColumnComment(GetConnection(), owner, table, name, comment, lead);
}

// ---- ALTER TABLE -----------------------------------------------------------------------------

std::vector<int> AOracleTableDlg::GetMarkedRows()
{
    // The mark exists only as an image in the grid's mark column; DropSelectedRows toggles it
    // there. The row numbers come out in ascending order.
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
        // Asks the grid for the image alone, the one property compared below.
        item.mask = GVIF_IMAGE;
        if (pGrid->GetItem(&item) && item.iImage == Page::kMarked)
            rows.push_back(r);
    }
    return rows;
}

// Grid row r belongs to baseline entry r - 1. This holds because a loaded row is only marked,
// never deleted, before the save, and new rows are appended below the loaded ones. Rows added
// since the load give an empty name.
CString AOracleTableDlg::loadedName(int nRow) const
{
    const CStringArray& names = m_definition.GetBaselineColumns(Def::kNames);
    return nRow >= 1 && nRow <= names.GetSize() ? trimmed(names[nRow - 1]) : CString();
}

// Compares the definition's current lists with the baseline, so StoreRowsInDefinition has to run
// first for fresh cell edits to be seen. A row beyond the baseline is new and cannot be renamed.
// Blanks around a name are no rename, a change of case is.
BOOL AOracleTableDlg::isRenamed(int nRow)
{
    const CStringArray& names = m_definition.GetBaselineColumns(Def::kNames);
    const CStringArray& current = m_definition.GetColumns(Def::kNames);
    if (nRow < 1 || nRow > names.GetSize() || nRow > current.GetSize())
        return FALSE;
    return trimmed(current[nRow - 1]) != trimmed(names[nRow - 1]);
}

// Appends one ADD or MODIFY clause per new or changed column to text. The clauses are collected
// apart and appended at the end, so a failed query leaves text as it was. FALSE means either that
// something failed or that there was nothing to change.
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
        // The definition's lists are preferred because the change tests below work on them. A row
        // they do not reach is read from the grid and treated as new, without asking the server.
        const BOOL bListed = names.GetSize() >= r;
        AlterColumn column;
        if (bListed)
        {
            auto entry = [this, r](int nList) { return m_definition.GetColumns(nList)[r - 1]; };
            column = {entry(Def::kNames),  entry(Def::kTypes),    entry(Def::kSizes),
                      entry(Def::kScales), entry(Def::kNotNulls), entry(Def::kDefaults)};
        }
        else
            column = {pPage->GetColumnName(r), pPage->GetDataType(r), pPage->GetSize(r),
                      pPage->GetScale(r),      pPage->GetNotNull(r),  pPage->GetDefault(r)};
        column.name.Trim();
        // A marked row is dropped by its own statement; a row without a name is no column; a
        // renamed loaded column is refused by the save.
        if (std::find(marked.begin(), marked.end(), r) != marked.end() || column.name.IsEmpty() ||
            isRenamed(r))
            continue;
        BOOL bExists = FALSE;
        if (bListed)
        {
            // The server and not the baseline decides between ADD and MODIFY, at the price of one
            // query per listed column. With three loaded columns and one new row, the query for
            // row 4 finds nothing and the column is added.
            AStatementRunner runner(GetConnection(), BuildColumnExistsSelect(schema, table, column.name),
                                    kExistsColumns);
            runner.SetShowErrors(TRUE); // a failing query shows the cursor's error box
            AStatementRunner::Row row;
            if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
            {
                util.SetCursor(IDC_ARROW);
                return FALSE;
            }
            bExists = !row.empty();
        }
        if (!bExists)
        {
            clauses += sep + BuildAddClause(GetConnection(), column);
            continue;
        }
        // These two are kept apart from the other tests because BuildModifyClause writes DEFAULT
        // and NOT NULL only for a change of their own.
        const BOOL bDefault = m_definition.IsColumnDefaultChanged(r);
        const BOOL bNotNull = m_definition.IsColumnNotNullChanged(r);
        if (m_definition.IsColumnNameChanged(r) || m_definition.IsColumnTypeChanged(r) ||
            m_definition.IsColumnSizeChanged(r) || m_definition.IsColumnScaleChanged(r) || bNotNull ||
            bDefault)
            clauses += sep + BuildModifyClause(GetConnection(), column, bDefault, bNotNull);
    }
    text += clauses;
    return !clauses.IsEmpty();
}

CString AOracleTableDlg::GetAlterSQL(BOOL bFormatted)
{
    m_definition.KeepBaselineOptions();
    CaptureOptions();
    // The rows must be in the definition before AppendColumnChanges runs, as its change and rename
    // tests read them there.
    if (AOracleTableFieldDlg* pPage = GetColumnPage())
        pPage->StoreRowsInDefinition();
    CString columns;
    // The catalogue is asked under the name the form holds for the object, while the statement
    // built below takes its names from the combo boxes.
    AppendColumnChanges(*GetSchemaName(), *GetObjectName(), columns, bFormatted);
    const CString schema =
        m_schemaCombo.GetSafeHwnd() ? CString(m_schemaCombo.GetSelectedText(FALSE)) : CString();
    const CString table =
        m_tableCombo.GetSafeHwnd() ? CString(m_tableCombo.GetSelectedText(FALSE)) : CString();
    const BOOL bBufferPoolChosen = m_bufferPoolCombo.GetSafeHwnd() && m_bufferPoolCombo.GetCurSel() != CB_ERR;
    return BuildAlterSQL(GetConnection(), schema, table, m_definition, columns, bBufferPoolChosen,
                         GetClauseSeparator(bFormatted), GetIndent(bFormatted));
}

// Delivers the statements after ALTER TABLE by number: 1 is the table comment, then one number per
// column row for its comment, then the drop of the marked columns. With 3 column rows the grid
// counts 4 rows: numbers 2 to 4 are the comments, 5 is the drop and 6 ends the series.
CString AOracleTableDlg::GetNextAlterSQL(int nIndex, BOOL bFormatted)
{
    AConnection* pConnection = GetConnection();
    const CString& schema = *GetSchemaName();
    const CString& table = *GetObjectName();
    if (nIndex == 1)
        return m_definition.IsCommentChanged()
                   ? BuildTableComment(pConnection, schema, table, m_definition.GetOption(Def::kComment),
                                       CString())
                   : CString();
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage)
        return NOMORESTATEMENTS;
    const int nRows = pPage->GetRowCount();
    const int nRow = nIndex - 1;
    if (nRow == nRows)
    {
        // After the comments: the marked columns, under the names they were loaded with.
        std::vector<CString> columns;
        // A marked row may have been edited before it was marked, and the server knows only the
        // loaded name. A row without a baseline entry falls back to the name in its cell.
        for (int r : GetMarkedRows())
            columns.push_back(loadedName(r).IsEmpty() ? trimmed(pPage->GetColumnName(r)) : loadedName(r));
        return BuildDropStatement(pConnection, schema, table, columns, GetClauseSeparator(bFormatted));
    }
    if (nRow > nRows)
        return NOMORESTATEMENTS;
    const CString name = trimmed(pPage->GetColumnName(nRow));
    // A renamed column has no counterpart on the server under the name in its cell, so no comment
    // is written for it.
    if (name.IsEmpty() || isRenamed(nRow))
        return CString();
    const CString comment = trimmed(pPage->GetComment(nRow));
    // A column added since the load has no baseline: its comment is new when it has one. A loaded
    // column's comment is written when it changed, also when it was cleared.
    const BOOL bNewRow = m_definition.GetBaselineColumns(Def::kNames).GetSize() < nRow;
    const BOOL bWrite = bNewRow ? !comment.IsEmpty() : m_definition.IsColumnCommentChanged(nRow);
    if (!bWrite)
        return CString();
    return BuildColumnComment(pConnection, schema, table, name, comment, GetLineSeparator(bFormatted));
}

// ---- The save's own steps --------------------------------------------------------------------

int AOracleTableDlg::BeforeApplyAlter()
{
    // Starts each save with an empty list, so rows noted by an earlier save cannot be removed
    // after this one.
    m_droppedRows.clear();
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage)
        return -1;
    // Brings the current lists up to date, which isRenamed compares with the baseline below.
    pPage->StoreRowsInDefinition();
    const std::vector<int> marked = GetMarkedRows();
    for (int r = 1; r < pPage->GetRowCount(); ++r)
    {
        // A marked row may carry a changed name, since it is dropped under its loaded one. Any
        // other renamed row stops here: the user is told both names and 0 is returned in place of
        // -1.
        if (std::find(marked.begin(), marked.end(), r) != marked.end() || !isRenamed(r))
            continue;
        CString text;
        text.Format(AfxLoadText(kCannotRename), loadedName(r).GetString(),
                    trimmed(pPage->GetColumnName(r)).GetString());
        AUtil().ShowInformation(text);
        return 0;
    }
    // Remembers the rows for removeDroppedRows, because the marks are read before the statements
    // run and the rows leave the grid afterwards.
    m_droppedRows = marked;
    return -1;
}

int AOracleTableDlg::NextStatementFailed(BOOL bAlter, int nIndex)
{
    AOracleTableFieldDlg* pPage = GetColumnPage();
    // This is the number under which GetNextAlterSQL builds the drop. A failed comment statement
    // has a lower number and leaves the list alone.
    if (bAlter && pPage && nIndex - 1 == pPage->GetRowCount())
        m_droppedRows.clear(); // the columns stay on the server, and so in the grid
    return -1;
}

BOOL AOracleTableDlg::ExecuteStatement(CString sql)
{
    return ExecuteInWorker(sql);
}

// Takes the dropped columns out of the definition and the grid together. Both have to lose the
// same rows, because grid row r is matched with list entry r - 1.
void AOracleTableDlg::removeDroppedRows()
{
    AOracleTableFieldDlg* pPage = GetColumnPage();
    if (!pPage || m_droppedRows.empty())
        return;
    // Works on a copy and empties the member at once, so a second call finds nothing to remove.
    std::vector<int> rows = m_droppedRows;
    m_droppedRows.clear();
    std::sort(rows.begin(), rows.end());
    // Goes from the highest row down: with rows 2 and 4, removing 2 first would move row 4 to
    // place 3 and the next removal would hit the wrong column.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_definition.RemoveColumn(*it);
    pPage->RemoveRows(rows);
}
