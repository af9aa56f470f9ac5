// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OpenAPI: a test's hold on the stand-in (see IiapiStandInLink.h).
#include "IiapiStandInLink.h"

IiapiStandInLink::IiapiStandInLink() : AStandInLink(LibraryPath(), "iiapistandin")
{
    Resolve("sql", m_pSql);
    Resolve("query", m_pQuery);
    Reset();
}

CString IiapiStandInLink::LibraryPath()
{
    return TARVIK_IIAPI_STANDIN;
}

bool IiapiStandInLink::Sql(LPCTSTR sql, CString* pError)
{
    return Pass(m_pSql, sql, pError);
}

std::vector<CString> IiapiStandInLink::Query(LPCTSTR sql) const
{
    return IsLoaded() ? Lines(m_pQuery(sql)) : std::vector<CString>();
}

std::vector<CString> IiapiStandInLink::Statements() const
{
    std::vector<CString> statements;
    for (const CString& line : Calls("IIapi_query"))
        statements.push_back(line.Mid(12));
    return statements;
}
