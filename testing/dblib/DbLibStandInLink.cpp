// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: a test's hold on the stand-in (see DbLibStandInLink.h).
#include "DbLibStandInLink.h"

#include "core/Modules.h"

namespace
{
template <typename T> void Resolve(HMODULE hModule, LPCSTR name, T& entry)
{
    entry = hModule ? reinterpret_cast<T>(::GetProcAddress(hModule, name)) : nullptr;
}
} // namespace

DbLibStandInLink::DbLibStandInLink()
{
    m_hModule = ::LoadLibrary(LibraryPath());
    Resolve(m_hModule, "sybdbstandin_load_script", m_pLoadScript);
    Resolve(m_hModule, "sybdbstandin_error", m_pError);
    Resolve(m_hModule, "sybdbstandin_record", m_pRecord);
    Resolve(m_hModule, "sybdbstandin_clear_record", m_pClearRecord);
    Resolve(m_hModule, "sybdbstandin_reset", m_pReset);
    if (!m_pLoadScript || !m_pError || !m_pRecord || !m_pClearRecord || !m_pReset)
    {
        if (m_hModule)
            ::FreeLibrary(m_hModule);
        m_hModule = nullptr;
        return;
    }
    m_pReset();
}

DbLibStandInLink::~DbLibStandInLink()
{
    if (!m_hModule)
        return;
    m_pReset();
    ::FreeLibrary(m_hModule);
}

CString DbLibStandInLink::LibraryPath()
{
    return TARVIK_SYBDB_STANDIN;
}

bool DbLibStandInLink::LoadScript(LPCTSTR script, CString* pError)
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

std::vector<CString> DbLibStandInLink::Record() const
{
    std::vector<CString> lines;
    if (!m_hModule)
        return lines;
    CString text(m_pRecord());
    int start = 0;
    for (int end = text.Find('\n'); end >= 0; start = end + 1, end = text.Find('\n', start))
        lines.push_back(text.Mid(start, end - start));
    return lines;
}

std::vector<CString> DbLibStandInLink::Calls(LPCTSTR entryPoint) const
{
    const CString name(entryPoint);
    std::vector<CString> calls;
    for (const CString& line : Record())
        if (line == name || line.Left(name.GetLength() + 1) == name + " ")
            calls.push_back(line);
    return calls;
}

void DbLibStandInLink::ClearRecord()
{
    if (m_hModule)
        m_pClearRecord();
}

FARPROC DbLibStandInLink::Address(LPCSTR name) const
{
    return m_hModule ? ::GetProcAddress(m_hModule, name) : nullptr;
}
