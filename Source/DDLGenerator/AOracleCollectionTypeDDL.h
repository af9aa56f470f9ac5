// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleCollectionTypeDDL, the generator of an Oracle collection type's CREATE script
// and DROP statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleCollectionTypeDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleCollectionTypeDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleCollectionTypeDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
