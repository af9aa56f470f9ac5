// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectDDL, the base of the Oracle generators.
#include "DDLGenerator/AOracleObjectDDL.h"

#include "Kernel/AOracleCursor.h"
#include "QuoteIdentifier.h"

#include <cctype>
#include <climits>

namespace
{
constexpr int kBufferSize = 4096;
// The dictionary's MAXEXTENTS value of an unlimited object.
constexpr const char* kUnlimitedExtents = "2147483645";

bool IsBlankOrBreak(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}
} // namespace

AOracleObjectDDL::AOracleObjectDDL(AConnection* pConnection, const CString& owner, const CString& name)
{
    CString ownerCopy = owner, nameCopy = name;
    AOracleObjectDDL::Init(pConnection, &ownerCopy, &nameCopy);
}

void AOracleObjectDDL::Init(AConnection* pConnection, CString* pOwner, CString* pName)
{
    ADDLGenerator::Init(pConnection, pOwner, pName);
}

CString AOracleObjectDDL::QuoteName(AConnection* pConnection, const CString& name) const
{
    return QuoteIdentifier(pConnection, name);
}

CString AOracleObjectDDL::KeyColumnName(AConnection* pConnection, const CString& name)
{
    const CString quoted = QuoteIdentifier(pConnection, name);
    if (quoted != name)
        return quoted;
    CString lower = name;
    lower.MakeLower();
    return lower;
}

CString AOracleObjectDDL::GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName)
{
    return QualifiedText(QuoteName(pConnection, TextOf(pOwner)), QuoteName(pConnection, TextOf(pName)), ".");
}

CString AOracleObjectDDL::GetGrants(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeGrants() || pConnection == nullptr)
        return CString();
    CString statement;
    statement.Format("SELECT grantor, grantee, privilege, grantable FROM   sys.all_tab_privs WHERE  "
                     "table_schema = '%s' AND    table_name = '%s' ORDER BY grantee, privilege",
                     Literal(TextOf(pOwner)).GetString(), Literal(TextOf(pName)).GetString());
    enum
    {
        kGrantor,
        kGrantee,
        kPrivilege,
        kGrantable,
        kColumns
    };
    DictionaryQuery grants(pConnection, statement, kColumns, 0);
    if (!grants.Execute())
        return CString();
    const CString lineEnd = GetLineEnd();
    const CString qualified = GetQualifiedName(pConnection, pOwner, pName);
    CString text;
    while (grants.Fetch())
    {
        text += "GRANT " + grants[kPrivilege] + " ON " + qualified + " TO " +
                QuoteName(pConnection, grants[kGrantee]);
        if (grants[kGrantable] == "YES")
            text += " WITH GRANT OPTION";
        text += lineEnd + "/" + lineEnd;
    }
    return text;
}

CString AOracleObjectDDL::Literal(const CString& text)
{
    CString doubled = text;
    doubled.Replace("'", "''");
    return doubled;
}

CString AOracleObjectDDL::CommentLine(UINT nTextId, AConnection* pConnection, CString* pOwner, CString* pName)
{
    CString text;
    text.Format(nTextId, TextOf(pName));
    return GetComment(&text, pConnection, pOwner, pName);
}

CString AOracleObjectDDL::DropText(UINT nCommentId, const CString& statement, AConnection* pConnection,
                                   CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    const CString lineEnd = GetLineEnd();
    return CommentLine(nCommentId, pConnection, pOwner, pName) + statement + lineEnd + "/" + lineEnd;
}

CString AOracleObjectDDL::ScriptOf(const CString& create)
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    CString script =
        GetDropStatement(pConnection, pOwner, pName) + create + GetGrants(pConnection, pOwner, pName);
    return NormalizeScript(&script);
}

// ---- Texts of the storage-object scripts ----

