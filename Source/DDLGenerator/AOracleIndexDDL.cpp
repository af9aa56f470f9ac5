// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleIndexDDL (see AOracleIndexDDL.h).
#include "DDLGenerator/AOracleIndexDDL.h"

AOracleIndexDDL::AOracleIndexDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleIndexDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleIndexDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
