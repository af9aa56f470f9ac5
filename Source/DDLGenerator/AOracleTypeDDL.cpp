// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeDDL (see AOracleTypeDDL.h).
#include "DDLGenerator/AOracleTypeDDL.h"

#include "DBUtilities/AOracleUtil.h"

namespace
{
constexpr UINT IDS_CREATE = 1155;
constexpr UINT IDS_DROP = 1153;
} // namespace

AOracleTypeDDL::AOracleTypeDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    // Sets the order through this class's own Init; the null arguments are not looked at.
    AOracleTypeDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTypeDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleTypeDDL::GetCreateScript()
{
    // Differs from the type body's record in the keyword, the comment id and the source reader,
    // while both go through StoredCodeScript. A change to the shared steps therefore affects both
    // scripts.
    static const StoredCodeKind kKind = {"TYPE", " AS", nullptr, IDS_CREATE, &AOracleUtil::GetTypeSource};
    return StoredCodeScript(kKind);
}

CString AOracleTypeDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    // DROP TYPE is written without FORCE, so Oracle refuses it while other objects, such as
    // tables, depend on the type.
    return DropText(IDS_DROP, "DROP TYPE " + GetQualifiedName(pConnection, pOwner, pName), pConnection,
                    pOwner, pName);
}
