// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTriggerDDL (see AOracleTriggerDDL.h).
#include "DDLGenerator/AOracleTriggerDDL.h"

AOracleTriggerDDL::AOracleTriggerDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleTriggerDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTriggerDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
