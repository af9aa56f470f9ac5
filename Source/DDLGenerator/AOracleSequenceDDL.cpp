// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSequenceDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleSequenceDDL.h"

IMPLEMENT_DYNAMIC(AOracleSequenceDDL, AOracleObjectDDL)

AOracleSequenceDDL::AOracleSequenceDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
