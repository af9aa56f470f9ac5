// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleDatabaseLinkDDL (see AOracleDatabaseLinkDDL.h).
#include "DDLGenerator/AOracleDatabaseLinkDDL.h"

AOracleDatabaseLinkDDL::AOracleDatabaseLinkDDL(AConnection* pConnection, const CString& owner,
                                               const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleDatabaseLinkDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleDatabaseLinkDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
