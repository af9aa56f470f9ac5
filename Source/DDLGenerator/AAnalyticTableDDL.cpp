// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticTableDDL (see AAnalyticTableDDL.h).
#include "DDLGenerator/AAnalyticTableDDL.h"

#include "DBUtilities/AAnalyticUtil.h"

#include <cstdlib>

namespace
{
constexpr UINT kCreateComment = 1915; // "/* Creation of table %s */"
constexpr UINT kDropComment = 1916;   // "/* Drop the table %s */"
constexpr UINT kGrantsComment = 1909; // "/* Grants for the current object */"

// The "schema.domain" the catalogue joins, each part as a name.
CString QuotedDomainName(const CString& domain)
{
    // Only the first dot separates the parts: "hr.a.b" is taken as schema "hr" and domain "a.b".
    // Quoting the whole text at once would turn the pair into one identifier.
    const int nDot = domain.Find('.');
    if (nDot < 0)
        return AAnalyticDDL::QuoteName(domain);
    return AAnalyticDDL::QuoteName(domain.Left(nDot)) + "." + AAnalyticDDL::QuoteName(domain.Mid(nDot + 1));
}
} // namespace

AAnalyticTableDDL::AAnalyticTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AAnalyticDDL(pConnection, owner, name)
{
    AAnalyticTableDDL::Init(nullptr, nullptr, nullptr);
    // Set last, since the root's Init, run by the base constructor, leaves the kind at -1.
    SetObjectKind(kObjectKind);
}

AAnalyticTableDDL::~AAnalyticTableDDL() = default;

// Leaves the connection, owner and name alone; they are stored once, by the base constructor.
void AAnalyticTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AAnalyticTableDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return GetCommentOf(kDropComment, TextOf(pName), pConnection, pOwner, pName) + "DROP TABLE " +
           GetQualifiedName(pConnection, pOwner, pName) + GetEndMark();
}

// Called by GetConstraints once for each key. The constraint is found by schema, table and
// constraint name together, so a key of the same name on another table does not mix in its
// columns.
CString AAnalyticTableDDL::GetConstraintColumns(AConnection* pConnection, CString* pOwner, CString* pTable,
                                                CString* pConstraint)
{
    CString statement;
    statement.Format(
        "SELECT tc.name FROM   system.schemas s,  \t    system.tables t,  \t    system.constraints c,  "
        "\t    system.constraintcols co, \t    system.columns tc,  \t    system.datatypes d WHERE  "
        "s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid AND    "
        "t.tableid = co.tableid AND    t.tableid = tc.tableid AND    co.colno = tc.colno AND    "
        "c.constraintid = co.constraintid AND    tc.datatype = d.datatype AND    s.name = '%s' AND    "
        "t.name = '%s' AND    c.name = '%s' ORDER BY tc.colno",
        Escaped(TextOf(pOwner)), Escaped(TextOf(pTable)), Escaped(TextOf(pConstraint)));
    CatalogueQuery columns(pConnection, statement, 1);
    if (!columns.Execute())
        return CString();
    CString list;
    // The separator goes before each name but the first: rows ID and LINE give "(ID, LINE)".
    for (BOOL bFirst = TRUE; columns.Fetch(); bFirst = FALSE)
        list += (bFirst ? "" : ", ") + QuoteName(columns[0]);
    columns.Close();
    return "(" + list + ")";
}

// The result is meant to stand inside the parentheses of CREATE TABLE, after the last column. That
// is why each entry brings its own leading comma and why an empty result needs no other handling
// by the caller.
CString AAnalyticTableDDL::GetConstraints(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeConstraints())
        return CString();
    CString statement;
    statement.Format(
        "SELECT c.name,        c.type FROM   system.schemas s, \t    system.tables t, \t    "
        "system.constraints c WHERE  s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    "
        "t.tableid = c.tableid AND    s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', "
        "'UK')",
        Escaped(TextOf(pOwner)), Escaped(TextOf(pName)));
    CatalogueQuery keys(pConnection, statement, 2);
    if (!keys.Execute())
        return CString();
    CString text;
    while (keys.Fetch())
    {
        // A copy, because GetConstraintColumns takes a pointer to a changeable string and the
        // query's buffers are handed out as const.
        CString constraint = keys[0];
        const CString& type = keys[1];
        // A row "PK_ORD", "PK" with the key column ID gives ",", a line end, a tab and "CONSTRAINT
        // PK_ORD PRIMARY KEY(ID)". The nested query for the columns runs while the cursor of the
        // keys is still open.
        text += "," + GetLineEndTab() + "CONSTRAINT " + QuoteName(constraint) +
                (type == "PK"   ? " PRIMARY KEY"
                 : type == "UK" ? " UNIQUE"
                                : " UNKNOWN") +
                GetConstraintColumns(pConnection, pOwner, pName, &constraint);
    }
    keys.Close();
    return text;
}

