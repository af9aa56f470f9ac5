// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProcedureDDL, the generator of the script of an Oracle procedure: the
// DROP statement, the CREATE keyword and the unit's stored source as the server keeps it (its
// header "PROCEDURE" ... " IS", else " AS"), "/" and the grants. Made by the Oracle tree and AOracleUtil's
// extract helpers; owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleProcedureDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 118;
    static constexpr int kOrder = 90;

    // The connection (not owned), the owner and the name; order 90, object kind 118.
    AOracleProcedureDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script (StoredCodeScript). A unit without source, or whose source cannot be read
    // (nothing is shown), keeps the comment, the keyword line and "/".
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP PROCEDURE name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
