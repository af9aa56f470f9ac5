// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseSql, the database form's statements (see AMSSQLDatabaseSql.h).
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseSql.h"

#include "DBUtilities/AMSSqlUtil.h"

CString AMSSQLDatabaseSql::BuildSelectSQL(const CString& database)
{
    CString sql;
    sql.Format(kSelect, AMSSqlUtil::QuoteLiteral(database).GetString());
    return sql;
}

CString AMSSQLDatabaseSql::BuildSelectSQL(const CString& database, const CString&)
{
    return BuildSelectSQL(database);
}

CString AMSSQLDatabaseSql::BuildCreateSQL()
{
    return "CREATE DATABASE ";
}

CString AMSSQLDatabaseSql::BuildAlterSQL()
{
    return "ALTER DATABASE ";
}
