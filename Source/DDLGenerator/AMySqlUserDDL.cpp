// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlUserDDL (see AMySqlUserDDL.h).
#include "DDLGenerator/AMySqlUserDDL.h"

#include <vector>

namespace
{
constexpr UINT kCreateComment = 1173; // "-- Creation of user %s"

// The privilege of a mysql.user column ("Show_db_priv" gives SHOW DATABASES); names the table
// below does not hold are written with their underscores as blanks.
CString PrivilegeOfColumn(const CString& column)
{
    static const char* const kNames[][2] = {
        {"SHOW_DB", "SHOW DATABASES"},        {"CREATE_TMP_TABLE", "CREATE TEMPORARY TABLES"},
        {"REPL_SLAVE", "REPLICATION SLAVE"},  {"REPL_CLIENT", "REPLICATION CLIENT"},
        {"DELETE_HISTORY", "DELETE HISTORY"},
    };
    CString privilege = column.Left(column.GetLength() - 5);
    privilege.MakeUpper();
    for (const auto& name : kNames)
        if (privilege == name[0])
            return name[1];
    privilege.Replace("_", " ");
    return privilege;
}
} // namespace

AMySqlUserDDL::AMySqlUserDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AMySqlDDL(pConnection, owner, name)
{
    AMySqlUserDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

AMySqlUserDDL::~AMySqlUserDDL() = default;

void AMySqlUserDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AMySqlUserDDL::GetDropStatement(AConnection*, CString* pHost, CString* pUser)
{
    if (!GetIncludeDrop())
        return CString();
    return "REVOKE ALL PRIVILEGES ON *.* FROM " + Account(TextOf(pUser), TextOf(pHost)) + GetEndMark();
}

CString AMySqlUserDDL::GetGrants(AConnection* pConnection, CString* pOwner, CString* pName)
{
    return GetTableGrants(pConnection, pOwner, pName);
}

CString AMySqlUserDDL::GlobalPrivileges(const CatalogueRows& row, BOOL* pGrantOption)
{
    std::vector<CString> granted;
    BOOL bAll = TRUE;
    for (int i = 0; i < row.GetColumnCount(); ++i)
    {
        const CString& column = row.GetColumnName(i);
        if (column.GetLength() <= 5 || column.Right(5).CompareNoCase("_priv") != 0)
            continue;
        const BOOL bYes = row.GetValueAt(i) == "Y";
        if (column.CompareNoCase("Grant_priv") == 0)
        {
            *pGrantOption = bYes;
            continue;
        }
        bAll = bAll && bYes;
        if (bYes)
            granted.push_back(PrivilegeOfColumn(column));
    }
    if (granted.empty())
        return " USAGE ";
    if (bAll)
        return "ALL PRIVILEGES";
    CString list;
    for (size_t i = 0; i < granted.size(); ++i)
        list += (i ? ", " : "") + granted[i];
    // The layout of a list that ends with ALTER, which came last of the privileges of old servers.
    if (granted.back() == "ALTER")
        list += " ";
    return list;
}

CString AMySqlUserDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pUser = GetName();
    CString text = GetCommentOf(kCreateComment, *pUser, pConnection, GetOwner(), pUser);
    CatalogueRows rows(pConnection, "SELECT * FROM   mysql.user WHERE  User = " + Literal(*pUser));
    if (!rows.Execute())
        return text;
    const CString lineEndTab = GetLineEndTab();
    while (rows.Fetch())
    {
        CString host = rows.Value("Host");
        text += GetDropStatement(pConnection, &host, pUser);
        BOOL bGrantOption = FALSE;
        text += "GRANT " + GlobalPrivileges(rows, &bGrantOption) + lineEndTab + "ON *.* TO " +
                Account(*pUser, host);
        const CString& password = rows.Value("Password");
        if (!password.IsEmpty() && password != "(null)")
            text += lineEndTab + "IDENTIFIED BY " + Literal(GetInitialPassword());
        if (bGrantOption)
            text += lineEndTab + "WITH GRANT OPTION";
        text += GetEndMark();
    }
    rows.Close();
    BOOL bFailed = FALSE;
    text += GetPrivilegeGrants(pConnection, "user = " + Literal(*pUser), &bFailed);
    return bFailed ? text : NormalizeScript(&text);
}
