// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageBodyDDL, the generator of the script of an Oracle package body.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOraclePackageBodyDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 115;
    static constexpr int kOrder = 60;

    // The connection (not owned), the owner and the name; order 60, object kind 115.
    AOraclePackageBodyDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
