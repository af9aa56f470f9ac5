// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserSql, the statements of the MySQL user form built from plain values,
// without a window or a server: the reads of mysql.user (the users, an account's hosts, whether an
// account exists, its privileges), the GRANT list of the thirteen global privileges and the
// statements of a save (CREATE USER or the REVOKEs, the GRANT, SET PASSWORD). AMySqlUserDlg reads
// its controls into Values and hands them here; the tests call it directly. Values are escaped
// literals (AMySqlConnection::QuoteValue). The script of an existing user for Extract, read from
// mysql.user, is DDLGenerator/AMySqlUserDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AMySqlUserSql
{
public:
    static constexpr int kPrivilegeCount = 13;
    // The privileges in the order of the GRANT list: their keywords and mysql.user columns.
    struct Privilege
    {
        const char* pszKeyword; // as appended to the list
        const char* pszColumn;  // of mysql.user
    };
    static const Privilege kPrivileges[kPrivilegeCount];
    // The column of mysql.user that holds the grant option.
    static constexpr const char* kGrantColumn = "Grant_priv";
    // The named users, for the user combo of a new account.
    static constexpr const char* kUsersSelect = "SELECT DISTINCT User FROM mysql.user WHERE User <> ''";

    // What the controls hold.
    struct Values
    {
        CString user, host, password, confirmation;
        BOOL privileges[kPrivilegeCount] = {};
        BOOL all = FALSE;
        BOOL grantOption = FALSE;
    };

    // The form's SELECT: the user's name if it has a row.
    static CString BuildSelectSQL(const CString& user);
    // The same for the form's row: a user belongs to no schema, which is not used.
    static CString BuildSelectSQL(const CString& schema, const CString& user);
    // The hosts of the user's rows; a row (1) for user@host when the account exists; the whole row
    // of user@host, whose privilege columns are read by name.
    static CString BuildHostsSelect(const CString& user);
    static CString BuildExistsSelect(const CString& user, const CString& host);
    static CString BuildPrivilegesSelect(const CString& user, const CString& host);
    // "ALL PRIVILEGES", or the keywords of the checked boxes without the trailing ", ", or
    // " USAGE " when none is checked.
    static CString PrivilegeList(const Values& v);
    // 'user'@'host' as two escaped literals.
    static CString Account(const Values& v);
    // An empty password (unchanged) or one equal to its confirmation.
    static BOOL PasswordConfirmed(const Values& v);
    // The statements of a save: for an account that does not exist CREATE USER (IDENTIFIED BY
    // with a typed password) and the GRANT; for an existing one the REVOKEs of its global
    // privileges and of its grant option, the GRANT and, with a typed password, SET PASSWORD. With
    // bMask the password reads as asterisks.
    static std::vector<CString> AccountStatements(const Values& v, BOOL bExists, BOOL bMask);
};
