// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlIndexSql, the index form's statements (see AMySqlIndexSql.h).
#include "Dialogs/MySqlDialogs/AMySqlIndexSql.h"

#include "Dialogs/MySqlDialogs/AMySqlTableSql.h"

// Every statement here is put together by joining strings, and nothing is sent or kept between
// calls. Both ALTER TABLE builders get their tail from AddClause, so a created and a re-created
// index are spelled alike. Table, column and index names go through AMySqlTableSql on the way in.
CString AMySqlIndexSql::BuildSelectSQL(const CString& database, const CString& table)
{
    return "SHOW INDEX FROM " + AMySqlTableSql::Qualified(database, table);
}

CString AMySqlIndexSql::BuildColumnsSelect(const CString& database, const CString& table)
{
    return "SHOW COLUMNS FROM " + AMySqlTableSql::Qualified(database, table);
}

CString AMySqlIndexSql::AddClause(Kind kind, const CString& index, const std::vector<CString>& columns,
                                  const CString& separator, const CString& indent)
{
    // Indexed by the Kind value, so the order must match the enum. With empty separator and
    // indent, a unique index ix on a and b gives "ADD UNIQUE ix(a, b )".
    static const char* const kKeywords[] = {"PRIMARY KEY ", "UNIQUE ", "INDEX ", "FULLTEXT "};
    CString sql = "ADD ";
    sql += kKeywords[kind];
    if (kind != kPrimary && !index.IsEmpty())
        sql += AMySqlTableSql::Name(index);
    sql += "(";
    if (!columns.empty())
        sql += separator + indent;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        CString entry;
        entry.Format("%s%s ", AMySqlTableSql::Name(columns[i]).GetString(),
                     i + 1 < columns.size() ? "," : "");
        sql += entry + separator + indent;
    }
    sql += ")";
    return sql;
}

CString AMySqlIndexSql::CreateIndexSQL(const CString& database, const CString& table, Kind kind,
                                       const CString& index, const std::vector<CString>& columns,
                                       const CString& separator, const CString& indent)
{
    return "ALTER TABLE " + AMySqlTableSql::Qualified(database, table) + " " + separator +
           AddClause(kind, index, columns, separator, indent);
}

CString AMySqlIndexSql::RecreateIndexSQL(const CString& database, const CString& table,
                                         const CString& oldIndex, Kind kind, const CString& index,
                                         const std::vector<CString>& columns, const CString& separator,
                                         const CString& indent)
{
    // PRIMARY is the name SHOW INDEX gives the primary key, which has its own DROP form. The
    // comparison is case-sensitive.
    const CString drop =
        oldIndex == "PRIMARY" ? CString("DROP PRIMARY KEY") : "DROP INDEX " + AMySqlTableSql::Name(oldIndex);
    return "ALTER TABLE " + AMySqlTableSql::Qualified(database, table) + " " + separator + drop + "," +
           separator + AddClause(kind, index, columns, separator, indent);
}

AMySqlIndexSql::Kind AMySqlIndexSql::KindOf(const CString& nonUnique, const CString& keyName,
                                            const CString& indexType)
{
    CString type = indexType;
    type.MakeUpper();
    // Tested before uniqueness, because the server reports a full-text index with Non_unique 1 and
    // it would otherwise end as kNonUnique.
    if (type == "FULLTEXT")
        return kFulltext;
    // For example, "0" with the name PRIMARY gives kPrimary, and "0" with ix_mail gives kUnique.
    if (nonUnique == "0")
        return keyName == "PRIMARY" ? kPrimary : kUnique;
    return kNonUnique;
}
