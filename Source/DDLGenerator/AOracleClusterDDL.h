// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleClusterDDL, the generator of an Oracle cluster's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleClusterDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleClusterDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleClusterDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
