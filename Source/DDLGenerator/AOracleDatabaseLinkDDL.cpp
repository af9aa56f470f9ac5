// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleDatabaseLinkDDL (see AOracleDatabaseLinkDDL.h).
#include "DDLGenerator/AOracleDatabaseLinkDDL.h"

namespace
{
// Builds the script of a database link from its row in sys.all_db_links. The create and drop texts
// both take their keyword and name from LinkKeywordAndName, so they agree on whether the link is
// public. GetCreateScript adds the user and the connect string and lets ScriptOf join the drop
// statement and the grants to it.
constexpr UINT IDS_CREATE_DATABASE_LINK = 1161;
constexpr UINT IDS_DROP_DATABASE_LINK = 1163;

// "PUBLIC DATABASE LINK " of a public link, else "DATABASE LINK ", and the link's name.
CString LinkKeywordAndName(const CString& owner, const CString& name)
{
    // Owner PUBLIC and name SALES give "PUBLIC DATABASE LINK SALES". The owner is left out because
    // Oracle takes no schema in front of a link's name: a full stop there counts as part of the
    // name itself.
    return CString(owner == "PUBLIC" ? "PUBLIC DATABASE LINK " : "DATABASE LINK ") + name;
}
} // namespace

AOracleDatabaseLinkDDL::AOracleDatabaseLinkDDL(AConnection* pConnection, const CString& owner,
                                               const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleDatabaseLinkDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleDatabaseLinkDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleDatabaseLinkDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString lineEnd = GetLineEnd();
    CString text = CommentLine(IDS_CREATE_DATABASE_LINK, pConnection, pOwner, pName) + "CREATE " +
                   LinkKeywordAndName(*pOwner, *pName);
    CString statement;
    statement.Format(
        "SELECT username, host FROM   sys.all_db_links WHERE  owner = '%s' AND    db_link = '%s'",
        Literal(*pOwner).GetString(), Literal(*pName).GetString());
    DictionaryQuery link(pConnection, statement, 2, 1);
    if (!link.Execute() || !link.Fetch())
    {
        link.ShowError();
        return text;
    }
    link.Close();
    // These refer to the buffers of the query object, which outlive Close, so they stay readable
    // until the method returns.
    const CString& user = link[0];
    const CString& host = link[1];
    // No password: the dictionary's is not given out, and none is made up.
    text += GetLineEndTab() + "CONNECT TO " +
            (user.IsEmpty() ? CString("CURRENT_USER") : QuoteName(pConnection, user));
    // Without a host the USING clause is left out whole. Quotes inside the connect string are
    // doubled, since it stands in a quoted literal.
    if (!host.IsEmpty())
        text += " USING '" + Literal(host) + "'";
    text += lineEnd + "/" + lineEnd;
    return ScriptOf(text);
}

CString AOracleDatabaseLinkDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_DATABASE_LINK, "DROP " + LinkKeywordAndName(TextOf(pOwner), TextOf(pName)),
                    pConnection, pOwner, pName);
}
