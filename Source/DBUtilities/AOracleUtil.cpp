// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: the Oracle helper object (see AOracleUtil.h).
#include "DBUtilities/AOracleUtil.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

namespace
{
const UINT IDS_ORACLE_USER_CHANGED = 1422;
const char kUserChanged[] =
    "Oracle has changed the user from %s to %s\n\nWhen you connect with the role SYSDBA or SYSOPER,\nOracle change "
    "the requested username into the DBA User SYS.\n\nIf you want to connect as the request user, changes the role "
    "to normal and try it again.";
} // namespace

void AOracleUtil::CheckConnectedUser(AOracleConnection* pConnection, const CString& requestedUser)
{
    CString statement("SELECT user FROM dual");
    CString user(' ', 4096);
    AOracleCursor cursor(pConnection, &statement, FALSE);
    cursor.describeSelect(pConnection, &user);
    if (cursor.execute(0) != 0)
    {
        cursor.close();
        return;
    }
    const int fetched = cursor.fetch();
    cursor.close();
    if (fetched != 0)
        return;
    user.Trim();
    if (user == requestedUser || user == "PUBLIC")
        return;
    // Oracle spells an unquoted name in capitals: a login as "app" runs as "APP", which is no
    // change worth a hint, but the schema folders need the server's spelling.
    if (user.CompareNoCase(requestedUser) != 0)
    {
        CString format = AConnectionServices::LoadText(IDS_ORACLE_USER_CHANGED);
        if (format.IsEmpty())
            format = kUserChanged;
        CString text;
        text.Format(format, requestedUser.GetString(), user.GetString());
        AUtil().ShowInformation(text, IDS_ORACLE_USER_CHANGED, TRUE);
    }
    pConnection->SetSchema(user);
}

BOOL AOracleUtil::GetDebugNamespace(int nObjectKind, CString* pNamespace)
{
    const char* pszNamespace = nullptr;
    switch (nObjectKind)
    {
    case 105: // function
    case 114: // package
    case 118: // procedure
    case 132: // type
        pszNamespace = "1";
        break;
    case 115: // package body
    case 166: // type body
        pszNamespace = "2";
        break;
    case 130: // trigger
        pszNamespace = "3";
        break;
    default:
        return FALSE;
    }
    if (pNamespace)
        *pNamespace = pszNamespace;
    return TRUE;
}
