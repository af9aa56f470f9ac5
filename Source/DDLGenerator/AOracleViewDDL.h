// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleViewDDL, the generator of an Oracle view's CREATE script and DROP statement.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleViewDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleViewDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleViewDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
