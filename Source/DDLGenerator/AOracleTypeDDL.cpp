// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeDDL (see AOracleTypeDDL.h).
#include "DDLGenerator/AOracleTypeDDL.h"

AOracleTypeDDL::AOracleTypeDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleTypeDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTypeDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
