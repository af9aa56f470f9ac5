// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageBodyDDL, the generator of the script of an Oracle package body: the
// DROP statement, the CREATE keyword and the unit's stored source as the server keeps it (its
// header "PACKAGE BODY" ... " AS", else " IS"), "/" and the grants. Made by the Oracle tree and AOracleUtil's
// extract helpers; owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOraclePackageBodyDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 115;
    static constexpr int kOrder = 60;

    // The connection (not owned), the owner and the name; order 60, object kind 115.
    AOraclePackageBodyDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script (StoredCodeScript). A unit without source, or whose source cannot be read
    // (nothing is shown), keeps the comment, the keyword line and "/".
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP PACKAGE BODY name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
