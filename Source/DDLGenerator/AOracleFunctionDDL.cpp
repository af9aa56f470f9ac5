// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleFunctionDDL (see AOracleFunctionDDL.h).
#include "DDLGenerator/AOracleFunctionDDL.h"

AOracleFunctionDDL::AOracleFunctionDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleFunctionDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleFunctionDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
