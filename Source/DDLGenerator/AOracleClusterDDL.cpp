// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleClusterDDL (see AOracleClusterDDL.h).
#include "DDLGenerator/AOracleClusterDDL.h"

AOracleClusterDDL::AOracleClusterDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleClusterDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleClusterDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
