// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleDatabaseLinkDDL, the generator of the script of an Oracle database link,
// private or public (owner PUBLIC): the DROP [PUBLIC] DATABASE LINK statement and CREATE [PUBLIC]
// DATABASE LINK with its user (or CURRENT_USER) and connect string, never a password; "/" and the
// grants. A link's name is written as stored, never with an owner.
// Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's extract
// list. The database link form's own CREATE DATABASE LINK is built by
// Dialogs/OracleDialogs/AOracleDatabaseLinkSql.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleDatabaseLinkDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 176;
    static constexpr int kOrder = 130;

    // The connection (not owned), the owner and the name; order 130, object kind 176.
    AOracleDatabaseLinkDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script, normalised. When the link is not found or its query
    // fails (the error is shown): the text up to the link's name alone, not normalised.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP DATABASE LINK name", or "DROP PUBLIC DATABASE LINK
    // name" of a public one with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
