// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleViewDDL (see AOracleViewDDL.h).
#include "DDLGenerator/AOracleViewDDL.h"

namespace
{
constexpr UINT IDS_CREATE_VIEW = 1134;
constexpr UINT IDS_DROP_VIEW = 1135;
} // namespace

AOracleViewDDL::AOracleViewDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    // Named with its class because virtual dispatch inside a constructor stops at this class
    // anyway. The null arguments are harmless as Init reads none of them.
    AOracleViewDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleViewDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleViewDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();
    // These forms go between the quotes of the two dictionary statements; the helper calls get the
    // unchanged owner and name through the pointers.
    const CString owner = Literal(*pOwner), name = Literal(*pName);
    CString text = CommentLine(IDS_CREATE_VIEW, pConnection, pOwner, pName) +
                   GetCreateKeyword(pConnection, pOwner, pName) + "VIEW " +
                   GetQualifiedName(pConnection, pOwner, pName) + "(" + breakText;

    CString statement;
    statement.Format("SELECT column_name FROM   sys.all_tab_columns WHERE  owner = '%s' AND    table_name = "
                     "'%s' ORDER BY column_id",
                     owner.GetString(), name.GetString());
    {
        // The block ends the column query's life before the view query is made.
        DictionaryQuery columns(pConnection, statement, 1, 0);
        if (!columns.Execute())
            return text;
        // The separator goes before every column but the first, so ID and NAME give ID, a comma,
        // the break and NAME, with no comma left over at the end.
        for (bool bFirst = true; columns.Fetch(); bFirst = false)
            text += (bFirst ? CString() : "," + breakText) + QuoteName(pConnection, columns[0]);
    }
    text += ")" + breakText + "AS" + breakText;

    statement.Format("SELECT text FROM   sys.all_views WHERE  owner = '%s' AND    view_name = '%s'",
                     owner.GetString(), name.GetString());
    CString viewText;
    {
        DictionaryQuery view(pConnection, statement, 1, 0, true);
        if (!view.Execute())
        {
            view.ShowError();
            return text;
        }
        // A view without a row leaves viewText empty, and the script is still finished around it.
        if (view.Fetch())
            viewText = view[0];
    }

    // Drop text and triggers wait until both queries have succeeded: the early returns above
    // therefore carry no DROP and leave no trigger generators queued for a script that was cut
    // short.
    const CString drop = GetDropStatement(pConnection, pOwner, pName);
    ExtractTriggers(pConnection, pOwner, pName);
    // The stored query is a part of its own, the only one with the flag set, which keeps it apart
    // from the generated text before and after it.
    return JoinScript({{drop + text},
                       {StoredText(viewText, "\n"), true},
                       {lineEnd + "/" + lineEnd + GetGrants(pConnection, pOwner, pName)}});
}

CString AOracleViewDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    // The empty result lets GetCreateScript put it in front of the text without a test of its own.
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_VIEW, "DROP VIEW " + GetQualifiedName(pConnection, pOwner, pName), pConnection,
                    pOwner, pName);
}

CString AOracleViewDDL::ExtractTriggers(AConnection* pConnection, CString* pOwner, CString* pName)
{
    QueueTriggers(pConnection, pOwner, pName);
    return CString();
}
