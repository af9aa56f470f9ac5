// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleViewDDL, the generator of the script of an Oracle view.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleViewDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 135;
    static constexpr int kOrder = 150;

    // The connection (not owned), the owner and the name; order 150, object kind 135.
    AOracleViewDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
