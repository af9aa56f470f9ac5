// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTriggerDDL, the generator of the script of an Oracle trigger.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTriggerDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 130;
    static constexpr int kOrder = 100;

    // The connection (not owned), the owner and the name; order 100, object kind 130.
    AOracleTriggerDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
