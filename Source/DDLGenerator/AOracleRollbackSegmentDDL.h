// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleRollbackSegmentDDL, the generator of the script of an Oracle
// rollback segment: the DROP ROLLBACK SEGMENT statement and CREATE [PUBLIC] ROLLBACK SEGMENT with
// its tablespace and storage clause; empty for a user who may not read sys.dba_rollback_segs.
// Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's extract
// list. The rollback segment form's own statements are built by
// Dialogs/OracleDialogs/AOracleRollbackSql.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleRollbackSegmentDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 185;
    static constexpr int kOrder = 200;

    // The connection (not owned), the owner and the name; order 200, object kind 185.
    AOracleRollbackSegmentDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script, normalised; empty when sys.dba_rollback_segs cannot be read; the header
    // and "CREATE " (not normalised) when the segment's query fails or finds it not (the error is
    // shown).
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP ROLLBACK SEGMENT name" (never PUBLIC, never
    // qualified) with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // "TABLESPACE name" when the tablespace is not empty; with IncludeStorage then the line end, a
    // tab, "STORAGE (", the entries INITIAL and NEXT in kilobytes, MINEXTENTS and MAXEXTENTS (the
    // UNLIMITED rule), and ")". Values as fetched.
    CString GetStorageClause(CString& tablespace, CString& initial, CString& next, CString& minExtents,
                             CString& maxExtents);
};
