// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageBodyDDL (see AOraclePackageBodyDDL.h).
#include "DDLGenerator/AOraclePackageBodyDDL.h"

AOraclePackageBodyDDL::AOraclePackageBodyDDL(AConnection* pConnection, const CString& owner,
                                             const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOraclePackageBodyDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOraclePackageBodyDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
