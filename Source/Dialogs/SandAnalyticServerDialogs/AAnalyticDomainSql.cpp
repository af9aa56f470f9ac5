// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainSql, the domain form's statements (see
// AAnalyticDomainSql.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainSql.h"

#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/AOracleUtil.h"

namespace
{
// Turns plain strings into the domain form's load query and CREATE DOMAIN text and maps stored
// collation codes to names, keeping no state between calls.
constexpr int kFirstCollationCode = 2260;
} // namespace

CString AAnalyticDomainSql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AAnalyticDomainSql::CollationName(const CString& code)
{
    CString number = code;
    number.Trim();
    // The bound 4 must match the length of kCollations, whose order gives the codes: 2261 is index
    // 1, "binary_upcase". The comparison is between texts, so "02261" finds nothing.
    for (int i = 0; i < 4; ++i)
    {
        CString known;
        known.Format("%d", kFirstCollationCode + i);
        if (number == known)
            return kCollations[i];
    }
    return CString();
}

CString AAnalyticDomainSql::BuildCreateSQL(const Values& values, const CString& separator)
{
    CString typeText;
    AAnalyticUtil().FormatColumnType(typeText, values.name, values.type, values.length, values.scale, FALSE);
    typeText.Trim();
    CString sql = "CREATE DOMAIN " + AAnalyticUtil::QuoteName(values.schema) + "." +
                  AAnalyticUtil::QuoteName(values.name) + separator + "AS " + typeText;
    // An empty collation leaves the whole clause out.
    if (!values.collation.IsEmpty())
        sql += " COLLATE " + values.collation;
    return sql;
}
