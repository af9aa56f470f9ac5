// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTableDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleTableDDL.h"

IMPLEMENT_DYNAMIC(AOracleTableDDL, AOracleObjectDDL)

AOracleTableDDL::AOracleTableDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
