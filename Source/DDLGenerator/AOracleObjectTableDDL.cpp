// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectTableDDL (see AOracleObjectTableDDL.h).
#include "DDLGenerator/AOracleObjectTableDDL.h"

namespace
{
constexpr UINT IDS_CREATE_OBJECT_TABLE = 1157;
constexpr UINT IDS_DROP_OBJECT_TABLE = 1158;

// The select list of the table query, in binding order; most of it is read and not written.
enum ObjectTableColumn
{
    // The enumerators index the receive buffers, so their order must match the select list in
    // GetCreateScript. A column added to one has to be added to the other at the same place.
    kTablespace,
    kClusterName,
    kIotName,
    kPctFree,
    kPctUsed,
    kIniTrans,
    kMaxTrans,
    kInitial,
    kNext,
    kMinExtents,
    kMaxExtents,
    kPctIncrease,
    kFreelists,
    kFreelistGroups,
    kLogging,
    kBackedUp,
    kDegree,
    kCache,
    kTypeOwner,
    kType,
    kTemporary,
    kNested,
    kBufferPool,
    kDuration,
    // The count of the columns before it, 24, which sizes the buffers of the query.
    kObjectTableColumns
};
} // namespace

AOracleObjectTableDDL::AOracleObjectTableDDL(AConnection* pConnection, const CString& owner,
                                             const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    // The override ignores its arguments, so nulls are fine here. The base constructor cannot
    // reach it, as virtual calls there stop at the base, so the order is set now.
    AOracleObjectTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleObjectTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleObjectTableDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString lineEnd = GetLineEnd();

    CString create = CommentLine(IDS_CREATE_OBJECT_TABLE, pConnection, pOwner, pName) + "CREATE ";
    CString statement;
    // Literal doubles single quotes, so a table O'HARA is searched as 'O''HARA'.
    statement.Format(
        "SELECT tablespace_name, cluster_name, iot_name, pct_free, pct_used, ini_trans, max_trans, "
        "initial_extent, next_extent, min_extents, max_extents, pct_increase, freelists, "
        "freelist_groups, logging, backed_up, degree, cache, table_type_owner, table_type, "
        "temporary, nested, buffer_pool, duration FROM   sys.all_object_tables WHERE  owner = '%s' "
        "AND    table_name = '%s'",
        Literal(*pOwner).GetString(), Literal(*pName).GetString());
    DictionaryQuery table(pConnection, statement, kObjectTableColumns, 1);
    // A missing row without a server error also ends here, and ShowError then displays nothing.
    // This return bypasses ScriptOf, so the text has neither DROP statement nor grants.
    if (!table.Execute() || !table.Fetch())
    {
        table.ShowError();
        return create;
    }
    // The buffers belong to the query object and stay readable after the cursor is closed.
    table.Close();
    const bool bTemporary = table[kTemporary] != "N";
    // A type of another schema is named with its owner, whatever PrefixSchema says.
    CString typeOwner = table[kTypeOwner], type = table[kType];
    // Without PrefixSchema, a table of HR over a type ADDR of HR gets the bare type name, while a
    // type of owner LIB keeps LIB in front.
    const CString typeName = GetPrefixSchema() || typeOwner == *pOwner
                                 ? GetQualifiedName(pConnection, &typeOwner, &type)
                                 : QuoteName(pConnection, typeOwner) + "." + QuoteName(pConnection, type);
    create += CString(bTemporary ? "GLOBAL TEMPORARY TABLE " : "TABLE ") +
              GetQualifiedName(pConnection, pOwner, pName) + GetLineEndTab() + "OF " + typeName;
    if (bTemporary)
        create += GetLineEndTab() + OnCommitClause(table[kDuration]);
    create += lineEnd + "/" + lineEnd;

    // ScriptOf adds the DROP statement and the grants itself, so the text passed must hold only
    // the CREATE part.
    return ScriptOf(create);
}

CString AOracleObjectTableDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_OBJECT_TABLE, "DROP TABLE " + GetQualifiedName(pConnection, pOwner, pName),
                    pConnection, pOwner, pName);
}
