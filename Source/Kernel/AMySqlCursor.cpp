// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the MySQL cursor. Sends at open, collects with mysql_store_result, writes
// values into the caller's buffers, and finds a result's row identity from the catalogue.
#include "Kernel/AMySqlCursor.h"

#include "Kernel/ASelectTables.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AMySqlClient.h"
#include "Kernel/AMySqlConnection.h"

#include "core/WinStyles.h"

#include <cctype>
#include <cstring>

namespace
{
const int kMaxColumns = 10000;
const UINT IDS_ROWS_AFFECTED = 1362;
const UINT IDS_ROW_AFFECTED = 1363;

CString TextOr(UINT id, LPCTSTR fallback)
{
    const CString text = AConnectionServices::LoadText(id);
    return text.IsEmpty() ? CString(fallback) : text;
}

// The error texts of the MySQL cursors: storage of the class, one pair per thread, so that a
// worker's call never overwrites the text another thread is reading; valid until the next call
// on the same thread.
thread_local CString g_errorCode;
thread_local CString g_errorText;

// A table name from the user's statement for SHOW COLUMNS: each part of "db.table" quoted unless
// the user quoted it already.
CString QuoteTableName(const CString& table)
{
    if (table.Find('`') >= 0)
        return table;
    CString result;
    int start = 0;
    while (true)
    {
        const int dot = table.Find('.', start);
        const CString part = dot < 0 ? table.Mid(start) : table.Mid(start, dot - start);
        result += AMySqlConnection::QuoteName(part);
        if (dot < 0)
            break;
        result += ".";
        start = dot + 1;
    }
    return result;
}

// A table name as written without the quotes of its parts ("`shop`.`orders`" gives shop.orders):
// the name the identity columns' aliases carry, which the result view splits at "?" again.
CString UnquotedTableName(const CString& table)
{
    CString name;
    bool quoted = false;
    for (int i = 0; i < table.GetLength(); ++i)
    {
        const char c = table[i];
        if (c != '`')
            name += c;
        else if (quoted && i + 1 < table.GetLength() && table[i + 1] == '`')
            name += table[i++];
        else
            quoted = !quoted;
    }
    return name;
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// TRUE when the FROM clause joins tables with JOIN (any kind, STRAIGHT_JOIN too): the FROM list
// the row identity reads ends before the joined tables. Quoted texts and names are skipped.
bool JoinsWithJoin(const CString& statement)
{
    CString upper(statement);
    upper.MakeUpper();
    const int from = upper.Find("FROM");
    if (from < 0)
        return false;
    const int n = upper.GetLength();
    for (int i = from + 4; i < n;)
    {
        const char c = upper[i];
        if (c == '`' || c == '\'' || c == '"')
        {
            // To the closing quote; a doubled one (or one after a backslash in a text) stays inside.
            int j = i + 1;
            while (j < n)
            {
                if (upper[j] == '\\' && c != '`')
                    j += 2;
                else if (upper[j] == c && j + 1 < n && upper[j + 1] == c)
                    j += 2;
                else if (upper[j] == c)
                    break;
                else
                    ++j;
            }
            i = j + 1;
            continue;
        }
        if (!IsWordChar(c))
        {
            ++i;
            continue;
        }
        int end = i;
        while (end < n && IsWordChar(upper[end]))
            ++end;
        const CString word = upper.Mid(i, end - i);
        if (word == "JOIN" || word == "STRAIGHT_JOIN")
            return true;
        i = end;
    }
    return false;
}
} // namespace

AMySqlCursor::AMySqlCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

AMySqlCursor::AMySqlCursor() = default;

AMySqlCursor::~AMySqlCursor()
{
    if (m_bSent)
        close();
}

void AMySqlCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    if (m_bSent)
        close();
    m_bShowErrors = bShowErrors;
    m_nPlaceholder = 1;
    m_bResultPending = 1;
    m_buffers.clear();
    m_pResult = nullptr;
    m_row = nullptr;
    SetLongColumns(0);
    if (open(pConnection, pStatement) == 0)
    {
        display_error();
        m_nStatus = 0;
    }
    else
        m_nStatus = 1;
}

int AMySqlCursor::open(AConnection* pConnection, CString* pStatement)
{
    m_pConnection = static_cast<AMySqlConnection*>(pConnection);
    const AMySqlClient* client = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!client || !m_pConnection->GetHandle() || !pStatement)
        return 0;
    m_bSent = 1;
    return client->query(m_pConnection->GetHandle(), *pStatement) == 0 ? 1 : 0;
}

void AMySqlCursor::FreeResult()
{
    if (m_pResult && m_pConnection && m_pConnection->GetClient())
        m_pConnection->GetClient()->free_result(m_pResult);
    m_pResult = nullptr;
    m_row = nullptr;
}

