// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageBodyDDL (see AOraclePackageBodyDDL.h).
#include "DDLGenerator/AOraclePackageBodyDDL.h"

#include "DBUtilities/AOracleUtil.h"

namespace
{
// The numbers interleave with those of the package generator (1149 and 1151), so the two of a pair
// are not consecutive.
constexpr UINT IDS_CREATE = 1150;
constexpr UINT IDS_DROP = 1152;
} // namespace

AOraclePackageBodyDDL::AOraclePackageBodyDDL(AConnection* pConnection, const CString& owner,
                                             const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOraclePackageBodyDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOraclePackageBodyDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOraclePackageBodyDDL::GetCreateScript()
{
    // The header is searched up to " AS" first and " IS" only when that does not occur. Without
    // PrefixSchema, "PACKAGE BODY HR.PAY AS" becomes "PACKAGE BODY PAY AS".
    static const StoredCodeKind kKind = {"PACKAGE BODY", " AS", " IS", IDS_CREATE,
                                         &AOracleUtil::GetPackageBodySource};
    return StoredCodeScript(kKind);
}

CString AOraclePackageBodyDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    // Leaves early, so no name is built when drops are off.
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP, "DROP PACKAGE BODY " + GetQualifiedName(pConnection, pOwner, pName),
                    pConnection, pOwner, pName);
}
