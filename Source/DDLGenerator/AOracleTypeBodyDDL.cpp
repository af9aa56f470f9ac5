// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeBodyDDL (see AOracleTypeBodyDDL.h).
#include "DDLGenerator/AOracleTypeBodyDDL.h"

#include "DBUtilities/AOracleUtil.h"

namespace
{
constexpr UINT IDS_CREATE = 1156;
constexpr UINT IDS_DROP = 1154;
} // namespace

AOracleTypeBodyDDL::AOracleTypeBodyDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    // Named with its class so that the call is bound to this Init even during construction; the
    // arguments go unread.
    AOracleTypeBodyDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTypeBodyDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleTypeBodyDDL::GetCreateScript()
{
    // What sets a type body apart from other stored code is held in this record: the keywords, the
    // comment's string id and the AOracleUtil member that reads the source. StoredCodeScript does
    // the rest, and being static the record is built only once.
    static const StoredCodeKind kKind = {"TYPE BODY", " AS", nullptr, IDS_CREATE,
                                         &AOracleUtil::GetTypeBodySource};
    return StoredCodeScript(kKind);
}

CString AOracleTypeBodyDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    // The qualified name comes from the arguments, not from the generator's own owner and name, so
    // the two can differ when a caller passes others.
    return DropText(IDS_DROP, "DROP TYPE BODY " + GetQualifiedName(pConnection, pOwner, pName), pConnection,
                    pOwner, pName);
}
