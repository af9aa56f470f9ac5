// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticViewDDL (see AAnalyticViewDDL.h).
#include "DDLGenerator/AAnalyticViewDDL.h"

#include "DBUtilities/AAnalyticUtil.h"

namespace
{
constexpr UINT kCreateComment = 1910; // "/* Creation of view %s */"
constexpr UINT kDropComment = 1911;   // "/* Drop the view %s */"
} // namespace

AAnalyticViewDDL::AAnalyticViewDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AAnalyticDDL(pConnection, owner, name)
{
    AAnalyticViewDDL::Init(nullptr, nullptr, nullptr);
    // Follows the base constructor, which leaves the kind at -1.
    SetObjectKind(kObjectKind);
}

AAnalyticViewDDL::~AAnalyticViewDDL() = default;

void AAnalyticViewDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AAnalyticViewDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return GetCommentOf(kDropComment, TextOf(pName), pConnection, pOwner, pName) + "DROP VIEW " +
           GetQualifiedName(pConnection, pOwner, pName) + GetEndMark();
}

CString AAnalyticViewDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    CString text = GetCommentOf(kCreateComment, *pName, pConnection, pOwner, pName);
    CString statement;
    // The order by line number matters, because the rows are joined as they come, with nothing put
    // between them.
    statement.Format(
        "SELECT tx.text FROM   system.tables t, \t   system.schemas s, \t   system.viewtext tx WHERE  "
        "t.schemaid = s.schemaid AND    t.tableid = tx.viewid AND    s.name = '%s' AND    t.name = "
        "'%s' AND    t.type IN ('R', 'U') ORDER BY tx.lineno",
        Escaped(*pOwner), Escaped(*pName));
    {
        CatalogueQuery lines(pConnection, statement, 1);
        if (!lines.Execute())
            return text;
        // The stored lines make up the whole CREATE VIEW statement.
        while (lines.Fetch())
            text += lines[0];
        lines.Close();
    }
    // The text already starts with the creation comment, so FormatSelect gets that line together
    // with the stored statement.
    const CString stored = text;
    text = AAnalyticUtil::FormatSelect(stored, GetLineEnd());
    // Replace is case-sensitive, so the head is searched for in upper and then in lower case. For
    // owner Sales and view Orders, both "CREATE VIEW SALES.ORDERS" and "CREATE VIEW sales.orders"
    // become "CREATE VIEW Orders"; a head spelled in another way stays as stored.
    if (!GetPrefixSchema())
    {
        CString qualified = *pOwner + "." + *pName;
        // Built from the name itself, so the case changes to qualified do not affect how the view
        // is written.
        const CString bare = "CREATE VIEW " + *pName;
        qualified.MakeUpper();
        text.Replace("CREATE VIEW " + qualified, bare);
        qualified.MakeLower();
        text.Replace("CREATE VIEW " + qualified, bare);
    }
    text += GetEndMark();
    // The drop is added after the replacements, which therefore touch the stored text only;
    // GetQualifiedName applies PrefixSchema to the drop itself.
    CString script = GetDropStatement(pConnection, pOwner, pName) + text;
    return NormalizeScript(&script);
}
