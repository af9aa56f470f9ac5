// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibrarySql, the library form's statements (see
// AOracleLibrarySql.h).
#include "Dialogs/OracleDialogs/AOracleLibrarySql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

CString AOracleLibrarySql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleLibrarySql::BuildSQL(AConnection* pConnection, const Values& values, BOOL bReplace,
                                    const CString& separator)
{
    return CString(bReplace ? "CREATE OR REPLACE LIBRARY " : "CREATE LIBRARY ") +
           QuoteIdentifier(pConnection, values.schema) + "." + QuoteIdentifier(pConnection, values.name) +
           separator + "AS '" + AOracleUtil::QuoteLiteral(values.fileSpec) + "'";
}
