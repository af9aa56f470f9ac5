// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleRollbackSegmentDDL, the generator of the script of an Oracle rollback
// segment. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleRollbackSegmentDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 185;
    static constexpr int kOrder = 200;

    // The connection (not owned), the owner and the name; order 200, object kind 185.
    AOracleRollbackSegmentDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
