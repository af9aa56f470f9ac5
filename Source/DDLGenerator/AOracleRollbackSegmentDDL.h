// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleRollbackSegmentDDL, the generator of an Oracle rollback segment's CREATE
// script and DROP statement. Made by AOracleUtil's extract helpers and owned by the application's extract
// list.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleRollbackSegmentDDL : public AOracleObjectDDL
{
    DECLARE_DYNAMIC(AOracleRollbackSegmentDDL)

public:
    // Keeps the connection (not owned), the owner and the name for the extract run.
    AOracleRollbackSegmentDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
