// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseSql, the statements of the SQL Server database form built from
// plain values, without a window or a server: its SELECT of the database's name and creation date,
// and the bare keywords a save sends (the form fills in no file list or option). AMSSQLDatabaseDlg
// hands its values here; the tests call it directly.
#pragma once

#include "core/CString.h"

class AMSSQLDatabaseSql
{
public:
    // The form's SELECT; the database's name as a literal fills the %s.
    static constexpr const char* kSelect =
        "SELECT name,        crdate FROM   dbo.sysdatabases WHERE name = %s";

    // The form's SELECT for the database named as given (a case-sensitive server keeps its own
    // spelling), a literal through AMSSqlUtil::QuoteLiteral.
    static CString BuildSelectSQL(const CString& database);
    // The same for the form's row, whose schema text names the database; the name is not used.
    static CString BuildSelectSQL(const CString& database, const CString& name);
    // "CREATE DATABASE " and "ALTER DATABASE ": the keywords alone.
    static CString BuildCreateSQL();
    static CString BuildAlterSQL();
};
