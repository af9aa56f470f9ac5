// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSequenceDDL (see AOracleSequenceDDL.h).
#include "DDLGenerator/AOracleSequenceDDL.h"

AOracleSequenceDDL::AOracleSequenceDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleSequenceDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleSequenceDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
