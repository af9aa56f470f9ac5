// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeySql, the check constraint form's statements (see
// AOracleCheckKeySql.h).
#include "Dialogs/OracleDialogs/AOracleCheckKeySql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"
#include "Base/QuoteIdentifier.h"

CString AOracleCheckKeySql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleCheckKeySql::BuildAddSQL(AConnection* pConnection, const Values& values,
                                        const CString& separator, const CString& conditionLineEnd)
{
    CString condition = values.condition;
    // Reduces to bare line feeds first. Otherwise a "\r\n" line end would turn "a\r\nb" into
    // "a\r\r\nb" in the next step.
    condition.Replace("\r\n", "\n");
    if (conditionLineEnd != "\n")
        condition.Replace("\n", conditionLineEnd);
    CString sql = "ALTER TABLE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.table) + separator + "ADD ";
    // With no name the whole CONSTRAINT clause is left out, and Oracle generates a name itself.
    if (!values.constraint.IsEmpty())
        sql += "CONSTRAINT " + values.constraint + separator;
    sql += "CHECK ( " + separator + condition + separator + ")" + separator;
    // DISABLE wins over an exception table: a disabled constraint checks no existing rows, so
    // there would be nothing to record. The clause is also left out when QuoteExceptionTable
    // returns false.
    CString exceptionTable;
    if (values.disable)
        sql += "DISABLE" + separator;
    else if (AOraclePrimaryKeySql::QuoteExceptionTable(pConnection, values.exceptionTable, &exceptionTable))
        sql += "EXCEPTIONS INTO " + exceptionTable + separator;
    // The text ends with the separator and carries no semicolon.
    return sql;
}
