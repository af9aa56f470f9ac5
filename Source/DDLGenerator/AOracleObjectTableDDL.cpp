// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectTableDDL (see AOracleObjectTableDDL.h).
#include "DDLGenerator/AOracleObjectTableDDL.h"

AOracleObjectTableDDL::AOracleObjectTableDDL(AConnection* pConnection, const CString& owner,
                                             const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleObjectTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleObjectTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
