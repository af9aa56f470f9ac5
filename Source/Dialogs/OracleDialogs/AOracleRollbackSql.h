// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleRollbackSql, the statements of the rollback segment form
// built from plain values, without a window or a server: the form's catalogue SELECT, CREATE
// [PUBLIC] ROLLBACK SEGMENT with the storage values that differ from the snapshot, ALTER ROLLBACK
// SEGMENT ... STORAGE with the changed ones and the ONLINE or OFFLINE statement. AOracleRollbackDlg
// reads its controls into Values and hands them here with its snapshot; the tests call it
// directly. The script of an existing segment for Extract is
// DDLGenerator/AOracleRollbackSegmentDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleRollbackSql
{
public:
    // The form's SELECT; the segment's name fills the "%s".
    static constexpr const char* kSelect =
        "SELECT segment_name,        owner,        tablespace_name,         initial_extent/1024,        "
        "next_extent/1024,        min_extents,        max_extents,        status FROM   "
        "sys.dba_rollback_segs  WHERE segment_name = '%s'";

    // What the controls hold, and what the snapshot keeps of them.
    struct Values
    {
        CString name, tablespace;
        BOOL bPublic = FALSE, bUnlimited = FALSE, bOnline = FALSE;
        CString initial, initialUnit, next, nextUnit, optimal, optimalUnit, minExtents, maxExtents;
    };
    // The form's SELECT for the segment (upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& name);
    // The same as the form row's SELECT: a rollback segment belongs to no schema.
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE [PUBLIC] ROLLBACK SEGMENT with a STORAGE clause of the values that differ from the
    // snapshot; separator and indent as the Show DDL page or the execution wants them.
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const Values& snapshot,
                                  const CString& separator, const CString& indent);
    // ALTER ROLLBACK SEGMENT ... STORAGE with the changed next extent, optimal size and maximum
    // extents; empty when none changed.
    static CString BuildAlterSQL(AConnection* pConnection, const Values& values, const Values& snapshot,
                                 const CString& separator, const CString& indent);
    // The status statement (ONLINE or OFFLINE) when the online choice differs from the snapshot,
    // else empty.
    static CString BuildStatusSQL(const Values& values, const Values& snapshot);
};
