// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleUserDDL (see AOracleUserDDL.h).
#include "DDLGenerator/AOracleUserDDL.h"

AOracleUserDDL::AOracleUserDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleUserDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleUserDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
