// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleUserDDL, the generator of the script of an Oracle user: the DROP
// USER statement, CREATE USER with the run's initial password (to be changed at the first
// login), its tablespaces, quotas, profile and account lock, "/", the grants, and the user's
// system privileges and roles as GRANT statements; empty for a user who may not read
// sys.dba_users. Made by the Oracle tree and AOracleUtil's extract helpers; owned by the
// application's extract list. The user form's own CREATE and ALTER USER and grants are built by
// Dialogs/OracleDialogs/AOracleUserSql.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleUserDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 197;
    static constexpr int kOrder = 180;

    // The connection (not owned), the owner and the name; order 180, object kind 197.
    AOracleUserDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script, normalised; empty when sys.dba_users cannot be read. Not normalised and
    // without the drop statement, grants, privileges and roles: the text up to the password when
    // the user is not found or its query fails (the error is shown), up to the tablespaces when
    // the quota query fails (nothing shown).
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP USER name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The comment line and "GRANT privilege TO name" with its "/" for each system privilege
    // (role) of the named user, in name order; empty when there is none or the query fails.
    CString GetSystemPrivileges(AConnection* pConnection, CString* pOwner, CString* pName);
    CString GetRoles(AConnection* pConnection, CString* pOwner, CString* pName);

private:
    // One GRANT statement per row of the one-column query; bQuote: the granted names are roles.
    CString GrantsOf(const char* pszFormat, UINT nCommentId, bool bQuote, AConnection* pConnection,
                     CString* pOwner, CString* pName);
};
