// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTableDDL (see AOracleTableDDL.h).
#include "DDLGenerator/AOracleTableDDL.h"

#include "DDLGenerator/AOracleIndexDDL.h"
#include "Base/QuoteIdentifier.h"

namespace
{
constexpr UINT IDS_DROP_TABLE = 1165;
constexpr UINT IDS_CREATE_TABLE = 1166;
constexpr UINT IDS_CREATE_CONSTRAINTS = 1168;

// The select list of the table query, in binding order.
enum TableColumn
{
    kTablespace,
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
    kDegree,
    kCache,
    kTemporary,
    kBufferPool,
    kDuration,
    kTableColumns
};

// The select list of the column query.
enum ColumnColumn
{
    kColumnName,
    kDataType,
    kDataLength,
    kDataPrecision,
    kDataScale,
    kNullable,
    kDataDefault,
    kCharLength,
    kCharUsed,
    kTypeOwner,
    kColumnColumns
};

// The select list of the constraint query.
enum ConstraintColumn
{
    kConstraintName,
    kConstraintType,
    kSearchCondition,
    kROwner,
    kRConstraintName,
    kDeleteRule,
    kConstraintColumns
};

bool IsOneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* pszWord : words)
        if (text == pszWord)
            return true;
    return false;
}

// The text with its trailing blanks, tabs and line breaks removed.
CString TrimmedRight(const CString& text)
{
    int nEnd = text.GetLength();
    while (nEnd > 0 && (text[nEnd - 1] == ' ' || text[nEnd - 1] == '\t' || text[nEnd - 1] == '\r' ||
                        text[nEnd - 1] == '\n'))
        --nEnd;
    return text.Left(nEnd);
}
} // namespace

AOracleTableDDL::AOracleTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

// ---- Column types ----

CString AOracleTableDDL::SizeSuffix(const ColumnType& column)
{
    CString type = column.type;
    type.MakeLower();
    const CString& length = column.length;
    const CString& precision = column.precision;
    const CString& scale = column.scale;
    if (type.Find('(') >= 0 || length == "0" || !column.typeOwner.IsEmpty())
        return CString();
    if (IsOneOf(type, {"date", "long", "long raw", "rowid", "clob", "nclob", "blob", "bfile", "float",
                       "binary_float", "binary_double", "xmltype"}))
        return CString();
    CString suffix;
    if (type == "number")
    {
        // NUMBER(*,s) without a precision (INTEGER is NUMBER(*,0)); NUMBER alone without either.
        if (precision.IsEmpty())
        {
            if (!scale.IsEmpty())
                suffix.Format("(*,%s)", scale.GetString());
        }
        else if (scale == "0" || scale.IsEmpty())
            suffix.Format("(%s)", precision.GetString());
        else
            suffix.Format("(%s,%s)", precision.GetString(), scale.GetString());
        return suffix;
    }
    const bool bNational = type == "nchar" || type == "nvarchar2";
    if ((bNational || IsOneOf(type, {"char", "varchar2", "varchar"})) && ReadNumber(column.charLength) > 0)
    {
        // The national types count characters always and take no CHAR qualifier.
        const bool bCharacters = !bNational && Trimmed(column.charUsed) == "C";
        suffix.Format("(%ld%s)", ReadNumber(column.charLength), bCharacters ? " CHAR" : "");
        return suffix;
    }
    long nLength = ReadNumber(length);
    if (type == "nchar")
        nLength /= 2;
    suffix.Format("(%i)", static_cast<int>(nLength));
    return suffix;
}

CString AOracleTableDDL::TypeText(AConnection* pConnection, const ColumnType& column, const CString& schema)
{
    if (!column.typeOwner.IsEmpty())
    {
        const CString name = KeyColumnName(pConnection, column.type);
        if (column.typeOwner == schema || column.typeOwner == "SYS")
            return name;
        return KeyColumnName(pConnection, column.typeOwner) + "." + name;
    }
    CString type = column.type;
    type.MakeLower();
    return type + SizeSuffix(column);
}

