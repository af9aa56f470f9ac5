// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTableDDL, the generator of an Oracle relational table's CREATE script and
// DROP statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTableDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleTableDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
