// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSynonymSql, the synonym form's statements (see
// AOracleSynonymSql.h).
#include "Dialogs/OracleDialogs/AOracleSynonymSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/AUtilText.h"
#include "Base/QuoteIdentifier.h"

// Turns plain values into the synonym form's two statements, a catalogue SELECT from a fixed
// template and a CREATE assembled piece by piece, keeping no state between calls.
CString AOracleSynonymSql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleSynonymSql::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                          const CString& separator)
{
    CString sql = "CREATE ";
    if (values.isPublic)
        sql += "PUBLIC ";
    sql += "SYNONYM ";
    // A public synonym has no schema prefix, so values.schema is ignored for it.
    if (!values.isPublic)
        sql += QuoteIdentifier(pConnection, values.schema) + ".";
    sql += QuoteIdentifier(pConnection, values.name) + separator;
    sql += "FOR " + QuoteIdentifier(pConnection, values.objectSchema) + "." +
           QuoteIdentifier(pConnection, values.object);
    // The link follows "@" as given, without QuoteIdentifier: link SALES yields "FOR
    // owner.object@SALES".
    if (!values.dbLink.IsEmpty() && values.dbLink != AUtilText::NoneText())
        sql += "@" + values.dbLink;
    return sql;
}
