// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSynonymDDL, the generator of the script of an Oracle synonym, private
// or public (owner PUBLIC): the DROP [PUBLIC] SYNONYM statement and CREATE [PUBLIC] SYNONYM ...
// FOR its target with the target's owner (and @link of a remote one), "/" and the grants.
// Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's extract
// list. The synonym form's own CREATE [PUBLIC] SYNONYM is built by
// Dialogs/OracleDialogs/AOracleSynonymSql.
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

    // The whole script, normalised. When the synonym is not found or its query
    // fails (the error is shown): the text up to "FOR " alone, not normalised.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP SYNONYM name", or "DROP PUBLIC SYNONYM name" of
    // a public one with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
