// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL profiler: AOracleProfiler, a profiled run of one statement. Start puts the editor's
// connection (the target session) into debug mode, starts the profiling thread
// (AOracleProfilerDebug) on a clone of the connection, executes the statement, then ends the
// target's debug mode, so later PL/SQL of that editor waits for no debugger. Called on the thread
// that runs the result view's statements (never the window's); output lines and the message box
// are carried to the result view's thread. The destructor waits for the thread, then deletes it
// and the clone.
#pragma once

#include "DBUtilities/AOracleProfiledRun.h"

#include "core/CString.h"
#include "core/WinTypes.h"

#include <atomic>
#include <functional>

class AOracleConnection;
class AOracleProfilerDebug;
class AResultViewServices;

class AOracleProfiler : public AOracleProfiledRun
{
public:
    // bRecord: book the positions (the profiler switch); nWatchdog: the editor's watchdog.
    AOracleProfiler(int bRecord, int nWatchdog);
    ~AOracleProfiler() override;

    // The profiled run; FALSE only when the debug session could not be started (message 306).
    BOOL Start(AOracleConnection* pConnection, const CString& statement,
               AResultViewServices* pGridView) override;
    AOracleProfilerDebug* GetThread() const { return m_pThread; }
    // Breaks the running statement off (any thread); Start then ends as after a failed statement.
    void Stop() override;

private:
    void WriteOutputText(const CString& line);

    AOracleConnection* m_pConnection = nullptr;      // not owned
    AOracleConnection* m_pDebugConnection = nullptr; // owned
    AOracleProfilerDebug* m_pThread = nullptr;       // owned
    AResultViewServices* m_pGridView = nullptr;      // for the window steps of Start
    int m_bRecord = 0;
    int m_bWatchdog = 0;
    std::atomic<BOOL> m_bStopped{FALSE};
    std::atomic<BOOL> m_bExecuting{FALSE};
};
