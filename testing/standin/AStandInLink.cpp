// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: a test's hold on a stand-in client library (see AStandInLink.h).
#include "AStandInLink.h"

#include "core/Modules.h"

#include <algorithm>
#include <thread>

AStandInLink::AStandInLink(const CString& path, const CString& prefix) : m_strPrefix(prefix)
{
    m_hModule = ::LoadLibrary(path);
    Resolve("load_script", m_pLoadScript);
    Resolve("error", m_pError);
    Resolve("record", m_pRecord);
    Resolve("clear_record", m_pClearRecord);
    Resolve("reset", m_pReset);
}

AStandInLink::~AStandInLink()
{
    if (!m_hModule)
        return;
    // The library stays in memory while another load of it is held, so its state has to be cleared
    // here, before the handle is given up.
    m_pReset();
    ::FreeLibrary(m_hModule);
}

void AStandInLink::Reset()
{
    if (m_hModule)
        m_pReset();
}

void AStandInLink::Unload()
{
    if (m_hModule)
        ::FreeLibrary(m_hModule);
    // The null handle keeps the destructor from freeing the library twice; the pointers already
    // resolved keep their old values and must not be called.
    m_hModule = nullptr;
}

bool AStandInLink::Pass(int (*pEntry)(const char*), LPCTSTR text, CString* pError)
{
    if (!m_hModule)
    {
        if (pError)
            *pError = "the stand-in is not loaded";
        return false;
    }
    if (pEntry(text))
        return true;
    if (pError)
        *pError = m_pError();
    return false;
}

bool AStandInLink::LoadScript(LPCTSTR script, CString* pError)
{
    return Pass(m_pLoadScript, script, pError);
}

std::vector<CString> AStandInLink::Lines(const char* text)
{
    std::vector<CString> lines;
    const CString all(text ? text : "");
    int start = 0;
    // Each line needs its '\n': "a\nb\n" gives "a" and "b", while "a\nb" gives only "a".
    for (int end = all.Find('\n'); end >= 0; start = end + 1, end = all.Find('\n', start))
        lines.push_back(all.Mid(start, end - start));
    return lines;
}

std::vector<CString> AStandInLink::Record() const
{
    return m_hModule ? Lines(m_pRecord()) : std::vector<CString>();
}

std::vector<CString> AStandInLink::Calls(LPCTSTR entryPoint) const
{
    const CString name(entryPoint);
    std::vector<CString> calls;
    // The added blank keeps "sql" from matching a line such as "sqlfree 1".
    for (const CString& line : Record())
        if (line == name || line.Left(name.GetLength() + 1) == name + " ")
            calls.push_back(line);
    return calls;
}

void AStandInLink::ClearRecord()
{
    if (m_hModule)
        m_pClearRecord();
}

void AStandInLink::WaitUntilRecorded(LPCTSTR line) const
{
    const CString wanted(line);
    for (;;)
    {
        const std::vector<CString> record = Record();
        if (std::find(record.begin(), record.end(), wanted) != record.end())
            return;
        std::this_thread::yield();
    }
}

FARPROC AStandInLink::Address(LPCSTR name) const
{
    return m_hModule ? ::GetProcAddress(m_hModule, name) : nullptr;
}
