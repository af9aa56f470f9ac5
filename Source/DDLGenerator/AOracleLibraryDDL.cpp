// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleLibraryDDL (see AOracleLibraryDDL.h).
#include "DDLGenerator/AOracleLibraryDDL.h"

namespace
{
// Builds the script of a library from its file in sys.all_libraries. GetCreateScript reads the
// file before it writes the CREATE keyword, so a failing lookup leaves no half statement behind
// the comment line; on success ScriptOf adds the drop statement and the grants.
constexpr UINT IDS_CREATE_LIBRARY = 1162;
constexpr UINT IDS_DROP_LIBRARY = 1164;
} // namespace

AOracleLibraryDDL::AOracleLibraryDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    // Qualified so that it is plain which Init runs: in a constructor a virtual call does not
    // reach a further derived class. The nulls are not used.
    AOracleLibraryDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleLibraryDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleLibraryDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString lineEnd = GetLineEnd();
    CString text = CommentLine(IDS_CREATE_LIBRARY, pConnection, pOwner, pName);
    CString statement;
    statement.Format(
        "SELECT file_spec FROM   sys.all_libraries WHERE  owner = '%s' AND    library_name = '%s'",
        Literal(*pOwner).GetString(), Literal(*pName).GetString());
    DictionaryQuery library(pConnection, statement, 1, 1);
    // Fetch is tried only after a successful Execute; either failure ends in the same error
    // display.
    if (!library.Execute() || !library.Fetch())
    {
        library.ShowError();
        return text;
    }
    library.Close();
    // The file stands in a quoted literal on a line of its own, so Literal doubles its quotes: a
    // file named o'b.so is written as 'o''b.so'.
    text += GetCreateKeyword(pConnection, pOwner, pName) + "LIBRARY " +
            GetQualifiedName(pConnection, pOwner, pName) + " IS" + GetLineEndTab() + "'" +
            Literal(library[0]) + "'" + lineEnd + "/" + lineEnd;
    return ScriptOf(text);
}

CString AOracleLibraryDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_LIBRARY, "DROP LIBRARY " + GetQualifiedName(pConnection, pOwner, pName),
                    pConnection, pOwner, pName);
}
