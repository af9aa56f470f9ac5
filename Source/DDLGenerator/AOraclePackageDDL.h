// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageDDL, the generator of the script of an Oracle package.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOraclePackageDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 114;
    static constexpr int kOrder = 70;

    // The connection (not owned), the owner and the name; order 70, object kind 114.
    AOraclePackageDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
