// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeBodyDDL, the generator of the script of an Oracle type body.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTypeBodyDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 166;
    static constexpr int kOrder = 40;

    // The connection (not owned), the owner and the name; order 40, object kind 166.
    AOracleTypeBodyDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
