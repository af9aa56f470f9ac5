// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL profiler: AOracleProfilerDebug, the thread of a profiled run. On the controller's debug
// connection it attaches to the target session and lets the program run through every line,
// call and return event, booking the time of each position in the application's profile lines
// (ATarvikAppServices::ProfileStep, under their lock). At the end it writes 304 to the output bar
// (carried to the result view's thread), detaches and disconnects. Made, waited for and deleted
// by AOracleProfiler.
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

class AOracleConnection;
class AResultViewServices;

class AOracleProfilerDebug : public CWinThread
{
    DECLARE_DYNAMIC(AOracleProfilerDebug)

public:
    AOracleProfilerDebug();

    // The result view the output line is carried to (not owned; null: written directly).
    void SetWindow(AResultViewServices* pGridView) { m_pGridView = pGridView; }
    // Stores the debug connection, the session identifier and the record switch, attaches and
    // resets the application's profile.
    void Setup(AOracleConnection* pTarget, AOracleConnection* pDebugConnection, const CString& sessionId,
               int bRecord);

    BOOL InitInstance() override { return TRUE; }
    int Run() override;

    BOOL IsFinished() const { return m_bFinished.load(); }
    // Waits until Run has ended.
    void WaitForFinish();

private:
    BOOL Cycle(const CString& resultText);
    void Abort();

    CString m_strSessionId;
    AOracleConnection* m_pDebugConnection = nullptr; // the controller's
    AResultViewServices* m_pGridView = nullptr;
    std::atomic<BOOL> m_bFinished{FALSE};
    std::mutex m_lock;
    std::condition_variable m_finished;
    BOOL m_bSynchronize = FALSE;
    int m_bRecord = 0;
    CString m_strLine, m_strOwner, m_strName, m_strNamespace; // the previous recorded event
};
