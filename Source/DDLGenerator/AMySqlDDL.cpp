// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlDDL, the base of the MySQL generators.
#include "DDLGenerator/AMySqlDDL.h"

#include "QuoteIdentifier.h"

AMySqlDDL::AMySqlDDL(AConnection* pConnection, const CString& owner, const CString& name)
{
    CString ownerCopy = owner, nameCopy = name;
    AMySqlDDL::Init(pConnection, &ownerCopy, &nameCopy);
}

void AMySqlDDL::Init(AConnection* pConnection, CString* pOwner, CString* pName)
{
    ADDLGenerator::Init(pConnection, pOwner, pName);
}

CString AMySqlDDL::QuoteName(const CString& name)
{
    return QuoteDialectName(QUOTE_MYSQL, name);
}

CString AMySqlDDL::GetQualifiedName(AConnection*, CString* pOwner, CString* pName)
{
    return QualifiedText(QuoteName(TextOf(pOwner)), QuoteName(TextOf(pName)), ".");
}
