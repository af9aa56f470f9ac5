// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleLibraryDDL, the generator of the script of an Oracle library.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleLibraryDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 138;
    static constexpr int kOrder = 10;

    // The connection (not owned), the owner and the name; order 10, object kind 138.
    AOracleLibraryDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
