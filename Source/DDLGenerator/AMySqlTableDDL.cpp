// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlTableDDL (see AMySqlTableDDL.h).
#include "DDLGenerator/AMySqlTableDDL.h"

#include "Tree/ATreeElement.h"
#include "DDLGenerator/AMySqlIndexDDL.h"

#include <cstdlib>
#include <set>

namespace
{
constexpr UINT kCreateComment = 1166; // "-- Creation of table %s"
constexpr UINT kDropComment = 1165;   // "-- Drop the table %s"

// "TABLE_SCHEMA = '<owner>' AND TABLE_NAME = '<name>'" of the information_schema tables.
CString SchemaCondition(const CString& owner, const CString& name)
{
    return "TABLE_SCHEMA = " + AMySqlDDL::Literal(owner) + " AND TABLE_NAME = " + AMySqlDDL::Literal(name);
}

// "SHOW INDEX FROM <database>.<table>".
CString ShowIndex(const CString& owner, const CString& name)
{
    return "SHOW INDEX FROM " + AMySqlDDL::QuoteName(owner) + "." + AMySqlDDL::QuoteName(name);
}

// Queues an index generator ("table.index") for each of the names.
void QueueIndexes(AConnection* pConnection, const CString& owner, const CString& name,
                  const std::vector<CString>& keys)
{
    for (const CString& key : keys)
        ATreeElement::AddToExtractList(new AMySqlIndexDDL(pConnection, owner, name + "." + key));
}
} // namespace

AMySqlTableDDL::AMySqlTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AMySqlDDL(pConnection, owner, name)
{
    AMySqlTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

AMySqlTableDDL::~AMySqlTableDDL() = default;

void AMySqlTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AMySqlTableDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return GetCommentOf(kDropComment, TextOf(pName), pConnection, pOwner, pName) + "DROP TABLE " +
           GetQualifiedName(pConnection, pOwner, pName) + GetEndMark();
}

CString AMySqlTableDDL::GetGrants(AConnection* pConnection, CString* pOwner, CString* pName)
{
    return GetTableGrants(pConnection, pOwner, pName);
}

namespace
{
// The SHOW INDEX rows of a table: the primary key's columns in key order (with their prefix
// lengths) and the other indexes' names, each once, in the server's order.
struct TableIndexes
{
    std::vector<CString> primary;
    std::vector<CString> others;
};

BOOL ReadIndexes(AMySqlDDL::CatalogueRows& rows, TableIndexes* pIndexes)
{
    if (!rows.Execute())
        return FALSE;
    std::set<CString> seen;
    while (rows.Fetch())
    {
        const CString& key = rows.Value("Key_name");
        if (key == "PRIMARY")
        {
            const CString& subPart = rows.Value("Sub_part");
            pIndexes->primary.push_back(AMySqlDDL::QuoteName(rows.Value("Column_name")) +
                                        AMySqlIndexDDL::GetColumnLength(nullptr, nullptr, nullptr, &subPart));
        }
        else if (seen.insert(key).second)
            pIndexes->others.push_back(key);
    }
    rows.Close();
    return TRUE;
}
} // namespace

CString AMySqlTableDDL::ExtractIndexes(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeIndexes())
        return CString();
    CatalogueRows rows(pConnection, ShowIndex(TextOf(pOwner), TextOf(pName)));
    TableIndexes indexes;
    if (ReadIndexes(rows, &indexes))
        QueueIndexes(GetConnection(), TextOf(pOwner), TextOf(pName), indexes.others);
    return CString();
}

