// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticDDL, the base of the SAND Analytic Server generators.
#include "DDLGenerator/AAnalyticDDL.h"

#include "QuoteIdentifier.h"

AAnalyticDDL::AAnalyticDDL(AConnection* pConnection, const CString& owner, const CString& name)
{
    CString ownerCopy = owner, nameCopy = name;
    AAnalyticDDL::Init(pConnection, &ownerCopy, &nameCopy);
}

void AAnalyticDDL::Init(AConnection* pConnection, CString* pOwner, CString* pName)
{
    ADDLGenerator::Init(pConnection, pOwner, pName);
}

CString AAnalyticDDL::QuoteName(const CString& name)
{
    return QuoteDialectName(QUOTE_ANALYTIC, name);
}

CString AAnalyticDDL::GetQualifiedName(AConnection*, CString* pOwner, CString* pName)
{
    return QualifiedText(QuoteName(TextOf(pOwner)), QuoteName(TextOf(pName)), ".");
}
