// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProfileDDL, the generator of the script of an Oracle profile: the
// DROP PROFILE statement and CREATE PROFILE ... LIMIT with every resource and password limit the
// dictionary holds for it, "/" and the grants; empty for a user who may not read the profiles.
// Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's extract
// list. The profile form's own CREATE and ALTER PROFILE are built by
// Dialogs/OracleDialogs/AOracleProfileSql.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleProfileDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 194;
    static constexpr int kOrder = 190;

    // The connection (not owned), the owner and the name; order 190, object kind 194.
    AOracleProfileDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script, normalised; empty when sys.profname$ cannot be read. The comment and
    // "CREATE PROFILE name LIMIT" alone (not normalised) when the profile has no limits or its
    // query fails (the error is shown).
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP PROFILE name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // A limit as the script writes it: PRIVATE_SGA in whole kilobytes ("%ld K") unless it is
    // UNLIMITED or DEFAULT, an UNLIMITED verify function as NULL, every other limit as fetched.
    static CString LimitText(const CString& resource, const CString& limit);
};
