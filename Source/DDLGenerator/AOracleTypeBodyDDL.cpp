// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeBodyDDL (see AOracleTypeBodyDDL.h).
#include "DDLGenerator/AOracleTypeBodyDDL.h"

AOracleTypeBodyDDL::AOracleTypeBodyDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleTypeBodyDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTypeBodyDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
