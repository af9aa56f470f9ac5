// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticTableDDL (see AAnalyticTableDDL.h).
#include "DDLGenerator/AAnalyticTableDDL.h"

AAnalyticTableDDL::AAnalyticTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AAnalyticDDL(pConnection, owner, name)
{
    AAnalyticTableDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AAnalyticTableDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
