// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleIndexDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleIndexDDL.h"

IMPLEMENT_DYNAMIC(AOracleIndexDDL, AOracleObjectDDL)

AOracleIndexDDL::AOracleIndexDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
