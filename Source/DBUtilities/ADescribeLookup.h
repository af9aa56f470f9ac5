// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ADescribeLookup, the first lookup of the editor's describe lists: what the
// name typed before a "." is on an Oracle, MySQL or SQL Server connection. The typed names are
// bound (Oracle), or written as a quoted name and an escaped literal (MySQL, SQL Server, whose
// client here takes no placeholders), so no typed text changes a statement. Runs on the caller's
// thread and connection; errors are not shown.
#pragma once

#include "core/CString.h"

class AConnection;

class ADescribeLookup
{
public:
    // "SELECT object_type FROM   sys.all_objects WHERE  object_name = :1": the first type found
    // (TABLE, VIEW, PACKAGE, PACKAGE BODY ...), trimmed; empty when there is none or it failed.
    static CString GetOracleObjectType(AConnection* pConnection, const CString& object);
    // "SHOW TABLES FROM `schema` LIKE 'table'" (without FROM for an empty schema), the table name
    // matched as it is ("_" and "%" are no wildcards): TRUE when the server lists it.
    static BOOL MySqlTableExists(AConnection* pConnection, const CString& schema, const CString& table);
    static CString BuildMySqlTableLookup(const CString& schema, const CString& table);
    // "SELECT xtype FROM   sysobjects WHERE  name = 'object'": the object's type code, trimmed
    // (U a table, V a view ...); empty when there is none or it failed.
    static CString GetMSSQLObjectType(AConnection* pConnection, const CString& object);
};
