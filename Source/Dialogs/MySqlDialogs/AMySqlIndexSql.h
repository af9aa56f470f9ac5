// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlIndexSql, the statements of the MySQL index form built from plain values,
// without a window or a server: the catalogue reads (SHOW DATABASES, SHOW COLUMNS, SHOW INDEX), the
// ADD clause of an index, ALTER TABLE ... ADD and the one ALTER TABLE that drops and adds an index
// again, and the kind of an index read from SHOW INDEX. AMySqlIndexDlg hands its values here; the
// tests call it directly. Names keep the server's spelling and are quoted only where they need it
// (AMySqlTableSql::Name). The script of an existing index for Extract, rebuilt from SHOW INDEX, is
// DDLGenerator/AMySqlIndexDDL.
#pragma once

#include "core/CString.h"

#include <vector>

class AMySqlIndexSql
{
public:
    enum Kind
    {
        kPrimary,
        kUnique,
        kNonUnique,
        kFulltext,
    };
    static constexpr const char* kDatabasesSelect = "SHOW DATABASES";

    // SHOW INDEX of the table in the database (the form's SELECT), SHOW COLUMNS of the table (SHOW
    // TABLES of the database is AMySqlTableSql::BuildTablesSelect).
    static CString BuildSelectSQL(const CString& database, const CString& table);
    static CString BuildColumnsSelect(const CString& database, const CString& table);
    // The ADD clause: "ADD ", the kind's keyword ("PRIMARY KEY ", "UNIQUE ", "INDEX ",
    // "FULLTEXT "), the name unless the kind is PRIMARY KEY, then "(" and the columns in order,
    // each "name, " ("name " for the last) with separator and indent before the first and after
    // every one; no columns give "()".
    static CString AddClause(Kind kind, const CString& index, const std::vector<CString>& columns,
                             const CString& separator, const CString& indent);
    // "ALTER TABLE db.table ", the separator, then the ADD clause.
    static CString CreateIndexSQL(const CString& database, const CString& table, Kind kind,
                                  const CString& index, const std::vector<CString>& columns,
                                  const CString& separator, const CString& indent);
    // One statement that re-creates the index: "ALTER TABLE db.table ", the separator, DROP
    // PRIMARY KEY (for the index named PRIMARY) or DROP INDEX with the old name, ",", the
    // separator and the ADD clause.
    static CString RecreateIndexSQL(const CString& database, const CString& table, const CString& oldIndex,
                                    Kind kind, const CString& index, const std::vector<CString>& columns,
                                    const CString& separator, const CString& indent);
    // The kind of an index from its SHOW INDEX row: Index_type FULLTEXT is full-text; otherwise
    // Non_unique "0" is the primary key for the name PRIMARY and unique for any other; else
    // non-unique.
    static Kind KindOf(const CString& nonUnique, const CString& keyName, const CString& indexType);
};
