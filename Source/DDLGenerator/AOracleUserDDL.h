// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleUserDDL, the generator of an Oracle user's CREATE script and DROP statement.
// Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleUserDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleUserDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleUserDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
