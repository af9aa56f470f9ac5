// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleFunctionDDL (see AOracleFunctionDDL.h).
#include "DDLGenerator/AOracleFunctionDDL.h"

#include "DBUtilities/AOracleUtil.h"

namespace
{
// Describes a function to the base class, which does the work: GetCreateScript passes the keyword,
// the two header endings, the comment's text and the source reader to StoredCodeScript. That
// method calls back GetDropStatement here for the start of the script.
constexpr UINT IDS_CREATE = 1148;
constexpr UINT IDS_DROP = 1147;
} // namespace

AOracleFunctionDDL::AOracleFunctionDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleFunctionDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleFunctionDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleFunctionDDL::GetCreateScript()
{
    // " IS" is looked for first and " AS" when the header has none; the member pointer selects the
    // AOracleUtil method that reads the source.
    static const StoredCodeKind kKind = {"FUNCTION", " IS", " AS", IDS_CREATE,
                                         &AOracleUtil::GetFunctionSource};
    return StoredCodeScript(kKind);
}

CString AOracleFunctionDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP, "DROP FUNCTION " + GetQualifiedName(pConnection, pOwner, pName), pConnection,
                    pOwner, pName);
}
