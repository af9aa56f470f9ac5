// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle helpers: AOracleDebugger, the PL/SQL debugging session that the debugger thread
// (CUIThreadOracleDebugger) owns for one debug run. Run executes the statement as the target
// session and returns when it has ended; meanwhile the editor's commands reach the session from
// the user-interface thread through the thread's forwarding operations: the command code mailbox
// (1 step into, 2 stop, 3 step over, 4 run; 0 none), the automatic-stepping switch, breakpoints,
// the re-marking of the execution line and the evaluation of a variable. Every operation but Run
// may be called from another thread while Run is inside; implementations guard their own state.
// The session is made by the factory installed with SetFactory; none is installed until the
// DBMS_DEBUG driver is, and F9 then runs the statement the normal way (IsAvailable).
//
// Windows: AttachWindows replaces the windows Run was given, also before Run has taken them over,
// and may hand null for a window that went while the session runs. A session touches its windows
// only on the user-interface thread, and reads the window pointers there.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>
#include <memory>

class AChildFrm;
class AConnection;
class AOracleConnection;
class AResultViewServices;
class CSampleView;

class AOracleDebugger
{
public:
    using Factory = std::function<std::unique_ptr<AOracleDebugger>(int nWatchdog)>;

    virtual ~AOracleDebugger();

    // Installs the maker of sessions (an empty function: none); returns the one before.
    static Factory SetFactory(Factory factory);
    // A new session with the editor's watchdog switch; null without a factory.
    static std::unique_ptr<AOracleDebugger> Create(int nWatchdog);
    // TRUE when a factory is installed.
    static BOOL IsAvailable();

    // Runs the statement under the debugger; returns when it has ended.
    virtual void Run(AOracleConnection* pConnection, const CString& statement, AResultViewServices* pGridView,
                     CSampleView* pEditor, AChildFrm* pFrame) = 0;
    virtual void AttachWindows(AResultViewServices* pGridView, CSampleView* pEditor, AChildFrm* pFrame) = 0;
    virtual void SetCommand(int nCode) = 0;
    virtual void SetAutoStep(BOOL bOn) = 0;
    virtual BOOL IsAutoStepping() = 0;
    // Sets (bDelete FALSE) or deletes a breakpoint of the unit (schema, name, namespace kind "1",
    // "2" or "3"). A set answers the new breakpoint's number, 0 when refused; a delete answers 0
    // when the breakpoint was deleted, otherwise its number. bTemporary: the one-time breakpoint
    // of run to the cursor.
    virtual int SetBreakpoint(int nLine, const CString& schema, const CString& name, const CString& kind,
                              BOOL bDelete, BOOL bTemporary) = 0;
    // Marks the current execution line in the editor again.
    virtual void ShowExecutionLine() = 0;
    // The value text of a variable of the unit where the session stopped; empty when unknown.
    virtual CString Evaluate(const CString& schema, const CString& name, int nElementType,
                             const CString& word) = 0;
    // TRUE while the target runs a statement (no evaluation then).
    virtual BOOL IsStatementInProgress() = 0;
    // The connection of the debug session; null while none is open.
    virtual AConnection* GetSessionConnection() = 0;
};
