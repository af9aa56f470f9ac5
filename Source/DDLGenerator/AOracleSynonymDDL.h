// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSynonymDDL, the generator of an Oracle synonym's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleSynonymDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleSynonymDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleSynonymDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
