// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTablespaceDDL (see AOracleTablespaceDDL.h).
#include "DDLGenerator/AOracleTablespaceDDL.h"

AOracleTablespaceDDL::AOracleTablespaceDDL(AConnection* pConnection, const CString& owner,
                                           const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleTablespaceDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTablespaceDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
