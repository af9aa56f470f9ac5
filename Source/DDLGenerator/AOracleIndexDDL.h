// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleIndexDDL, the generator of an Oracle index's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleIndexDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleIndexDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleIndexDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
