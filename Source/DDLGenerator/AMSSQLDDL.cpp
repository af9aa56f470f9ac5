// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMSSQLDDL, the base of the SQL Server generators.
#include "DDLGenerator/AMSSQLDDL.h"

#include "Base/QuoteIdentifier.h"

AMSSQLDDL::AMSSQLDDL(AConnection* pConnection, const CString& owner, const CString& name)
{
    CString ownerCopy = owner, nameCopy = name;
    AMSSQLDDL::Init(pConnection, &ownerCopy, &nameCopy);
}

void AMSSQLDDL::Init(AConnection* pConnection, CString* pOwner, CString* pName)
{
    ADDLGenerator::Init(pConnection, pOwner, pName);
}

CString AMSSQLDDL::QuoteName(const CString& name)
{
    return QuoteDialectName(QUOTE_MSSQL, name);
}

CString AMSSQLDDL::GetQualifiedName(AConnection*, CString* pOwner, CString* pName)
{
    return QualifiedText(QuoteName(TextOf(pOwner)), QuoteName(TextOf(pName)), ".dbo.");
}
