// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMSSQLDDL, the base of the SQL Server generators. Names are written bare,
// or in square brackets when they are no plain identifier or a reserved word of the dialect; the
// owner is the database. The SQL Server tree nodes make its generators.
#pragma once

#include "DDLGenerator/ADDLGenerator.h"

class AMSSQLDDL : public ADDLGenerator
{
public:
    // Forwards to the root's Init.
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "owner.dbo.name" with PrefixSchema, else the name; each part through QuoteName.
    CString GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The name as SQL Server statements write it (QuoteDialectName).
    static CString QuoteName(const CString& name);

protected:
    // The root with the connection (not owned), the owner and the name, through Init.
    AMSSQLDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
