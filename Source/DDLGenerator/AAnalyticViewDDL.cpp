// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticViewDDL (see AAnalyticViewDDL.h).
#include "DDLGenerator/AAnalyticViewDDL.h"

AAnalyticViewDDL::AAnalyticViewDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AAnalyticDDL(pConnection, owner, name)
{
    AAnalyticViewDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AAnalyticViewDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
