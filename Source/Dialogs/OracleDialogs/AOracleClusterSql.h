// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterSql, the statements of the cluster window built from
// plain values, without a window or a server: the form's catalogue SELECT, its cluster lookup, the
// SELECTs of the hash expression and of the key columns, the key column list of the "Columns"
// page, CREATE CLUSTER and ALTER CLUSTER. AOracleClusterDlg and AOracleClusterGridView read their
// controls into Values and KeyColumn records and hand them here; the tests call it directly. The
// script of an existing cluster for Extract is DDLGenerator/AOracleClusterDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class AOracleClusterSql
{
public:
    // The form's SELECT; owner and cluster fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT owner,        cluster_name,        cluster_type,        tablespace_name,        "
        "pct_free,        pct_used,        key_size,        ini_trans,        max_trans,        "
        "hashkeys,        cache,        single_table,        TRIM(degree),        TRIM(degree) FROM   "
        "all_clusters WHERE  owner        = '%s' AND    cluster_name = '%s'";
    static constexpr const char* kClusterLookup =
        "select cluster_name from sys.all_clusters where owner = '%s'";
    static constexpr const char* kHashExpression =
        "SELECT hash_expression FROM   sys.all_cluster_hash_expressions WHERE  owner        = '%s' AND    "
        "cluster_name = '%s'";
    static constexpr const char* kColumnSelect =
        "SELECT column_name, \t    data_type, \t    data_length, \t    data_precision, \t    data_scale "
        "FROM   sys.all_tab_columns WHERE  owner      = '%s' AND    table_name = '%s' ORDER BY column_id";

    // What the controls hold (texts as they stand, the switches checked or not).
    struct Values
    {
        CString schema, name, keyColumns, size, tablespace, pctFree, pctUsed, iniTrans, maxTrans, hashKeys,
            hashIs, degree;
        BOOL index = FALSE, singleTable = FALSE, noParallel = FALSE, cache = FALSE;
    };
    // One key column of the "Columns" page as the list is built from it (texts trimmed).
    struct KeyColumn
    {
        CString name, type, length, scale;
    };

    // The form's SELECT for owner and cluster (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& cluster);
    // The lookup of the cluster combo: the schema's clusters.
    static CString BuildClusterLookup(const CString& schema);
    // The hash expression of a cluster (owner and name as given, apostrophes doubled).
    static CString BuildHashExpressionSelect(const CString& schema, const CString& cluster);
    // The SELECT of an existing cluster's columns in their order (apostrophes doubled).
    static CString BuildColumnSelect(const CString& owner, const CString& cluster);
    // "name type(length,scale) " for each named column, joined by ", " (a trailing blank after a
    // closing parenthesis, which the form trims).
    static CString BuildColumnList(const std::vector<KeyColumn>& columns);
    // CREATE CLUSTER owner.name (keys) with the given clauses, each as sep and blankLine lay them
    // out, the size clause last. Names pass through the identifier rule of the connection.
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& sep,
                                  const CString& blankLine);
    // ALTER CLUSTER owner.name with the attributes, parallel and cache clauses and, for an index
    // cluster only, the size clause.
    static CString BuildAlterSQL(AConnection* pConnection, const Values& values, const CString& sep);
};
