// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageDDL keeps what the extract run needs.
#include "DDLGenerator/AOraclePackageDDL.h"

IMPLEMENT_DYNAMIC(AOraclePackageDDL, AOracleObjectDDL)

AOraclePackageDDL::AOraclePackageDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
