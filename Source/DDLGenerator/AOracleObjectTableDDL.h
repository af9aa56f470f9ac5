// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectTableDDL, the generator of an Oracle object table's CREATE script and
// DROP statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleObjectTableDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleObjectTableDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleObjectTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
