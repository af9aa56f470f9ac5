// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProcedureDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleProcedureDDL.h"

IMPLEMENT_DYNAMIC(AOracleProcedureDDL, AOracleObjectDDL)

AOracleProcedureDDL::AOracleProcedureDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
