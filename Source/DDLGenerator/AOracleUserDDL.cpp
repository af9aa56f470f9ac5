// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleUserDDL (see AOracleUserDDL.h).
#include "DDLGenerator/AOracleUserDDL.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

namespace
{
constexpr UINT IDS_DROP_USER = 1172;
constexpr UINT IDS_CREATE_USER = 1173;
constexpr UINT IDS_PRIVILEGES = 1174;
constexpr UINT IDS_ROLES = 1175;

// The select list of the user query, in binding order.
enum UserColumn
{
    kAccountStatus,
    kLockDate,
    kExpiryDate,
    kDefaultTablespace,
    kTemporaryTablespace,
    kProfile,
    // Tells DictionaryQuery how many columns to bind, so it has to stay last and the names above
    // have to follow the SELECT list.
    kUserColumns
};
} // namespace

AOracleUserDDL::AOracleUserDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleUserDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleUserDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleUserDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    // The check comes before any text is built, so a user without access to the view gets an empty
    // script and not a heading with nothing below it.
    if (!AOracleUtil().CanReadDbaUsers(dynamic_cast<AOracleConnection*>(pConnection)))
        return CString();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();
    // This form is for the string comparisons in the two queries below; wherever the name is an
    // identifier in the script, QuoteName is applied to the raw name instead.
    const CString name = Literal(*pName);
    // Every account gets the one initial password of the run, in double quotes (the password
    // dialog admits no quote in it), and must change it at its first login.
    CString text = CommentLine(IDS_CREATE_USER, pConnection, pOwner, pName) + "CREATE USER " +
                   QuoteName(pConnection, *pName) + " IDENTIFIED BY \"" + GetInitialPassword() + "\"" +
                   breakText;
    CString statement;
    statement.Format(
        "SELECT account_status, \t     lock_date, \t     expiry_date, \t     default_tablespace, "
        "\t     temporary_tablespace, \t     profile FROM   sys.dba_users WHERE username = '%s'",
        name.GetString());
    DictionaryQuery user(pConnection, statement, kUserColumns, 1);
    // Without a row there are no tablespaces, profile or status to write, so the text ends after
    // the IDENTIFIED BY clause, with no closing "/", no grants and no normalising.
    if (!user.Execute() || !user.Fetch())
    {
        user.ShowError();
        return text;
    }
    // The query is closed before the quota query runs, but its row is still read further down for
    // the profile and the lock status, so the object must outlive this block of work.
    user.Close();
    if (GetIncludeTablespace())
        text += "DEFAULT TABLESPACE " + QuoteName(pConnection, user[kDefaultTablespace]) + breakText +
                "TEMPORARY TABLESPACE " + QuoteName(pConnection, user[kTemporaryTablespace]) + breakText;

    // A max_bytes of -1 stands for no limit and becomes "unlimited"; other values are turned into
    // kilobytes, so 10485760 gives "10240K".
    statement.Format(
        "SELECT tablespace_name,        DECODE(max_bytes, -1, 'unlimited', max_bytes/1024 || 'K') "
        "FROM sys.dba_ts_quotas s WHERE  username = '%s' ORDER BY tablespace_name",
        name.GetString());
    {
        // The inner block ends the quota query before the grant queries start. If it fails, the
        // unfinished text is returned and no error is shown from here.
        DictionaryQuery quotas(pConnection, statement, 2, 0);
        if (!quotas.Execute())
            return text;
        bool bAny = false;
        // The flag is set in the loop's step, so it turns true only after a quota was written.
        // Each quota starts on a new line, and the extra break after the list is added only when
        // there was one.
        for (; quotas.Fetch(); bAny = true)
            text += breakText + "QUOTA " + quotas[1] + " ON " + QuoteName(pConnection, quotas[0]);
        if (bAny)
            text += breakText;
    }
    text += " " + breakText + "PROFILE " + QuoteName(pConnection, user[kProfile]);
    text += breakText + "PASSWORD EXPIRE";
    // A substring test, because the status can combine states: "EXPIRED & LOCKED" and
    // "LOCKED(TIMED)" both give ACCOUNT LOCK, "OPEN" gives ACCOUNT UNLOCK.
    text += breakText + (user[kAccountStatus].Find("LOCKED") >= 0 ? "ACCOUNT LOCK" : "ACCOUNT UNLOCK");
    text += lineEnd + "/" + lineEnd;

    // In this order: the queries run as the script reads.
    CString script = GetDropStatement(pConnection, pOwner, pName) + text;
    // Separate statements fix the order of the calls; in one long + expression C++ would leave
    // open which of them runs its query first.
    script += GetGrants(pConnection, pOwner, pName);
    script += GetSystemPrivileges(pConnection, pOwner, pName);
    script += GetRoles(pConnection, pOwner, pName);
    return NormalizeScript(&script);
}

CString AOracleUserDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_USER, "DROP USER " + QuoteName(pConnection, TextOf(pName)), pConnection, pOwner,
                    pName);
}

// The format must hold exactly one %s, which receives the grantee's name, and its SELECT must
// return a single column.
CString AOracleUserDDL::GrantsOf(const char* pszFormat, UINT nCommentId, bool bQuote,
                                 AConnection* pConnection, CString* pOwner, CString* pName)
{
    CString statement;
    statement.Format(pszFormat, Literal(TextOf(pName)).GetString());
    DictionaryQuery granted(pConnection, statement, 1, 0);
    // The first row is fetched before anything is written, so a user with no grants gets no
    // comment line either. A failed query ends the same way, with empty text.
    if (!granted.Execute() || !granted.Fetch())
        return CString();
    const CString lineEnd = GetLineEnd();
    const CString grantee = QuoteName(pConnection, TextOf(pName));
    CString text = CommentLine(nCommentId, pConnection, pOwner, pName);
    // The test comes last because the first row is already fetched; a plain while loop would skip
    // it. Each grant is a statement of its own with its "/".
    do
        text += "GRANT " + (bQuote ? QuoteName(pConnection, granted[0]) : granted[0]) + " TO " + grantee +
                lineEnd + "/" + lineEnd;
    while (granted.Fetch());
    return text;
}

CString AOracleUserDDL::GetSystemPrivileges(AConnection* pConnection, CString* pOwner, CString* pName)
{
    // Privileges are keywords such as CREATE SESSION, which in quotes would be read as a role's
    // name, hence no quoting.
    return GrantsOf("SELECT privilege FROM   sys.dba_sys_privs WHERE  grantee = '%s' ORDER BY privilege",
                    IDS_PRIVILEGES, false, pConnection, pOwner, pName);
}

CString AOracleUserDDL::GetRoles(AConnection* pConnection, CString* pOwner, CString* pName)
{
    // Roles are identifiers and may be stored in mixed case, so they go through QuoteName like the
    // grantee.
    return GrantsOf("SELECT granted_role FROM   dba_role_privs WHERE  grantee = '%s' ORDER BY granted_role",
                    IDS_ROLES, true, pConnection, pOwner, pName);
}
