// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectTableDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleObjectTableDDL.h"

IMPLEMENT_DYNAMIC(AOracleObjectTableDDL, AOracleObjectDDL)

AOracleObjectTableDDL::AOracleObjectTableDDL(AConnection* pConnection, const CString& owner,
                                             const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
