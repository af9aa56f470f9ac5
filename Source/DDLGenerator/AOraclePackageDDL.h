// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageDDL, the generator of an Oracle package specification's CREATE script
// and DROP statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOraclePackageDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOraclePackageDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOraclePackageDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
