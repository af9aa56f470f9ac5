// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: a test's hold on the stand-in (see OciStandInLink.h).
#include "OciStandInLink.h"

#include "core/Modules.h"

namespace
{
std::vector<CString> Lines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (int end = text.Find('\n'); end >= 0; start = end + 1, end = text.Find('\n', start))
        lines.push_back(text.Mid(start, end - start));
    return lines;
}
} // namespace

template <typename T> void OciStandInLink::Resolve(LPCSTR name, T& entry)
{
    entry = m_hModule ? reinterpret_cast<T>(::GetProcAddress(m_hModule, name)) : nullptr;
}

OciStandInLink::OciStandInLink()
{
    m_hModule = ::LoadLibrary(LibraryPath());
    Resolve("ocistandin_load_script", m_pLoadScript);
    Resolve("ocistandin_error", m_pError);
    Resolve("ocistandin_record", m_pRecord);
    Resolve("ocistandin_clear_record", m_pClearRecord);
    Resolve("ocistandin_sql", m_pSql);
    Resolve("ocistandin_query", m_pQuery);
    Resolve("ocistandin_break_count", m_pBreakCount);
    Resolve("ocistandin_reset_count", m_pResetCount);
    Resolve("ocistandin_reset", m_pReset);
    if (!m_pLoadScript || !m_pError || !m_pRecord || !m_pClearRecord || !m_pSql || !m_pQuery || !m_pBreakCount ||
        !m_pResetCount || !m_pReset)
    {
        if (m_hModule)
            ::FreeLibrary(m_hModule);
        m_hModule = nullptr;
        return;
    }
    m_pReset();
}

OciStandInLink::~OciStandInLink()
{
    if (!m_hModule)
        return;
    m_pReset();
    ::FreeLibrary(m_hModule);
}

CString OciStandInLink::LibraryPath()
{
    return TARVIK_OCI_STANDIN;
}

bool OciStandInLink::LoadScript(LPCTSTR script, CString* pError)
{
    if (!m_hModule)
    {
        if (pError)
            *pError = "the stand-in is not loaded";
        return false;
    }
    if (m_pLoadScript(script))
        return true;
    if (pError)
        *pError = m_pError();
    return false;
}

bool OciStandInLink::Sql(LPCTSTR sql, CString* pError)
{
    if (!m_hModule)
    {
        if (pError)
            *pError = "the stand-in is not loaded";
        return false;
    }
    if (m_pSql(sql))
        return true;
    if (pError)
        *pError = m_pError();
    return false;
}

std::vector<CString> OciStandInLink::Query(LPCTSTR sql) const
{
    const char* rows = m_hModule ? m_pQuery(sql) : nullptr;
    return rows ? Lines(rows) : std::vector<CString>();
}

std::vector<CString> OciStandInLink::Record() const
{
    return m_hModule ? Lines(m_pRecord()) : std::vector<CString>();
}

std::vector<CString> OciStandInLink::Calls(LPCTSTR entryPoint) const
{
    const CString name(entryPoint);
    std::vector<CString> calls;
    for (const CString& line : Record())
        if (line == name || line.Left(name.GetLength() + 1) == name + " ")
            calls.push_back(line);
    return calls;
}

std::vector<CString> OciStandInLink::Statements() const
{
    // The stand-in writes "statement TEXT" for each statement that ran (not only described).
    std::vector<CString> statements;
    for (const CString& line : Calls("statement"))
        statements.push_back(line.Mid(10));
    return statements;
}

void OciStandInLink::ClearRecord()
{
    if (m_hModule)
        m_pClearRecord();
}

int OciStandInLink::BreakCount() const
{
    return m_hModule ? m_pBreakCount() : 0;
}

int OciStandInLink::ResetCount() const
{
    return m_hModule ? m_pResetCount() : 0;
}

FARPROC OciStandInLink::Address(LPCSTR name) const
{
    return m_hModule ? ::GetProcAddress(m_hModule, name) : nullptr;
}
