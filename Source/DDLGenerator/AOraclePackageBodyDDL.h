// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOraclePackageBodyDDL, the generator of an Oracle package body's CREATE script and
// DROP statement. Made by AOracleUtil's extract helpers and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOraclePackageBodyDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOraclePackageBodyDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOraclePackageBodyDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
