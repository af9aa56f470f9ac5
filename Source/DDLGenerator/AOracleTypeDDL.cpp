// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleTypeDDL.h"

IMPLEMENT_DYNAMIC(AOracleTypeDDL, AOracleObjectDDL)

AOracleTypeDDL::AOracleTypeDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
