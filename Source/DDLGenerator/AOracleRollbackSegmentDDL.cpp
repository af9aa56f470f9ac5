// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleRollbackSegmentDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"

IMPLEMENT_DYNAMIC(AOracleRollbackSegmentDDL, AOracleObjectDDL)

AOracleRollbackSegmentDDL::AOracleRollbackSegmentDDL(AConnection* pConnection, const CString& owner,
                                                     const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