CString AOracleTableDDL::FormatColumn(CString* pColumnName, const ColumnType& type, CString* pNullable,
                                      CString* pDataDefault)
{
    CString text = TextOf(pColumnName) + " " + TypeText(GetConnection(), type, GetOwnerText());
    const CString dataDefault = TextOf(pDataDefault);
    if (!dataDefault.IsEmpty())
        text += " DEFAULT " + TrimmedRight(dataDefault);
    if (TextOf(pNullable) != "Y")
        text += " not null";
    return Trimmed(text);
}

// ---- The script ----

CString AOracleTableDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();
    const CString owner = Literal(*pOwner), name = Literal(*pName);

    CString create = CommentLine(IDS_CREATE_TABLE, pConnection, pOwner, pName);
    CString statement;
    statement.Format("SELECT tablespace_name, pct_free, pct_used, ini_trans, max_trans, initial_extent, "
                     "next_extent, min_extents, max_extents, pct_increase, freelists, freelist_groups, "
                     "degree, cache, temporary, buffer_pool, duration FROM   sys.all_tables WHERE  owner = "
                     "'%s' AND    table_name = '%s'",
                     owner.GetString(), name.GetString());
    DictionaryQuery table(pConnection, statement, kTableColumns, 1);
    if (!table.Execute() || !table.Fetch())
    {
        table.ShowError();
        return create;
    }
    table.Close();
    // A temporary table is a global temporary one: no physical, storage, tablespace, parallel or
    // caching clause, its rows kept for the transaction or the session.
    const bool bTemporary = table[kTemporary] != "N";
    create += CString(bTemporary ? "CREATE GLOBAL TEMPORARY TABLE " : "CREATE TABLE ") +
              GetQualifiedName(pConnection, pOwner, pName) + "(" + breakText;

    statement.Format(
        "SELECT column_name,  \t    data_type,  \t    data_length, \t    data_precision, \t    "
        "data_scale, \t    nullable,        data_default, \t    char_length, \t    char_used, \t "
        "   data_type_owner FROM   sys.all_tab_columns WHERE  owner = '%s' AND    table_name = "
        "'%s' ORDER BY column_id",
        owner.GetString(), name.GetString());
    DictionaryQuery columns(pConnection, statement, kColumnColumns, 0);
    if (!columns.Execute())
        return create;
    for (bool bFirst = true; columns.Fetch(); bFirst = false)
    {
        if (!bFirst)
            create += "," + breakText;
        CString columnName = QuoteName(pConnection, columns[kColumnName]);
        CString nullable = columns[kNullable], dataDefault = columns[kDataDefault];
        const ColumnType type{columns[kDataType],  columns[kDataLength], columns[kDataPrecision],
                              columns[kDataScale], columns[kCharLength], columns[kCharUsed],
                              columns[kTypeOwner]};
        create += FormatColumn(&columnName, type, &nullable, &dataDefault);
    }
    columns.Close();
    create += ")" + breakText;

    if (bTemporary)
        create += OnCommitClause(table[kDuration]);
    else
    {
        const struct
        {
            const char* pszKeyword;
            TableColumn column;
        } physical[] = {{"PCTFREE ", kPctFree},
                        {"PCTUSED ", kPctUsed},
                        {"INITRANS ", kIniTrans},
                        {"MAXTRANS ", kMaxTrans}};
        for (const auto& attribute : physical)
            if (!table[attribute.column].IsEmpty())
                create += attribute.pszKeyword + table[attribute.column] + breakText;
        if (GetIncludeStorage())
            create += StorageClause({table[kInitial], table[kNext], table[kMinExtents], table[kMaxExtents],
                                     table[kPctIncrease], table[kFreelists], table[kFreelistGroups],
                                     table[kBufferPool]},
                                    true);
        if (GetIncludeTablespace())
            create += "TABLESPACE " + QuoteName(pConnection, table[kTablespace]) + breakText;
        create += Parallelism(table[kDegree]) + Caching(table[kCache]);
    }
    create += lineEnd + "/" + lineEnd;

    const CString constraints = GetConstraints(pConnection, pOwner, pName);
    const CString indexes = ExtractIndexes(pConnection, pOwner, pName);
    const CString triggers = ExtractTriggers(pConnection, pOwner, pName);
    const CString drop = GetDropStatement(pConnection, pOwner, pName);
    const CString grants = GetGrants(pConnection, pOwner, pName);
    CString script = drop + create + grants + constraints + indexes + triggers + CommentStatements();
    return NormalizeScript(&script);
}

