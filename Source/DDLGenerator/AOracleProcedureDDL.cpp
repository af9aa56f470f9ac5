// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProcedureDDL (see AOracleProcedureDDL.h).
#include "DDLGenerator/AOracleProcedureDDL.h"

AOracleProcedureDDL::AOracleProcedureDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleProcedureDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleProcedureDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