CString AOracleObjectDDL::Trimmed(const CString& text)
{
    const char* p = text.GetString();
    int nStart = 0, nEnd = text.GetLength();
    while (nStart < nEnd && IsBlankOrBreak(p[nStart]))
        ++nStart;
    while (nEnd > nStart && IsBlankOrBreak(p[nEnd - 1]))
        --nEnd;
    return text.Mid(nStart, nEnd - nStart);
}

long AOracleObjectDDL::ReadNumber(const CString& text)
{
    const char* p = text.GetString();
    while (IsBlankOrBreak(*p))
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
    {
        const int digit = *p - '0';
        // A value beyond the range stays at its end rather than wrapping round.
        value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
    }
    return bNegative ? -value : value;
}

CString AOracleObjectDDL::Kilobytes(const CString& bytes)
{
    CString text;
    text.Format("%ld K", ReadNumber(bytes) / 1024);
    return text;
}

CString AOracleObjectDDL::MaxExtents(const CString& value)
{
    const CString trimmed = Trimmed(value);
    return trimmed == kUnlimitedExtents ? CString("UNLIMITED") : trimmed;
}

CString AOracleObjectDDL::Parallelism(const CString& degree)
{
    if (ReadNumber(degree) > 1)
        return "PARALLEL " + Trimmed(degree) + GetLineEndTab();
    return "NOPARALLEL" + GetLineEndTab();
}

CString AOracleObjectDDL::Caching(const CString& cache)
{
    return Trimmed(cache) == "N" ? "NOCACHE" : "CACHE";
}

CString AOracleObjectDDL::OnCommitClause(const CString& duration)
{
    return Trimmed(duration) == "SYS$SESSION" ? "ON COMMIT PRESERVE ROWS" : "ON COMMIT DELETE ROWS";
}

CString AOracleObjectDDL::StorageEntry(const char* pszKeyword, const CString& value)
{
    return GetTab() + pszKeyword + " " + value + GetLineEndTab();
}

CString AOracleObjectDDL::StorageClause(const StorageValues& values, bool bOnlyFilled)
{
    const CString breakText = GetLineEndTab();
    CString text = breakText + "STORAGE (" + breakText;
    auto entry = [&](const char* pszKeyword, const CString& value, const CString& written)
    {
        if (!bOnlyFilled || !value.IsEmpty())
            text += StorageEntry(pszKeyword, written);
    };
    entry("INITIAL", values.initial, Kilobytes(values.initial));
    entry("NEXT", values.next, Kilobytes(values.next));
    entry("MINEXTENTS", values.minExtents, Trimmed(values.minExtents));
    entry("MAXEXTENTS", values.maxExtents, MaxExtents(values.maxExtents));
    entry("PCTINCREASE", values.pctIncrease, Trimmed(values.pctIncrease));
    entry("FREELISTS", values.freelists, Trimmed(values.freelists));
    entry("FREELIST GROUPS", values.freelistGroups, Trimmed(values.freelistGroups));
    entry("BUFFER_POOL", values.bufferPool, values.bufferPool);
    return text + ")" + breakText;
}

// ---- DictionaryQuery ----

AOracleObjectDDL::DictionaryQuery::DictionaryQuery(AConnection* pConnection, const CString& statement,
                                                   int nColumns, int bShowErrors)
    : m_buffers(static_cast<size_t>(nColumns), CString(' ', kBufferSize))
{
    CString text = statement;
    m_pCursor = std::make_unique<AOracleCursor>(pConnection, &text, bShowErrors);
    for (CString& buffer : m_buffers)
        m_pCursor->describeSelect(pConnection, &buffer);
}

AOracleObjectDDL::DictionaryQuery::~DictionaryQuery()
{
    Close();
}

BOOL AOracleObjectDDL::DictionaryQuery::Execute()
{
    return m_pCursor->execute(0) == 0;
}

BOOL AOracleObjectDDL::DictionaryQuery::Fetch()
{
    return m_pCursor->fetch() == 0;
}

void AOracleObjectDDL::DictionaryQuery::ShowError()
{
    m_pCursor->display_error();
}

void AOracleObjectDDL::DictionaryQuery::Close()
{
    m_pCursor->close();
}
