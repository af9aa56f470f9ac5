// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleUserSql, the user form's statements (see AOracleUserSql.h).
#include "Dialogs/OracleDialogs/AOracleUserSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

#include <algorithm>

namespace
{
constexpr UINT kMaskedPassword = 1918; // "<EnterPassword>"
constexpr const char* kQuotaSeparator = AOracleUserSql::kQuotaSeparator;

CString loadText(UINT nId)
{
    CString value;
    value.LoadString(nId);
    return value;
}

// "QUOTA 100K ON T " or "QUOTA UNLIMITED ON T " for one entry of the quota list.
CString quotaClause(AConnection* pConnection, const CString& entry, const CString& separator)
{
    const int nDash = entry.Find(kQuotaSeparator);
    CString tablespace = entry;
    CString amount = "UNLIMITED";
    if (nDash >= 0)
    {
        tablespace = entry.Left(nDash);
        amount = entry.Mid(nDash + 3);
        amount = amount.Left(std::max(0, amount.GetLength() - 2)); // "Kb" (or "ed" of "unlimited")
        if (amount == "unlimit")
            amount = "UNLIMITED";
    }
    return "QUOTA " + amount + (amount == "UNLIMITED" ? " ON " : "K ON ") +
           QuoteIdentifier(pConnection, tablespace) + " " + separator;
}

bool holds(const std::vector<CString>& list, const CString& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}
} // namespace

CString AOracleUserSql::BuildSelectSQL(const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, name);
}

CString AOracleUserSql::BuildSelectSQL(const CString&, const CString& name)
{
    return BuildSelectSQL(name);
}

CString AOracleUserSql::BuildUserLookup(const char* pszFormat, const CString& user)
{
    CString sql;
    sql.Format(pszFormat, static_cast<LPCTSTR>(AOracleUtil::QuoteLiteral(user)));
    return sql;
}

CString AOracleUserSql::BuildUserSQL(AConnection* pConnection, const Values& v, const Loaded* pLoaded,
                                     BOOL bMask, const CString& separator)
{
    const bool bAlter = pLoaded != nullptr;
    std::vector<CString> clauses;
    // The identification: a typed password, or the external mode when it is new to the user.
    if (v.byPassword && !v.password.IsEmpty())
        clauses.push_back("IDENTIFIED BY " +
                          (bMask ? loadText(kMaskedPassword) : AOracleUtil::PasswordText(v.password)));
    else if (!v.byPassword && (!bAlter || pLoaded->byPassword))
        clauses.push_back("IDENTIFIED EXTERNALLY");
    if (!v.defaultTablespace.IsEmpty())
        clauses.push_back("DEFAULT TABLESPACE " + QuoteIdentifier(pConnection, v.defaultTablespace) + " ");
    if (!v.tempTablespace.IsEmpty())
        clauses.push_back("TEMPORARY TABLESPACE " + QuoteIdentifier(pConnection, v.tempTablespace) + " ");
    if (!v.profile.IsEmpty())
        clauses.push_back("PROFILE " + QuoteIdentifier(pConnection, v.profile) + " ");
    if (v.expire)
        clauses.push_back("PASSWORD EXPIRE");
    clauses.push_back(v.lock ? "ACCOUNT LOCK" : "ACCOUNT UNLOCK");

    CString sql = bAlter ? "ALTER USER " : "CREATE USER ";
    if (!v.name.IsEmpty())
        sql += QuoteIdentifier(pConnection, v.name) + separator;
    for (CString clause : clauses)
    {
        if (!bAlter)
            clause.Trim(); // the alter keeps the tablespace and profile clauses' trailing blank
        sql += clause + separator;
    }
    // A quota moved back out of the quota list gives its tablespace back.
    if (bAlter)
    {
        for (const CString& entry : v.tablespaces)
        {
            const int nDash = entry.Find(kQuotaSeparator);
            if (nDash >= 0)
                sql += "QUOTA 0K ON " + QuoteIdentifier(pConnection, entry.Left(nDash)) + " " + separator;
        }
    }
    for (const CString& entry : v.quotas)
        sql += quotaClause(pConnection, entry, separator);
    return sql;
}

std::vector<CString> AOracleUserSql::BuildGrants(AConnection* pConnection, const Values& v,
                                                 const Loaded* pLoaded)
{
    const CString user = QuoteIdentifier(pConnection, v.name);
    std::vector<CString> statements;
    auto pass = [&](const std::vector<CString>& now, const std::vector<CString>* pAtLoad)
    {
        std::vector<CString> work = pAtLoad ? *pAtLoad : std::vector<CString>();
        for (const CString& entry : now)
        {
            if (!holds(work, entry))
                work.push_back(entry);
        }
        for (const CString& entry : work)
            statements.push_back(holds(now, entry) ? "GRANT " + entry + " TO " + user
                                                   : "REVOKE " + entry + " FROM " + user);
    };
    pass(v.privileges, pLoaded ? &pLoaded->privileges : nullptr);
    pass(v.roles, pLoaded ? &pLoaded->roles : nullptr);
    return statements;
}

CString AOracleUserSql::AssignedQuota(const CString& entry, BOOL bUnlimited, const CString& amount)
{
    const CString suffix = bUnlimited ? CString(" - unlimited") : " - " + amount + "Kb";
    const int nDash = entry.Find(kQuotaSeparator);
    if (nDash < 0)
        return entry + suffix;
    CString tablespace = entry.Left(nDash);
    tablespace.TrimRight();
    return tablespace + suffix;
}
