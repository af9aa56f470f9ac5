// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleIndexDDL, the generator of the script of an Oracle index: the
// DROP INDEX statement, CREATE [BITMAP | UNIQUE] INDEX on a table (its columns and expressions)
// or a cluster, with physical attributes, storage, logging, tablespace, key compression and
// parallelism, and the index's grants. Made by the Oracle tree, AOracleUtil's extract helpers
// and the table generator; owned by the application's extract list.
// The index form's own CREATE and ALTER INDEX are built by Dialogs/OracleDialogs/AOracleIndexSql.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleIndexDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 107;
    static constexpr int kOrder = 120;

    // The connection (not owned), the owner and the name; order 120, object kind 107.
    AOracleIndexDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script, normalised. The header comment alone (not normalised) when the index
    // query fails (its error is shown) or finds no row (nothing shown); the text up to the open
    // column list when the column query fails.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP INDEX name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // Replaces *pColumnName by the index column's expression (all_ind_expressions) when the
    // dictionary has one at that position of the generator's index, and then answers TRUE; a
    // failing lookup is shown and leaves the name.
    BOOL GetColumnExpression(CString* pTableOwner, CString* pTableName, CString* pColumnName,
                             CString* pColumnPosition);
};
