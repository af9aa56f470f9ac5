// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleCollectionTypeDDL (see AOracleCollectionTypeDDL.h).
#include "DDLGenerator/AOracleCollectionTypeDDL.h"

AOracleCollectionTypeDDL::AOracleCollectionTypeDDL(AConnection* pConnection, const CString& owner,
                                                   const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleCollectionTypeDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleCollectionTypeDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
