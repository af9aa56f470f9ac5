// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL profiler: AOracleProfiler, a profiled run (see the header).
#include "Profiler/AOracleProfiler.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/AResultViewServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "Profiler/AOracleDbmsDebugger.h"
#include "Profiler/AOracleProfilerDebug.h"

namespace
{
constexpr UINT kProfilerStarted = 305; // "Profiler startet ..."
constexpr UINT kStarted = 32901;
constexpr UINT kEnded = 32903;

// Null when there is no application object, so callers test the result before using it.
AMainFrameServices* mainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

// The debugger thread's profiled runs are this profiler's.
[[maybe_unused]] const bool kProfiledRunsMade = []
{
    // Runs while this file's static objects are initialised, so the maker is registered without an
    // explicit call; each run it makes belongs to the caller through the unique_ptr.
    AOracleProfiledRun::SetMaker([](int bRecord, int nWatchdog) -> std::unique_ptr<AOracleProfiledRun>
                                 { return std::make_unique<AOracleProfiler>(bRecord, nWatchdog); });
    return true;
}();
} // namespace

AOracleProfiler::AOracleProfiler(int bRecord, int nWatchdog) : m_bRecord(bRecord), m_bWatchdog(nWatchdog) {}

// The thread goes first because Setup handed it the debug connection: it must have finished before
// that connection is disconnected and deleted.
AOracleProfiler::~AOracleProfiler()
{
    if (m_pThread)
    {
        m_pThread->WaitForFinish();
        if (m_pThread->m_hThread)
            ::WaitForSingleObject(m_pThread->m_hThread, INFINITE);
        delete m_pThread;
        m_pThread = nullptr;
    }
    if (m_pDebugConnection)
    {
        if (m_pDebugConnection->isConnected())
            m_pDebugConnection->disconnect();
        delete m_pDebugConnection;
        m_pDebugConnection = nullptr;
    }
}

void AOracleProfiler::WriteOutputText(const CString& line)
{
    AOracleDbmsDebugger::WriteOutputLine(m_pGridView, line);
}

// Meant to be called while Start is blocked in execute on another thread. The flag is set before
// m_bExecuting is read, so a stop that comes before execution breaks nothing off but still makes
// Start skip the statement.
void AOracleProfiler::Stop()
{
    m_bStopped = TRUE;
    if (m_bExecuting && m_pConnection)
        m_pConnection->BreakRunningStatement();
}

// Blocks until the statement has ended. FALSE comes back only for a null connection or an empty
// session id; a statement that fails or is stopped still gives TRUE, with any error text going to
// the output.
BOOL AOracleProfiler::Start(AOracleConnection* pConnection, const CString& statement,
                            AResultViewServices* pGridView)
{
    m_pGridView = pGridView;
    m_pConnection = pConnection;
    if (pConnection == nullptr)
        return FALSE;
    AMainFrameServices* pMain = mainFrame();
    // One switch is enough: with nWatchdog 0 and the profiler on this is TRUE, while with all
    // three off the statement runs without a clone or a profiling thread.
    const BOOL bSwitched = m_bWatchdog || (pMain && (pMain->IsProfilerOn() || pMain->GetCompileDebug()));
    if (bSwitched)
    {
        // Kept in the member, so the destructor releases the clone even when Start returns early
        // below.
        m_pDebugConnection = dynamic_cast<AOracleConnection*>(pConnection->clone(pConnection));
        pConnection->StartDebugSession();
        const CString sessionId = pConnection->GetDebugSessionId();
        if (sessionId.IsEmpty())
        {
            AOracleDbmsDebugger::ShowNoSessionMessage(m_pGridView);
            pConnection->StopDebugSession();
            return FALSE;
        }
        AOracleDbmsDebugger::OnViewThread(m_pGridView,
                                          []
                                          {
                                              if (AMainFrameServices* pFrame = mainFrame())
                                                  pFrame->ClearOutput();
                                          });
        WriteOutputText(AOracleDbmsDebugger::Text(kProfilerStarted));
        m_pThread = new AOracleProfilerDebug;
        m_pThread->SetWindow(pGridView);
        m_pThread->Setup(pConnection, m_pDebugConnection, sessionId, m_bRecord);
        if (!m_pThread->CreateThread())
        {
            // With the pointer back at null the destructor skips its waits, and the statement
            // below still runs.
            delete m_pThread;
            m_pThread = nullptr;
        }
    }
    else if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetDebugging(0);
    WriteOutputText(AOracleDbmsDebugger::Text(kStarted));
    if (!m_bStopped)
    {
        CString block(statement);
        AOracleCursor cursor(pConnection, &block, TRUE);
        m_bExecuting = TRUE;
        // m_bStopped is tested again after m_bExecuting was set, to catch a stop that arrived
        // while the cursor was being built; a skipped execute does not count as failed.
        const BOOL bFailed = !m_bStopped && cursor.execute(0) != 0;
        m_bExecuting = FALSE;
        if (m_bStopped)
            pConnection->ResetAfterBreak();
        // The error text is fetched from the cursor, hence before close.
        if (bFailed)
            if (CString* pError = cursor.GetErrorText())
                WriteOutputText(*pError);
        cursor.close();
    }
    WriteOutputText(AOracleDbmsDebugger::Text(kEnded));
    // The target leaves debug mode: its next statement waits for no debugger.
    pConnection->StopDebugSession();
    return TRUE;
}