CString AOracleTableDDL::CommentStatements()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString lineEnd = GetLineEnd();
    const CString qualified = GetQualifiedName(pConnection, pOwner, pName);
    const CString owner = Literal(*pOwner), name = Literal(*pName);
    CString text, statement;

    statement.Format("SELECT comments FROM   all_tab_comments WHERE owner = '%s' AND   table_name = '%s'",
                     owner.GetString(), name.GetString());
    {
        DictionaryQuery comment(pConnection, statement, 1, 0);
        if (comment.Execute() && comment.Fetch() && !comment[0].IsEmpty())
            text += lineEnd + "COMMENT ON TABLE " + qualified + " IS '" + Literal(comment[0]) + "'" +
                    lineEnd + "/" + lineEnd;
    }

    statement.Format("SELECT column_name,        comments FROM   sys.all_col_comments WHERE  owner      = "
                     "'%s' AND    table_name = '%s'",
                     owner.GetString(), name.GetString());
    DictionaryQuery comments(pConnection, statement, 2, 0);
    if (comments.Execute())
        while (comments.Fetch())
            if (!comments[1].IsEmpty())
                text += lineEnd + "COMMENT ON COLUMN " + qualified + "." +
                        QuoteName(pConnection, comments[0]) + " IS '" + Literal(comments[1]) + "'" + lineEnd +
                        "/" + lineEnd;
    return text;
}

CString AOracleTableDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_TABLE,
                    "DROP TABLE " + GetQualifiedName(pConnection, pOwner, pName) + " CASCADE CONSTRAINTS",
                    pConnection, pOwner, pName);
}

CString AOracleTableDDL::GetDisableKeyword(AConnection*, CString*, CString*)
{
    return GetDisableConstraints() ? "DISABLE " : "";
}

// ---- Constraints ----

CString AOracleTableDDL::GetConstraints(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeConstraints())
        return CString();
    CString text = CommentLine(IDS_CREATE_CONSTRAINTS, pConnection, pOwner, pName);
    AConnection* pOwn = GetConnection();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();
    const CString qualified = GetQualifiedName(pOwn, GetOwner(), GetName());
    CString statement;
    statement.Format(
        "SELECT constraint_name, \t    constraint_type, \t    search_condition, \t    r_owner, \t "
        "   r_constraint_name, \t    delete_rule FROM   sys.all_constraints WHERE  owner = '%s' "
        "AND    table_name = '%s' ORDER BY DECODE(constraint_type, 'P', 1, 'U', 2, 'R', 3, 'C', "
        "4, 9)",
        Literal(GetOwnerText()).GetString(), Literal(GetNameText()).GetString());
    DictionaryQuery constraints(pOwn, statement, kConstraintColumns, 0);
    if (!constraints.Execute())
        return text;
    const CString disable = GetDisableKeyword(pConnection, pOwner, pName);
    while (constraints.Fetch())
    {
        const CString& type = constraints[kConstraintType];
        const CString& constraintName = constraints[kConstraintName];
        const char* pszKind = type == "P"   ? " PRIMARY KEY ("
                              : type == "U" ? " UNIQUE ("
                              : type == "R" ? " FOREIGN KEY ("
                              : type == "C" ? " CHECK ("
                                            : nullptr;
        if (pszKind == nullptr)
            continue;
        text += "ALTER TABLE " + qualified + breakText + "ADD CONSTRAINT " + QuoteName(pOwn, constraintName) +
                pszKind;
        if (type == "C")
        {
            CString condition = constraints[kSearchCondition];
            condition.Replace("\n", lineEnd);
            text += breakText + condition + ")";
        }
        else
        {
            CString keyColumns;
            if (!KeyColumns(constraintName, &keyColumns))
                return text;
            text += keyColumns + ")";
            if (type == "R")
            {
                text += " " + breakText + "REFERENCES ";
                CString referenced;
                if (!ReferencedKey(constraintName, &referenced))
                    return text;
                text += referenced + ")";
                const CString rule = Trimmed(constraints[kDeleteRule]);
                if (rule == "CASCADE" || rule == "SET NULL")
                    text += " ON DELETE " + rule;
            }
        }
        text += " " + disable + lineEnd + "/" + lineEnd;
    }
    return text;
}

