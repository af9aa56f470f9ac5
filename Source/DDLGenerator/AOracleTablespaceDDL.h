// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTablespaceDDL, the generator of an Oracle tablespace's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTablespaceDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleTablespaceDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleTablespaceDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
