// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeySql, the statements of the check constraint form built
// from plain values, without a window or a server: the form's catalogue SELECT and ALTER TABLE ...
// ADD ... CHECK (the drop is AOraclePrimaryKeySql's). AOracleCheckKeyDlg reads its controls and its
// condition page into Values and hands them here; the tests call it directly. A check constraint
// in a table's script for Extract is written by DDLGenerator/AOracleTableDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleCheckKeySql
{
public:
    // The form's SELECT; owner and constraint name fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT owner, \t    constraint_name,        table_name,        search_condition FROM   "
        "sys.all_constraints WHERE  owner = '%s' AND    constraint_name = '%s'";

    // What the controls and the condition page hold.
    struct Values
    {
        CString schema, table, constraint, condition, exceptionTable;
        BOOL disable = FALSE;
    };
    // The SELECT column of the condition (search_condition), which the condition page shows.
    static constexpr int kConditionColumn = 4;

    // The form's SELECT for owner and constraint name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // ALTER TABLE schema.table ADD [CONSTRAINT name] CHECK ( condition ) with DISABLE or
    // EXCEPTIONS INTO; every CR LF of the condition becomes one line feed, or the given line end
    // (the Show DDL page's, whose lines end so).
    static CString BuildAddSQL(AConnection* pConnection, const Values& values, const CString& separator,
                               const CString& conditionLineEnd = "\n");
};
