// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTablespaceDDL, the generator of the script of an Oracle tablespace.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTablespaceDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 181;
    static constexpr int kOrder = 210;

    // The connection (not owned), the owner and the name; order 210, object kind 181.
    AOracleTablespaceDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
