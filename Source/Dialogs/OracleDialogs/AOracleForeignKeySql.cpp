// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeySql, the foreign key form's statements (see
// AOracleForeignKeySql.h).
#include "Dialogs/OracleDialogs/AOracleForeignKeySql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"
#include "QuoteIdentifier.h"

namespace
{
using Key = AOraclePrimaryKeySql;

constexpr const char* kSelect =
    "SELECT c1.owner, \t   c1.constraint_name, \t   c1.table_name, \t   c1.r_owner,       c1.delete_rule, \t "
    " "
    " c2.table_name FROM   sys.all_constraints c1, \t   sys.all_constraints c2 WHERE  c1.owner = '%s' AND    "
    "c1.constraint_name = '%s' AND    c1.r_owner = c2.owner AND    c1.r_constraint_name = c2.constraint_name";
// In the order of the referenced key's columns, so that a re-added key pairs them as before.
constexpr const char* kReferencedColumns =
    "select cc.column_name from   sys.all_constraints ac, sys.all_cons_columns cc where  ac.owner = '%s' and "
    "   ac.constraint_name = '%s' and    ac.r_owner = cc.owner and    ac.r_constraint_name = "
    "cc.constraint_name "
    "order by cc.position";
} // namespace

CString AOracleForeignKeySql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleForeignKeySql::BuildReferencedColumnsSQL(const CString& schema, const CString& name)
{
    // The names as they were passed in (not upper-cased), as literals.
    CString sql;
    sql.Format(kReferencedColumns, AOracleUtil::QuoteLiteral(schema).GetString(),
               AOracleUtil::QuoteLiteral(name).GetString());
    return sql;
}

CString AOracleForeignKeySql::BuildAddSQL(AConnection* pConnection, const Values& values,
                                          const CString& separator, const CString& indent)
{
    CString sql = "ALTER TABLE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.table);
    sql += separator + "ADD CONSTRAINT " + values.constraint + " FOREIGN KEY ";
    sql += Key::BuildColumnList(values.columns, separator, indent);
    sql += separator + "REFERENCES " + QuoteIdentifier(pConnection, values.refSchema) + "." +
           QuoteIdentifier(pConnection, values.refTable);
    sql += Key::BuildColumnList(values.refColumns, separator, indent) + separator;
    CString exceptionTable;
    if (values.disable)
        sql += "DISABLE" + separator;
    else if (Key::QuoteExceptionTable(pConnection, values.exceptionTable, &exceptionTable))
        sql += "EXCEPTIONS INTO " + exceptionTable + separator;
    if (values.cascade)
        sql += "ON DELETE CASCADE" + separator;
    return sql;
}
