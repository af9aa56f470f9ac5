// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleClusterDDL, the generator of the script of an Oracle cluster.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleClusterDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 100;
    static constexpr int kOrder = 140;

    // The connection (not owned), the owner and the name; order 140, object kind 100.
    AOracleClusterDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
