// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support for the connection layer: the recording handlers behind
// AConnectionServicesRecorder.
#include "AConnectionServicesRecorder.h"

#include "Connection/AConnectionServices.h"

#include "core/SettingsFolder.h"

namespace
{
// The installed handlers are static functions that receive no object, so they reach the recorder
// through this pointer. They don't test it for null; it has to be set for as long as they are
// installed.
AConnectionServicesRecorder* g_pActive = nullptr;
// There is one slot only, which is why recorders must not overlap: a second one would store the
// first one's handlers here and lose the program's own.
AConnectionServices::Handlers g_previous;
} // namespace

AConnectionServicesRecorder::AConnectionServicesRecorder()
{
    // Set before Install, because a handler may be called from then on.
    g_pActive = this;
    // What the recorder does not record (the program's workers, settings and hints) stays.
    AConnectionServices::Handlers handlers = AConnectionServices::Installed();
    handlers.showMessage = &ShowMessage;
    handlers.isTraceActive = &IsTraceActive;
    handlers.traceLog = &TraceLog;
    handlers.writeOutputText = &WriteOutputText;
    handlers.getXMLPath = &GetXMLPath;
    g_previous = AConnectionServices::Install(handlers);
}

AConnectionServicesRecorder::~AConnectionServicesRecorder()
{
    // The reverse of the constructor's order: the old handlers go back in before the pointer they
    // no longer need is cleared.
    AConnectionServices::Install(g_previous);
    g_pActive = nullptr;
}

void AConnectionServicesRecorder::SetTraceActive(bool bActive)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bTraceActive = bActive;
}

void AConnectionServicesRecorder::SetXMLPath(const CString& path)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_strXMLPath = path;
}

// Returns a copy made under the lock, so a test can walk through it while other threads go on
// recording.
std::vector<AConnectionServicesRecorder::Message> AConnectionServicesRecorder::Messages() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_messages;
}

std::vector<CString> AConnectionServicesRecorder::OutputLines() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_output;
}

std::vector<CString> AConnectionServicesRecorder::TraceLines() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_trace;
}

// Empties the three records but keeps the trace switch and the data folder.
void AConnectionServicesRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_messages.clear();
    m_output.clear();
    m_trace.clear();
}

void AConnectionServicesRecorder::ShowMessage(LPCTSTR text, LPCTSTR title, UINT type)
{
    std::lock_guard<std::mutex> lock(g_pActive->m_lock);
    g_pActive->m_messages.push_back(Message{text, title, type});
}

BOOL AConnectionServicesRecorder::IsTraceActive()
{
    std::lock_guard<std::mutex> lock(g_pActive->m_lock);
    return g_pActive->m_bTraceActive;
}

void AConnectionServicesRecorder::TraceLog(LPCTSTR text)
{
    std::lock_guard<std::mutex> lock(g_pActive->m_lock);
    g_pActive->m_trace.emplace_back(text);
}

void AConnectionServicesRecorder::WriteOutputText(LPCTSTR text)
{
    std::lock_guard<std::mutex> lock(g_pActive->m_lock);
    g_pActive->m_output.emplace_back(text);
}

CString AConnectionServicesRecorder::GetXMLPath()
{
    std::lock_guard<std::mutex> lock(g_pActive->m_lock);
    return g_pActive->m_strXMLPath.IsEmpty() ? AfxGetSettingsFolder() : g_pActive->m_strXMLPath;
}
