// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProfileDDL (see AOracleProfileDDL.h).
#include "DDLGenerator/AOracleProfileDDL.h"

AOracleProfileDDL::AOracleProfileDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleProfileDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleProfileDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
