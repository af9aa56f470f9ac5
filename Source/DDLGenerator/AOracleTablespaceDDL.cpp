// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTablespaceDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleTablespaceDDL.h"

IMPLEMENT_DYNAMIC(AOracleTablespaceDDL, AOracleObjectDDL)

AOracleTablespaceDDL::AOracleTablespaceDDL(AConnection* pConnection, const CString& owner,
                                           const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
