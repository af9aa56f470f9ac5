// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleCollectionTypeDDL, the generator of the script of an Oracle
// collection type: the DROP TYPE statement, CREATE TYPE ... AS VARRAY (n) OF or AS TABLE OF its
// element type with the element's size, "/" and the grants. Made by the Oracle tree and
// AOracleUtil's extract helpers; owned by the application's extract list. The collection type
// form's own CREATE OR REPLACE TYPE is built by Dialogs/OracleDialogs/AOracleCollectionSql.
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

    // The whole script; the comment and the head up to " AS " (not normalised) when the type is
    // not found or its query fails (the error is shown).
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP TYPE name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
