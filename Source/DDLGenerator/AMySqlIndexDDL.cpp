// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlIndexDDL (see AMySqlIndexDDL.h).
#include "DDLGenerator/AMySqlIndexDDL.h"

namespace
{
constexpr UINT kCreateComment = 1140; // "-- Creation of index %s"
constexpr UINT kDropComment = 1138;   // "-- Drop the index %s"
} // namespace

AMySqlIndexDDL::AMySqlIndexDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AMySqlDDL(pConnection, owner, name)
{
    AMySqlIndexDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

AMySqlIndexDDL::~AMySqlIndexDDL() = default;

void AMySqlIndexDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AMySqlIndexDDL::GetColumnLength(const CString*, const CString*, const CString*,
                                        const CString* pSubPart)
{
    CString length = TextOf(pSubPart);
    length.Trim();
    return length.IsEmpty() || length == "(null)" ? CString() : "(" + length + ")";
}

CString AMySqlIndexDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return GetCommentOf(kDropComment, TextOf(pName), pConnection, pOwner, pName) + "DROP INDEX " +
           QuoteName(TextOf(pName)) + " ON " + GetQualifiedName(GetConnection(), pOwner, &m_strTable) +
           GetEndMark();
}

CString AMySqlIndexDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString index = *GetName();
    if (const int nDot = index.Find('.'); nDot >= 0)
    {
        m_strTable = index.Left(nDot);
        index = index.Mid(nDot + 1);
    }
    CString text = GetCommentOf(kCreateComment, index, pConnection, pOwner, &index);
    CatalogueRows rows(pConnection,
                       "SHOW INDEX FROM " + QuoteName(m_strTable) + " FROM " + QuoteName(*pOwner));
    if (!rows.Execute())
        return text;
    CString columns;
    CString table;
    BOOL bUnique = FALSE;
    while (rows.Fetch())
    {
        if (rows.Value("Key_name") != index)
            continue;
        if (columns.IsEmpty())
        {
            table = rows.Value("Table");
            bUnique = rows.Value("Non_unique") == "0";
        }
        else
            columns += ",";
        const CString& column = rows.Value("Column_name");
        const CString& subPart = rows.Value("Sub_part");
        columns +=
            GetLineEndTab() + QuoteName(column) + GetColumnLength(pOwner, &m_strTable, &column, &subPart);
    }
    rows.Close();
    if (columns.IsEmpty())
        return text;
    if (index != "PRIMARY")
        text += CString("CREATE ") + (bUnique ? "UNIQUE " : "") + "INDEX " + QuoteName(index) + " ON " +
                GetQualifiedName(pConnection, pOwner, &m_strTable);
    else
        text += "ALTER TABLE " + QuoteName(table) + GetLineEndTab() + "ADD PRIMARY KEY  ";
    text += "(" + columns + ")" + GetEndMark();
    CString script =
        GetDropStatement(pConnection, pOwner, &index) + text + GetGrants(pConnection, pOwner, &index);
    return NormalizeScript(&script);
}
