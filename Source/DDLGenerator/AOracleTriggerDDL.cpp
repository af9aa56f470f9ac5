// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTriggerDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleTriggerDDL.h"

IMPLEMENT_DYNAMIC(AOracleTriggerDDL, AOracleObjectDDL)

AOracleTriggerDDL::AOracleTriggerDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
