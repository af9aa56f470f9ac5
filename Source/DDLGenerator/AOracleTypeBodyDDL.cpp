// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeBodyDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleTypeBodyDDL.h"

IMPLEMENT_DYNAMIC(AOracleTypeBodyDDL, AOracleObjectDDL)

AOracleTypeBodyDDL::AOracleTypeBodyDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
