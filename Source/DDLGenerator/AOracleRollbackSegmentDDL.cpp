// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleRollbackSegmentDDL (see AOracleRollbackSegmentDDL.h).
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"

AOracleRollbackSegmentDDL::AOracleRollbackSegmentDDL(AConnection* pConnection, const CString& owner,
                                                     const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleRollbackSegmentDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleRollbackSegmentDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}
