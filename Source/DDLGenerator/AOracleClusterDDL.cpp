// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleClusterDDL (see AOracleClusterDDL.h).
#include "DDLGenerator/AOracleClusterDDL.h"

namespace
{
constexpr UINT IDS_CREATE_CLUSTER = 1136;
constexpr UINT IDS_DROP_CLUSTER = 1137;

// The select list of the cluster query, in binding order.
enum ClusterColumn
{
    kTablespace,
    kPctFree,
    kPctUsed,
    kKeySize,
    kIniTrans,
    kMaxTrans,
    kInitial,
    kNext,
    kMinExtents,
    kMaxExtents,
    kPctIncrease,
    kFreelists,
    kFreelistGroups,
    kFunction,
    kHashKeys,
    kDegree,
    kInstances, // read, not written
    kCache,
    kBufferPool,
    kSingleTable,
    kClusterColumns
};

enum KeyColumn
{
    kColumnName,
    kDataType,
    kDataLength,
    kDataPrecision,
    kDataScale,
    kCharLength,
    kCharUsed,
    kKeyColumns
};
} // namespace

AOracleClusterDDL::AOracleClusterDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleClusterDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleClusterDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleClusterDDL::FormatColumn(CString* pColumnName, const AOracleTableDDL::ColumnType& type)
{
    const CString suffix = AOracleTableDDL::SizeSuffix(type);
    return TextOf(pColumnName) + " " + type.type + (suffix.IsEmpty() ? CString() : suffix + " ");
}

CString AOracleClusterDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();
    const CString owner = Literal(*pOwner), name = Literal(*pName);

    CString create = CommentLine(IDS_CREATE_CLUSTER, pConnection, pOwner, pName) + "CREATE CLUSTER " +
                     GetQualifiedName(pConnection, pOwner, pName) + "(" + breakText;
    CString statement;
    statement.Format(
        "SELECT column_name, \t    data_type, \t    data_length, \t    data_precision, \t    "
        "data_scale, \t    char_length, \t    char_used FROM   sys.all_tab_columns WHERE  owner  "
        "    = '%s' AND    table_name = '%s' ORDER BY column_id",
        owner.GetString(), name.GetString());
    {
        DictionaryQuery columns(pConnection, statement, kKeyColumns, 0);
        if (!columns.Execute())
            return create;
        for (bool bFirst = true; columns.Fetch(); bFirst = false)
        {
            if (!bFirst)
                create += "," + breakText;
            CString columnName = QuoteName(pConnection, columns[kColumnName]);
            create += FormatColumn(&columnName, {columns[kDataType], columns[kDataLength],
                                                 columns[kDataPrecision], columns[kDataScale],
                                                 columns[kCharLength], columns[kCharUsed], CString()});
        }
    }
    create += ")" + breakText;

    statement.Format("SELECT tablespace_name, \t\tpct_free, \t\tpct_used, \t\tkey_size, \t\tini_trans, "
                     "\t\tmax_trans, \t\tinitial_extent, \t\tnext_extent, \t\tmin_extents, \t\tmax_extents, "
                     "\t\tpct_increase, \t\tfreelists, \t\tfreelist_groups, \t\tfunction, \t\thashkeys,  "
                     "\t\tdegree, \t\tinstances, \t\tcache, \t\tbuffer_pool, \t\tsingle_table FROM   "
                     "sys.all_clusters WHERE  owner = '%s' AND    cluster_name = '%s'",
                     owner.GetString(), name.GetString());
    DictionaryQuery cluster(pConnection, statement, kClusterColumns, 1);
    if (!cluster.Execute())
    {
        cluster.ShowError();
        return create;
    }
    if (!cluster.Fetch())
        return create;
    cluster.Close();

    create += breakText + "PCTFREE " + cluster[kPctFree] + breakText + "PCTUSED " + cluster[kPctUsed] +
              breakText + "INITRANS " + cluster[kIniTrans] + breakText + "MAXTRANS " + cluster[kMaxTrans] +
              breakText;
    if (GetIncludeStorage())
        create += StorageClause({cluster[kInitial], cluster[kNext], cluster[kMinExtents],
                                 cluster[kMaxExtents], cluster[kPctIncrease], cluster[kFreelists],
                                 cluster[kFreelistGroups], cluster[kBufferPool]},
                                false);
    if (!Trimmed(cluster[kKeySize]).IsEmpty())
        create += breakText + "SIZE " + cluster[kKeySize] + breakText;
    if (GetIncludeTablespace())
        create += "TABLESPACE " + QuoteName(pConnection, cluster[kTablespace]) + breakText;
    if (Trimmed(cluster[kSingleTable]) == "N")
        create += "INDEX" + breakText;
    else
    {
        create += "SINGLE TABLE ";
        if (cluster[kHashKeys] != "0")
            create += "HASHKEYS " + cluster[kHashKeys] + breakText;
        // The function names the kind of hash; the expression is what HASH IS takes, and the
        // default hash has none.
        if (!cluster[kFunction].IsEmpty())
        {
            const CString expression = HashExpression();
            if (!expression.IsEmpty())
                create += "HASH IS " + expression + breakText;
        }
    }
    create += Parallelism(cluster[kDegree]) + Caching(cluster[kCache]) + lineEnd + "/" + lineEnd;

    return ScriptOf(create);
}

CString AOracleClusterDDL::HashExpression()
{
    CString statement;
    statement.Format(
        "SELECT hash_expression FROM   sys.all_cluster_hash_expressions WHERE  owner = '%s' AND    "
        "cluster_name = '%s'",
        Literal(GetOwnerText()).GetString(), Literal(GetNameText()).GetString());
    DictionaryQuery hash(GetConnection(), statement, 1, 0);
    if (!hash.Execute() || !hash.Fetch())
        return CString();
    return Trimmed(hash[0]);
}

CString AOracleClusterDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_CLUSTER, "DROP CLUSTER " + GetQualifiedName(pConnection, pOwner, pName),
                    pConnection, pOwner, pName);
}
