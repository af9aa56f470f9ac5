// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleViewDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleViewDDL.h"

IMPLEMENT_DYNAMIC(AOracleViewDDL, AOracleObjectDDL)

AOracleViewDDL::AOracleViewDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
