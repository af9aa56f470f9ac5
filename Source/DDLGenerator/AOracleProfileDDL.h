// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleProfileDDL, the generator of an Oracle profile's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleProfileDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleProfileDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleProfileDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
