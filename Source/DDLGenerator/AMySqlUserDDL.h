// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlUserDDL, the generator of the script of a MySQL user: for each
// host row of the user in mysql.user the REVOKE (with IncludeDrop) and the GRANT of its global
// privileges, every *_priv column read by name (IDENTIFIED BY the run's initial password where
// the account has a password, WITH GRANT OPTION), then the user's column and table grants, each
// naming user@"host". Made by AMySqlUtil's extract helpers and owned by the application's extract
// list. The user form's own CREATE USER, GRANT and REVOKE are built by
// Dialogs/MySqlDialogs/AMySqlUserSql.
#pragma once

#include "DDLGenerator/AMySqlDDL.h"

class AMySqlUserDDL : public AMySqlDDL
{
public:
    static constexpr int kObjectKind = 310;
    static constexpr int kOrder = 25;

    // The connection (not owned), the owner and the name; order 25, object kind 310.
    AMySqlUserDDL(AConnection* pConnection, const CString& owner, const CString& name);
    ~AMySqlUserDDL() override;
    // The user's statements, normalised; a failing statement (its error shown) ends the text
    // where it stood, not normalised.
    CString GetCreateScript() override;
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "REVOKE ALL PRIVILEGES ON *.* FROM user@"host"" and the end mark with IncludeDrop, else
    // empty; the owner argument is the host.
    CString GetDropStatement(AConnection* pConnection, CString* pHost, CString* pUser) override;
    // As AMySqlTableDDL::GetGrants: the grants of table pName of database pOwner.
    CString GetGrants(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The global privilege list of a mysql.user row as the GRANT writes it, from the *_priv
    // columns in their order (Grant_priv excepted, it sets *pGrantOption): "ALL PRIVILEGES" when
    // every one is "Y", the privileges joined by ", " (ALTER keeps a blank behind it when it is
    // last), " USAGE " when none is.
    static CString GlobalPrivileges(const CatalogueRows& row, BOOL* pGrantOption);
};
