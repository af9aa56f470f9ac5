// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeDDL, the generator of the script of an Oracle object type.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTypeDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 132;
    static constexpr int kOrder = 50;

    // The connection (not owned), the owner and the name; order 50, object kind 132.
    AOracleTypeDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
