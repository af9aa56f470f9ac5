// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleFunctionDDL, the generator of an Oracle function's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleFunctionDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleFunctionDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleFunctionDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
