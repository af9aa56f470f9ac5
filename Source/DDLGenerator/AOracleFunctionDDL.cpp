// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleFunctionDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleFunctionDDL.h"

IMPLEMENT_DYNAMIC(AOracleFunctionDDL, AOracleObjectDDL)

AOracleFunctionDDL::AOracleFunctionDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
