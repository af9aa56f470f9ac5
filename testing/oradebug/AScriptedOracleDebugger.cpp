// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: AScriptedOracleDebugger, the scripted PL/SQL debugging session (see the header).
#include "AScriptedOracleDebugger.h"

#include "Services/AResultViewServices.h"
#include "SqlEditor/CSampleView.h"
#include "Kernel/AOracleConnection.h"

AScriptedOracleDebugger::Script::Script() : hChanged(::CreateEvent(nullptr, FALSE, FALSE, nullptr)) {}

AScriptedOracleDebugger::Script::~Script()
{
    ::CloseHandle(hChanged);
}

AScriptedOracleDebugger::AScriptedOracleDebugger(Script& script, int nWatchdog) : m_script(script)
{
    std::lock_guard<std::mutex> lock(script.lock);
    script.nWatchdog = nWatchdog;
    script.bEnded = FALSE;
    script.nStops = 0;
}

AOracleDebugger::Factory AScriptedOracleDebugger::Install(Script& script)
{
    return SetFactory([&script](int nWatchdog) -> std::unique_ptr<AOracleDebugger>
                      { return std::make_unique<AScriptedOracleDebugger>(script, nWatchdog); });
}

BOOL AScriptedOracleDebugger::WaitForStops(Script& script, int nStops)
{
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(script.lock);
            if (script.nStops >= nStops || script.bEnded)
                return script.nStops >= nStops;
        }
        // An auto-reset event: a change between the look and the wait leaves it set.
        ::WaitForSingleObject(script.hChanged, INFINITE);
    }
}

void AScriptedOracleDebugger::WaitForEnd(Script& script)
{
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(script.lock);
            if (script.bEnded)
                return;
        }
        ::WaitForSingleObject(script.hChanged, INFINITE);
    }
}

void AScriptedOracleDebugger::Notify()
{
    ::SetEvent(m_script.hChanged);
}

void AScriptedOracleDebugger::MarkCurrent()
{
    AResultViewServices* pGridView = nullptr;
    Stop stop;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_nPosition >= m_script.stops.size())
            return;
        stop = m_script.stops[m_nPosition];
        pGridView = m_pRunGridView;
    }
    auto step = [this, stop]
    {
        CSampleView* pEditor = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            pEditor = m_pEditor;
        }
        if (pEditor)
        {
            CString line;
            line.Format("%d", stop.nLine);
            pEditor->MarkExecutionLine(stop.owner, stop.name, stop.type, line);
            pEditor->SetRunning(FALSE);
        }
    };
    if (pGridView)
        pGridView->RunOnViewThread(step);
    else
        step();
}

void AScriptedOracleDebugger::Run(AOracleConnection* pConnection, const CString&,
                                  AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm*)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pConnection = pConnection;
        m_pRunGridView = pGridView;
        if (!m_bAttached)
        {
            m_pGridView = pGridView;
            m_pEditor = pEditor;
        }
        m_nPosition = 0;
        m_bRunning = TRUE;
    }
    for (;;)
    {
        if (m_nPosition >= m_script.stops.size())
            break;
        MarkCurrent();
        {
            std::lock_guard<std::mutex> lock(m_script.lock);
            ++m_script.nStops;
        }
        Notify();
        int nCode = 0;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_command.wait(lock, [this] { return m_nCommand != 0; });
            nCode = std::exchange(m_nCommand, 0);
            if (nCode == 2)
                break;
            if (nCode == 4)
            {
                size_t next = m_nPosition + 1;
                for (; next < m_script.stops.size(); ++next)
                {
                    const Stop& stop = m_script.stops[next];
                    auto found = m_breakpoints.find({std::string(stop.name), stop.nLine});
                    if (found != m_breakpoints.end())
                    {
                        if (found->second.bTemporary)
                            m_breakpoints.erase(found);
                        break;
                    }
                }
                m_nPosition = next;
            }
            else
                ++m_nPosition;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bRunning = FALSE;
        m_pConnection = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_script.lock);
        m_script.bEnded = TRUE;
    }
    Notify();
}

void AScriptedOracleDebugger::AttachWindows(AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm*)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_pGridView = pGridView;
    m_pEditor = pEditor;
    m_bAttached = TRUE;
    std::lock_guard<std::mutex> scriptLock(m_script.lock);
    ++m_script.nAttaches;
    m_script.pAttachedEditor = pEditor;
}

void AScriptedOracleDebugger::SetCommand(int nCode)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_nCommand = nCode;
    }
    {
        std::lock_guard<std::mutex> lock(m_script.lock);
        m_script.commands.push_back(nCode);
    }
    m_command.notify_all();
}

void AScriptedOracleDebugger::SetAutoStep(BOOL bOn)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bAutoStep = bOn;
}

BOOL AScriptedOracleDebugger::IsAutoStepping()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bAutoStep;
}

int AScriptedOracleDebugger::SetBreakpoint(int nLine, const CString& schema, const CString& name,
                                           const CString& kind, BOOL bDelete, BOOL bTemporary)
{
    {
        CString call;
        call.Format("%s%s %d %s.%s %s", bDelete ? "delete" : "set", bTemporary ? " temporary" : "", nLine,
                    static_cast<LPCTSTR>(schema), static_cast<LPCTSTR>(name), static_cast<LPCTSTR>(kind));
        std::lock_guard<std::mutex> lock(m_script.lock);
        m_script.breakpointCalls.push_back(call);
    }
    std::lock_guard<std::mutex> lock(m_lock);
    const auto key = std::make_pair(std::string(name), nLine);
    if (bDelete)
    {
        auto found = m_breakpoints.find(key);
        if (found == m_breakpoints.end())
            return -1;
        m_breakpoints.erase(found);
        return 0;
    }
    if (m_script.refusedLines.count(nLine) != 0)
        return 0;
    const int nNumber = m_nNextNumber++;
    m_breakpoints[key] = Breakpoint{nNumber, bTemporary};
    return nNumber;
}

void AScriptedOracleDebugger::ShowExecutionLine()
{
    MarkCurrent();
}

CString AScriptedOracleDebugger::Evaluate(const CString&, const CString&, int, const CString& word)
{
    auto found = m_script.values.find(std::string(word));
    return found != m_script.values.end() ? found->second : CString();
}

BOOL AScriptedOracleDebugger::IsStatementInProgress()
{
    return m_script.bStatementInProgress;
}

AConnection* AScriptedOracleDebugger::GetSessionConnection()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pConnection;
}
