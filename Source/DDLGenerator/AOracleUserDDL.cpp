// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleUserDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleUserDDL.h"

IMPLEMENT_DYNAMIC(AOracleUserDDL, AOracleObjectDDL)

AOracleUserDDL::AOracleUserDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
