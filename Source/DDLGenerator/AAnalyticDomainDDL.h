// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticDomainDDL, the generator of the script of a SAND Analytic Server
// domain: DROP DOMAIN, CREATE DOMAIN with its type and collation, and the USAGE grants. Made by
// the SAND Analytic Server tree nodes and owned by the application's extract list. The domain
// form's CREATE DOMAIN from its controls is built by Dialogs/SandAnalyticServerDialogs/AAnalyticDomainSql.
#pragma once

#include "DDLGenerator/AAnalyticDDL.h"

class AAnalyticDomainDDL : public AAnalyticDDL
{
public:
    static constexpr int kObjectKind = 1006;
    static constexpr int kOrder = 50;

    // The connection (not owned), the owner and the name; order 50, object kind 1006.
    AAnalyticDomainDDL(AConnection* pConnection, const CString& owner, const CString& name);
    ~AAnalyticDomainDDL() override;
    // The drop statement, CREATE DOMAIN and the grants, normalised; a failing query or a domain
    // the catalogue does not hold gives the comment line alone.
    CString GetCreateScript() override;
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "DROP DOMAIN <qualified name>" and the terminator with IncludeDrop, else empty.
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeGrants, "GRANT USAGE ON DOMAIN ... TO ..." per grantee, else empty.
    CString GetGrants(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The COLLATE clause of a collation number ("2260" to "2263"); empty for any other value.
    static CString CollationClause(const CString& collation);
};
