// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProcedureDDL, the generator of an Oracle procedure's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleProcedureDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleProcedureDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleProcedureDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
