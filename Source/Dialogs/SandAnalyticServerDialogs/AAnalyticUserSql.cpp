// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticUserSql, the authorization form's statements (see
// AAnalyticUserSql.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserSql.h"

#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/AOracleUtil.h"

// Builds the authorization form's load query and its CREATE and ALTER statements as plain text.
// The password goes in unquoted, so a caller runs IsPlainPassword before either builder, which
// check nothing themselves; names go through AAnalyticUtil::QuoteName. With bMasked the statement
// differs only in its password.
CString AAnalyticUserSql::BuildSelectSQL(const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, name);
}

CString AAnalyticUserSql::BuildSelectSQL(const CString&, const CString& name)
{
    return BuildSelectSQL(name);
}

BOOL AAnalyticUserSql::IsPlainPassword(const CString& password)
{
    // An empty password never enters the loop and passes, so emptiness needs its own check.
    for (int i = 0; i < password.GetLength(); ++i)
    {
        const char c = password[i];
        // Explicit ranges keep the answer independent of the locale: an accented letter is
        // refused.
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return FALSE;
    }
    return TRUE;
}

CString AAnalyticUserSql::BuildCreateSQL(const Values& values, BOOL bMasked, const CString& separator)
{
    CString sql = "CREATE AUTHORIZATION " + AAnalyticUtil::QuoteName(values.name) + " / " +
                  (bMasked ? CString(kMaskedPassword) : values.password);
    if (!values.defaultSchema.IsEmpty())
        sql += separator + "DEFAULT SCHEMA " + AAnalyticUtil::QuoteName(values.defaultSchema);
    return sql;
}

CString AAnalyticUserSql::BuildAlterSQL(const Values& values, BOOL bMasked, const CString& separator)
{
    CString sql = "ALTER AUTHORIZATION " + AAnalyticUtil::QuoteName(values.name);
    // An empty password means "leave it unchanged", so the clause is dropped.
    if (!values.password.IsEmpty())
        sql += " SET PASSWORD " + (bMasked ? CString(kMaskedPassword) : values.password);
    if (values.defaultSchema != values.loadedSchema)
        sql += separator + "SET DEFAULT SCHEMA " + AAnalyticUtil::QuoteName(values.defaultSchema);
    return sql;
}
