// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexSql, the index form's statements (see AOracleIndexSql.h).
#include "Dialogs/OracleDialogs/AOracleIndexSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

#include <cstdlib>

namespace
{
// "<keyword> <n>" followed by the separator when the text reads as 1 or more, else nothing.
CString numberClause(const char* pszKeyword, const CString& number, const CString& after)
{
    // strtol yields 0 for empty or non-numeric text and stops at the first non-digit, so "" and
    // "0" write nothing while "10" gives "INITRANS 10". The separator is added only to a written
    // clause, so a skipped one leaves no gap.
    const long nValue = std::strtol(number, nullptr, 10);
    if (nValue < 1)
        return CString();
    CString clause;
    clause.Format("%s %li", pszKeyword, nValue);
    return clause + after;
}

CString extentClause(const char* pszKeyword, const CString& number, BOOL bKB)
{
    CString clause = numberClause(pszKeyword, number, CString());
    // The unit is added only to a written clause, so an empty size never leaves a lone " K"; "64"
    // in kilobytes gives "INITIAL 64 K".
    return clause.IsEmpty() ? clause : clause + (bKB ? " K" : " M");
}

// "STORAGE (" with each non-empty item on its own indented line, ")"; empty without items.
CString storageClause(const std::vector<CString>& items, const CString& separator, const CString& indent)
{
    // Collecting the body first shows whether any item was written, as an empty "STORAGE ()" would
    // not be valid SQL. With one blank as separator and as indent, the single item "NEXT 64 K"
    // becomes "STORAGE (  NEXT 64 K  )".
    CString body;
    for (const CString& item : items)
        if (!item.IsEmpty())
            body += item + separator + indent;
    return body.IsEmpty() ? body : "STORAGE (" + separator + indent + body + ")";
}

CString maxExtentsClause(const AOracleIndexSql::Values& values)
{
    // The unlimited flag wins over whatever number the maxExtents text still holds.
    return values.unlimited ? CString("MAXEXTENTS UNLIMITED")
                            : numberClause("MAXEXTENTS", values.maxExtents, CString());
}

} // namespace

CString AOracleIndexSql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleIndexSql::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                        const CString& separator, const CString& indent)
{
    // UNIQUE wins if both flags are set, since Oracle has no unique bitmap index. With neither
    // flag, two blanks stay before INDEX, which SQL ignores.
    const CString kind = values.unique ? "UNIQUE" : values.bitmap ? "BITMAP" : "";
    CString sql = "CREATE " + kind + " INDEX " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.index) + " ON " + separator;
    // A chosen cluster takes precedence over a table and gets no column list, because a cluster
    // index is always built on the cluster key.
    if (values.onCluster)
        sql += "CLUSTER " + QuoteIdentifier(pConnection, values.tableSchema) + "." +
               QuoteIdentifier(pConnection, values.cluster) + separator;
    else if (values.onTable)
    {
        CString columns;
        if (!values.columns.empty())
        {
            columns = separator + indent;
            const CString direction = values.ascending ? "ASC" : "DESC";
            // Columns are written unquoted because an entry may be an expression such as
            // SUBSTR(NAME, 1, 3), which quotes would turn into a single identifier. The one
            // direction applies to each column: A and B ascending give "A ASC, B ASC" apart from
            // spacing, with no comma after the last.
            for (size_t i = 0; i < values.columns.size(); ++i)
                columns += values.columns[i] + " " + direction + (i + 1 < values.columns.size() ? "," : "") +
                           separator + indent;
        }
        sql += QuoteIdentifier(pConnection, values.tableSchema) + "." +
               QuoteIdentifier(pConnection, values.table) + " (" + columns + ")" + separator;
    }
    // Oracle has no key compression for bitmap indexes, so they get neither keyword. The prefix
    // length is copied as text, not passed through numberClause; when it is empty, plain COMPRESS
    // leaves the length to Oracle.
    if (!values.bitmap)
        sql += values.compress ? "COMPRESS " + values.prefixLength : CString("NOCOMPRESS");
    sql += separator;
    if (values.inTablespace)
        sql += separator + "TABLESPACE " + QuoteIdentifier(pConnection, values.tablespace) + separator;
    sql += numberClause("PCTFREE", values.pctFree, separator);
    sql += numberClause("INITRANS", values.iniTrans, separator);
    sql += numberClause("MAXTRANS", values.maxTrans, separator);
    // Index 0 is DEFAULT and -1 means no selection; both leave the clause out, so Oracle applies
    // its default pool.
    const CString bufferPool = !values.bufferPool.IsEmpty() && values.bufferPoolIndex > 0
                                   ? "BUFFER_POOL " + values.bufferPool
                                   : CString();
    sql += storageClause({extentClause("INITIAL", values.initial, values.initialInKB),
                          extentClause("NEXT", values.next, values.nextInKB),
                          numberClause("MINEXTENTS", values.minExtents, CString()), maxExtentsClause(values),
                          numberClause("PCTINCREASE", values.pctIncrease, CString()),
                          numberClause("FREELISTS", values.freelists, CString()),
                          numberClause("FREELIST GROUPS", values.freelistGroups, CString()), bufferPool},
                         separator, indent);
    return sql;
}

CString AOracleIndexSql::BuildAlterSQL(AConnection* pConnection, const Values& values,
                                       const CString& separator, const CString& indent)
{
    CString sql = "ALTER INDEX " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.index) + " " + separator;
    // A bitmap index takes none of these: the statement stays its first clause.
    if (values.bitmap)
        return sql;
    sql += numberClause("INITRANS", values.iniTrans, separator);
    sql += numberClause("MAXTRANS", values.maxTrans, separator);
    // INITIAL and PCTFREE do not appear in this statement, because Oracle does not let a plain
    // ALTER INDEX change them without a rebuild.
    sql += storageClause({extentClause("NEXT", values.next, values.nextInKB),
                          numberClause("MINEXTENTS", values.minExtents, CString()), maxExtentsClause(values),
                          numberClause("PCTINCREASE", values.pctIncrease, CString())},
                         separator, indent);
    return sql;
}
