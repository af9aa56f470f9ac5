// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleCollectionTypeDDL, the generator of the script of an Oracle collection type.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleCollectionTypeDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 169;
    static constexpr int kOrder = 20;

    // The connection (not owned), the owner and the name; order 20, object kind 169.
    AOracleCollectionTypeDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
