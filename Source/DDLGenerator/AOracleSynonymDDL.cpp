// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSynonymDDL (see AOracleSynonymDDL.h).
#include "DDLGenerator/AOracleSynonymDDL.h"

namespace
{
constexpr UINT IDS_DROP_SYNONYM = 1143;
constexpr UINT IDS_CREATE_SYNONYM = 1144;

// The select list of the synonym query, in binding order.
enum SynonymColumn
{
    kTableOwner,
    kTableName,
    kDbLink,
    kSynonymColumns
};
} // namespace

AOracleSynonymDDL::AOracleSynonymDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleSynonymDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleSynonymDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleSynonymDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString lineEnd = GetLineEnd();
    // A public synonym belongs to no schema: its name is never qualified.
    const bool bPublic = *pOwner == "PUBLIC";
    CString text = CommentLine(IDS_CREATE_SYNONYM, pConnection, pOwner, pName) + "CREATE " +
                   (bPublic ? "PUBLIC SYNONYM " + QuoteName(pConnection, *pName)
                            : "SYNONYM " + GetQualifiedName(pConnection, pOwner, pName)) +
                   GetLineEndTab() + "FOR ";
    CString statement;
    statement.Format("SELECT table_owner, \t     table_name, \t     db_link FROM   sys.all_synonyms WHERE  "
                     "owner = '%s' AND    synonym_name = '%s'",
                     Literal(*pOwner).GetString(), Literal(*pName).GetString());
    DictionaryQuery synonym(pConnection, statement, kSynonymColumns, 1);
    if (!synonym.Execute() || !synonym.Fetch())
    {
        synonym.ShowError();
        return text;
    }
    synonym.Close();
    // The target keeps its owner whatever PrefixSchema says: without it the synonym would point
    // into the schema of whoever runs the script.
    if (!synonym[kTableOwner].IsEmpty())
        text += QuoteName(pConnection, synonym[kTableOwner]) + ".";
    text += QuoteName(pConnection, synonym[kTableName]);
    if (!synonym[kDbLink].IsEmpty())
        text += "@" + synonym[kDbLink];
    text += lineEnd + "/" + lineEnd;
    return ScriptOf(text);
}

CString AOracleSynonymDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    const CString statement = TextOf(pOwner) == "PUBLIC"
                                  ? "DROP PUBLIC SYNONYM " + QuoteName(pConnection, TextOf(pName))
                                  : "DROP SYNONYM " + GetQualifiedName(pConnection, pOwner, pName);
    return DropText(IDS_DROP_SYNONYM, statement, pConnection, pOwner, pName);
}
