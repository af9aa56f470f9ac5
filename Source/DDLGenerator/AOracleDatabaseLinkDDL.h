// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleDatabaseLinkDDL, the generator of an Oracle database link's CREATE script and
// DROP statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleDatabaseLinkDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleDatabaseLinkDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleDatabaseLinkDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
