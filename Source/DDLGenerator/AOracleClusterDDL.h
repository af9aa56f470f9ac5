// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleClusterDDL, the generator of the script of an Oracle cluster: the
// DROP CLUSTER statement, CREATE CLUSTER with its key columns, physical attributes, storage, key
// size, tablespace, index or hash organisation, parallelism and caching, and the cluster's
// grants. Made by the Oracle tree and AOracleUtil's extract helpers; owned by the application's
// extract list. The cluster window's own CREATE and ALTER CLUSTER are built by
// Dialogs/OracleDialogs/AOracleClusterSql.
#pragma once

#include "DDLGenerator/AOracleTableDDL.h"

class AOracleClusterDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 100;
    static constexpr int kOrder = 140;

    // The connection (not owned), the owner and the name; order 140, object kind 100.
    AOracleClusterDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script, normalised. The CREATE text up to its column list when the key-column
    // query fails; with the column list when the cluster query fails (its error is shown) or
    // finds no row (nothing shown); neither partial text normalised.
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP CLUSTER name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // One key column: the (already quoted) name, a blank and the type as the dictionary spells
    // it; its size (AOracleTableDDL::SizeSuffix), when it has one, and a blank after that.
    CString FormatColumn(CString* pColumnName, const AOracleTableDDL::ColumnType& type);

private:
    // The cluster's hash expression; empty for the default hash or when the query fails.
    CString HashExpression();
};
