// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProfileDDL, the generator of the script of an Oracle profile.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleProfileDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 194;
    static constexpr int kOrder = 190;

    // The connection (not owned), the owner and the name; order 190, object kind 194.
    AOracleProfileDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