int AMySqlCursor::close()
{
    if (!m_bSent)
        return 0;
    // A result never collected would leave the session out of step for its next statement.
    if (m_bResultPending && m_nStatus == 1)
        execute(0);
    FreeResult();
    m_bSent = 0;
    m_pConnection = nullptr;
    return 1;
}

int AMySqlCursor::bindPlaceHolder(AConnection*, CString*)
{
    ++m_nPlaceholder;
    return 1;
}

int AMySqlCursor::describeSelect(AConnection*, CString* pBuffer)
{
    if (static_cast<int>(m_buffers.size()) >= kMaxColumns)
        return 1;
    ReceiveBuffer buffer;
    buffer.pText = pBuffer;
    buffer.nSize = pBuffer ? pBuffer->GetLength() : 0;
    m_buffers.push_back(buffer);
    return 0;
}

int AMySqlCursor::countFields(AConnection* pConnection)
{
    auto* connection = static_cast<AMySqlConnection*>(pConnection);
    if (!connection || !connection->GetClient() || !connection->GetHandle())
        return 0;
    return static_cast<int>(connection->GetClient()->field_count(connection->GetHandle()));
}

void AMySqlCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    if (m_bResultPending)
        execute(0);
    if (!m_pResult)
        return;
    const AMySqlClient* client = m_pConnection->GetClient();
    if (nColumn < 0 || nColumn >= static_cast<int>(client->num_fields(m_pResult)))
        return;
    MYSQL_FIELD* field = client->fetch_field_direct(m_pResult, static_cast<unsigned int>(nColumn));
    if (!field)
        return;
    if (pName)
        *pName = field->name;
    if (pType)
        *pType = static_cast<int>(field->type);
    if (pSize)
        *pSize = static_cast<int>(field->length);
}

int AMySqlCursor::execute(int)
{
    if (!m_bResultPending)
        return m_pResult || m_nStatus == 1 ? 0 : 1;
    m_bResultPending = 0;
    const AMySqlClient* client = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!client || !m_pConnection->GetHandle())
        return 1;
    if (m_nStatus == 1)
        m_pResult = m_bUseResult ? client->use_result(m_pConnection->GetHandle())
                                 : client->store_result(m_pConnection->GetHandle());
    if (m_pResult)
        return 0;
    return *GetErrorCode() != "0" ? 1 : 0;
}

int AMySqlCursor::fetch()
{
    m_bFetchFailed = FALSE;
    if (!m_pResult)
        return 1;
    const AMySqlClient* client = m_pConnection->GetClient();
    m_row = client->fetch_row(m_pResult);
    if (!m_row)
    {
        // A result read as it comes ends early on a server error (or a lost session): the
        // session's error number tells it from the end of the rows.
        m_bFetchFailed = m_pConnection->GetErrorNumber() != 0;
        return 1;
    }
    const int columns = static_cast<int>(client->num_fields(m_pResult));
    for (int i = 0; i < columns && i < static_cast<int>(m_buffers.size()); ++i)
    {
        const char* value = m_row[i] ? m_row[i] : "(null)";
        StoreValue(m_buffers[i].pText, m_buffers[i].nSize, value, std::strlen(value));
    }
    return 0;
}

CString AMySqlCursor::GetValue(int nColumn) const
{
    if (!m_pResult || !m_row || nColumn < 0)
        return CString();
    const AMySqlClient* client = m_pConnection->GetClient();
    if (nColumn >= static_cast<int>(client->num_fields(m_pResult)))
        return CString();
    const char* value = m_row[nColumn];
    return value ? CString(value) : CString("(null)");
}

void AMySqlCursor::display_error()
{
    if (!m_bShowErrors)
        return;
    AConnectionServices::ShowMessage(*GetErrorText(), "Tarvik Error", MB_ICONERROR);
}

int AMySqlCursor::GetStatus()
{
    return m_nStatus;
}

CString* AMySqlCursor::GetErrorCode()
{
    g_errorCode.Format("%i", m_pConnection ? static_cast<int>(m_pConnection->GetErrorNumber()) : 0);
    return &g_errorCode;
}

CString* AMySqlCursor::GetErrorText()
{
    g_errorText = m_pConnection ? m_pConnection->GetError() : CString();
    return &g_errorText;
}

CString AMySqlCursor::GetRowsAffectedText()
{
    const AMySqlClient* client = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!client || !m_pConnection->GetHandle())
        return CString();
    const my_ulonglong count = client->affected_rows(m_pConnection->GetHandle());
    if (count == static_cast<my_ulonglong>(~0ULL))
        return CString();
    CString text;
    if (count == 1)
        text.Format(TextOr(IDS_ROW_AFFECTED, "%i row affected"), 1);
    else
        text.Format(TextOr(IDS_ROWS_AFFECTED, "%i rows affected"), static_cast<int>(count));
    return text;
}

