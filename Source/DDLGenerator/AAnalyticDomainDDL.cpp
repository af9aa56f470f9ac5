// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticDomainDDL (see AAnalyticDomainDDL.h).
#include "DDLGenerator/AAnalyticDomainDDL.h"

AAnalyticDomainDDL::AAnalyticDomainDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AAnalyticDDL(pConnection, owner, name)
{
    AAnalyticDomainDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AAnalyticDomainDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
