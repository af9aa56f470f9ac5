// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: AOracleUtil's object lists, access probes and object-type mapping.
// The probes run their statements through AStatementRunner, as every tree statement does: an
// Escape breaks the running one off, and no other window message is handled meanwhile. The
// extraction into the extract list is beside the generators (DDLGenerator/AOracleUtilExtract.cpp).
#include "DBUtilities/AOracleUtil.h"

#include "DBUtilities/AStatementRunner.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"

#include <cctype>

namespace
{
// CheckMonitorAccess uses this string as a format with a single argument, so its text may hold one
// %s and no other placeholder.
constexpr UINT IDS_MONITOR_ACCESS = 5144;

// Each name goes through CanSelectFrom and so must pass IsPlainDictionaryName; one that does not
// would be reported as missing for every user.
constexpr const char* kMonitorViews[] = {
    "V$DATAFILE", "V$FILESTAT", "V$LATCH",   "V$LIBRARYCACHE", "V$ROWCACHE",     "V$SESSION",
    "V$SGASTAT",  "V$SQLAREA",  "V$SYSSTAT", "V$SYSTEM_EVENT", "SYS.V_$SYSSTAT", "SYS.V_$SYSTEM_EVENT",
};

struct ObjectKindText
{
    const char* pszType;
    int nKind;
};
// Read in both directions, by GetObjectKind and GetObjectTypeText, so types and numbers must both
// stay unique: the first match wins.
constexpr ObjectKindText kObjectKinds[] = {
    {"VIEW", 135},         {"PROCEDURE", 118}, {"FUNCTION", 105},  {"PACKAGE", 114},
    {"PACKAGE BODY", 115}, {"TYPE", 132},      {"TYPE BODY", 166}, {"TRIGGER", 130},
};

// A name the probe statement may carry: one or two identifiers of letters, digits, '_', '$' and
// '#' (first a letter), joined by a point. The dictionary names the callers pass are all such.
bool IsPlainDictionaryName(const CString& name)
{
    int nParts = 0;
    int nStart = 0;
    const int nLength = name.GetLength();
    // The <= gives an empty last part a turn of its own. For "SYS." the second round starts at 4,
    // the length, finds an empty part and refuses the name; an empty name fails in the first round
    // the same way.
    while (nStart <= nLength)
    {
        int nEnd = name.Find('.', nStart);
        if (nEnd < 0)
            nEnd = nLength;
        // The test for an empty part comes first, so no character is read past the end of the
        // name.
        if (nEnd == nStart || !std::isalpha(static_cast<unsigned char>(name[nStart])))
            return false;
        for (int i = nStart; i < nEnd; ++i)
        {
            // The character functions are undefined for negative values, which a plain char above
            // 127 can be; hence the cast.
            const unsigned char c = static_cast<unsigned char>(name[i]);
            if (!std::isalnum(c) && c != '_' && c != '$' && c != '#')
                return false;
        }
        ++nParts;
        // "SYS.V_$SYSSTAT" gives the parts 0 to 3 and 4 to 14; nStart then becomes 15, beyond the
        // length of 14, and the loop ends with two parts.
        nStart = nEnd + 1;
    }
    return nParts >= 1 && nParts <= 2;
}

// TRUE when the statement runs and its first fetch reads a row (bEndCounts: or finds none).
BOOL Probe(AOracleConnection* pConnection, const CString& text, bool bEndCounts)
{
    if (pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, text);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    // Any outcome other than kDone counts as no access, whatever kept the statement from
    // finishing.
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
        return FALSE;
    return !row.empty() || bEndCounts;
}

} // namespace

CString AOracleUtil::QuoteLiteral(const CString& text)
{
    // The surrounding quotes are left to the caller's format. Apply this once per value: O'Brien
    // becomes O''Brien, and a second pass would double the quotes again.
    CString doubled = text;
    doubled.Replace("'", "''");
    return doubled;
}

CString AOracleUtil::FormatLiterals(const char* pszFormat, std::initializer_list<CString> values)
{
    CString statement;
    const CString* pValue = values.begin();
    for (const char* p = pszFormat; p && *p; ++p)
    {
        // Values are appended and never scanned again, so a "%s" inside a value stays plain text.
        // A placeholder without a value left vanishes, surplus values are ignored, and other
        // percent signs are copied as they are.
        if (p[0] == '%' && p[1] == 's')
        {
            if (pValue != values.end())
                statement += QuoteLiteral(*pValue++);
            ++p;
            continue;
        }
        statement += *p;
    }
    return statement;
}

