// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserSql, the user form's statements (see AMySqlUserSql.h).
#include "Dialogs/MySqlDialogs/AMySqlUserSql.h"

#include "Kernel/AMySqlConnection.h"

namespace
{
// How a password reads wherever a statement is shown rather than sent.
const char* const kMaskedPassword = "'********'";
} // namespace

const AMySqlUserSql::Privilege AMySqlUserSql::kPrivileges[kPrivilegeCount] = {
    {"SELECT, ", "Select_priv"}, {"INSERT, ", "Insert_priv"},         {"UPDATE, ", "Update_priv"},
    {"DELETE, ", "Delete_priv"}, {"CREATE, ", "Create_priv"},         {"DROP, ", "Drop_priv"},
    {"RELOAD, ", "Reload_priv"}, {"SHUTDOWN, ", "Shutdown_priv"},     {"PROCESS, ", "Process_priv"},
    {"FILE, ", "File_priv"},     {"REFERENCES, ", "References_priv"}, {"INDEX, ", "Index_priv"},
    {"ALTER ", "Alter_priv"},
};

CString AMySqlUserSql::BuildSelectSQL(const CString& user)
{
    return "SELECT DISTINCT User FROM mysql.user WHERE User = " + AMySqlConnection::QuoteValue(user);
}

CString AMySqlUserSql::BuildSelectSQL(const CString&, const CString& user)
{
    return BuildSelectSQL(user);
}

CString AMySqlUserSql::BuildHostsSelect(const CString& user)
{
    return "SELECT Host FROM mysql.user WHERE User = " + AMySqlConnection::QuoteValue(user);
}

CString AMySqlUserSql::BuildExistsSelect(const CString& user, const CString& host)
{
    return "SELECT 1 FROM mysql.user WHERE Host = " + AMySqlConnection::QuoteValue(host) +
           " AND User = " + AMySqlConnection::QuoteValue(user);
}

CString AMySqlUserSql::BuildPrivilegesSelect(const CString& user, const CString& host)
{
    return "SELECT * FROM mysql.user WHERE Host = " + AMySqlConnection::QuoteValue(host) +
           " AND User = " + AMySqlConnection::QuoteValue(user);
}

CString AMySqlUserSql::PrivilegeList(const Values& v)
{
    if (v.all)
        return "ALL PRIVILEGES";
    CString list;
    for (int i = 0; i < kPrivilegeCount; ++i)
        if (v.privileges[i])
            list += kPrivileges[i].pszKeyword;
    if (list.Left(1) == ",")
        list = list.Mid(2);
    if (list.Right(2) == ", ")
        list = list.Left(list.GetLength() - 2);
    return list.IsEmpty() ? CString(" USAGE ") : list;
}

CString AMySqlUserSql::Account(const Values& v)
{
    return AMySqlConnection::QuoteValue(v.user) + "@" + AMySqlConnection::QuoteValue(v.host);
}

BOOL AMySqlUserSql::PasswordConfirmed(const Values& v)
{
    return v.password.IsEmpty() || v.password == v.confirmation;
}

std::vector<CString> AMySqlUserSql::AccountStatements(const Values& v, BOOL bExists, BOOL bMask)
{
    const CString account = Account(v);
    const CString password = bMask ? CString(kMaskedPassword) : AMySqlConnection::QuoteValue(v.password);
    const CString grant = "GRANT " + PrivilegeList(v) + " ON *.* TO " + account + "  " +
                          (v.grantOption ? "WITH GRANT OPTION" : "");
    std::vector<CString> statements;
    if (!bExists)
    {
        statements.push_back("CREATE USER " + account +
                             (v.password.IsEmpty() ? CString() : " IDENTIFIED BY " + password));
        statements.push_back(grant);
        return statements;
    }
    // ON *.* takes the global privileges and the grant option only: database, table and column
    // privileges stay as they are. ALL PRIVILEGES leaves the grant option, and the server takes the
    // two together only in the form without ON, which would take the others as well.
    statements.push_back("REVOKE ALL PRIVILEGES ON *.* FROM " + account);
    statements.push_back("REVOKE GRANT OPTION ON *.* FROM " + account);
    statements.push_back(grant);
    if (!v.password.IsEmpty())
        statements.push_back("SET PASSWORD FOR " + account + " = PASSWORD(" + password + ")");
    return statements;
}
