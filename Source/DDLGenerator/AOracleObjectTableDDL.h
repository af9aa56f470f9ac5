// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectTableDDL, the generator of the script of an Oracle object table.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleObjectTableDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 137;
    static constexpr int kOrder = 110;

    // The connection (not owned), the owner and the name; order 110, object kind 137.
    AOracleObjectTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
