// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: AScriptedOracleDebugger, a PL/SQL debugging session that follows a script instead of
// driving DBMS_DEBUG on a server (Debian has no Oracle server). The script is the list of stops
// (unit owner, name, namespace, line) the target passes in order, the lines where breakpoints are
// refused and the values of variables. Run marks the first stop in the editor and then waits for
// commands: step into and step over go to the next stop, run goes to the next stop that carries a
// breakpoint (a temporary one is removed when reached), stop or stepping past the last stop ends
// the run. Each stop marks the execution line in the editor on the result view's thread and clears
// the editor's running flag; the editor is read there, so an editor that went (and was taken away
// by AttachWindows) is never touched. Tests wait for a stop with WaitForStops, never for a time;
// the wait serves the steps the session carries to the waiting thread when that is the
// user-interface thread.
#pragma once

#include "DBUtilities/AOracleDebugger.h"

#include "core/KernelObjects.h"

#include <condition_variable>
#include <utility>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class AScriptedOracleDebugger : public AOracleDebugger
{
public:
    struct Stop
    {
        CString owner;
        CString name;
        CString type; // the namespace text ("1", "2", "3")
        int nLine = 0;
    };
    // What a test gives every session its factory makes, and what the sessions leave for it.
    struct Script
    {
        Script();
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

        std::vector<Stop> stops;
        std::set<int> refusedLines;            // breakpoints refused on these lines
        std::map<std::string, CString> values; // variable values by word
        BOOL bStatementInProgress = FALSE;     // the target runs a statement: no evaluation
        // Written by the sessions:
        std::mutex lock;
        HANDLE hChanged = nullptr;            // set at every stop and at the end
        int nStops = 0;                       // stops reached so far
        BOOL bEnded = FALSE;                  // the last session's Run returned
        int nWatchdog = -1;                   // the watchdog switch the session was made with
        std::vector<int> commands;            // the codes received
        std::vector<CString> breakpointCalls; // "set|delete[ temporary] LINE SCHEMA.NAME KIND"
        int nAttaches = 0;
        CSampleView* pAttachedEditor = nullptr; // the editor of the last AttachWindows
    };

    AScriptedOracleDebugger(Script& script, int nWatchdog);

    // Installs a factory making sessions on the script; the returned guard-less previous factory
    // is given back to AOracleDebugger::SetFactory by the caller.
    static Factory Install(Script& script);
    // Waits until nStops stops were reached or the run ended; TRUE when the stops were reached.
    static BOOL WaitForStops(Script& script, int nStops);
    // Waits until the run ended.
    static void WaitForEnd(Script& script);

    void Run(AOracleConnection* pConnection, const CString& statement, AResultViewServices* pGridView,
             CSampleView* pEditor, AChildFrm* pFrame) override;
    void AttachWindows(AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm* pFrame) override;
    void SetCommand(int nCode) override;
    void SetAutoStep(BOOL bOn) override;
    BOOL IsAutoStepping() override;
    int SetBreakpoint(int nLine, const CString& schema, const CString& name, const CString& kind,
                      BOOL bDelete, BOOL bTemporary) override;
    void ShowExecutionLine() override;
    CString Evaluate(const CString& schema, const CString& name, int nElementType,
                     const CString& word) override;
    BOOL IsStatementInProgress() override;
    AConnection* GetSessionConnection() override;

private:
    void MarkCurrent(); // lock held by the caller is not needed: reads the position only
    void Notify();      // wakes the test

    Script& m_script;
    std::mutex m_lock;
    std::condition_variable m_command;
    int m_nCommand = 0;
    BOOL m_bAutoStep = FALSE;
    size_t m_nPosition = 0;
    BOOL m_bRunning = FALSE;
    AConnection* m_pConnection = nullptr;
    AResultViewServices* m_pRunGridView = nullptr; // carries the steps: the view that started the run
    AResultViewServices* m_pGridView = nullptr;
    CSampleView* m_pEditor = nullptr;
    BOOL m_bAttached = FALSE; // AttachWindows gave the windows: Run keeps them
    int m_nNextNumber = 1;
    struct Breakpoint
    {
        int nNumber = 0;
        BOOL bTemporary = FALSE;
    };
    std::map<std::pair<std::string, int>, Breakpoint> m_breakpoints; // by unit name and line
};