BOOL AMySqlTableDDL::AppendColumns(AConnection* pConnection, CString* pOwner, CString* pName, CString* pText,
                                   std::vector<CString>* pIndexes)
{
    CatalogueRows columns(pConnection, "SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA "
                                       "FROM information_schema.COLUMNS WHERE " +
                                           SchemaCondition(TextOf(pOwner), TextOf(pName)) +
                                           " ORDER BY ORDINAL_POSITION");
    if (!columns.Execute())
        return FALSE;
    for (BOOL bFirst = TRUE; columns.Fetch(); bFirst = FALSE)
    {
        // The default as the server gives it: a quoted literal, an expression or NULL.
        const CString& value = columns.Value("COLUMN_DEFAULT");
        CString line = QuoteName(columns.Value("COLUMN_NAME")) + " " + columns.Value("COLUMN_TYPE") + " " +
                       (columns.Value("IS_NULLABLE") == "YES" ? "" : "not null");
        if (!value.IsEmpty() && value != "(null)" && value != "NULL")
            line += " DEFAULT " + value;
        CString extra = columns.Value("EXTRA");
        if (!extra.IsEmpty())
        {
            extra.MakeUpper();
            line += " " + extra;
        }
        line.Trim();
        if (!bFirst)
            *pText += "," + GetLineEndTab();
        *pText += line;
    }
    columns.Close();

    CatalogueRows keys(pConnection, ShowIndex(TextOf(pOwner), TextOf(pName)));
    TableIndexes indexes;
    if (!ReadIndexes(keys, &indexes))
        return FALSE;
    if (!indexes.primary.empty())
    {
        *pText += "," + GetLineEndTab() + "PRIMARY KEY(";
        for (size_t i = 0; i < indexes.primary.size(); ++i)
            *pText += (i ? ", " : "") + indexes.primary[i];
        *pText += ")";
    }
    *pIndexes = indexes.others;
    return TRUE;
}

BOOL AMySqlTableDDL::AppendOptions(AConnection* pConnection, CString* pOwner, CString* pName, CString* pText)
{
    CatalogueRows options(pConnection,
                          "SELECT ENGINE, ROW_FORMAT, AVG_ROW_LENGTH, AUTO_INCREMENT, TABLE_COMMENT "
                          "FROM information_schema.TABLES WHERE " +
                              SchemaCondition(TextOf(pOwner), TextOf(pName)));
    if (!options.Execute())
        return FALSE;
    if (!options.Fetch())
    {
        options.ShowError();
        options.Close();
        return FALSE;
    }
    const CString lineEndTab = GetLineEndTab();
    *pText += lineEndTab + "ENGINE = " + options.Value("ENGINE") + lineEndTab;
    const CString& autoIncrement = options.Value("AUTO_INCREMENT");
    if (std::atoll(autoIncrement) > 0)
        *pText += "AUTO_INCREMENT = " + autoIncrement + lineEndTab;
    const CString& averageLength = options.Value("AVG_ROW_LENGTH");
    if (std::atoll(averageLength) > 0)
        *pText += "AVG_ROW_LENGTH = " + averageLength + lineEndTab;
    const CString& comment = options.Value("TABLE_COMMENT");
    if (!comment.IsEmpty() && comment != "(null)")
        *pText += "COMMENT = " + DoubleQuoted(comment) + lineEndTab;
    CString rowFormat = options.Value("ROW_FORMAT");
    rowFormat.MakeLower();
    *pText += "ROW_FORMAT = " + rowFormat + GetEndMark();
    options.Close();
    return TRUE;
}

CString AMySqlTableDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    CString text = GetCommentOf(kCreateComment, *pName, pConnection, pOwner, pName) + "CREATE TABLE " +
                   GetQualifiedName(pConnection, pOwner, pName) + "(" + GetLineEndTab();
    std::vector<CString> indexes;
    if (!AppendColumns(pConnection, pOwner, pName, &text, &indexes))
        return text;
    text += ")" + GetLineEndTab();
    if (!AppendOptions(pConnection, pOwner, pName, &text))
        return text;
    CString script =
        GetDropStatement(pConnection, pOwner, pName) + text + GetGrants(pConnection, pOwner, pName);
    // What ExtractIndexes queues, from the SHOW INDEX rows the primary key was read from.
    if (GetIncludeIndexes())
        QueueIndexes(pConnection, *pOwner, *pName, indexes);
    return NormalizeScript(&script);
}
