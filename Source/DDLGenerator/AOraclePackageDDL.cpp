// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageDDL (see AOraclePackageDDL.h).
#include "DDLGenerator/AOraclePackageDDL.h"

AOraclePackageDDL::AOraclePackageDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOraclePackageDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOraclePackageDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
