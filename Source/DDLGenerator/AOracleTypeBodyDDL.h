// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTypeBodyDDL, the generator of an Oracle type body's CREATE script and DROP
// statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTypeBodyDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleTypeBodyDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleTypeBodyDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
