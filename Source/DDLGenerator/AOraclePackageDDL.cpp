// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageDDL (see AOraclePackageDDL.h).
#include "DDLGenerator/AOraclePackageDDL.h"

#include "DBUtilities/AOracleUtil.h"

namespace
{
constexpr UINT IDS_CREATE = 1149;
constexpr UINT IDS_DROP = 1151;
} // namespace

AOraclePackageDDL::AOraclePackageDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOraclePackageDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOraclePackageDDL::Init(AConnection*, CString*, CString*)
{
    // Only the order changes here; the connection, owner and name passed in are not taken over, so
    // calling this again does not retarget the generator.
    SetOrder(kOrder);
}

CString AOraclePackageDDL::GetCreateScript()
{
    // Built once and shared by all generators of this class, so it may hold only what is the same
    // for each package: literals, the string number and the source reader.
    static const StoredCodeKind kKind = {"PACKAGE", " AS", " IS", IDS_CREATE, &AOracleUtil::GetPackageSource};
    return StoredCodeScript(kKind);
}

CString AOraclePackageDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP, "DROP PACKAGE " + GetQualifiedName(pConnection, pOwner, pName), pConnection,
                    pOwner, pName);
}
