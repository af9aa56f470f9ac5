// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleLibraryDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleLibraryDDL.h"

IMPLEMENT_DYNAMIC(AOracleLibraryDDL, AOracleObjectDDL)

AOracleLibraryDDL::AOracleLibraryDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
