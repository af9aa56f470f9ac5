// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleFunctionDDL, the generator of the script of an Oracle function.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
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
};
