// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the editing members of CMyGridView (see CMyGridView.h): a changed cell becomes an
// UPDATE keyed by the row's identity, a deleted row a DELETE, a new record an INSERT, on the kinds
// whose row of the kinds table has an edit runner (Oracle, MySQL, PostgreSQL, SQL Server);
// Generate WHERE; the commands passed to the editor.
#include "ResultView/CMyGridView.h"

#include "ResultView/ABrowseGridCtrl.h"
#include "ResultView/AGridEditSql.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AUtil.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"

#include "core/CCmdUI.h"
#include "core/StringTable.h"
#include "ui/CDocument.h"
#include "ui/MessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
constexpr UINT kTooManyCells = 1077;
constexpr UINT kNoCells = 1078;
constexpr UINT kFieldUpdated = 1081;
constexpr UINT kFieldNotUpdated = 1082;
constexpr UINT kRecordInserted = 1087;
constexpr UINT kRecordNotInserted = 1088;
constexpr UINT kNotOneTable = 61241;
constexpr int kMaxWhereCells = 100;

CString Format2(UINT nId, const CString& a, const CString& b)
{
    CString text;
    text.Format(AfxLoadText(nId), a.GetString(), b.GetString());
    return text;
}

// The window kind's row, or a row without any trait for a kind without one (nothing is edited
// there: its statements are refused by RunEditStatement).
const CMyGridView::ServerKind& RowOrNone(const CMyGridView::ServerKind* pKind)
{
    static const CMyGridView::ServerKind none{};
    return pKind ? *pKind : none;
}

// The name of an identity column in the kind's statements: its fixed identity column, else the
// key column quoted.
CString IdentityName(const CMyGridView::ServerKind& kind, AConnection* pConnection, const CString& key)
{
    return kind.pszIdentityKey ? CString(kind.pszIdentityKey)
                               : AGridEditSql::QuoteName(pConnection, kind.nKind, key);
}
} // namespace

void CMyGridView::SetRowIdentity(int nRow, int nIdentity, const CString& value)
{
    if (!m_pGrid || nRow < 1 || nRow >= m_pGrid->GetRowCount())
        return;
    const LPARAM index = m_pGrid->GetItemData(nRow, 0);
    if (index < 1 || static_cast<size_t>(index) > m_RowIdentity.size())
        return;
    std::vector<CString>& identity = m_RowIdentity[static_cast<size_t>(index) - 1];
    if (nIdentity >= 0 && static_cast<size_t>(nIdentity) < identity.size())
        identity[static_cast<size_t>(nIdentity)] = value;
}

BOOL CMyGridView::GetEditTable(CString& table, std::vector<CString>& keys, BOOL bReport)
{
    table.Empty();
    keys.clear();
    if (!m_pConnection)
        return FALSE;
    for (int i = 1; i <= m_nIdentityColumns && i < kMaxColumns; ++i)
    {
        CString name;
        CString key;
        if (!AGridEditSql::SplitIdentityName(m_strColumnName[i], name, key))
            continue;
        // Another table, or the same table a second time (a self-join), is more than one table.
        bool repeated = false;
        for (const CString& known : keys)
            repeated = repeated || known.CompareNoCase(key) == 0;
        if ((!table.IsEmpty() && name.CompareNoCase(table) != 0) || repeated)
        {
            if (bReport)
                WriteOutput(AfxLoadText(kNotOneTable));
            keys.clear();
            return FALSE;
        }
        table = name;
        keys.push_back(key);
    }
    return !keys.empty();
}

BOOL CMyGridView::BuildValue(int nColumn, const CString& text, BOOL bUpdate, CString& sql,
                             std::vector<CString>& binds, CString& shown)
{
    const int nKind = m_nServerKind;
    const ServerKind& kind = RowOrNone(WindowKind());
    const int nType = nColumn > 0 && nColumn < kMaxColumns ? m_nColumnType[nColumn] : kOther;
    const bool bind = kind.bBindValues;
    auto placeholder = [&binds](const CString& value)
    {
        binds.push_back(value);
        CString name;
        name.Format(":%i", static_cast<int>(binds.size()));
        return name;
    };
    if (nType == kNumber)
    {
        CString number;
        if (!AGridEditSql::NumberLiteral(nKind, text, number))
        {
            shown = text;
            return FALSE;
        }
        sql = bind ? placeholder(number) : number;
        shown = number;
        return TRUE;
    }
    CString date;
    CString format;
    if (bUpdate && nType == kDate && kind.bDateToDate && AGridEditSql::ParseToDate(text, date, format))
    {
        if (bind)
        {
            const CString first = placeholder(date);
            sql = "TO_DATE(" + first + ", " + placeholder(format) + ")";
        }
        else
            sql = "TO_DATE(" + AGridEditSql::TextLiteral(nKind, date) + ", " +
                  AGridEditSql::TextLiteral(nKind, format) + ")";
        shown = text;
        shown.Trim();
        return TRUE;
    }
    shown = AGridEditSql::TextLiteral(nKind, text);
    sql = bind ? placeholder(text) : shown;
    return TRUE;
}

