// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleIndexDDL (see AOracleIndexDDL.h).
#include "DDLGenerator/AOracleIndexDDL.h"

namespace
{
// Builds the script of an index from sys.all_indexes, with a second query for the columns and a
// lookup in sys.all_ind_expressions for each of them. GetCreateScript appends the clauses in a
// fixed order: the head, the table with its columns or the cluster, the physical attributes,
// storage, logging, tablespace, compression and parallelism. ScriptOf then adds the drop statement
// and the grants. The options for storage and tablespace decide whether those clauses are written.
constexpr UINT IDS_DROP_INDEX = 1138;
constexpr UINT IDS_CREATE_INDEX = 1140;

// The select list of the index query, in binding order.
enum IndexColumn
{
    kIndexType,
    kTableOwner,
    kTableName,
    kTableType,
    kUniqueness,
    kCompression,
    kTablespace,
    kIniTrans,
    kMaxTrans,
    kInitial,
    kNext,
    kMinExtents,
    kMaxExtents,
    kPctIncrease,
    kFreelists,
    kFreelistGroups,
    kPctFree,
    kLogging,
    kDegree,
    kBufferPool,
    // The number of columns, used to size the buffers; it must stay last, and the enumerators
    // above must follow the order of the SELECT.
    kIndexColumns
};

// The select list of the column query, in binding order. The table's owner and name and the
// position are fetched for the expression lookup and are not written to the script.
enum ColumnColumn
{
    kColumnName,
    kDescend,
    kColumnTableOwner,
    kColumnTableName,
    kColumnPosition,
    kColumnColumns
};
} // namespace

AOracleIndexDDL::AOracleIndexDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleIndexDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleIndexDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleIndexDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();
    // Doubled quotes are for the SQL literals alone; the script's own names are made from pOwner
    // and pName.
    const CString owner = Literal(*pOwner), name = Literal(*pName);

    CString text = CommentLine(IDS_CREATE_INDEX, pConnection, pOwner, pName);
    CString statement;
    statement.Format("SELECT index_type,        table_owner,        table_name,        table_type,        "
                     "uniqueness,        compression,        tablespace_name,        ini_trans,        "
                     "max_trans,        initial_extent,        next_extent,        min_extents,        "
                     "max_extents,        pct_increase,        freelists,        freelist_groups,        "
                     "pct_free,        logging,        degree,        buffer_pool FROM   sys.all_indexes  "
                     "WHERE  owner = '%s' AND    index_name = '%s'",
                     owner.GetString(), name.GetString());
    DictionaryQuery index(pConnection, statement, kIndexColumns, 1);
    if (!index.Execute())
    {
        index.ShowError();
        return text;
    }
    // Having no row is not an error of the query, so nothing is shown and the comment line is all
    // that comes back.
    if (!index.Fetch())
        return text;
    index.Close();

    text += "CREATE ";
    // Oracle's syntax allows one of the two keywords. BITMAP is tested first, and an index that is
    // neither bitmap nor unique gets a plain "CREATE INDEX".
    if (index[kIndexType] == "BITMAP")
        text += "BITMAP ";
    else if (index[kUniqueness] == "UNIQUE")
        text += "UNIQUE ";
    text += "INDEX " + GetQualifiedName(pConnection, pOwner, pName) + " ON ";
    // The table keeps its owner in the text, because an index may lie in another schema than its
    // table.
    const CString table =
        QuoteName(pConnection, index[kTableOwner]) + "." + QuoteName(pConnection, index[kTableName]);
    // An index on a table lists its columns. A cluster index has no column list, since the
    // cluster's key is what it indexes, so the column query is not run for it.
    if (index[kTableType] == "TABLE")
    {
        text += table + "(" + breakText;
        statement.Format(
            "SELECT column_name,        descend,        table_owner,        table_name,        "
            "column_position FROM   all_ind_columns WHERE  index_owner = '%s' AND    index_name = "
            "'%s' ORDER BY column_position",
            owner.GetString(), name.GetString());
        DictionaryQuery columns(pConnection, statement, kColumnColumns, 0);
        if (!columns.Execute())
            return text;
        for (bool bFirst = true; columns.Fetch(); bFirst = false)
        {
            // Copies, because GetColumnExpression takes pointers and overwrites the column name.
            // It runs a query of its own with its own buffers while this one is still being
            // fetched.
            CString tableOwner = columns[kColumnTableOwner], tableName = columns[kColumnTableName];
            CString column = columns[kColumnName], position = columns[kColumnPosition];
            // An expression is written as stored; a column name as Oracle takes it.
            if (!GetColumnExpression(&tableOwner, &tableName, &column, &position))
                column = QuoteName(pConnection, column);
            if (!bFirst)
                text += "," + breakText;
            // The direction comes as the dictionary spells it, so a column EMPNO with ASC becomes
            // "EMPNO ASC".
            text += column + " " + columns[kDescend];
        }
        columns.Close();
        text += ")" + breakText;
    }
    else
        text += "CLUSTER " + table + breakText;

    text += breakText + "PCTFREE " + index[kPctFree] + breakText + "INITRANS " + index[kIniTrans] +
            breakText + "MAXTRANS " + index[kMaxTrans] + breakText;
    // With false as the last argument the clause lists all its entries, the empty ones too.
    if (GetIncludeStorage())
        text += StorageClause({index[kInitial], index[kNext], index[kMinExtents], index[kMaxExtents],
                               index[kPctIncrease], index[kFreelists], index[kFreelistGroups],
                               index[kBufferPool]},
                              false);
    text += breakText + (Trimmed(index[kLogging]) == "YES" ? "LOGGING" : "NOLOGGING") + breakText;
    if (GetIncludeTablespace())
        text +=
            "TABLESPACE " +
            (index[kTablespace].IsEmpty() ? CString("DEFAULT") : QuoteName(pConnection, index[kTablespace])) +
            breakText;
    text += (Trimmed(index[kCompression]) == "DISABLED" ? "NOCOMPRESS" : "COMPRESS") + breakText;
    text += Parallelism(index[kDegree]) + "/" + lineEnd;

    return ScriptOf(text);
}

// Looks up one column by table, index and position. FALSE means that the caller still has a plain
// column name, which it must quote; TRUE means that the name was replaced by an expression, which
// must not be quoted.
BOOL AOracleIndexDDL::GetColumnExpression(CString* pTableOwner, CString* pTableName, CString* pColumnName,
                                          CString* pColumnPosition)
{
    // The position is the dictionary's number; it is written as one, never as the text fetched.
    CString statement;
    statement.Format(
        "SELECT column_expression FROM   sys.all_ind_expressions WHERE  table_owner = '%s' AND    "
        "table_name  = '%s' AND    index_owner = '%s' AND    index_name  = '%s' AND    "
        "column_position = %ld",
        Literal(TextOf(pTableOwner)).GetString(), Literal(TextOf(pTableName)).GetString(),
        Literal(GetOwnerText()).GetString(), Literal(GetNameText()).GetString(),
        ReadNumber(TextOf(pColumnPosition)));
    DictionaryQuery expression(GetConnection(), statement, 1, 1);
    if (!expression.Execute())
    {
        expression.ShowError();
        return FALSE;
    }
    // The usual case for an ordinary column: there is no expression at its position, and that is
    // not reported.
    if (!expression.Fetch())
        return FALSE;
    if (pColumnName)
        *pColumnName = expression[0];
    return TRUE;
}

CString AOracleIndexDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_INDEX, "DROP INDEX " + GetQualifiedName(pConnection, pOwner, pName), pConnection,
                    pOwner, pName);
}
