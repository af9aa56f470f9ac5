// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleViewDDL, the generator of the script of an Oracle view: the DROP
// VIEW statement, CREATE VIEW with its column list and its query text as the server keeps it,
// "/" and the grants; with IncludeTriggers it queues a trigger generator per trigger of the view.
// Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's extract
// list. The view form's CREATE OR REPLACE VIEW from its controls is built by
// Dialogs/OracleDialogs/AOracleViewSql.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleViewDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 135;
    static constexpr int kOrder = 150;

    // The connection (not owned), the owner and the name; order 150, object kind 135.
    AOracleViewDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script. Not normalised and without drop statement or grants: the text up to "("
    // when the column query fails (nothing shown), up to "AS" and its line when the text query
    // fails (its error goes to the trace).
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP VIEW name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeTriggers: appends a trigger generator per trigger of the given view to the
    // extract list. Returns empty text.
    CString ExtractTriggers(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
