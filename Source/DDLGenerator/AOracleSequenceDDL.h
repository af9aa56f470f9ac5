// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSequenceDDL, the generator of an Oracle sequence's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleSequenceDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleSequenceDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleSequenceDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
