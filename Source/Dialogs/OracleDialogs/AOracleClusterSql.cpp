// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterSql, the cluster window's statements (see
// AOracleClusterSql.h).
#include "Dialogs/OracleDialogs/AOracleClusterSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/AUtilText.h"
#include "Base/QuoteIdentifier.h"

#include <utility>

namespace
{
using Values = AOracleClusterSql::Values;

// The clauses CREATE and ALTER share: the attributes (each text as a blank, the keyword, a blank,
// the text and sep), then the parallel and cache clauses and a last sep.
CString attributeClauses(const Values& v, const CString& sep)
{
    // With PCTFREE 10, PCTUSED 40 and the other two empty, the result is " PCTFREE 10", sep, "
    // PCTUSED 40", sep. An empty text drops the keyword too, so no keyword is left without its
    // value.
    CString text;
    const std::pair<const char*, const CString*> attributes[] = {{" PCTFREE ", &v.pctFree},
                                                                 {" PCTUSED ", &v.pctUsed},
                                                                 {" INITRANS ", &v.iniTrans},
                                                                 {" MAXTRANS ", &v.maxTrans}};
    for (const auto& [pszKeyword, pText] : attributes)
        if (!pText->IsEmpty())
            text += pszKeyword + *pText + sep;
    return text;
}

CString parallelAndCache(const Values& v, const CString& sep)
{
    // The text opens with sep although attributeClauses already ends with one, so two separators
    // meet between the two parts. The degree is used only without noParallel: a degree of 4 gives
    // " PARALLEL 4".
    CString text = sep + (v.noParallel ? CString(" NOPARALLEL") : " PARALLEL " + v.degree);
    return text + sep + (v.cache ? " CACHE" : " NOCACHE") + sep;
}

CString sizeClause(const CString& size)
{
    // Empty and "0" both mean that no size is written; "512" gives "SIZE 512". There is no leading
    // blank, so the callers put one in front.
    return size.IsEmpty() || size == "0" ? CString() : "SIZE " + size;
}

// The format with owner and name as literals (apostrophes doubled, case kept).
CString formatLiterals(const char* pszFormat, const CString& owner, const CString& name)
{
    CString sql;
    // Format takes plain character pointers for %s, hence GetString on both texts.
    sql.Format(pszFormat, AOracleUtil::QuoteLiteral(owner).GetString(),
               AOracleUtil::QuoteLiteral(name).GetString());
    return sql;
}
} // namespace

CString AOracleClusterSql::BuildSelectSQL(const CString& schema, const CString& cluster)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, cluster);
}

CString AOracleClusterSql::BuildClusterLookup(const CString& schema)
{
    CString owner = schema;
    // The owner is put in upper case before it goes into the lookup, so "scott" searches for
    // SCOTT. The statements made by formatLiterals keep the case they are given.
    owner.MakeUpper();
    CString sql;
    sql.Format(kClusterLookup, AOracleUtil::QuoteLiteral(owner).GetString());
    return sql;
}

CString AOracleClusterSql::BuildHashExpressionSelect(const CString& schema, const CString& cluster)
{
    return formatLiterals(kHashExpression, schema, cluster);
}

CString AOracleClusterSql::BuildColumnSelect(const CString& owner, const CString& cluster)
{
    return formatLiterals(kColumnSelect, owner, cluster);
}

CString AOracleClusterSql::BuildColumnList(const std::vector<KeyColumn>& columns)
{
    CString list;
    for (const KeyColumn& column : columns)
    {
        // A row without a name is skipped before the comma is added, so empty rows between filled
        // ones leave no stray commas.
        if (column.name.IsEmpty())
            continue;
        if (!list.IsEmpty())
            list += ", ";
        list += column.name + " " + column.type;
        // ID, NUMBER, 10, 2 gives "ID NUMBER(10,2) " and a DATE column without length and scale
        // gets no parentheses.
        if (!column.length.IsEmpty() || !column.scale.IsEmpty())
        {
            list += "(" + column.length;
            if (!column.scale.IsEmpty())
                list += "," + column.scale;
            list += ") ";
        }
    }
    return list;
}

CString AOracleClusterSql::BuildCreateSQL(AConnection* pConnection, const Values& v, const CString& sep,
                                          const CString& blankLine)
{
    CString sql;
    sql.Format("CREATE CLUSTER %s.%s  %s(%s)%s", QuoteIdentifier(pConnection, v.schema).GetString(),
               QuoteIdentifier(pConnection, v.name).GetString(), sep.GetString(), v.keyColumns.GetString(),
               sep.GetString());
    // An empty choice and the list's "none" entry both leave the clause out.
    if (!v.tablespace.IsEmpty() && v.tablespace != AUtilText::NoneText())
        sql += " TABLESPACE " + QuoteIdentifier(pConnection, v.tablespace) + blankLine;
    if (v.index)
        sql += " INDEX" + sep;
    sql += attributeClauses(v, sep);
    if (v.singleTable)
        sql += sep + " SINGLE TABLE";
    // The number is compared as text, so exactly "0" counts as no hash keys, like an empty field.
    if (!v.hashKeys.IsEmpty() && v.hashKeys != "0")
        sql += sep + " HASHKEYS " + v.hashKeys;
    if (!v.hashIs.IsEmpty())
        sql += sep + " HASH IS " + v.hashIs;
    sql += parallelAndCache(v, sep);
    // SIZE comes last, after the cache clause and its separator; when there is no size the
    // statement just ends in a blank.
    return sql + " " + sizeClause(v.size);
}

CString AOracleClusterSql::BuildAlterSQL(AConnection* pConnection, const Values& v, const CString& sep)
{
    CString sql;
    sql.Format("ALTER CLUSTER %s.%s ", QuoteIdentifier(pConnection, v.schema).GetString(),
               QuoteIdentifier(pConnection, v.name).GetString());
    // A hash cluster's size cannot change.
    const CString size = v.index ? sizeClause(v.size) : CString();
    // Only attributes, parallel degree and cache are written here, with the same helpers as
    // CREATE, so a change to a helper alters both statements.
    sql += attributeClauses(v, sep) + parallelAndCache(v, sep);
    return sql + " " + size;
}
