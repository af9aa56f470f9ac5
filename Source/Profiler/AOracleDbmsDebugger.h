// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleDbmsDebugger, the DBMS_DEBUG debugging session of one debug run (the
// AOracleDebugger the session-owner thread CUIThreadOracleDebugger makes; Install makes it the
// factory's). Run puts the editor's connection (the target session) into debug mode, starts the
// debugging thread (AOracleDebuggerDebug), executes the block on the target and ends the session;
// the forwarding operations reach the thread from the user-interface thread. Run's window steps
// (output lines, the message box, the editor's marks) are carried to the result view's thread.
#pragma once

#include "DBUtilities/AOracleDebugger.h"

#include "core/KernelObjects.h"

#include <functional>
#include <mutex>

class AOracleDebuggerDebug;

class AOracleDbmsDebugger : public AOracleDebugger
{
public:
    explicit AOracleDbmsDebugger(int nWatchdog);
    // The clean-up of the run: the output line 354, the main frame's switches, the editor's
    // marks, the debug session ended when still marked, the thread deleted.
    ~AOracleDbmsDebugger() override;

    // Makes this class the maker of debugging sessions; returns the factory before.
    static Factory Install();
    // TRUE for a BEGIN or DECLARE block (trimmed, any case): the only statements debugged.
    static BOOL IsDebuggableBlock(const CString& statement);

    void Run(AOracleConnection* pConnection, const CString& statement, AResultViewServices* pGridView,
             CSampleView* pEditor, AChildFrm* pFrame) override;
    void AttachWindows(AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm* pFrame) override;
    void SetCommand(int nCode) override;
    void SetAutoStep(BOOL bOn) override;
    BOOL IsAutoStepping() override;
    int SetBreakpoint(int nLine, const CString& schema, const CString& name, const CString& kind,
                      BOOL bDelete, BOOL bTemporary) override;
    void ShowExecutionLine() override;
    // The value, or for an empty one the text of its result code; empty when the thread is
    // inside a server call or none runs.
    CString Evaluate(const CString& schema, const CString& name, int nElementType,
                     const CString& word) override;
    BOOL IsStatementInProgress() override;
    AConnection* GetSessionConnection() override;

    // The debugging thread; null before it started and after the run.
    AOracleDebuggerDebug* GetThread();
    // ---- Window steps the debugger's and the profiler's threads share ----
    // Runs the step on the result view's thread (at once without a view).
    static void OnViewThread(AResultViewServices* pGridView, const std::function<void()>& step);
    // A line in the output bar, kept with the compile errors while the bar is hidden.
    static void WriteOutputLine(AResultViewServices* pGridView, const CString& line);
    // Message 306 in an error box titled 5001: no debug session could be started.
    static void ShowNoSessionMessage(AResultViewServices* pGridView);
    // The string-table text of the id.
    static CString Text(UINT nId);

    // Waits until the thread has reached nStops stops, or until Run has returned; TRUE when the
    // stops were reached. On the user-interface thread the wait serves the steps carried to it.
    BOOL WaitForStops(int nStops);
    // Whether Run returned TRUE: FALSE when the debug session could not be started.
    BOOL IsStarted() const { return m_bStarted; }

private:
    AResultViewServices* GridView();
    void OnViewThread(const std::function<void()>& step);
    void WriteOutput(UINT nId);
    void WriteOutputText(const CString& text);
    BOOL Start(AOracleConnection* pConnection, const CString& statement);
    void RunPlainly(AOracleConnection* pConnection, const CString& statement);

    AOracleConnection* m_pConnection = nullptr; // not owned
    int m_bWatchdog = 0;
    BOOL m_bStarted = FALSE;
    std::mutex m_lock;                         // the thread pointer, the windows and the early command
    AOracleDebuggerDebug* m_pThread = nullptr; // owned
    AResultViewServices* m_pGridView = nullptr;
    CSampleView* m_pEditor = nullptr;
    AChildFrm* m_pFrame = nullptr;
    int m_nEarlyCommand = 0;     // a command before the thread existed (the stop)
    HANDLE m_hChanged = nullptr; // auto-reset: the thread was made, or Run returned
    BOOL m_bRunDone = FALSE;     // m_lock
};
