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
    // The form's SELECT; owner and constraint name fill the two "%s".
    static constexpr const char* kSelect = "SELECT c1.owner, \t   c1.constraint_name, \t   c1.table_name, \t "
                                           "  c1.r_owner,       c1.delete_rule, \t "
                                           " "
                                           " c2.table_name FROM   sys.all_constraints c1, \t   "
                                           "sys.all_constraints c2 WHERE  c1.owner = '%s' AND    "
                                           "c1.constraint_name = '%s' AND    c1.r_owner = c2.owner AND    "
                                           "c1.r_constraint_name = c2.constraint_name";
    // The referenced columns, in the order of the referenced key's columns, so that a re-added key
    // pairs them as before.
    static constexpr const char* kReferencedColumns =
        "select cc.column_name from   sys.all_constraints ac, sys.all_cons_columns cc where  ac.owner = '%s' "
        "and "
        "   ac.constraint_name = '%s' and    ac.r_owner = cc.owner and    ac.r_constraint_name = "
        "cc.constraint_name "
        "order by cc.position";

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
