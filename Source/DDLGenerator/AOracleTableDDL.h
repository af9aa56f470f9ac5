// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTableDDL, the generator of the script of an Oracle table.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTableDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 128;
    static constexpr int kOrder = 160;

    // The connection (not owned), the owner and the name; order 160, object kind 128.
    AOracleTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