BOOL CMyGridView::BuildRowCondition(int nRow, const std::vector<CString>& keys, CString& sql,
                                    std::vector<CString>& binds)
{
    sql.Empty();
    const ServerKind& kind = RowOrNone(WindowKind());
    for (size_t k = 0; k < keys.size(); ++k)
    {
        const CString value = GetRowIdentity(nRow, static_cast<int>(k));
        if (value.IsEmpty())
            return FALSE;
        if (!sql.IsEmpty())
            sql += " AND ";
        CString literal;
        switch (kind.eIdentityValue)
        {
        case kIdentityBound:
            binds.push_back(value);
            literal.Format(":%i", static_cast<int>(binds.size()));
            break;
        case kIdentityNumber:
            if (!AGridEditSql::NumberLiteral(m_nServerKind, value, literal))
                return FALSE;
            break;
        case kIdentityText:
            literal = AGridEditSql::TextLiteral(m_nServerKind, value);
            break;
        }
        sql += IdentityName(kind, m_pConnection, keys[k]) + " = " + literal;
    }
    return !sql.IsEmpty();
}

BOOL CMyGridView::RunEditStatement(const CString& sql, const std::vector<CString>& binds, EditRun& run,
                                   BOOL bOutBind)
{
    run = EditRun();
    // The session belongs to the view's run until the run ends (the browse thread may be inside
    // the client library on it).
    if (m_pBrowseThread)
    {
        if (m_pConnection)
            m_pConnection->CheckBusy();
        return FALSE;
    }
    const ServerKind* pKind = WindowKind();
    if (!pKind || !pKind->pRunEditStatement)
        return FALSE;
    CString statement(sql);
    return pKind->pRunEditStatement(*this, statement, binds, run, bOutBind);
}

BOOL CMyGridView::ReadBack(const CString& sql, const std::vector<CString>& binds, CString& value)
{
    CString statement(sql);
    CString buffer(' ', 4096);
    std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(m_pConnection, &statement, FALSE));
    if (!cursor)
        return FALSE;
    std::vector<CString> values(binds);
    for (CString& bound : values)
        cursor->bindPlaceHolder(m_pConnection, &bound);
    cursor->describeSelect(m_pConnection, &buffer);
    const BOOL ok = cursor->execute(0) == 0 && cursor->fetch() == 0;
    cursor->close();
    if (ok)
        value = buffer;
    return ok;
}

BOOL CMyGridView::UpdateField(int nRow, int nCol, CString& value)
{
    CString table;
    std::vector<CString> keys;
    if (!GetEditTable(table, keys, TRUE))
        return FALSE;
    const int nColumn = nCol + m_nIdentityColumns;
    if (nCol < 1 || nColumn >= kMaxColumns)
        return FALSE;
    const CString column = AGridEditSql::QuoteName(m_pConnection, m_nServerKind, m_strColumnName[nColumn]);
    const CString target = AGridEditSql::QuoteTable(m_pConnection, m_nServerKind, table);
    std::vector<CString> binds;
    CString literal;
    CString shown;
    if (!BuildValue(nColumn, value, TRUE, literal, binds, shown))
    {
        WriteOutput(Format2(kFieldNotUpdated, column, shown));
        return FALSE;
    }
    CString condition;
    std::vector<CString> keyBinds(binds);
    if (!BuildRowCondition(nRow, keys, condition, keyBinds))
    {
        // A row without identity (a record inserted where none comes back) cannot be found.
        WriteOutput(Format2(kFieldNotUpdated, column, shown));
        return FALSE;
    }
    const ServerKind& kind = RowOrNone(WindowKind());
    CString sql = "UPDATE " + target + " SET " + column + " = " + literal + " WHERE " + condition;
    if (kind.pszReturnedIdentity)
        sql += CString(" RETURNING ") + kind.pszReturnedIdentity + ", " + column;
    EditRun run;
    if (!RunEditStatement(sql, keyBinds, run))
    {
        if (!run.strError.IsEmpty())
            WriteOutput(run.strError);
        WriteOutput(Format2(kFieldNotUpdated, column, shown));
        return FALSE;
    }
    if (kind.pszReturnedIdentity)
    {
        // The returned identity (a ctid changes with every update) identifies the row from now on.
        if (run.returned.size() == 2)
        {
            SetRowIdentity(nRow, 0, run.returned[0]);
            value = run.returned[1];
        }
    }
    else if (kind.bReadBack)
    {
        std::vector<CString> readBinds;
        CString readCondition;
        CString fetched;
        // These clients tell no count of changed rows: a row that cannot be read back by its
        // identity was not there to update.
        if (!BuildRowCondition(nRow, keys, readCondition, readBinds) ||
            !ReadBack("SELECT " + column + " FROM " + target + " WHERE " + readCondition, readBinds, fetched))
        {
            WriteOutput(Format2(kFieldNotUpdated, column, shown));
            return FALSE;
        }
        // Shown as a fetched value is (a number without its leading zero gets one).
        fetched.TrimRight();
        if (m_nColumnType[nColumn] == kNumber && !fetched.IsEmpty() &&
            (fetched[0] == ',' || fetched[0] == '.'))
            fetched = "0" + fetched;
        value = fetched;
    }
    WriteOutput(Format2(kFieldUpdated, column, shown));
    return TRUE;
}

