// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleCollectionTypeDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleCollectionTypeDDL.h"

IMPLEMENT_DYNAMIC(AOracleCollectionTypeDDL, AOracleObjectDDL)

AOracleCollectionTypeDDL::AOracleCollectionTypeDDL(AConnection* pConnection, const CString& owner,
                                                   const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
}
