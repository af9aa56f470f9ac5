// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleDatabaseLinkDDL, the generator of the script of an Oracle database link.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleDatabaseLinkDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 176;
    static constexpr int kOrder = 130;

    // The connection (not owned), the owner and the name; order 130, object kind 176.
    AOracleDatabaseLinkDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