BOOL CMyGridView::DeleteRecord(int nRow)
{
    CString table;
    std::vector<CString> keys;
    if (!GetEditTable(table, keys, TRUE))
        return FALSE;
    std::vector<CString> binds;
    CString condition;
    if (!BuildRowCondition(nRow, keys, condition, binds))
        return FALSE;
    const CString target = AGridEditSql::QuoteTable(m_pConnection, m_nServerKind, table);
    const ServerKind& kind = RowOrNone(WindowKind());
    if (kind.bReadBack)
    {
        // No count of deleted rows comes back here: the row must be there before it is deleted.
        CString found;
        if (!ReadBack("SELECT " + IdentityName(kind, m_pConnection, keys[0]) + " FROM " + target + " WHERE " +
                          condition,
                      binds, found))
            return FALSE;
    }
    CString sql = "DELETE FROM " + target + " WHERE " + condition;
    if (kind.pszReturnedIdentity)
        sql += CString(" RETURNING ") + kind.pszReturnedIdentity;
    EditRun run;
    if (!RunEditStatement(sql, binds, run))
    {
        if (!run.strError.IsEmpty())
            WriteOutput(run.strError);
        return FALSE;
    }
    return TRUE;
}

void CMyGridView::SetInsertedKey(const std::vector<CString>& keys, const std::vector<RecordField>& fields,
                                 std::vector<CString>& identity)
{
    // MySQL's identity is the primary key: the values the record was given, and for the one key
    // column left empty the value the server's AUTO_INCREMENT gave it.
    std::vector<size_t> empty;
    for (size_t k = 0; k < keys.size() && k < identity.size(); ++k)
    {
        for (const RecordField& field : fields)
            if (field.strName.CompareNoCase(keys[k]) == 0)
                identity[k] = field.strValue;
        if (identity[k].IsEmpty())
            empty.push_back(k);
    }
    const ServerKind& kind = RowOrNone(WindowKind());
    if (empty.size() != 1 || !kind.pGetInsertId)
        return;
    const unsigned long long id = kind.pGetInsertId(m_pConnection);
    if (id != 0)
        identity[empty[0]].Format("%llu", id);
}

BOOL CMyGridView::InsertRecord(const std::vector<RecordField>& fields)
{
    CString table;
    std::vector<CString> keys;
    if (!GetEditTable(table, keys, TRUE) || !m_pGrid)
    {
        // A result without a row identity takes no records: said, so the dialog's user knows.
        CString message;
        message.Format(AfxLoadText(kRecordNotInserted), table.GetString());
        WriteOutput(message);
        return FALSE;
    }
    const CString target = AGridEditSql::QuoteTable(m_pConnection, m_nServerKind, table);
    const ServerKind& kind = RowOrNone(WindowKind());
    CString names;
    CString values;
    std::vector<CString> binds;
    BOOL valid = TRUE;
    for (size_t k = 0; k < fields.size(); ++k)
    {
        if (fields[k].strValue.IsEmpty())
            continue;
        CString literal;
        CString shown;
        // Item k shows grid column k + 1, wherever the user moved that column.
        if (!BuildValue(m_pGrid->GetStorageColumn(static_cast<int>(k) + 1) + m_nIdentityColumns,
                        fields[k].strValue, FALSE, literal, binds, shown))
        {
            valid = FALSE;
            break;
        }
        if (!names.IsEmpty())
        {
            names += ", ";
            values += ", ";
        }
        names += AGridEditSql::QuoteName(m_pConnection, m_nServerKind, fields[k].strName);
        values += literal;
    }
    CString message;
    message.Format(AfxLoadText(kRecordInserted), table.GetString());
    EditRun run;
    BOOL ok = FALSE;
    if (valid && !names.IsEmpty())
    {
        CString sql = "INSERT INTO " + target + " (" + names + ") VALUES (" + values + ") ";
        // The new row's identity comes back with the insert, so that it can be edited at once.
        if (kind.pszReturnedIdentity)
            sql += CString("RETURNING ") + kind.pszReturnedIdentity;
        const BOOL bOutBind = kind.pAskInsertedIdentity
                                  ? kind.pAskInsertedIdentity(sql, static_cast<int>(binds.size()))
                                  : FALSE;
        ok = RunEditStatement(sql, binds, run, bOutBind);
    }
    if (!ok)
    {
        message.Format(AfxLoadText(kRecordNotInserted), table.GetString());
        WriteOutput(message);
        if (!run.strError.IsEmpty())
            WriteOutput(run.strError);
        return FALSE;
    }
    // The record is in the table even where the grid takes no row for it.
    if (AppendInsertedRecord(fields, keys, run.returned))
        WriteOutput(message);
    return TRUE;
}

