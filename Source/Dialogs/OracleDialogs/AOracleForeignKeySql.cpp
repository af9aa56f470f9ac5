// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeySql, the foreign key form's statements (see
// AOracleForeignKeySql.h).
#include "Dialogs/OracleDialogs/AOracleForeignKeySql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"
#include "Base/QuoteIdentifier.h"

namespace
{
using Key = AOraclePrimaryKeySql;
} // namespace

CString AOracleForeignKeySql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleForeignKeySql::BuildReferencedColumnsSQL(const CString& schema, const CString& name)
{
    // The names as they were passed in (not upper-cased), as literals.
    CString sql;
    // Neither name is upper-cased here, unlike in BuildSelectSQL, so both must already be spelled
    // as the catalogue stores them. GetString() is needed because Format takes its "%s" arguments
    // as plain character pointers.
    sql.Format(kReferencedColumns, AOracleUtil::QuoteLiteral(schema).GetString(),
               AOracleUtil::QuoteLiteral(name).GetString());
    return sql;
}

// Each optional clause ends with the separator instead of starting with one. The text is therefore
// well spaced whichever options are set, and it ends with a separator even when none is.
CString AOracleForeignKeySql::BuildAddSQL(AConnection* pConnection, const Values& values,
                                          const CString& separator, const CString& indent)
{
    CString sql = "ALTER TABLE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.table);
    sql += separator + "ADD CONSTRAINT " + values.constraint + " FOREIGN KEY ";
    // The two column lists are paired by position: the first entry of columns refers to the first
    // entry of refColumns, so neither list may be reordered alone.
    sql += Key::BuildColumnList(values.columns, separator, indent);
    sql += separator + "REFERENCES " + QuoteIdentifier(pConnection, values.refSchema) + "." +
           QuoteIdentifier(pConnection, values.refTable);
    sql += Key::BuildColumnList(values.refColumns, separator, indent) + separator;
    CString exceptionTable;
    // DISABLE and EXCEPTIONS INTO exclude each other, and disable wins: an exception table in
    // values is ignored while it is set. Otherwise the clause appears only when
    // QuoteExceptionTable reports success.
    if (values.disable)
        sql += "DISABLE" + separator;
    else if (Key::QuoteExceptionTable(pConnection, values.exceptionTable, &exceptionTable))
        sql += "EXCEPTIONS INTO " + exceptionTable + separator;
    if (values.cascade)
        sql += "ON DELETE CASCADE" + separator;
    return sql;
}