// Works in two passes, first the grants on the whole table, then those on single columns. A
// failure of the first query gives an empty text; a failure of the second keeps the table grants
// collected so far.
CString AAnalyticTableDDL::GetGrants(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeGrants())
        return CString();
    AAnalyticUtil util;
    CString statement;
    statement.Format(
        "SELECT DISTINCT t.name,                 tp.grantable,                 a.name,                 "
        "tp.privilege FROM   system.tabprivs tp, \t    system.tables t, \t    system.schemas s, \t    "
        "system.authorizations a WHERE s.schemaid = t.schemaid AND   t.tableid = tp.tableid AND   "
        "s.name = '%s' AND   t.name = '%s' AND   a.authid = tp.grantee",
        Escaped(TextOf(pOwner)), Escaped(TextOf(pName)));
    CString text;
    {
        CatalogueQuery tables(pConnection, statement, 4);
        if (!tables.Execute())
            return CString();
        // A skipped row still runs the loop's step, so bFirst is cleared and the heading cannot
        // appear twice. The heading depends on the first row only, not on whether its privilege is
        // known.
        for (BOOL bFirst = TRUE; tables.Fetch(); bFirst = FALSE)
        {
            if (bFirst)
                text += GetCommentOf(kGrantsComment, CString(), pConnection, pOwner, pName);
            CString privilege;
            util.GetPrivilegeName(privilege, tables[3]);
            // An unknown code of one character names no privilege.
            if (privilege.GetLength() <= 1)
                continue;
            privilege.MakeUpper();
            text += "GRANT " + privilege + " ON TABLE " + GetQualifiedName(pConnection, pOwner, pName) +
                    " TO " + QuoteName(tables[2]);
            // Any value but "N" adds the option in this pass; the column pass below asks for "Y".
            if (tables[1] != "N")
                text += " WITH GRANT OPTION";
            text += GetEndMark();
        }
        tables.Close();
    }
    // Here u is the grantor and u1 the grantee, so the row holds the column, grantor, grantee,
    // privilege and grantable flag in that order. The grantor is not written to the script, but it
    // counts for DISTINCT: the same privilege given by two grantors makes two rows and two
    // statements.
    statement.Format(
        "SELECT DISTINCT c.name, \t\t\t\t u.name, \t\t\t\t u1.name, \t\t\t\t p.privilege, \t\t\t\t "
        "p.grantable FROM  system.colprivs p, \t   system.authorizations u, \t   system.authorizations "
        "u1, \t   system.tables t, \t   system.schemas s, \t   system.columns c WHERE  t.schemaid = "
        "s.schemaid AND    p.grantor = u.authid AND    p.grantee = u1.authid AND    p.tableid = "
        "t.tableid AND    t.tableid = c.tableid AND    p. colno = c.colno AND    s.name = '%s' AND    "
        "t.name = '%s'",
        Escaped(TextOf(pOwner)), Escaped(TextOf(pName)));
    CatalogueQuery columns(pConnection, statement, 5);
    if (!columns.Execute())
        return text;
    // Column grants always name the table with its schema.
    const CString table = QuoteName(TextOf(pOwner)) + "." + QuoteName(TextOf(pName));
    while (columns.Fetch())
    {
        CString privilege;
        util.GetPrivilegeName(privilege, columns[3]);
        // The same test as for the table grants: a text of at most one character is not a
        // privilege name.
        if (privilege.GetLength() <= 1)
            continue;
        // For the privilege name UPDATE, column PRICE and grantee CLERK this gives "GRANT
        // UPDATE(PRICE) ON TABLE SALES.ITEMS TO CLERK". An empty line made by the leading line end
        // is taken out by NormalizeScript.
        text += GetLineEnd() + "GRANT " + privilege + "(" + QuoteName(columns[0]) + ") ON TABLE " + table +
                " TO " + QuoteName(columns[2]);
        if (columns[4] == "Y")
            text += " WITH GRANT OPTION";
        text += GetEndMark();
    }
    columns.Close();
    return text;
}

// Runs the column query first, so that its failure stops everything else, then builds the column
// list, the keys and the closing parenthesis, and finally puts the drop before and the grants
// after the statement.
CString AAnalyticTableDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    CString text = GetCommentOf(kCreateComment, *pName, pConnection, pOwner, pName);
    CString statement;
    statement.Format(
        "SELECT c.name, \t\td.type, \t\tc.length, \t\tc.scale,        c.domainid FROM   system.tables t, "
        "\t    system.schemas s, \t    system.columns c, \t    system.datatypes d WHERE  s.name = '%s' "
        "AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid AND    "
        "c.datatype = d.datatype ORDER BY c.colno",
        Escaped(*pOwner), Escaped(*pName));
    CatalogueQuery columns(pConnection, statement, 5);
    if (!columns.Execute())
        return text;
    // Fetched here but appended after the columns. This query and the domain lookups in the loop
    // run while the column cursor is open, so the connection has to serve more than one cursor at
    // a time.
    const CString constraints = GetConstraints(pConnection, pOwner, pName);
    text += "CREATE TABLE " + GetQualifiedName(pConnection, pOwner, pName) + GetLineEnd() + " ( ";
    AAnalyticUtil util;
    for (BOOL bFirst = TRUE; columns.Fetch(); bFirst = FALSE)
    {
        const CString column = QuoteName(columns[0]);
        CString definition, domain;
        // Gives the column with its base type; the result stands unless a domain is found below.
        util.FormatColumnType(definition, column, columns[1], columns[2], columns[3], TRUE);
        CString domainId = columns[4];
        // Blanks around the id would make IsNumber refuse it, and the column would then keep its
        // base type.
        domainId.Trim();
        // An empty or non-numeric id means no lookup, so domain stays empty; std::atoi sees digits
        // only.
        if (IsNumber(domainId))
            util.GetDomainName(domain, pConnection, std::atoi(domainId));
        // The domain replaces the whole definition, not just the type, so the column name is
        // written again: column ID with domain "SALES.CODE" becomes "ID SALES.CODE".
        if (!domain.IsEmpty())
            definition = column + " " + QuotedDomainName(domain);
        if (!bFirst)
            text += ", ";
        text += GetLineEndTab() + definition;
    }
    // No comma is added here, because a non-empty constraints text already starts with one.
    text += constraints + GetLineEnd() + " ) ";
    columns.Close();
    text += GetEndMark();
    CString script =
        GetDropStatement(pConnection, pOwner, pName) + text + GetGrants(pConnection, pOwner, pName);
    return NormalizeScript(&script);
}
