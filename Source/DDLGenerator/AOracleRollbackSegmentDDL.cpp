// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleRollbackSegmentDDL (see AOracleRollbackSegmentDDL.h).
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

namespace
{
constexpr UINT IDS_CREATE_ROLLBACK_SEGMENT = 1180;
constexpr UINT IDS_DROP_ROLLBACK_SEGMENT = 1181;

// The select list of the segment query, in binding order.
enum SegmentColumn
{
    kOwner,
    kInitial,
    kNext,
    kMinExtents,
    kMaxExtents,
    kTablespace,
    kSegmentColumns
};
} // namespace

AOracleRollbackSegmentDDL::AOracleRollbackSegmentDDL(AConnection* pConnection, const CString& owner,
                                                     const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleRollbackSegmentDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleRollbackSegmentDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleRollbackSegmentDDL::GetStorageClause(CString& tablespace, CString& initial, CString& next,
                                                    CString& minExtents, CString& maxExtents)
{
    CString text;
    if (!tablespace.IsEmpty())
        text = "TABLESPACE " + QuoteName(GetConnection(), tablespace);
    if (GetIncludeStorage())
    {
        const CString breakText = GetLineEndTab();
        text += breakText + "STORAGE (" + breakText + StorageEntry("INITIAL", Kilobytes(initial)) +
                StorageEntry("NEXT", Kilobytes(next)) + StorageEntry("MINEXTENTS", Trimmed(minExtents)) +
                StorageEntry("MAXEXTENTS", MaxExtents(maxExtents)) + ")";
    }
    return text;
}

CString AOracleRollbackSegmentDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    AOracleUtil util;
    if (!util.CanSelectFrom(dynamic_cast<AOracleConnection*>(pConnection), "sys.dba_rollback_segs"))
        return CString();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();

    CString text = CommentLine(IDS_CREATE_ROLLBACK_SEGMENT, pConnection, pOwner, pName) + "CREATE ";
    CString statement;
    statement.Format(
        "SELECT owner,        initial_extent,        next_extent,        min_extents,        "
        "max_extents,        tablespace_name FROM   sys.dba_rollback_segs WHERE  segment_name = '%s'",
        Literal(*pName).GetString());
    DictionaryQuery segment(pConnection, statement, kSegmentColumns, 1);
    if (!segment.Execute() || !segment.Fetch())
    {
        segment.ShowError();
        return text;
    }
    if (segment[kOwner] == "PUBLIC")
        text += "PUBLIC ";
    text += "ROLLBACK SEGMENT " + QuoteName(pConnection, *pName) + breakText;
    do
    {
        CString tablespace = segment[kTablespace], initial = segment[kInitial], next = segment[kNext],
                minExtents = segment[kMinExtents], maxExtents = segment[kMaxExtents];
        text += GetStorageClause(tablespace, initial, next, minExtents, maxExtents);
    } while (segment.Fetch());
    segment.Close();
    text += lineEnd + "/" + lineEnd;

    return ScriptOf(text);
}

CString AOracleRollbackSegmentDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_ROLLBACK_SEGMENT,
                    "DROP ROLLBACK SEGMENT " + QuoteName(pConnection, TextOf(pName)), pConnection, pOwner,
                    pName);
}
