// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProcedureDDL (see AOracleProcedureDDL.h).
#include "DDLGenerator/AOracleProcedureDDL.h"

#include "DBUtilities/AOracleUtil.h"

namespace
{
constexpr UINT IDS_CREATE = 1145;
constexpr UINT IDS_DROP = 1146;
} // namespace

AOracleProcedureDDL::AOracleProcedureDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleProcedureDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleProcedureDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleProcedureDDL::GetCreateScript()
{
    // Here " IS" is the first end marker and " AS" the fallback, the reverse of the package
    // generators. With PrefixSchema off, "PROCEDURE HR.RAISE_PAY IS" loses "HR." and the rest of
    // the source stays as stored.
    static const StoredCodeKind kKind = {"PROCEDURE", " IS", " AS", IDS_CREATE,
                                         &AOracleUtil::GetProcedureSource};
    return StoredCodeScript(kKind);
}

CString AOracleProcedureDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    // The qualified name follows PrefixSchema, so the statement names the owner only with that
    // option on.
    return DropText(IDS_DROP, "DROP PROCEDURE " + GetQualifiedName(pConnection, pOwner, pName), pConnection,
                    pOwner, pName);
}
