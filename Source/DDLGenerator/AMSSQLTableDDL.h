// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMSSQLTableDDL, the generator of the script of a SQL Server table.
// Made by the SQL Server tree nodes and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AMSSQLDDL.h"

class AMSSQLTableDDL : public AMSSQLDDL
{
public:
    static constexpr int kObjectKind = 704;
    static constexpr int kOrder = 10;

    // The connection (not owned), the owner and the name; order 10, object kind 704.
    AMSSQLTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
