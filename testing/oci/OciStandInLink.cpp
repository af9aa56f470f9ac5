// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: a test's hold on the stand-in (see OciStandInLink.h).
#include "OciStandInLink.h"

OciStandInLink::OciStandInLink() : AStandInLink(LibraryPath(), "ocistandin")
{
    Resolve("sql", m_pSql);
    Resolve("query", m_pQuery);
    Resolve("break_count", m_pBreakCount);
    Resolve("reset_count", m_pResetCount);
    Resolve("set_row_hook", m_pSetRowHook);
    Resolve("set_recording", m_pSetRecording);
    Reset();
}

CString OciStandInLink::LibraryPath()
{
    return TARVIK_OCI_STANDIN;
}

bool OciStandInLink::Sql(LPCTSTR sql, CString* pError)
{
    return Pass(m_pSql, sql, pError);
}

std::vector<CString> OciStandInLink::Query(LPCTSTR sql) const
{
    return IsLoaded() ? Lines(m_pQuery(sql)) : std::vector<CString>();
}

std::vector<CString> OciStandInLink::Statements() const
{
    // The stand-in writes "statement TEXT" for each statement that ran (not only described).
    std::vector<CString> statements;
    // "statement " is 10 characters, so "statement SELECT 1" yields "SELECT 1".
    for (const CString& line : Calls("statement"))
        statements.push_back(line.Mid(10));
    return statements;
}

void OciStandInLink::SetRecording(bool bOn)
{
    if (IsLoaded())
        m_pSetRecording(bOn ? 1 : 0);
}

int OciStandInLink::BreakCount() const
{
    return IsLoaded() ? m_pBreakCount() : 0;
}

int OciStandInLink::ResetCount() const
{
    return IsLoaded() ? m_pResetCount() : 0;
}

void OciStandInLink::SetRowHook(LPCTSTR pattern, int row, std::function<void()> call)
{
    if (!IsLoaded())
        return;
    // Unhook before replacing m_rowHook, as a fetch could otherwise call the function during its
    // assignment; an empty `call` then simply stays unhooked.
    m_pSetRowHook(nullptr, 0, nullptr, nullptr);
    m_rowHook = std::move(call);
    if (m_rowHook)
        m_pSetRowHook(pattern, row, CallRowHook, this);
}

void OciStandInLink::CallRowHook(void* context)
{
    static_cast<OciStandInLink*>(context)->m_rowHook();
}
