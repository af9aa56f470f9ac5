// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeDDL, the generator of an Oracle object type's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTypeDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleTypeDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleTypeDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
