// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTriggerDDL, the generator of an Oracle trigger's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTriggerDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleTriggerDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleTriggerDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
