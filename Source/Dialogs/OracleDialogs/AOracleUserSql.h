// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleUserSql, the statements of the user form built from plain
// values, without a window or a server: the form's catalogue SELECT, the SELECTs of a user's
// granted privileges, roles and quotas, CREATE or ALTER USER with the identification, tablespaces,
// profile, expiry, lock and quotas, the GRANT and REVOKE statements that follow, and the quota
// entry "Assign space" makes. AOracleUserDlg reads its controls into Values and hands them here;
// the tests call it directly. The script of an existing user for Extract is
// DDLGenerator/AOracleUserDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class AOracleUserSql
{
public:
    // The form's SELECT; the user's name fills the "%s".
    static constexpr const char* kSelect =
        "SELECT username,        password,        account_status,        TO_CHAR(lock_date, 'MM/DD/YYYY "
        "HH24:MI:SS'),        TO_CHAR(expiry_date, 'MM/DD/YYYY HH24:MI:SS'),        "
        "default_tablespace,        temporary_tablespace,        TO_CHAR(created, 'MM/DD/YYYY "
        "HH24:MI:SS'),        profile,        DECODE(account_status, 'EXPIRED', '1', 'EXPIRED & LOCKED', "
        "'1', '0') FROM   sys.dba_users WHERE  username = '%s'";
    // What a user holds; the user's name fills the "%s".
    static constexpr const char* kGrantedPrivileges =
        "SELECT privilege FROM dba_sys_privs WHERE grantee = '%s' ORDER BY privilege";
    static constexpr const char* kGrantedRoles =
        "SELECT granted_role FROM dba_role_privs WHERE grantee = '%s' ORDER BY granted_role";
    static constexpr const char* kQuotas =
        "SELECT tablespace_name || ' - ' || DECODE(max_bytes, -1, 'unlimited', max_bytes/1024 || 'Kb') FROM "
        "sys.dba_ts_quotas s WHERE username = '%s' ORDER BY tablespace_name";
    // Between the tablespace and the amount of a quota entry.
    static constexpr const char* kQuotaSeparator = " - ";

    // What the controls hold.
    struct Values
    {
        CString name, password, defaultTablespace, tempTablespace, profile; // "<none>" reads empty
        BOOL byPassword = TRUE, expire = FALSE, lock = FALSE;
        std::vector<CString> quotas;      // the entries of the quota list
        std::vector<CString> tablespaces; // the entries of the tablespace list
        std::vector<CString> privileges;  // granted now
        std::vector<CString> roles;       // granted now
    };
    // What the load found (alter mode): the identification mode and the grants.
    struct Loaded
    {
        BOOL byPassword = TRUE;
        std::vector<CString> privileges;
        std::vector<CString> roles;
    };
    // The load query for a user (upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& name);
    // The same as the form row's SELECT: a user is no object of a schema.
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // One of kGrantedPrivileges, kGrantedRoles and kQuotas for the user (as typed, apostrophes
    // doubled).
    static CString BuildUserLookup(const char* pszFormat, const CString& user);
    // CREATE USER (pLoaded null) or ALTER USER; with bMask the password reads "<EnterPassword>".
    static CString BuildUserSQL(AConnection* pConnection, const Values& values, const Loaded* pLoaded,
                                BOOL bMask, const CString& separator);
    // The GRANT and REVOKE statements that follow (pLoaded null after a create).
    static std::vector<CString> BuildGrants(AConnection* pConnection, const Values& values,
                                            const Loaded* pLoaded);
    // The quota entry "Assign space" makes of an entry: the tablespace, then " - unlimited" or
    // " - <amount>Kb".
    static CString AssignedQuota(const CString& entry, BOOL bUnlimited, const CString& amount);
};
