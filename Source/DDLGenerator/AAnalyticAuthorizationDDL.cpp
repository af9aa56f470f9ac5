// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticAuthorizationDDL (see AAnalyticAuthorizationDDL.h).
#include "DDLGenerator/AAnalyticAuthorizationDDL.h"

AAnalyticAuthorizationDDL::AAnalyticAuthorizationDDL(AConnection* pConnection, const CString& owner,
                                                     const CString& name)
    : AAnalyticDDL(pConnection, owner, name)
{
    AAnalyticAuthorizationDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AAnalyticAuthorizationDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
