// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleClusterDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleClusterDDL.h"

IMPLEMENT_DYNAMIC(AOracleClusterDDL, AOracleObjectDDL)

AOracleClusterDDL::AOracleClusterDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
