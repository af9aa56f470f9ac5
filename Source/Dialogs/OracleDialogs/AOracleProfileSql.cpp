// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileSql, the profile form's statements (see
// AOracleProfileSql.h).
#include "Dialogs/OracleDialogs/AOracleProfileSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

CString AOracleProfileSql::BuildSelectSQL(const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, name);
}

CString AOracleProfileSql::BuildSelectSQL(const CString&, const CString& name)
{
    return BuildSelectSQL(name);
}

CString AOracleProfileSql::BuildSQL(AConnection* pConnection, const Values& values, BOOL bAlter,
                                    const CString& separator)
{
    CString sql = CString(bAlter ? "ALTER PROFILE " : "CREATE PROFILE ") +
                  QuoteIdentifier(pConnection, values.name) + " LIMIT" + separator;
    for (int i = 0; i < kLimitCount; ++i)
    {
        CString limit = values.limits[static_cast<size_t>(i)];
        limit.MakeUpper();
        // The private SGA is typed in kilobytes; the keywords stand as they are.
        if (i == kPrivateSgaLimit && limit != "DEFAULT" && limit != "UNLIMITED")
            limit += "K";
        sql += CString(kLimits[static_cast<size_t>(i)].keyword) + limit + separator;
    }
    const CString function = values.functionDefault      ? CString("DEFAULT")
                             : values.function.IsEmpty() ? CString("NULL")
                                                         : values.function;
    sql += "PASSWORD_VERIFY_FUNCTION " + function + separator;
    return sql;
}