CString AOracleUtil::PasswordText(const CString& password)
{
    bool bPlain = !password.IsEmpty();
    for (int i = 0; bPlain && i < password.GetLength(); ++i)
    {
        const char c = password[i];
        const bool bLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool bOther = (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
        // Digits, '_', '$' and '#' are fine except in first place: tiger1 stays bare, while 1tiger
        // is put in double quotes. An empty password comes out as a pair of quotes.
        bPlain = bLetter || (i > 0 && bOther);
    }
    return bPlain ? password : "\"" + password + "\"";
}

CString AOracleUtil::FormatNameSelect(const char* pszFormat, const CString& owner, const CString& name)
{
    // The dictionary stores unquoted names in capitals, so the names are raised to match; scott
    // finds SCOTT.
    CString upperOwner = owner, upperName = name;
    upperOwner.MakeUpper();
    upperName.MakeUpper();
    CString sql;
    // The format must have exactly two %s, owner first, each within its own single quotes. The
    // quoted temporaries live until the call ends, so their pointers stay valid.
    sql.Format(pszFormat, QuoteLiteral(upperOwner).GetString(), QuoteLiteral(upperName).GetString());
    return sql;
}

CString AOracleUtil::FormatNameSelect(const char* pszFormat, const CString& name)
{
    CString upperName = name;
    upperName.MakeUpper();
    CString sql;
    sql.Format(pszFormat, QuoteLiteral(upperName).GetString());
    return sql;
}

CString AOracleUtil::GetUserSelect(BOOL bAll)
{
    // The shorter list keeps only users who own an object visible to this session; rownum < 2
    // stops each check at the first one found. PUBLIC is added by the UNION because it is no user
    // in all_users.
    return bAll
               ? kAllUsersSelect
               : "SELECT username FROM (    SELECT DISTINCT u.username as username    FROM   sys.all_users u "
                 "   WHERE EXISTS    (    SELECT 1 FROM sys.all_objects o WHERE o.owner = u.username AND "
                 "rownum < 2    ) UNION    SELECT 'PUBLIC' as username FROM DUAL ) ORDER BY username";
}

CString AOracleUtil::GetUserCountSelect(BOOL bAll)
{
    // The conditions must stay in step with GetUserSelect, or the count will not fit the list.
    // PUBLIC is counted too, so the result is at least 1.
    return bAll
               ? "SELECT COUNT(DISTINCT username) FROM (    SELECT DISTINCT u.username as username    FROM   "
                 "sys.all_users u UNION    SELECT 'PUBLIC' as username FROM DUAL )"
               : "SELECT COUNT(DISTINCT username) FROM (    SELECT DISTINCT u.username as username    FROM   "
                 "sys.all_users u    WHERE EXISTS    (    SELECT 1 FROM sys.all_objects o WHERE o.owner = "
                 "u.username AND rownum < 2    ) UNION    SELECT 'PUBLIC' as username FROM DUAL )";
}

CString AOracleUtil::GetObjectId(AOracleConnection* pConnection, const CString& owner, const CString& name,
                                 const CString* pType)
{
    CString statement;
    // Names are compared as given, without raising them to capitals. Without a type, a package and
    // its body both match and the first row read decides; pass pType where that matters.
    if (pType)
        statement.Format(
            "SELECT object_id FROM   all_objects WHERE  owner = '%s' AND    object_name = '%s' AND "
            "   object_type = '%s'",
            AOracleUtil::QuoteLiteral(owner).GetString(), AOracleUtil::QuoteLiteral(name).GetString(),
            AOracleUtil::QuoteLiteral(*pType).GetString());
    else
        statement.Format("SELECT object_id FROM   all_objects WHERE  owner = '%s' AND    object_name = '%s'",
                         AOracleUtil::QuoteLiteral(owner).GetString(),
                         AOracleUtil::QuoteLiteral(name).GetString());
    // On the statement runner's worker, as every tree statement; its errors go to the trace.
    AStatementRunner runner(pConnection, statement);
    AStatementRunner::Row row;
    // No connection, a failed statement and an unknown object all give an empty string.
    if (pConnection == nullptr || runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
        return CString();
    CString id = row[0];
    return id.Trim();
}

BOOL AOracleUtil::CanSelectFrom(AOracleConnection* pConnection, const CString& name)
{
    if (pConnection == nullptr)
        return FALSE;
    // A table name cannot be quoted like a literal and goes into the statement as it is, so this
    // test must come before the Format.
    if (!IsPlainDictionaryName(name))
    {
        AConnectionServices::Trace(
            "AOracleUtil::CanSelectFrom -> refused a name that is no plain dictionary name");
        return FALSE;
    }
    CString statement;
    statement.Format("SELECT 1 FROM %s WHERE ROWNUM < 2", name.GetString());
    // An empty view still proves the right to read it, so finding no row counts as success here,
    // whereas the three probes below need a row.
    return Probe(pConnection, statement, true);
}

BOOL AOracleUtil::CanReadDbaUsers(AOracleConnection* pConnection)
{
    return Probe(pConnection, "SELECT 1 FROM sys.dba_users WHERE ROWNUM < 2", false);
}

BOOL AOracleUtil::CanReadProfiles(AOracleConnection* pConnection)
{
    return Probe(pConnection, "SELECT 1 FROM sys.profname$ WHERE ROWNUM < 2", false);
}

BOOL AOracleUtil::CanReadDbaTablespaces(AOracleConnection* pConnection)
{
    return Probe(pConnection, "SELECT 1 FROM sys.dba_tablespaces WHERE ROWNUM < 2", false);
}

BOOL AOracleUtil::CheckMonitorAccess(AOracleConnection* pConnection, CString* pMessage)
{
    CString missing;
    // Goes through all the views instead of stopping at the first failure, so the message names
    // everything to be granted, one view per line. Without a connection every view is listed.
    for (const char* pszView : kMonitorViews)
        if (!CanSelectFrom(pConnection, pszView))
            missing += CString(pszView) + "\n";
    if (missing.IsEmpty())
        return TRUE;
    // The message is written only on failure; on success the caller's string keeps its old
    // content.
    if (pMessage)
        pMessage->Format(AConnectionServices::LoadText(IDS_MONITOR_ACCESS), missing.GetString());
    return FALSE;
}

int AOracleUtil::GetObjectKind(const CString& type)
{
    // The comparison is exact: "PACKAGE BODY" gives 115, while lower case or an unlisted type
    // gives 0, a number no entry uses.
    for (const ObjectKindText& entry : kObjectKinds)
        if (type == entry.pszType)
            return entry.nKind;
    return 0;
}

CString AOracleUtil::GetObjectTypeText(int nKind)
{
    // The way back from GetObjectKind: 115 gives "PACKAGE BODY", and a number outside the table, 0
    // included, gives an empty string.
    for (const ObjectKindText& entry : kObjectKinds)
        if (nKind == entry.nKind)
            return entry.pszType;
    return CString();
}
