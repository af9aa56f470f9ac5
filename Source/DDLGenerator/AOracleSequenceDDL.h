// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSequenceDDL, the generator of the script of an Oracle sequence: the
// DROP SEQUENCE statement and CREATE SEQUENCE starting at the sequence's current position (its
// last number), with its increment, limits, cycling, cache and ordering, "/" and the grants.
// Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's extract
// list. The sequence form's own CREATE and ALTER SEQUENCE are built by
// Dialogs/OracleDialogs/AOracleSequenceSql.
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

    // The whole script, normalised. When the sequence is not found or its query
    // fails (the error is shown): the comment lines and "CREATE SEQUENCE name" with its line break
    // alone, not normalised.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP SEQUENCE name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
