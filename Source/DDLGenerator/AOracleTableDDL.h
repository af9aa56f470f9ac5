// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTableDDL, the generator of the script of an Oracle table: the
// DROP TABLE statement, CREATE TABLE with its columns, physical attributes, storage, tablespace,
// parallelism and caching (a temporary table as a global temporary one), the table's grants, its
// constraints as ALTER TABLE statements and COMMENT ON statements for the table and its columns.
// It queues an index generator per index and then a trigger generator per trigger of the table
// on the extract list. Its type rules (FormatColumn, TypeText) also serve the cluster's key
// columns and collection elements. Made by the Oracle tree and AOracleUtil's extract helpers;
// owned by the application's extract list. The table window's own CREATE and ALTER TABLE are built
// by Dialogs/OracleDialogs/AOracleTableSql, the constraint forms' ALTER TABLE ... ADD by
// AOraclePrimaryKeySql, AOracleForeignKeySql and AOracleCheckKeySql there.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTableDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 128;
    static constexpr int kOrder = 160;

    // A column's type as the dictionary gives it (all_tab_columns and the like), every value as
    // fetched.
    struct ColumnType
    {
        CString type;       // data_type
        CString length;     // data_length, in bytes
        CString precision;  // data_precision
        CString scale;      // data_scale
        CString charLength; // char_length: a character type's length in its own unit; empty: unknown
        CString charUsed;   // char_used: "C" when that length counts characters
        CString typeOwner;  // data_type_owner: set for object types
    };

    // The connection (not owned), the owner and the name; order 160, object kind 128.
    AOracleTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script of the table, normalised; the header comment alone (not normalised) when
    // the table is not found or its query fails (the error is shown), the CREATE text up to the
    // column list when the column query fails.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP TABLE name CASCADE CONSTRAINTS" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeConstraints: the comment line and one ALTER TABLE ... ADD CONSTRAINT statement
    // per primary, unique, foreign key and check constraint of the generator's own table, in that
    // order. A failing key-column query ends the text inside the statement being built, a failing
    // referenced-key query after "REFERENCES ".
    CString GetConstraints(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "DISABLE " with DisableConstraints, else empty.
    CString GetDisableKeyword(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeTriggers (IncludeIndexes): appends a trigger (index) generator on the generator's
    // own connection per trigger (index) of the given table to the extract list; the indexes that
    // carry a primary or unique key are left out when the constraints are written. Return empty
    // text.
    CString ExtractTriggers(AConnection* pConnection, CString* pOwner, CString* pName) override;
    CString ExtractIndexes(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // One column definition: the (already quoted) name, a blank, the type (TypeText), then
    // " DEFAULT " and the default without its trailing blanks and line breaks when there is one,
    // and " not null" when nullable is not "Y"; trimmed.
    CString FormatColumn(CString* pColumnName, const ColumnType& type, CString* pNullable,
                         CString* pDataDefault);
    // The type as a column definition writes it: lower-cased with its size (SizeSuffix); an object
    // type's name lower-cased when Oracle takes it unquoted, else quoted as stored, after its owner
    // and a full stop when that is neither the schema of the column's table nor SYS (whose types
    // every schema reaches).
    static CString TypeText(AConnection* pConnection, const ColumnType& type, const CString& schema);
    // The size of a type: "(10,2)", "(10)", "(*,0)" for NUMBER; "(30)", or "(30 CHAR)" when the
    // length counts characters, for the character types; "(n)" of the length (NCHAR halved when
    // no character length is known) for the others; nothing for a type that carries its own
    // parentheses (TIMESTAMP(6)), a length of 0, NUMBER without precision and scale, and the
    // types without a size (DATE, FLOAT, LONG, LONG RAW, ROWID, the LOBs, BFILE, the binary
    // floating types, XMLTYPE, object types).
    static CString SizeSuffix(const ColumnType& type);

private:
    // The key columns of a constraint of the generator's own table, lower-cased where plain,
    // joined by ", "; FALSE when the query fails.
    BOOL KeyColumns(const CString& constraintName, CString* pColumns);
    // The referenced table of a foreign key with its key columns, "table(a, b"; FALSE when the
    // query fails (its error goes to the trace).
    BOOL ReferencedKey(const CString& constraintName, CString* pText);
    // The COMMENT ON TABLE and COMMENT ON COLUMN statements of the table.
    CString CommentStatements();
};
