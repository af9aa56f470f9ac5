// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageBodyDDL keeps what the extract run needs.
#include "DDLGenerator/AOraclePackageBodyDDL.h"

IMPLEMENT_DYNAMIC(AOraclePackageBodyDDL, AOracleObjectDDL)

AOraclePackageBodyDDL::AOraclePackageBodyDDL(AConnection* pConnection, const CString& owner,
                                             const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
