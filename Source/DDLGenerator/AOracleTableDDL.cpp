// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTableDDL (see AOracleTableDDL.h).
#include "DDLGenerator/AOracleTableDDL.h"

AOracleTableDDL::AOracleTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
