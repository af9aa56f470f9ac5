// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMSSQLTableDDL (see AMSSQLTableDDL.h).
#include "DDLGenerator/AMSSQLTableDDL.h"

#include "DBUtilities/AMSSqlUtil.h"
#include "Kernel/AMSSQLCursor.h"

#include <memory>
#include <vector>

namespace
{
constexpr int kBufferSize = 4096;
constexpr UINT kCreateComment = 1166; // "-- Creation of table %s"
constexpr UINT kDropComment = 1165;   // "-- Drop the table %s"

// "[database]." in front of a catalogue table, nothing for an empty database.
CString CataloguePrefix(const CString& database)
{
    return database.IsEmpty() ? CString() : AMSSQLDDL::QuoteName(database) + ".";
}

// A value between single quotes, each quote doubled.
CString Literal(const CString& text)
{
    CString doubled = text;
    doubled.Replace("'", "''");
    return "'" + doubled + "'";
}
} // namespace

AMSSQLTableDDL::AMSSQLTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AMSSQLDDL(pConnection, owner, name)
{
    AMSSQLTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

AMSSQLTableDDL::~AMSSQLTableDDL() = default;

void AMSSQLTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AMSSQLTableDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return GetCommentOf(kDropComment, TextOf(pName), pConnection, pOwner, pName) + "DROP TABLE " +
           GetQualifiedName(pConnection, pOwner, pName) + GetEndMark();
}

CString AMSSQLTableDDL::ObjectStatement(const CString& database, const CString& table)
{
    return "SELECT id FROM " + CataloguePrefix(database) + "dbo.sysobjects WHERE name = " + Literal(table) +
           " AND type = 'U'";
}

CString AMSSQLTableDDL::ColumnStatement(const CString& database, const CString& objectId)
{
    const CString prefix = CataloguePrefix(database) + "dbo.";
    // Each column's own type row: its user type, so a type of the database's own that shares a
    // base type's code matches once.
    return "SELECT c.name,        t.name,        c.length,        c.xprec,        c.scale,        "
           "c.isnullable "
           "FROM   " +
           prefix + "syscolumns c, " + prefix + "sysobjects o, " + prefix +
           "systypes t WHERE  c.id = o.id AND    o.id = " + Literal(objectId) +
           " AND    c.xusertype = t.xusertype ORDER BY c.colid";
}

CString AMSSQLTableDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    CString text = GetCommentOf(kCreateComment, *pName, pConnection, pOwner, pName);

    CString objectId;
    BOOL bFound = FALSE;
    {
        CString statement = ObjectStatement(*pOwner, *pName);
        AMSSQLCursor cursor(pConnection, &statement, 1, 0);
        CString id(' ', kBufferSize);
        cursor.describeSelect(pConnection, &id);
        if (cursor.execute(0) != 0)
        {
            cursor.display_error();
            cursor.close();
            return CString();
        }
        bFound = cursor.fetch() == 0;
        cursor.close();
        objectId = id.Trim();
    }

    text += "CREATE TABLE " + GetQualifiedName(pConnection, pOwner, pName) + "(";
    // A table the database does not hold has no columns to read.
    if (bFound)
    {
        CString statement = ColumnStatement(*pOwner, objectId);
        AMSSQLCursor cursor(pConnection, &statement, 1, 0);
        std::vector<std::unique_ptr<CString>> values;
        for (int i = 0; i < 6; ++i)
        {
            values.push_back(std::make_unique<CString>(' ', kBufferSize));
            cursor.describeSelect(pConnection, values.back().get());
        }
        if (cursor.execute(0) != 0)
        {
            cursor.display_error();
            cursor.close();
            return text;
        }
        for (int nRow = 0; cursor.fetch() == 0; ++nRow)
        {
            if (nRow > 0)
                text += ",";
            text += GetLineEndTab() + AMSSqlUtil::FormatColumnType(pConnection, QuoteName(*values[0]),
                                                                   *values[1], *values[2], *values[3],
                                                                   *values[4], *values[5], 0);
        }
        cursor.close();
    }
    text += ")" + GetEndMark();
    CString script = GetDropStatement(pConnection, pOwner, pName) + text;
    return NormalizeScript(&script);
}
