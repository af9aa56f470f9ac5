// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProfileDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleProfileDDL.h"

IMPLEMENT_DYNAMIC(AOracleProfileDDL, AOracleObjectDDL)

AOracleProfileDDL::AOracleProfileDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