BOOL CMyGridView::AppendInsertedRecord(const std::vector<RecordField>& fields,
                                       const std::vector<CString>& keys, const std::vector<CString>& returned)
{
    const int nRow = m_pGrid->InsertRow("", -1);
    if (nRow < 0)
        return FALSE;
    m_pGrid->SetRowHeight(nRow, m_pGrid->GetRowHeight(0));
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c)
    {
        if (nRow > 1)
            m_pGrid->SetItemFormat(nRow, c, m_pGrid->GetItemFormat(nRow - 1, c));
        CString text;
        if (c == 0)
            text.Format("%02i", m_nNextRow);
        else if (static_cast<size_t>(c - 1) < fields.size())
            text = fields[static_cast<size_t>(c - 1)].strValue;
        m_pGrid->SetItemText(nRow, c, text);
    }
    ++m_nNextRow;
    if (m_nIdentityColumns > 0)
    {
        std::vector<CString> identity(static_cast<size_t>(m_nIdentityColumns));
        if (!returned.empty())
            identity[0] = returned[0];
        if (RowOrNone(WindowKind()).pGetInsertId)
            SetInsertedKey(keys, fields, identity);
        m_RowIdentity.push_back(std::move(identity));
        m_pGrid->SetItemData(nRow, 0, static_cast<LPARAM>(m_RowIdentity.size()));
    }
    if (m_pGrid->GetSafeHwnd())
        m_pGrid->Invalidate();
    return TRUE;
}

void CMyGridView::OnGenerateWhere()
{
    CSampleView* pEditor = GetEditorView();
    if (!pEditor || !m_pGrid)
        return;
    std::vector<AGridCellId> cells = m_pGrid->GetSelectedCells();
    if (cells.size() > static_cast<size_t>(kMaxWhereCells))
    {
        AfxMessageBox(AfxLoadText(kTooManyCells), MB_ICONINFORMATION);
        return;
    }
    if (cells.empty())
    {
        AfxMessageBox(AfxLoadText(kNoCells), MB_ICONINFORMATION);
        return;
    }
    std::vector<AGridEditSql::WhereCell> where;
    for (const AGridCellId& cell : cells)
    {
        if (cell.row < 1 || cell.col < 1)
            continue;
        AGridEditSql::WhereCell entry;
        entry.nRow = cell.row;
        entry.nCol = cell.col;
        entry.strColumn = m_pGrid->GetItemText(0, cell.col);
        entry.strValue = m_pGrid->GetItemText(cell.row, cell.col);
        // Only the MySQL cursor shows a null as "(null)"; elsewhere the text is a value.
        entry.bNull = RowOrNone(WindowKind()).bNullShownAsText && entry.strValue == "(null)";
        const int nColumn = m_pGrid->GetStorageColumn(cell.col) + m_nIdentityColumns;
        entry.bNumber = nColumn > 0 && nColumn < kMaxColumns && m_nColumnType[nColumn] == kNumber;
        where.push_back(entry);
    }
    const CString lineEnd = AUtil().GetViewLineEnding(pEditor);
    const CString head = AGridEditSql::CutBeforeWhere(m_strLastSql);
    CString text = head;
    if (text.GetLength() < lineEnd.GetLength() || text.Right(lineEnd.GetLength()) != lineEnd)
        text += lineEnd;
    text += AGridEditSql::BuildWhere(m_pConnection, m_nServerKind, where, lineEnd,
                                     pEditor->GetQuotedIdentifier() != 0);
    text += lineEnd;
    pEditor->Paste(text);
}

void CMyGridView::OnForwardToEditor(UINT nId)
{
    if (CSampleView* pEditor = GetEditorView())
        pEditor->SendMessage(WM_COMMAND, nId);
}

void CMyGridView::OnUpdateForwardToEditor(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetEditorView() != nullptr && m_pBrowseThread == nullptr);
}
