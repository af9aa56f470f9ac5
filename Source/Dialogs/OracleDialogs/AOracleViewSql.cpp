// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewSql, the view window's statements (see AOracleViewSql.h).
#include "Dialogs/OracleDialogs/AOracleViewSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

// Builds the view window's SQL as text only; nothing here runs a statement. Catalogue lookups put
// names into quoted literals, whereas the CREATE and COMMENT statements put them in as
// identifiers. StripWithClause and BuildCreateSQL belong together: the first takes the WITH clause
// off a stored query, the second appends one from the form's values.
CString AOracleViewSql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

CString AOracleViewSql::BuildCommentSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kCommentSelect, schema, name);
}

CString AOracleViewSql::BuildUpdatableSelect(const CString& schema, const CString& name,
                                             const CString& column)
{
    // Owner and view are upper-cased to match names the catalogue holds in upper case, so scott
    // finds SCOTT. The column is compared exactly as passed.
    CString owner = schema, view = name;
    owner.MakeUpper();
    view.MakeUpper();
    CString sql;
    // QuoteLiteral supplies the doubled apostrophes only; the enclosing quotes are already in
    // kUpdatableSelect.
    sql.Format(kUpdatableSelect, AOracleUtil::QuoteLiteral(owner).GetString(),
               AOracleUtil::QuoteLiteral(view).GetString(), AOracleUtil::QuoteLiteral(column).GetString());
    return sql;
}

CString AOracleViewSql::StripWithClause(const CString& text)
{
    // The search runs on an upper-cased copy and the cut on the original, so the query keeps its
    // case. "select 1 from t with read only" is found at 16 and gives "select 1 from t ", trailing
    // blank included.
    CString upper = text;
    upper.MakeUpper();
    int nCut = upper.Find("WITH READ");
    if (nCut < 0)
        nCut = upper.Find("WITH CHECK");
    return nCut < 0 ? text : text.Left(nCut);
}

CString AOracleViewSql::BuildCreateSQL(AConnection* pConnection, const Values& values,
                                       const CString& separator, const CString& lineBreak)
{
    CString sql = "CREATE OR REPLACE ";
    if (values.force)
        sql += "FORCE ";
    sql += "VIEW " + QuoteIdentifier(pConnection, values.schema) + "." +
           QuoteIdentifier(pConnection, values.name);
    // A view without aliases takes its columns' names from the query: "()" would be refused.
    if (!values.columns.empty())
    {
        sql += separator + "(";
        for (size_t i = 0; i < values.columns.size(); ++i)
        {
            // With a line feed as separator, ID and NAME become ("ID", then a new line and
            // "NAME"); the extra blank lines the names up behind the bracket.
            if (i > 0)
                sql += ", " + separator + " ";
            // Always delimited: a column a query describes may be named LEVEL or SYSDATE.
            sql += DoubleQuotedName(values.columns[i]);
        }
        sql += ")";
    }
    // The query goes in unchanged, so it must come without its own WITH clause or the statement
    // would carry two. lineBreak must contain white space, as nothing else parts the query from
    // WITH.
    sql += lineBreak + "AS " + values.query;
    if (values.with)
    {
        // readOnly decides first: a constraint name is used only with CHECK OPTION and ignored for
        // READ ONLY.
        sql += lineBreak + "WITH ";
        if (values.readOnly)
            sql += "READ ONLY";
        else
        {
            sql += "CHECK OPTION";
            if (!values.constraintName.IsEmpty())
                sql += " CONSTRAINT " + values.constraintName;
        }
    }
    return sql;
}

CString AOracleViewSql::BuildTableCommentSQL(AConnection* pConnection, const CString& schema,
                                             const CString& name, const CString& comment,
                                             const CString& separator)
{
    // An empty comment still yields a statement, ending in IS '', which is how Oracle removes a
    // stored comment.
    return "COMMENT ON TABLE " + QuoteIdentifier(pConnection, schema) + "." +
           QuoteIdentifier(pConnection, name) + " IS" + separator + "'" + AOracleUtil::QuoteLiteral(comment) +
           "'";
}

CString AOracleViewSql::BuildColumnCommentSQL(AConnection* pConnection, const CString& schema,
                                              const CString& name, const CString& column,
                                              const CString& comment, const CString& separator)
{
    return "COMMENT ON COLUMN " + QuoteIdentifier(pConnection, schema) + "." +
           QuoteIdentifier(pConnection, name) + "." + QuoteIdentifier(pConnection, column) + " IS" +
           separator + "'" + AOracleUtil::QuoteLiteral(comment) + "'";
}