BOOL AOracleTableDDL::KeyColumns(const CString& constraintName, CString* pColumns)
{
    AConnection* pConnection = GetConnection();
    CString statement;
    statement.Format("SELECT column_name FROM   sys.all_cons_columns WHERE  owner = '%s' AND    "
                     "constraint_name = '%s' ORDER BY position",
                     Literal(GetOwnerText()).GetString(), Literal(constraintName).GetString());
    DictionaryQuery columns(pConnection, statement, 1, 0);
    if (!columns.Execute())
        return FALSE;
    for (bool bFirst = true; columns.Fetch(); bFirst = false)
        *pColumns += (bFirst ? "" : ", ") + KeyColumnName(pConnection, columns[0]);
    return TRUE;
}

BOOL AOracleTableDDL::ReferencedKey(const CString& constraintName, CString* pText)
{
    AConnection* pConnection = GetConnection();
    CString statement;
    statement.Format(
        "SELECT c1.owner,        c1.table_name,        c3.column_name FROM   sys.all_constraints "
        "c1,        sys.all_constraints c2,        sys.all_cons_columns c3 WHERE  c2.owner = '%s' "
        "AND    c2.constraint_name = '%s' AND    c1.owner = c2.r_owner AND    c1.constraint_name "
        "= c2.r_constraint_name AND    c3.owner = c1.owner AND    c3.constraint_name = "
        "c1.constraint_name ORDER BY c3.position",
        Literal(GetOwnerText()).GetString(), Literal(constraintName).GetString());
    enum
    {
        kOwner,
        kTable,
        kColumn,
        kColumns
    };
    DictionaryQuery key(pConnection, statement, kColumns, 0);
    if (!key.Execute())
    {
        key.ShowError();
        return FALSE;
    }
    for (bool bFirst = true; key.Fetch(); bFirst = false)
    {
        if (bFirst)
        {
            CString owner = key[kOwner], table = key[kTable];
            *pText += GetQualifiedName(pConnection, &owner, &table) + "(";
        }
        else
            *pText += ", ";
        *pText += KeyColumnName(pConnection, key[kColumn]);
    }
    return TRUE;
}

// ---- Indexes and triggers ----

CString AOracleTableDDL::ExtractTriggers(AConnection* pConnection, CString* pOwner, CString* pName)
{
    QueueTriggers(pConnection, pOwner, pName);
    return CString();
}

CString AOracleTableDDL::ExtractIndexes(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeIndexes())
        return CString();
    const CString owner = Literal(TextOf(pOwner)), name = Literal(TextOf(pName));
    CString statement;
    statement.Format(
        "SELECT owner,        index_name FROM   sys.all_indexes WHERE  table_owner = '%s' AND    "
        "table_name = '%s'",
        owner.GetString(), name.GetString());
    // The constraints' ADD CONSTRAINT statements make the indexes of the primary and unique keys.
    if (GetIncludeConstraints())
    {
        CString keys;
        keys.Format(
            " AND    index_name NOT IN (SELECT index_name FROM   sys.all_constraints WHERE  owner = '%s' "
            "AND    table_name = '%s' AND    constraint_type IN ('P', 'U') AND    index_name IS NOT "
            "NULL)",
            owner.GetString(), name.GetString());
        statement += keys;
    }
    QueueGenerators(pConnection, statement,
                    [](AConnection* pOn, const CString& owner, const CString& name) -> ADDLGenerator*
                    { return new AOracleIndexDDL(pOn, owner, name); });
    return CString();
}
