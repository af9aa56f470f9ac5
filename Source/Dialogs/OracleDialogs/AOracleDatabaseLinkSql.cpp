// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDatabaseLinkSql, the database link form's statements (see
// AOracleDatabaseLinkSql.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

namespace
{
// Builds the database link form's two statements, the dictionary SELECT and CREATE DATABASE LINK,
// as text from plain values. BuildCreateSQL appends its clauses in a fixed order; the link name
// goes through linkName, both passwords through one masking lambda and the connect string through
// QuoteLiteral.
constexpr UINT kMaskedPassword = 1918; // "<EnterPassword>"

// A link name may carry domain parts (REMOTE.WORLD): each part goes through the identifier rule.
CString linkName(AConnection* pConnection, const CString& name)
{
    CString out;
    int nStart = 0;
    // For REMOTE.WORLD the dot at 6 puts REMOTE and a dot into out and nStart becomes 7; the
    // return adds WORLD. A name without a dot skips the loop and is quoted whole.
    for (int nDot = name.Find('.'); nDot >= 0; nDot = name.Find('.', nStart))
    {
        out += QuoteIdentifier(pConnection, name.Mid(nStart, nDot - nStart)) + ".";
        nStart = nDot + 1;
    }
    return out + QuoteIdentifier(pConnection, name.Mid(nStart));
}
} // namespace

CString AOracleDatabaseLinkSql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleDatabaseLinkSql::BuildCreateSQL(AConnection* pConnection, const Values& values, BOOL bMask,
                                               const CString& separator)
{
    CString masked;
    masked.LoadString(kMaskedPassword);
    // Both password clauses use this lambda, so bMask cannot cover one and miss the other.
    auto password = [&](const CString& text) { return bMask ? masked : AOracleUtil::PasswordText(text); };
    CString sql = "CREATE ";
    if (values.shared)
        sql += "SHARED ";
    if (values.isPublic)
        sql += "PUBLIC ";
    sql += "DATABASE LINK " + linkName(pConnection, values.name) + separator;
    // CURRENT_USER takes the place of a named user: values.user and values.password are ignored
    // when it is set.
    if (values.currentUser)
        sql += "CONNECT TO CURRENT_USER" + separator;
    else
    {
        if (!values.user.IsEmpty())
            sql += "CONNECT TO " + QuoteIdentifier(pConnection, values.user) + separator;
        if (!values.password.IsEmpty())
            sql += "IDENTIFIED BY " + password(values.password) + separator;
    }
    if (!values.authUser.IsEmpty() || values.shared)
        sql += "AUTHENTICATED BY " + values.authUser + " IDENTIFIED BY " + password(values.authPassword) +
               separator;
    if (!values.connectString.IsEmpty())
        sql += "USING '" + AOracleUtil::QuoteLiteral(values.connectString) + "'" + separator;
    return sql;
}
