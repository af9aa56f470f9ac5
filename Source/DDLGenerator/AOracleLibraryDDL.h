// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleLibraryDDL, the generator of the script of an Oracle library: the DROP
// LIBRARY statement and CREATE [OR REPLACE] LIBRARY ... IS with its file, "/" and the grants.
// Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's extract
// list. The library form's own CREATE [OR REPLACE] LIBRARY is built by
// Dialogs/OracleDialogs/AOracleLibrarySql.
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

    // The whole script, normalised. When the library is not found or its query
    // fails (the error is shown): the comment line alone, not normalised.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP LIBRARY name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
