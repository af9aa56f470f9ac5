// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleFunctionDDL, the generator of the script of an Oracle function: the
// DROP statement, the CREATE keyword and the unit's stored source as the server keeps it (its
// header "FUNCTION" ... " IS", else " AS"), "/" and the grants. Made by the Oracle tree and AOracleUtil's
// extract helpers; owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleFunctionDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 105;
    static constexpr int kOrder = 80;

    // The connection (not owned), the owner and the name; order 80, object kind 105.
    AOracleFunctionDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script (StoredCodeScript). A unit without source, or whose source cannot be read
    // (nothing is shown), keeps the comment, the keyword line and "/".
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP FUNCTION name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
