// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSequenceSql, the sequence form's statements (see
// AOracleSequenceSql.h).
#include "Dialogs/OracleDialogs/AOracleSequenceSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

// Builds the three SQL texts of the sequence form as plain strings, keeping no state and sending
// nothing to the server itself. The SELECT reads a sequence's stored settings; CREATE and ALTER
// are put together clause by clause from a Values the caller has filled. ALTER also takes the
// limits as they were loaded, so that it can leave out a limit that did not change.
CString AOracleSequenceSql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleSequenceSql::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                           const CString& separator)
{
    CString sql = "CREATE SEQUENCE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.name) + separator;
    // increment, startWith and, with cache on, cacheSize go in as they stand, so an empty one
    // would leave its keyword without a number.
    sql += "INCREMENT BY " + values.increment + separator;
    sql += "START WITH " + values.startWith + separator;
    sql += (values.maximum.IsEmpty() ? CString("NOMAXVALUE") : "MAXVALUE " + values.maximum) + separator;
    sql += (values.minimum.IsEmpty() ? CString("NOMINVALUE") : "MINVALUE " + values.minimum) + separator;
    sql += CString(values.cycle ? "CYCLE" : "NOCYCLE") + separator;
    sql += (values.cache ? "CACHE " + values.cacheSize : CString("NOCACHE")) + separator;
    sql += CString(values.order ? "ORDER" : "NOORDER") + separator;
    return sql;
}

CString AOracleSequenceSql::BuildAlterSQL(AConnection* pConnection, const Values& values,
                                          const CString& loadedMinimum, const CString& loadedMaximum,
                                          const CString& separator)
{
    CString sql = "ALTER SEQUENCE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.name) + separator;
    sql += "INCREMENT BY " + values.increment + separator;
    // An empty limit gives NOMAXVALUE even if it was empty when loaded. The comparison is of text:
    // with "1000" loaded, "1000" adds no clause, "5000" adds MAXVALUE 5000, and "01000" counts as
    // a change too.
    if (values.maximum.IsEmpty())
        sql += "NOMAXVALUE" + separator;
    else if (values.maximum != loadedMaximum)
        sql += "MAXVALUE " + values.maximum + separator;
    if (values.minimum.IsEmpty())
        sql += "NOMINVALUE" + separator;
    else if (values.minimum != loadedMinimum)
        sql += "MINVALUE " + values.minimum + separator;
    sql += CString(values.cycle ? "CYCLE" : "NOCYCLE") + separator;
    sql += (values.cache ? "CACHE " + values.cacheSize : CString("NOCACHE")) + separator;
    sql += CString(values.order ? "ORDER" : "NOORDER") + separator;
    return sql;
}
