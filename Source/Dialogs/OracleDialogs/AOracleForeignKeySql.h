// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeySql, the statements of the foreign key form built
// from plain values, without a window or a server: the form's catalogue SELECT, the referenced
// columns' SELECT and ALTER TABLE ... ADD CONSTRAINT ... FOREIGN KEY ... REFERENCES (the column
// lists, the drop and the exception table are AOraclePrimaryKeySql's). AOracleForeignKeyDlg reads
// its controls into Values and hands them here; the tests call it directly. A foreign key in a
// table's script for Extract is written by DDLGenerator/AOracleTableDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class AOracleForeignKeySql
{
public:
    // What the controls hold.
    struct Values
    {
        CString schema, table, constraint, exceptionTable, refSchema, refTable;
        std::vector<CString> columns, refColumns;
        BOOL disable = FALSE, cascade = FALSE;
    };

    // The form's SELECT for owner and constraint name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // The referenced columns of the constraint, in their key's order.
    static CString BuildReferencedColumnsSQL(const CString& schema, const CString& name);
    // ALTER TABLE ... ADD CONSTRAINT name FOREIGN KEY (columns) REFERENCES schema.table (columns),
    // then DISABLE or EXCEPTIONS INTO, then ON DELETE CASCADE.
    static CString BuildAddSQL(AConnection* pConnection, const Values& values, const CString& separator,
                               const CString& indent);
};
