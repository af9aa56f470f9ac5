// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlDDL, the base of the MySQL generators: names, literals, accounts,
// privilege lists, the catalogue reader by column name and the grants of the privilege tables.
#include "DDLGenerator/AMySqlDDL.h"

#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "Base/QuoteIdentifier.h"

namespace
{
constexpr int kBufferSize = 4096;
constexpr UINT kGrantColumnsComment = 1187; // "-- Grant column privileges of table %s"
constexpr UINT kGrantTableComment = 1188;   // "-- Grant table privileges of table %s"
} // namespace

AMySqlDDL::AMySqlDDL(AConnection* pConnection, const CString& owner, const CString& name)
{
    CString ownerCopy = owner, nameCopy = name;
    AMySqlDDL::Init(pConnection, &ownerCopy, &nameCopy);
}

void AMySqlDDL::Init(AConnection* pConnection, CString* pOwner, CString* pName)
{
    ADDLGenerator::Init(pConnection, pOwner, pName);
}

CString AMySqlDDL::QuoteName(const CString& name)
{
    return QuoteDialectName(QUOTE_MYSQL, name);
}

CString AMySqlDDL::GetQualifiedName(AConnection*, CString* pOwner, CString* pName)
{
    return QualifiedText(QuoteName(TextOf(pOwner)), QuoteName(TextOf(pName)), ".");
}

CString AMySqlDDL::Literal(const CString& text)
{
    return AMySqlConnection::QuoteValue(text);
}

CString AMySqlDDL::DoubleQuoted(const CString& text)
{
    CString doubled = text;
    doubled.Replace("\\", "\\\\");
    doubled.Replace("\"", "\"\"");
    return "\"" + doubled + "\"";
}

CString AMySqlDDL::Account(const CString& user, const CString& host)
{
    return QuoteName(user) + "@" + DoubleQuoted(host);
}

CString AMySqlDDL::PrivilegeList(const CString& set, const CString& columnList, BOOL* pGrantOption)
{
    CString list;
    int nStart = 0;
    while (nStart <= set.GetLength())
    {
        int nComma = set.Find(',', nStart);
        if (nComma < 0)
            nComma = set.GetLength();
        CString privilege = set.Mid(nStart, nComma - nStart);
        nStart = nComma + 1;
        privilege.Trim();
        privilege.MakeUpper();
        if (privilege.IsEmpty())
            continue;
        if (privilege == "GRANT")
        {
            if (pGrantOption)
                *pGrantOption = TRUE;
            continue;
        }
        if (privilege == "DELETE VERSIONING ROWS")
            privilege = "DELETE HISTORY";
        if (!list.IsEmpty())
            list += ", ";
        list += privilege;
        if (!columnList.IsEmpty())
            list += " (" + columnList + ")";
    }
    return list;
}

// ---- CatalogueRows ----

AMySqlDDL::CatalogueRows::CatalogueRows(AConnection* pConnection, const CString& statement)
    : m_pConnection(pConnection)
{
    CString text = statement;
    m_pCursor = std::make_unique<AMySqlCursor>(pConnection, &text, TRUE);
}

AMySqlDDL::CatalogueRows::~CatalogueRows() = default;

BOOL AMySqlDDL::CatalogueRows::Execute()
{
    // A statement the server refused has shown its error as the cursor sent it.
    const BOOL bSent = m_pCursor->GetStatus() == 1;
    const int nColumns = bSent ? m_pCursor->countFields(m_pConnection) : 0;
    for (int i = 0; i < nColumns; ++i)
    {
        m_values.push_back(std::make_unique<CString>(' ', kBufferSize));
        m_pCursor->describeSelect(m_pConnection, m_values.back().get());
    }
    if (bSent && m_pCursor->execute(0) != 0)
        m_pCursor->display_error();
    else if (bSent && nColumns > 0)
    {
        for (int i = 0; i < nColumns; ++i)
        {
            CString name;
            int nType = 0, nSize = 0;
            m_pCursor->getFieldInfo(i, &name, &nType, &nSize);
            m_names.push_back(name);
        }
        return TRUE;
    }
    Close();
    return FALSE;
}

BOOL AMySqlDDL::CatalogueRows::Fetch()
{
    return m_pCursor->fetch() == 0;
}

const CString& AMySqlDDL::CatalogueRows::Value(const char* pszColumn) const
{
    static const CString kNone;
    for (size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i].CompareNoCase(pszColumn) == 0)
            return *m_values[i];
    return kNone;
}

void AMySqlDDL::CatalogueRows::ShowError()
{
    m_pCursor->display_error();
}

void AMySqlDDL::CatalogueRows::Close()
{
    m_pCursor->close();
}

// ---- Grants of the privilege tables ----

CString AMySqlDDL::GetPrivilegeGrants(AConnection* pConnection, const CString& condition, BOOL* pFailed)
{
    *pFailed = FALSE;
    CString text;
    CatalogueRows columns(pConnection, "SELECT host,        db,        user,        table_name,        "
                                       "column_name,        timestamp,        column_priv FROM   "
                                       "mysql.columns_priv WHERE  " +
                                           condition);
    if (!columns.Execute())
    {
        *pFailed = TRUE;
        return text;
    }
    for (BOOL bFirst = TRUE; columns.Fetch();)
    {
        CString db = columns.Value("db"), table = columns.Value("table_name");
        const CString privileges =
            PrivilegeList(columns.Value("column_priv"), QuoteName(columns.Value("column_name")), nullptr);
        if (privileges.IsEmpty())
            continue;
        if (bFirst)
            text += GetCommentOf(kGrantColumnsComment, table, pConnection, &db, &table);
        bFirst = FALSE;
        text += "GRANT " + privileges + " ON " + GetQualifiedName(pConnection, &db, &table) + " TO " +
                Account(columns.Value("user"), columns.Value("host")) + GetEndMark();
    }
    columns.Close();

    CatalogueRows tables(pConnection, "SELECT host,        db,        user,        table_name,        "
                                      "grantor,        timestamp,        table_priv,        column_priv "
                                      "FROM   mysql.tables_priv WHERE  " +
                                          condition);
    if (!tables.Execute())
    {
        *pFailed = TRUE;
        return text;
    }
    for (BOOL bFirst = TRUE; tables.Fetch();)
    {
        CString db = tables.Value("db"), table = tables.Value("table_name");
        BOOL bGrantOption = FALSE;
        const CString privileges = PrivilegeList(tables.Value("table_priv"), CString(), &bGrantOption);
        if (privileges.IsEmpty() && !bGrantOption)
            continue;
        if (bFirst)
            text += GetCommentOf(kGrantTableComment, table, pConnection, &db, &table);
        bFirst = FALSE;
        text += "GRANT " + (privileges.IsEmpty() ? CString("USAGE") : privileges) + " ON " +
                GetQualifiedName(pConnection, &db, &table) + " TO " +
                Account(tables.Value("user"), tables.Value("host"));
        if (bGrantOption)
            text += " WITH GRANT OPTION";
        text += GetEndMark();
    }
    tables.Close();
    return text;
}

CString AMySqlDDL::GetTableGrants(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeGrants())
        return CString();
    BOOL bFailed = FALSE;
    return GetPrivilegeGrants(
        pConnection, "db = " + Literal(TextOf(pOwner)) + " AND    table_name = " + Literal(TextOf(pName)),
        &bFailed);
}
