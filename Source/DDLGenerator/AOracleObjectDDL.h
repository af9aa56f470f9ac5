// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectDDL, the base of the Oracle generators (stored code,
// tables, indexes, users ...). It writes Oracle names through the program's identifier quoting,
// the CREATE keyword, the comment lines and the object's GRANT statements from sys.all_tab_privs.
// AOracleUtil's extract helpers and the Oracle tree nodes make its generators.
#pragma once

#include "DDLGenerator/ADDLGenerator.h"

class AOracleObjectDDL : public ADDLGenerator
{
public:
    // Forwards to the root's Init.
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "owner.name" with PrefixSchema, else the name; each part quoted where Oracle needs it.
    CString GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeGrants: one "GRANT privilege ON name TO grantee[ WITH GRANT OPTION]" statement
    // per row of sys.all_tab_privs for the object (ordered by grantee and privilege), each ended by
    // a line holding "/". Empty without the option, without rows, or when the query fails (no
    // message is shown).
    CString GetGrants(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The name as Oracle statements write it (QuoteIdentifier on the connection).
    CString QuoteName(AConnection* pConnection, const CString& name) const;

protected:
    // The root with the connection (not owned), the owner and the name, through Init.
    AOracleObjectDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
