// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeySql, the statements of the primary and unique key
// forms built from plain values, without a window or a server, and what every constraint form's
// statements share: the catalogue SELECTs and lookups of the key forms, the column list, the drop
// of a constraint, the exception table's name and the CREATE TABLE of a new exception table.
// AOraclePrimaryKeyDlg and AOracleUniqueKeyDlg read their controls into Values and hand them here;
// the foreign key and check constraint builders (AOracleForeignKeySql, AOracleCheckKeySql) build
// on it; the tests call it directly. A key constraint in a table's script for Extract is written
// by DDLGenerator/AOracleTableDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;
struct AOracleStorageData;

class AOraclePrimaryKeySql
{
public:
    // The form's SELECT; owner and constraint name fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT owner, \t    constraint_name,        table_name FROM   "
        "sys.all_constraints WHERE  owner = '%s' AND    constraint_name = '%s'";
    // The storage of the key's index; owner and index name fill the two "%s".
    static constexpr const char* kStorageSelect =
        "SELECT tablespace_name,        pct_free,        ini_trans,        max_trans,        "
        "initial_extent/1024,        next_extent/1024,        pct_increase,        min_extents,        "
        "max_extents FROM   sys.all_indexes WHERE  owner = '%s' AND index_name = '%s'";

    // The SELECT of the key windows' storage page, which loads nothing of its own.
    static constexpr const char* kStoragePageSelect = "SELECT 1 FROM DUAL";

    // The lookups of the key forms' tables and columns. The column lookups name the owner too:
    // same-named tables and constraints of two schemas would mix their columns otherwise.
    static constexpr const char* kTableLookup =
        "select table_name from sys.all_tables where owner = ':1' order by table_name";
    static constexpr const char* kTableColumnsLookup =
        "select column_name from sys.all_tab_columns where owner "
        "= ':1' and table_name = ':2' order by column_id";
    static constexpr const char* kConstraintColumnsLookup =
        "select column_name from sys.all_cons_columns where owner = ':1' and constraint_name = ':2' order by "
        "position";
    // The columns of the row CREATE TABLE gives a new exception table.
    static constexpr const char* kExceptionTableColumns =
        "(row_id rowid, owner varchar2(30), table_name varchar2(30), constraint varchar2(30))";

    // What the key form's controls hold.
    struct Values
    {
        CString schema, table, constraint, exceptionTable;
        std::vector<CString> columns;
        BOOL disable = FALSE;
    };

    // The form's SELECT for owner and constraint name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // The index storage of the constraint, read at load.
    static CString BuildStorageSelectSQL(const CString& schema, const CString& name);
    // The storage page's SELECT, whatever the names.
    static CString BuildStoragePageSelectSQL(const CString& schema, const CString& name);
    // " (A, B)" as a key's column list: before the first name S, I and "(", between two ",", S and
    // I, after the last ")"; empty for no names.
    static CString BuildColumnList(const std::vector<CString>& columns, const CString& separator,
                                   const CString& indent);
    // ALTER TABLE ... ADD CONSTRAINT name <keyword> (columns) with DISABLE, or the USING INDEX
    // clause of the record and EXCEPTIONS INTO; schema and table through the identifier rule, the
    // constraint and column names as they stand, the exception table as QuoteExceptionTable gives
    // it (left out when it is refused).
    static CString BuildAddSQL(AConnection* pConnection, const Values& values, const char* pszKeyword,
                               const AOracleStorageData* pStorage, BOOL bFormatted, const CString& separator,
                               const CString& indent);
    // ALTER TABLE schema.table S DROP CONSTRAINT name, shared by the constraint forms.
    static CString BuildDropSQL(AConnection* pConnection, const CString& schema, const CString& table,
                                const CString& constraint, const CString& separator);
    // An exception table's name as the statements write it: [schema.]name, each part through the
    // identifier rule. FALSE for anything else (empty parts, more than one dot); *pQuoted empty.
    static BOOL QuoteExceptionTable(AConnection* pConnection, const CString& text, CString* pQuoted);
    // CREATE TABLE of a new exception table of that (quoted) name.
    static CString BuildExceptionTableSQL(const CString& quotedName);
};
