// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticDomainDDL (see AAnalyticDomainDDL.h).
#include "DDLGenerator/AAnalyticDomainDDL.h"

#include "DBUtilities/AAnalyticUtil.h"

namespace
{
constexpr UINT kCreateComment = 1907; // "/* Creation of domain %s */"
constexpr UINT kDropComment = 1908;   // "/* Drop the domain %s */"
constexpr UINT kGrantsComment = 1909; // "/* Grants for the current object */"
} // namespace

AAnalyticDomainDDL::AAnalyticDomainDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AAnalyticDDL(pConnection, owner, name)
{
    // Called with the class name because this is a constructor: a virtual call would not reach a
    // further derived class anyway. Only the order is set; the base constructor has stored the
    // rest.
    AAnalyticDomainDDL::Init(nullptr, nullptr, nullptr);
    // Comes after the base constructor, whose Init resets the kind to -1.
    SetObjectKind(kObjectKind);
}

AAnalyticDomainDDL::~AAnalyticDomainDDL() = default;

void AAnalyticDomainDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

// Each clause starts with a blank so that the caller can append it straight to the type. The
// comparison is with the exact text of the number, and an empty result leaves the statement
// without a COLLATE clause.
CString AAnalyticDomainDDL::CollationClause(const CString& collation)
{
    if (collation == "2260")
        return " COLLATE BINARY";
    if (collation == "2261")
        return " COLLATE BINARY_UPCASE";
    if (collation == "2262")
        return " COLLATE LATIN01";
    if (collation == "2263")
        return " COLLATE LATIN01_UPCASE";
    return CString();
}

CString AAnalyticDomainDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    // Without IncludeDrop the comment goes too, so the script shows no heading for a missing
    // statement.
    if (!GetIncludeDrop())
        return CString();
    return GetCommentOf(kDropComment, TextOf(pName), pConnection, pOwner, pName) + "DROP DOMAIN " +
           GetQualifiedName(pConnection, pOwner, pName) + GetEndMark();
}

CString AAnalyticDomainDDL::GetGrants(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeGrants())
        return CString();
    CString statement;
    statement.Format(
        "SELECT DISTINCT d.name,                 dp.grantable,                 a.name FROM   "
        "system.domainprivs dp, \t    system.domains d, \t    system.schemas s, \t    "
        "system.authorizations a WHERE s.schemaid = d.schemaid AND   d.domainid = dp.domainid AND  "
        " s.name = '%s' AND   d.name = '%s' AND   dp.privilege IN ('G') AND   a.authid = dp.grantee",
        Escaped(TextOf(pOwner)), Escaped(TextOf(pName)));
    CatalogueQuery grants(pConnection, statement, 3);
    if (!grants.Execute())
        return CString();
    CString text;
    // The heading is written with the first row, so a domain without grants adds nothing at all to
    // the script.
    for (BOOL bFirst = TRUE; grants.Fetch(); bFirst = FALSE)
    {
        if (bFirst)
            text += GetCommentOf(kGrantsComment, CString(), pConnection, pOwner, pName);
        text += "GRANT USAGE ON DOMAIN " + GetQualifiedName(pConnection, pOwner, pName) + " TO " +
                QuoteName(grants[2]);
        // Any value but "N" counts as grantable here.
        if (grants[1] != "N")
            text += " WITH GRANT OPTION";
        text += GetEndMark();
    }
    grants.Close();
    return text;
}

CString AAnalyticDomainDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    CString text = GetCommentOf(kCreateComment, *pName, pConnection, pOwner, pName);
    CString statement;
    statement.Format("SELECT d.name, \t    dt.type, \t    length, \t    scale, \t    collation FROM   "
                     "system.domains d, \t    system.schemas s, \t    system.datatypes dt WHERE d.schemaid = "
                     "s.schemaid AND   s.name = '%s' AND   d.name = '%s' AND   d.datatype = dt.datatype",
                     Escaped(*pOwner), Escaped(*pName));
    CatalogueQuery domain(pConnection, statement, 5);
    if (!domain.Execute())
        return text;
    // No row means the catalogue has no such domain. The cursor is closed here because this return
    // skips the Close further down.
    if (!domain.Fetch())
    {
        domain.Close();
        return text;
    }
    CString type;
    // The column name is empty because only the type text is wanted; blanks at its ends are then
    // trimmed so that it joins cleanly with " AS " and the collation.
    AAnalyticUtil().FormatColumnType(type, CString(), domain[1], domain[2], domain[3], FALSE);
    type.Trim(' ');
    // With the type text "CHAR(10)" and the collation "2262" the statement ends in " AS CHAR(10)
    // COLLATE LATIN01".
    text += "CREATE DOMAIN " + GetQualifiedName(pConnection, pOwner, pName) + " AS " + type +
            CollationClause(domain[4]);
    // Closed only after the last column value has been used, and before GetGrants runs its own
    // query.
    domain.Close();
    text += GetEndMark();
    CString script =
        GetDropStatement(pConnection, pOwner, pName) + text + GetGrants(pConnection, pOwner, pName);
    return NormalizeScript(&script);
}
