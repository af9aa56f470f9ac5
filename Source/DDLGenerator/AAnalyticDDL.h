// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticDDL, the base of the SAND Analytic Server generators. Names are written
// bare, or in double quotes when they are no plain identifier or a reserved word of the dialect; the owner is
// the schema. The SAND Analytic Server tree nodes make its generators.
#pragma once

#include "DDLGenerator/ADDLGenerator.h"

class AAnalyticDDL : public ADDLGenerator
{
public:
    // Forwards to the root's Init.
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "owner.name" with PrefixSchema, else the name; each part through QuoteName.
    CString GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The name as SAND Analytic Server statements write it (QuoteDialectName).
    static CString QuoteName(const CString& name);

protected:
    // The root with the connection (not owned), the owner and the name, through Init.
    AAnalyticDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
