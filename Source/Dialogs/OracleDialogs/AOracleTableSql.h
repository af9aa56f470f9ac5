// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableSql, the statements of the Oracle table window built from
// plain values, without a window or a server: the form's catalogue SELECT, CREATE TABLE with its
// column list, the comments, the ADD and MODIFY clauses of a column, ALTER TABLE with the
// attribute, storage and logging changes of the table definition record, and the drop of columns.
// AOracleTableDlg reads its controls and its column grid into these values and hands them here;
// the tests call it directly. The script of an existing table for Extract is
// DDLGenerator/AOracleTableDDL.
#pragma once

#include "Dialogs/OracleDialogs/AOracleTableDefinition.h"

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class AOracleTableSql
{
public:
    // The form's SELECT; owner and table fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT t.owner,        t.table_name,        c.comments,        t.tablespace_name,        t.logging, "
        "       t.monitoring,        t.cache,        t.pct_free,        t.pct_used,        t.ini_trans,      "
        "  t.max_trans,        t.initial_extent,        t.next_extent,        t.pct_increase,        "
        "t.min_extents,        t.max_extents,        t.freelists,        t.freelist_groups,        "
        "t.buffer_pool,        t.cluster_owner,        t.cluster_name FROM   sys.all_tables t,        "
        "sys.all_tab_comments c WHERE  t.owner = '%s' AND    t.table_name = '%s' AND    t.owner = c.owner "
        "AND    t.table_name = c.table_name";
    // Whether a column exists; owner, table and column fill the three "%s".
    static constexpr const char* kColumnExistsSelect =
        "SELECT column_name,        data_type,        data_length,        data_precision,        data_scale, "
        "       nullable,        data_default FROM   sys.all_tab_columns WHERE  owner       = '%s' AND    "
        "table_name  = '%s' AND    column_name = '%s'";
    // The SELECT columns (1-based) the form reads itself after a load.
    static constexpr int kLoggingColumn = 5;
    static constexpr int kMonitoringColumn = 6;
    static constexpr int kCacheColumn = 7;
    static constexpr int kMaxExtentsColumn = 16;
    static constexpr int kClusterNameColumn = 21;
    // The form's SELECT for owner and table (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& table);

    // One data row of the column grid as CREATE TABLE reads it, every cell trimmed; the check-box
    // cells hold "1" when checked.
    struct GridRow
    {
        CString name, type, size, scale, notNull, primaryKey, unique, defaultValue, constraint, comment;
    };
    // The texts of the attribute and storage controls as CREATE TABLE reads them. A text counts
    // when it is neither empty nor "Default"; a unit is the selected item ("" for none).
    struct CreateOptions
    {
        CString pctFree, pctUsed, iniTrans, maxTrans, tablespace, logging, degree;
        CString initial, initialUnit, next, nextUnit, minExtents, maxExtents, pctIncrease, freelists,
            freelistGroups, bufferPool;
        BOOL monitoring = FALSE, cache = FALSE, parallel = FALSE, unlimited = FALSE;
    };
    // One column as ALTER TABLE reads it (the definition record's current lists): the not-null
    // flag is "Y" or "N".
    struct AlterColumn
    {
        CString name, type, size, scale, notNull, defaultValue;
    };
    // The letter of a storage unit: "K" for "KB", "M" for "MB", "G" for any other item, nothing
    // for no item.
    static CString UnitLetter(const CString& unit);
    // The parenthesised column list: the named rows' definitions, the primary-key constraint
    // PK_<tableText> of the rows whose Primary Key cell is "1", each list item after sep. Names
    // and types stand as typed; a character default is written as a literal.
    static CString BuildColumnList(const std::vector<GridRow>& rows, const CString& tableText,
                                   const CString& sep);
    // CREATE TABLE owner.table with the column list (may be empty) and the given clauses, each
    // after sep.
    static CString BuildCreateSQL(AConnection* pConnection, const CString& schema, const CString& table,
                                  const CreateOptions& options, const CString& columnList,
                                  const CString& sep);
    // COMMENT ON TABLE / COMMENT ON COLUMN, after lead (the line break of the CREATE's
    // statements, nothing after an ALTER); the comment as a literal, names by the identifier rule.
    static CString BuildTableComment(AConnection* pConnection, const CString& schema, const CString& table,
                                     const CString& comment, const CString& lead);
    static CString BuildColumnComment(AConnection* pConnection, const CString& schema, const CString& table,
                                      const CString& column, const CString& comment, const CString& lead);
    // The ADD and the MODIFY clause of one column, each ending with ") ". MODIFY writes the default
    // only when it changed (DEFAULT NULL for one removed) and the not-null flag only when it
    // changed (NOT NULL, or NULL for one cleared).
    static CString BuildAddClause(AConnection* pConnection, const AlterColumn& column);
    static CString BuildModifyClause(AConnection* pConnection, const AlterColumn& column,
                                     BOOL bDefaultChanged, BOOL bNotNullChanged);
    // ALTER TABLE owner.table DROP (columns), the names by the identifier rule; empty for none.
    static CString BuildDropStatement(AConnection* pConnection, const CString& schema, const CString& table,
                                      const std::vector<CString>& columns, const CString& sep);
    // The query that tells whether the column exists (a row) or not (no row).
    static CString BuildColumnExistsSelect(const CString& owner, const CString& table, const CString& column);
    // ALTER TABLE owner.table with the column clauses and the attribute, storage and logging
    // clauses of the options that changed in the record; empty when no clause and no keyword was
    // written. bBufferPoolChosen: the buffer pool combo has a selected item.
    static CString BuildAlterSQL(AConnection* pConnection, const CString& schema, const CString& table,
                                 const AOracleTableDefinition& record, const CString& columnClauses,
                                 BOOL bBufferPoolChosen, const CString& sep, const CString& indent);
};
