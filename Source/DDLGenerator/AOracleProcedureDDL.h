// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProcedureDDL, the generator of the script of an Oracle procedure.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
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
};
