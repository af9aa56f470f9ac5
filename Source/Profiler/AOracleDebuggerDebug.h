// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleDebuggerDebug, the debugging thread of one debug run. It clones the
// target connection, attaches to the target session and drives its program event by event with
// DBMS_DEBUG's continue blocks (step into, step over with its temporary breakpoint, run, run to
// the cursor, abort, automatic stepping), marks each position in the editor, sends the
// application's breakpoints at every synchronisation, reads values and the backtrace, and with
// the watchdog traces every stop to alldbg.dmp in the settings folder. Made, started, waited for
// and deleted by the controller (AOracleDbmsDebugger).
//
// Threads: the handshakes (start, command, running) wait on a condition variable; the flags are
// atomics. Window steps (line marks, the running flag, the bars) are carried to the result
// view's thread. The debug connection serves one call at a time: the thread's own calls wait
// for it, a breakpoint change or value read from another thread while the thread is inside a
// server call answers at once as refused (0, or an empty value). SetCommand(2) while the thread
// waits in a server call breaks that call off.
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"
#include "core/KernelObjects.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <vector>

class AChildFrm;
class AOracleConnection;
class AResultViewServices;
class CSampleView;

class AOracleDebuggerDebug : public CWinThread
{
    DECLARE_DYNAMIC(AOracleDebuggerDebug)

public:
    // nWatchdog: trace the stops to alldbg.dmp (emptied now).
    explicit AOracleDebuggerDebug(int nWatchdog);
    // Closes the trace and takes the execution mark off the last stop. Only after Run ended.
    ~AOracleDebuggerDebug() override;

    // The path of the trace file: alldbg.dmp in the settings folder.
    static CString TracePath();

    // The windows the thread marks lines in (none owned; the result view carries the steps).
    void SetWindows(AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm* pFrame);
    void SetSession(AOracleConnection* pTarget, const CString& sessionId);
    // Lets the thread past its start (the controller executes the target block next).
    void ReleaseStart();

    BOOL InitInstance() override { return TRUE; }
    int Run() override;

    // ---- The user interface's side (any thread) ----
    // 1 step into, 2 abort, 3 step over, 4 run; 0 none.
    void SetCommand(int nCommand);
    int GetCommand() const { return m_nCommand.load(); }
    void SetAutoStep(BOOL bOn) { m_bAutoStep = bOn ? TRUE : FALSE; }
    BOOL GetAutoStep() const { return m_bAutoStep.load(); }
    void MarkTargetEnded(int bEnded);
    void ClearInteractive() { m_bInteractive = FALSE; }
    BOOL IsRunning() const { return m_bRunning.load(); }
    // Waits until the event loop has ended.
    void WaitForThread();
    // Marks the last marked position as the current line again.
    void ShowCurrentPosition();
    // DBMS_DEBUG's backtrace; empty when refused.
    void GetBacktrace(CString* pLines);
    // Sets (bDelete FALSE: the new number, 0 when refused) or deletes (0 when deleted, else the
    // number not deleted) a breakpoint of the unit; bTemporary: run to the cursor's or step
    // over's breakpoint, deleted at the next stop.
    int SetOrDeleteBreakpoint(int nLine, const CString& owner, const CString& name, const CString& nameSpace,
                              BOOL bDelete, BOOL bTemporary);
    // Sends every breakpoint of the application's list and stores the numbers in the entries.
    void SetAllBreakpoints();
    // Reads a variable (kinds 114 and 132 through the package's handle, others in frame 0); the
    // result code (1 success, 2 to 6, the server's code, 0 after an exception or when refused).
    int GetValue(const CString& owner, const CString& name, int nKind, const CString& variable,
                 CString* pValue);
    // The text shown for a value that came back empty, by GetValue's result code: "(null)" for 6,
    // "(can not find frame)" for 2 ... the server's own texts for its codes, "<Variable not
    // found>" for success, 0 and any other code (the value tip and the watch bar).
    static CString GetValueText(int nCode);
    // TRUE while the thread waits in a server call.
    BOOL IsInServerCall() const { return m_bInServerCall.load(); }
    // The debug connection; null while there is none.
    AOracleConnection* GetDebugConnection() const;
    // Stops reached so far, and a wait until nStops were reached or the event loop ended (TRUE
    // when they were reached); on the user-interface thread the wait serves the steps carried to it.
    int GetStopCount() const { return m_nStops.load(); }
    BOOL WaitForStops(int nStops);

private:
    BOOL RunBlock(const CString& block, std::vector<CString>& values);
    void WaitForStart();
    BOOL WaitForCommand();
    BOOL ContinueExecution(const CString& resultText, BOOL bForceRun, BOOL bTargetEnded);
    void Abort(int nCode);
    void Attach();
    CString Synchronize();
    void OnViewThread(const std::function<void()>& step);
    void MarkLine(BOOL bShow, const CString& owner, const CString& name, const CString& nameSpace,
                  const CString& line);
    void SetEditorRunning(BOOL bRunning);
    int LineFlagsOfStepOverView(int nIndex);
    void EndEditor();

    // Handshakes
    mutable std::mutex m_stateLock;
    std::condition_variable m_changed;
    BOOL m_bWaitingForStart = FALSE; // m_stateLock
    BOOL m_bStartReleased = FALSE;   // m_stateLock
    std::atomic<int> m_nCommand{0};
    std::atomic<BOOL> m_bAutoStep{FALSE};
    std::atomic<BOOL> m_bTargetEnded{FALSE};
    std::atomic<BOOL> m_bInteractive{TRUE};
    std::atomic<BOOL> m_bRunning{TRUE};
    std::atomic<BOOL> m_bInServerCall{FALSE};
    std::atomic<BOOL> m_bBreakSent{FALSE}; // the running call was broken off: reset after it
    std::atomic<int> m_nStops{0};
    HANDLE m_hStopped = nullptr; // auto-reset: set at every stop and at the loop's end

    // The debug connection: m_connectionLock is held for each call.
    std::mutex m_connectionLock;
    AOracleConnection* m_pTargetConnection = nullptr; // not owned
    AOracleConnection* m_pDebugConnection = nullptr;  // owned; m_stateLock for the pointer
    CString m_strSessionId;

    // Windows (m_windowsLock); read on the view's thread.
    mutable std::mutex m_windowsLock;
    AResultViewServices* m_pGridView = nullptr;
    CSampleView* m_pEditorView = nullptr;
    AChildFrm* m_pChildFrame = nullptr;

    int m_bWatchdog = 0;
    FILE* m_pTraceFile = nullptr;

    // The thread's own state
    BOOL m_bTempBreakpointPending = FALSE;
    CString m_strTempOwner, m_strTempName, m_strTempNamespace, m_strTempLine;
    CString m_strTempNumber; // m_connectionLock
    BOOL m_bFirstStopPending = FALSE;
    BOOL m_bTargetLineHasBreakpoint = FALSE;
    BOOL m_bSteppingOver = FALSE;
    BOOL m_bSynchronize = FALSE;
    CString m_strMarkedName, m_strMarkedOwner, m_strMarkedNamespace, m_strMarkedLine;
    CString m_strStopName, m_strStopOwner, m_strStopNamespace, m_strStopLine;
    CString m_strStepOverName, m_strStepOverOwner, m_strStepOverNamespace;
    CString m_strStepOverStartLine;
    CString m_strStepOverLine;
    CString m_strStepOverLineCount;
    CSampleView* m_pStepOverView = nullptr;
};
