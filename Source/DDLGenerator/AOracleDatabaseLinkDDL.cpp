// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleDatabaseLinkDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleDatabaseLinkDDL.h"

IMPLEMENT_DYNAMIC(AOracleDatabaseLinkDDL, AOracleObjectDDL)

AOracleDatabaseLinkDDL::AOracleDatabaseLinkDDL(AConnection* pConnection, const CString& owner,
                                               const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
