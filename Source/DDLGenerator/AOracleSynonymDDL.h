// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSynonymDDL, the generator of the script of an Oracle synonym.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleSynonymDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 126;
    static constexpr int kOrder = 30;

    // The connection (not owned), the owner and the name; order 30, object kind 126.
    AOracleSynonymDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
