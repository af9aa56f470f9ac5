// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticDomainDDL, the generator of the script of a SAND Analytic Server domain.
// Made by the SAND Analytic Server tree nodes and owned by the application's extract list.
#pragma once

#include "DDLGenerator/AAnalyticDDL.h"

class AAnalyticDomainDDL : public AAnalyticDDL
{
public:
    static constexpr int kObjectKind = 1006;
    static constexpr int kOrder = 50;

    // The connection (not owned), the owner and the name; order 50, object kind 1006.
    AAnalyticDomainDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
};
