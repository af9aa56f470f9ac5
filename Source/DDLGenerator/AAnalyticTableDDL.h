// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticTableDDL, the generator of the script of a SAND Analytic Server table.
// Made by the SAND Analytic Server tree nodes and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AAnalyticDDL.h"

class AAnalyticTableDDL : public AAnalyticDDL
{
public:
    static constexpr int kObjectKind = 1002;
    static constexpr int kOrder = 25;

    // The connection (not owned), the owner and the name; order 25, object kind 1002.
    AAnalyticTableDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
