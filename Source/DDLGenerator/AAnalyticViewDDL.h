// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticViewDDL, the generator of the script of a SAND Analytic Server view.
// Made by the SAND Analytic Server tree nodes and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AAnalyticDDL.h"

class AAnalyticViewDDL : public AAnalyticDDL
{
public:
    static constexpr int kObjectKind = 1004;
    static constexpr int kOrder = 10;

    // The connection (not owned), the owner and the name; order 10, object kind 1004.
    AAnalyticViewDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