BOOL AMySqlCursor::DescribeWithoutRunning(AMySqlConnection* pConnection, const CString& statement,
                                          CStringArray& names)
{
    names.RemoveAll();
    const AMySqlClient* client = pConnection ? pConnection->GetClient() : nullptr;
    if (!client || !pConnection->GetHandle())
        return FALSE;
    MYSQL_STMT* stmt = client->stmt_init(pConnection->GetHandle());
    if (!stmt)
        return FALSE;
    BOOL ok = client->stmt_prepare(stmt, statement, static_cast<unsigned long>(statement.GetLength())) == 0;
    if (ok)
    {
        MYSQL_RES* meta = client->stmt_result_metadata(stmt);
        if (meta)
        {
            const unsigned int n = client->num_fields(meta);
            for (unsigned int i = 0; i < n; ++i)
                names.Add(client->fetch_field_direct(meta, i)->name);
            client->free_result(meta);
        }
        else
            ok = FALSE;
    }
    client->stmt_close(stmt);
    return ok;
}

CString AMySqlCursor::KeyList(const CString& table, const CString& qualifier, int& nKeys)
{
    CString statement;
    statement.Format("SHOW COLUMNS FROM %s", QuoteTableName(table));
    AMySqlCursor cursor(m_pConnection, &statement, TRUE);
    CString field(' ', 4096), type(' ', 4096), null(' ', 4096), key(' ', 4096), def(' ', 4096),
        extra(' ', 4096);
    for (CString* buffer : {&field, &type, &null, &key, &def, &extra})
        cursor.describeSelect(m_pConnection, buffer);
    CString list;
    if (cursor.execute(0) == 0)
    {
        while (cursor.fetch() == 0)
        {
            if (key != "PRI")
                continue;
            CString alias = UnquotedTableName(table) + "." + field;
            alias.Replace('.', '?');
            if (!list.IsEmpty())
                list += ", ";
            list += qualifier + "." + AMySqlConnection::QuoteName(field) + " AS \"" + alias + "\"";
            ++nKeys;
        }
    }
    cursor.close();
    return list;
}

int AMySqlCursor::AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pKeyCount)
{
    const CString in = pIn ? *pIn : CString();
    if (pOut)
        *pOut = in;
    // The FROM list is read without a closing ";" (it would end the last table's name or alias);
    // a FROM clause with a JOIN goes on past that list, so its keys cannot all be found.
    CString listed(in);
    listed.TrimRight();
    if (!listed.IsEmpty() && listed[listed.GetLength() - 1] == ';')
        listed = listed.Left(listed.GetLength() - 1);
    CStringArray tables;
    CStringArray aliases;
    if (!ASelectTables::ReadSelect(tables, aliases, listed) || JoinsWithJoin(listed))
        return 0;

    m_pConnection = static_cast<AMySqlConnection*>(pConnection);
    // The key lists go after "SELECT " where the statement begins (after blanks and line breaks),
    // each in front of the last; the "*" of the select list becomes the tables' columns. The star
    // is looked for before the keys go in: a key named like valid_from holds a "FROM" of its own.
    int nStart = 0;
    while (nStart < in.GetLength() && std::isspace(static_cast<unsigned char>(in[nStart])))
        ++nStart;
    CString rewritten(in);
    CString upper(in);
    upper.MakeUpper();
    const int from = upper.Find("FROM");
    CString stars;
    for (int i = 0; i < tables.GetSize(); ++i)
    {
        if (!stars.IsEmpty())
            stars += ",";
        stars += (aliases[i].IsEmpty() ? tables[i] : aliases[i]) + ".*";
    }
    for (int i = nStart + 2; i < from; ++i)
    {
        if (rewritten[i] == '*' && std::isspace(static_cast<unsigned char>(rewritten[i - 1])))
        {
            rewritten = rewritten.Left(i) + stars + rewritten.Mid(i + 1);
            break;
        }
    }
    int nKeys = 0;
    bool everyTableKeyed = true;
    for (int i = 0; i < tables.GetSize(); ++i)
    {
        const CString qualifier = aliases[i].IsEmpty() ? tables[i] : aliases[i];
        const int before = nKeys;
        const CString keys = KeyList(tables[i], qualifier, nKeys);
        everyTableKeyed = everyTableKeyed && nKeys > before;
        rewritten.Insert(nStart + 7, keys + ", ");
    }

    // A table without a key cannot be updated row by row; the statement stays as it is. The
    // rewritten statement is only prepared: running it could repeat what the user's statement does.
    CStringArray names;
    if (!everyTableKeyed || !DescribeWithoutRunning(m_pConnection, rewritten, names))
    {
        if (pKeyCount)
            *pKeyCount = 0;
        return 0;
    }
    if (pKeyCount)
        *pKeyCount = nKeys;
    if (pOut)
        *pOut = rewritten;
    for (int i = 0; i < names.GetSize(); ++i)
    {
        for (int j = i + 1; j < names.GetSize(); ++j)
        {
            if (names[i] == names[j])
                return 0;
        }
    }
    return 1;
}
