// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlDDL, the base of the MySQL generators. Names are written bare,
// or in back quotes when they are no plain identifier or a reserved word of the dialect; the
// owner is the database. AMySqlUtil's extract helpers and the MySQL tree nodes make its generators.
#pragma once

#include "DDLGenerator/ADDLGenerator.h"

class AMySqlDDL : public ADDLGenerator
{
public:
    // Forwards to the root's Init.
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "owner.name" with PrefixSchema, else the name; each part through QuoteName.
    CString GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The name as MySQL statements write it (QuoteDialectName).
    static CString QuoteName(const CString& name);

protected:
    // The root with the connection (not owned), the owner and the name, through Init.
    AMySqlDDL(AConnection* pConnection, const CString& owner, const CString& name);
};
