// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleIndexDDL, the generator of the script of an Oracle index.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleIndexDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 107;
    static constexpr int kOrder = 120;

    // The connection (not owned), the owner and the name; order 120, object kind 107.
    AOracleIndexDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
