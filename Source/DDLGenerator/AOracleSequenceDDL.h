// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSequenceDDL, the generator of the script of an Oracle sequence.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleSequenceDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 123;
    static constexpr int kOrder = 170;

    // The connection (not owned), the owner and the name; order 170, object kind 123.
    AOracleSequenceDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
