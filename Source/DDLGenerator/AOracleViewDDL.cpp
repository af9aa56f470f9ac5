// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleViewDDL (see AOracleViewDDL.h).
#include "DDLGenerator/AOracleViewDDL.h"

AOracleViewDDL::AOracleViewDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleViewDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleViewDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
