// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleUserDDL, the generator of the script of an Oracle user.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleUserDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 197;
    static constexpr int kOrder = 180;

    // The connection (not owned), the owner and the name; order 180, object kind 197.
    AOracleUserDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
