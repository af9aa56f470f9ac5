// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleLibraryDDL, the generator of an Oracle library's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleLibraryDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleLibraryDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleLibraryDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
