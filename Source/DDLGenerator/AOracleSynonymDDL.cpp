// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSynonymDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleSynonymDDL.h"

IMPLEMENT_DYNAMIC(AOracleSynonymDDL, AOracleObjectDDL)

AOracleSynonymDDL::AOracleSynonymDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
