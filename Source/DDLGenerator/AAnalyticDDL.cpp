// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AAnalyticDDL, the base of the SAND Analytic Server generators, and its
// catalogue query.
#include "DDLGenerator/AAnalyticDDL.h"

#include "Kernel/AAnalyticCursor.h"
#include "Base/QuoteIdentifier.h"

// Gives the SAND Analytic Server generators their naming, quoting and catalogue queries on top of
// the root generator, which stores the connection, owner and name passed through Init here. A
// generator puts Escaped names, or an id that IsNumber accepted, into a statement and builds a
// CatalogueQuery from it. It then calls Execute, reads the columns after each Fetch that returns
// TRUE, and ends with Close. The next Fetch reuses the same buffers, so a value needed longer has
// to be copied.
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

CString AAnalyticDDL::Escaped(const CString& text)
{
    CString doubled = text;
    doubled.Replace("'", "''");
    return doubled;
}

BOOL AAnalyticDDL::IsNumber(const CString& text)
{
    // The loop below would accept an empty text, which would leave a hole in the statement it is
    // put into.
    if (text.IsEmpty())
        return FALSE;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
    return TRUE;
}

CString AAnalyticDDL::GetQualifiedName(AConnection*, CString* pOwner, CString* pName)
{
    return QualifiedText(QuoteName(TextOf(pOwner)), QuoteName(TextOf(pName)), ".");
}

AAnalyticDDL::CatalogueQuery::CatalogueQuery(AConnection* pConnection, const CString& statement, int nColumns)
{
    CString text = statement;
    m_pCursor = std::make_unique<AAnalyticCursor>(pConnection, &text, 0);
    for (int i = 0; i < nColumns; ++i)
    {
        // Each buffer is its own heap object, so the address given to the cursor stays the same
        // when the vector grows.
        m_values.push_back(std::make_unique<CString>(' ', 4096));
        m_pCursor->describeSelect(pConnection, m_values.back().get());
    }
}

// Defined here, where AAnalyticCursor is a complete type, as the unique_ptr needs to delete it.
AAnalyticDDL::CatalogueQuery::~CatalogueQuery() = default;

BOOL AAnalyticDDL::CatalogueQuery::Execute()
{
    if (m_pCursor->execute(0) == 0)
        return TRUE;
    m_pCursor->display_error();
    m_pCursor->close();
    return FALSE;
}

BOOL AAnalyticDDL::CatalogueQuery::Fetch()
{
    // Any result other than 0 ends the caller's loop, whatever its cause.
    return m_pCursor->fetch() == 0;
}

void AAnalyticDDL::CatalogueQuery::Close()
{
    m_pCursor->close();
}
