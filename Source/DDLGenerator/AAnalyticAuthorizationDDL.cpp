// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticAuthorizationDDL (see AAnalyticAuthorizationDDL.h).
#include "DDLGenerator/AAnalyticAuthorizationDDL.h"

namespace
{
constexpr UINT kCreateComment = 1912; // "/* Creation of authorization %s */"
constexpr UINT kDropComment = 1914;   // "/* Drop the authorization %s */"
} // namespace

AAnalyticAuthorizationDDL::AAnalyticAuthorizationDDL(AConnection* pConnection, const CString& owner,
                                                     const CString& name)
    : AAnalyticDDL(pConnection, owner, name)
{
    // The base constructor has already stored the connection, owner and name, so the nulls lose
    // nothing; this call adds the order.
    AAnalyticAuthorizationDDL::Init(nullptr, nullptr, nullptr);
    // Has to follow the base constructor, because the root's Init leaves the kind at -1.
    SetObjectKind(kObjectKind);
}

AAnalyticAuthorizationDDL::~AAnalyticAuthorizationDDL() = default;

// Does not forward to the base, so a later call leaves the stored connection, owner and name
// unchanged.
void AAnalyticAuthorizationDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AAnalyticAuthorizationDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return GetCommentOf(kDropComment, TextOf(pName), pConnection, pOwner, pName) + "DROP AUTHORIZATION " +
           QuoteName(TextOf(pName)) + GetEndMark();
}

CString AAnalyticAuthorizationDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    CString text = GetCommentOf(kCreateComment, *pName, pConnection, pOwner, pName);
    CString statement;
    statement.Format("SELECT name, \t    defaultschema FROM   authorizations WHERE name = '%s'",
                     Escaped(*pName));
    // Lives outside the block because the first query's buffers go away with it, while the id is
    // needed for the second query.
    CString schemaId;
    {
        CatalogueQuery account(pConnection, statement, 2);
        if (!account.Execute())
            return text;
        if (account.Fetch())
        {
            // The password of a new account is the run's; the server's is never read.
            text += "CREATE AUTHORIZATION " + QuoteName(*pName) + " / " + GetInitialPassword();
            schemaId = account[1];
            // IsNumber takes digits only, so an id still padded with blanks would be refused below
            // and the default schema lost.
            schemaId.Trim();
        }
        account.Close();
    }
    // The id goes into the next statement without quotes, so only digits may pass: "17" runs the
    // lookup, while an empty id skips it and leaves out the DEFAULT SCHEMA clause.
    if (schemaId != "(null)" && IsNumber(schemaId))
    {
        statement.Format("SELECT name FROM   system.schemas WHERE schemaid = %s", schemaId);
        CatalogueQuery schema(pConnection, statement, 1);
        if (!schema.Execute())
            return text;
        if (schema.Fetch())
            text += " DEFAULT SCHEMA " + QuoteName(schema[0]);
        schema.Close();
    }
    text += GetEndMark();
    // The drop is put in front only here, so the early returns above give a text without it.
    CString script = GetDropStatement(pConnection, pOwner, pName) + text;
    return NormalizeScript(&script);
}
