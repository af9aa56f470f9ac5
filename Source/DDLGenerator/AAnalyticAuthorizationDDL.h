// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticAuthorizationDDL, the generator of the script of a SAND Analytic
// Server authorization (an account): DROP AUTHORIZATION and CREATE AUTHORIZATION with the extract
// run's initial password and the default schema. Made by the SAND Analytic Server tree nodes and
// owned by the application's extract list. The user form's CREATE and ALTER AUTHORIZATION from its
// controls are built by Dialogs/SandAnalyticServerDialogs/AAnalyticUserSql.
#pragma once

#include "DDLGenerator/AAnalyticDDL.h"

class AAnalyticAuthorizationDDL : public AAnalyticDDL
{
public:
    static constexpr int kObjectKind = 1012;
    static constexpr int kOrder = 200;

    // The connection (not owned), the owner and the name; order 200, object kind 1012.
    AAnalyticAuthorizationDDL(AConnection* pConnection, const CString& owner, const CString& name);
    ~AAnalyticAuthorizationDDL() override;
    // The drop statement and CREATE AUTHORIZATION, normalised; the account's stored password is
    // never read. A failing query ends the text where it stood (no terminator), not normalised.
    CString GetCreateScript() override;
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "DROP AUTHORIZATION <name>" (never qualified) and the terminator with IncludeDrop, else empty.
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
