// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadOracleDebugger, the PL/SQL debugger thread that a result view
// (CMyGridView) starts for a debug run (Start). It owns the debugging session (AOracleDebugger)
// while the session runs the statement, and passes the editor's commands to it through the
// forwarding operations, each of which does nothing (answers 0) when no session exists. One lock
// (GetLock) guards the session pointer of every debugger thread and the result views'
// debugger-thread pointers: a forwarding call and the read of the view's pointer before it hold
// it, and the thread holds it only to set or clear those pointers, never while the session
// runs, so no command reaches a deleted session or a deleted thread. The thread deletes itself
// when Run returns; every window step it takes (the wait cursor, the Cancel SQL command, the
// DBMS_OUTPUT lines) is carried to the result view's thread.
//
// Windows that go while a session runs: the result view that started the run ends it first
// (EndRunOf: the session is told to stop and the view waits for the thread's end, serving the
// steps the thread carries to it meanwhile), because the run works on that view's connection;
// any other window the thread or its session knows (an editor, a unit window the session opened,
// another result view) is forgotten by ForgetWindow, which also attaches the session to what is
// left. Both are called by the windows' own destruction.
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class AChildFrm;
class AOracleConnection;
class AOracleDebugger;
class AOracleProfiledRun;
class AResultViewServices;
class CSampleView;

class CUIThreadOracleDebugger : public CWinThread
{
public:
    CUIThreadOracleDebugger();
    ~CUIThreadOracleDebugger() override;

    // The lock of the session pointers and of the result views' debugger-thread pointers.
    static std::recursive_mutex& GetLock();

    // Ends the debug run of the result view, if one runs: the session gets the stop command and
    // this call waits for the thread's end (user-interface thread: the steps the thread carries
    // here are served meanwhile). Afterwards the view has no debugger thread.
    static void EndRunOf(AResultViewServices* pGridView);
    // A window that goes: every debugger thread, its session and the application's debug result
    // view forget it. An editor takes its frame with it.
    static void ForgetWindow(const void* pWindow);

    // Starts a debug run of the statement for the editor: a new self-deleting thread that the
    // result view keeps as its debugger thread, attached to the three windows. Returns it (not
    // owned); null when it could not start. With phThread the caller gets a duplicate of the
    // thread's handle to wait on, and closes it.
    static CUIThreadOracleDebugger* Start(AResultViewServices* pGridView, CSampleView* pEditor,
                                          AChildFrm* pFrame, AOracleConnection* pConnection,
                                          const CString& statement, int nWatchdog,
                                          HANDLE* phThread = nullptr);

    // Starts a profiled run of the statement instead (AOracleProfiler), on the same kind of
    // thread; EndRunOf breaks its statement off. Null when it could not start.
    static CUIThreadOracleDebugger* StartProfile(AResultViewServices* pGridView, CSampleView* pEditor,
                                                 AChildFrm* pFrame, AOracleConnection* pConnection,
                                                 const CString& statement, int nWatchdog);
    // TRUE while the result view runs a profiled statement.
    static BOOL IsProfiling(AResultViewServices* pGridView);

    // TRUE while the thread's debug session runs.
    BOOL IsSessionRunning() const { return m_bSessionRunning.load(); }
    void SetSessionRunning(BOOL bRunning) { m_bSessionRunning = bRunning ? TRUE : FALSE; }
    // TRUE once Run has ended its work.
    BOOL IsFinished() const { return m_bFinished.load(); }
    // Hands over the views of the debugged unit (none owned).
    void SetViews(AResultViewServices* pGridView, CSampleView* pSourceView, AChildFrm* pFrame);
    AResultViewServices* GetGridView() const;
    CSampleView* GetSourceView() const;
    AChildFrm* GetSourceFrame() const;
    // What Run runs: the browse window's connection, the statement and the editor's watchdog.
    void SetSession(AOracleConnection* pConnection, const CString& statement, int nWatchdog);

    // ---- Forwarding to the session (user-interface thread) ----
    // Stores the windows and, with a session, attaches the session to them.
    void AttachWindows(AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm* pFrame);
    void SetCommand(int nCode);
    void SetAutoStep(BOOL bOn);
    BOOL IsAutoStepping();
    int SetBreakpoint(int nLine, const CString& schema, const CString& name, const CString& kind,
                      BOOL bDelete, BOOL bTemporary);
    void ShowExecutionLine();
    // The value of a variable; empty without a session, while the target runs a statement or
    // without a session connection.
    CString Evaluate(const CString& schema, const CString& name, int nElementType, const CString& word);
    // TRUE when a session with an open connection exists and runs no statement.
    BOOL CanEvaluate();
    BOOL HasSession();

    int Run() override;

private:
    // Runs a window step on the result view's thread (directly when the view has no window).
    void OnViewThread(AResultViewServices* pGridView, const std::function<void()>& step);
    // Forgets the window; TRUE when this thread knew it. GetLock held.
    BOOL Forget(const void* pWindow);

    std::atomic<BOOL> m_bSessionRunning{FALSE};
    std::atomic<BOOL> m_bFinished{FALSE};
    mutable std::mutex m_viewsLock; // the views are handed over from the user-interface thread
    AResultViewServices* m_pGridView = nullptr;
    CSampleView* m_pSourceView = nullptr;
    AChildFrm* m_pSourceFrame = nullptr;
    AOracleConnection* m_pConnection = nullptr;
    CString m_strStatement;
    int m_nWatchdog = 0;
    AOracleDebugger* m_pSession = nullptr;     // owned by Run while it exists; guarded by GetLock
    BOOL m_bProfile = FALSE;                   // a profiled run, not a debug session
    AOracleProfiledRun* m_pProfiler = nullptr; // Run's while the profiled run lasts; guarded by GetLock
    BOOL m_bStopRequested = FALSE;             // EndRunOf asked for the stop; guarded by GetLock
};
