// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_engine, the one engine object behind the flat function interface
// (BasicApi.h). It owns everything a script needs: the source reader with the loaded script, the
// call stack, the registries of named constants and extension functions, the host object table,
// the compiled program (c_atom_table), the token record, the host window, the manual-reset I/O
// event, the interpreter thread, the terminal and the form of the dialog statement (with their
// windows, when the host installed a window provider).
//
// Life of a program: Load compiles and links a text (cleared again when that fails); StartRun
// starts the interpreter thread (8 MB of stack), which runs the program and then finishes: it
// clears the program and posts 1027 to the host window. A halted program continues with the next
// StartRun. Stop asks the thread to end and waits up to 500 ms for it (the wait serves calls the
// thread carries to the user-interface thread); a thread still busy then, inside a host function
// that does not return, is abandoned rather than killed: the host gets its 1027 at once, and the
// thread clears the program itself, without a second 1027, when that function returns. Until
// then the engine counts as running and refuses loads and runs.
//
// Host messages go out through the post procedure the host registered (BasicSetPostProc); an
// error travels as a BasicErrorRecord from malloc that the receiving window frees with free (the
// engine frees it when the post fails). Without a host window nothing is made or posted.
//
// The interface side (registration, Load, StartRun, Stop, the inspection and the breakpoints) is
// for the user-interface thread; the interpreter thread runs the atoms and reaches the engine as
// their c_engine_notifier.
#pragma once

#include "basic/BasicApi.h"
#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/c_engine_notifier.h"
#include "basic/c_source_reader.h"
#include "basic/c_token.h"
#include "basic/extensions/c_const_table.h"
#include "basic/extensions/c_ext_func_table.h"
#include "basic/objects/cobject.h"
#include "basic/windows/c_input_dialog.h"
#include "basic/windows/c_terminal.h"

#include "core/WinTypes.h"

#include <atomic>
#include <functional>

class c_engine : public c_engine_notifier
{
public:
    // How long Stop waits for the interpreter thread to end.
    static constexpr DWORD kStopWait = 500;
    // The interpreter thread's stack: 1000 nested script-function calls fit in it.
    static constexpr SIZE_T kThreadStackSize = c_atom_table::kThreadStackSize;

    // The members in order, the program cleared, the built-in constants TRUE, FALSE and pi and
    // the 33 built-in functions (math_extensions, string_extensions, cast_extensions); the I/O
    // event (manual reset, not signalled), the terminal and the form, both hidden.
    c_engine();
    c_engine(const c_engine&) = delete;
    c_engine& operator=(const c_engine&) = delete;
    // Stops a run under way (Stop), clears the program and deletes the host objects with the
    // object table, the terminal, the form and the I/O event. The caller makes sure that no
    // abandoned thread runs any more (HasLiveThread).
    ~c_engine() override;

    // ---- Registration; every name compares without regard to letter case ----
    // Refused (0) when the name is already a constant, an extension function or a host object.
    int AddConstant(const BasicVariant& value);
    int AddIntegerConstant(const char* pszName, int32_t nValue);
    int AddFloatingConstant(const char* pszName, double dValue);
    // Refused (0) for a missing name, a taken name (as above) or one longer than 64 characters;
    // an argument count below -1 is stored as -1 (any number).
    int AddExtensionFunction(const char* pszName, int32_t nArgCount, BasicExtensionProc pProc);

    // ---- Name questions ----
    int IsConstant(const char* pszName) { return m_constants.Find(pszName); }
    int IsExtensionFunction(const char* pszName) { return m_functions.Find(pszName); }
    int IsHostObject(const char* pszName) { return m_objectTable.HasChild(pszName); }
    // 1 when a script may declare the name (a variable, a sub, a function, an argument). Else 0,
    // after one message through ReportError at the reader's line, the first that applies of:
    // "identifier '%s' contains invalid characters." (only ASCII letters, digits, "_" and "$"
    // may appear), "attempt to redeclare function '%s'.", "attempt to redeclare object '%s'.",
    // "attempt to use reserved word '%s' as identifier." (the word in lower case) and
    // "attempt to use type '%s' as identifier." (string, integer, floating). Constants are not
    // checked: a variable may be named TRUE.
    int CheckIdentifier(const char* pszName);

    // ---- Errors ----
    // Reports a message of the compile or of the running script. Line -1 stands for the reader's
    // current line (the line of the token just read), -2 for no line, which becomes -1. The text
    // is made with "line : %4d error : %s", or "error : %s" without a line, and cut at 255
    // characters; a BasicErrorRecord with the line and that text is posted with message 1025.
    // Without a host window (or post procedure) nothing is made. Any thread.
    void ReportError(const char* pszText, int32_t nLine) override;
    // Where the messages go instead of the host window, with the line as above and the text as
    // given (the synchronous test driver records them); an empty report restores the posting.
    using ErrorReport = std::function<void(int32_t nLine, const char* pszText)>;
    void SetErrorReport(ErrorReport report) { m_errorReport = std::move(report); }

    // ---- The program (user-interface thread) ----
    // Takes a copy of the text and compiles and links it (c_parser); 1 when that worked, else 0
    // with the program cleared again. 0 without a change while a run is under way.
    int Load(const char* pszSource);
    // Clears the token record, the reader's position and line, every atom (the breakpoints go
    // with them) and the call stack. Registries, object table, windows and events stay.
    void ClearProgram();
    // nMode 1 run, 2 step out, 3 step into, 4 step over, 5 run to the line nArgument. Starts the
    // interpreter thread when none runs, else gives a halted (or running) program the new mode and
    // releases it. 0 for a mode outside 1 to 5, without a program, and while an abandoned thread
    // has not returned; else 1.
    int StartRun(int32_t nMode, int32_t nArgument);
    // Ends the run: the form answers "Terminate", the terminal is no longer open, the stop flag,
    // the I/O and the continue events are set, mode 1 becomes 3 and no statement is current; then
    // a wait of up to kStopWait for the thread (see above). Without a run under way the program is
    // cleared and 1027 posted. Last the form's rows are cleared and terminal and form hidden. The
    // host receives exactly one 1027 for the stop of a run.
    void Stop();
    // 1 while a run is under way (also while an abandoned thread has not returned), else 0.
    int IsRunning() const { return m_bRunning.load() ? 1 : 0; }
    // 1 while the running program waits at a statement for the host.
    int IsHalted() const;
    // True while an interpreter thread exists (running, or finishing after its run).
    bool HasLiveThread();
    // Waits up to nMilliseconds (serving carried calls) for an interpreter thread to end; true when
    // none is left.
    bool WaitForThread(DWORD nMilliseconds);
    // True after a stop whose thread did not end within kStopWait, until that thread has ended.
    bool WasAbandoned() const { return m_bAbandoned.load(); }

    // ---- Inspection and breakpoints: only while the program is halted or no run is under way;
    // else the answers of an empty program (0, -1) ----
    int32_t GetLocalCount();
    int GetLocal(int32_t nIndex, BasicVariant& value);
    int32_t GetGlobalCount();
    int GetGlobal(int32_t nIndex, BasicVariant& value);
    // As c_atom_table: the line of the statement marked, -1 when none stands at or after the line.
    int32_t SetBreakpoint(int32_t nLine);
    int32_t ToggleBreakpoint(int32_t nLine, int32_t* pnState);

    // ---- Source and tokens (the compiler's side) ----
    // Takes a copy of the script's text into the reader (at its start) and clears the token
    // record, so the first token is read as if it followed a line end.
    void SetSource(const char* pszSource);
    bool HasSource() const { return m_reader.GetLength() > 0; }
    c_source_reader& GetReader() { return m_reader; }
    // The token record that NextToken fills.
    c_token& GetToken() { return m_token; }
    int32_t NextToken() { return m_token.NextToken(m_reader); }
    const char* ShowToken() { return m_token.ShowToken(); }

    c_const_table& GetConstants() { return m_constants; }
    c_ext_func_table& GetFunctions() { return m_functions; }
    cobject* GetObjectTable() { return &m_objectTable; }
    c_atom_table& GetAtomTable() { return m_table; }
    c_call_stack& GetCallStack() { return m_callStack; }

    // The console of print, input and cls, the form of dialog, and the manual-reset event they
    // set when the user has answered (created with the engine, not signalled).
    c_terminal& GetTerminal() { return m_terminal; }
    c_input_dialog& GetInputDialog() { return m_inputDialog; }
    HANDLE GetIoEvent() const { return m_hIoEvent; }

    // The window that receives the engine's notifications; null for none.
    void SetHostWindow(HWND hWnd) { m_hHostWindow.store(hWnd); }
    HWND GetHostWindow() const { return m_hHostWindow.load(); }
    // The process-wide procedure through which notifications are posted; null posts nothing.
    static void SetPostProc(BasicPostProc pProc) { s_pPost.store(pProc); }
    // The process-wide provider of the terminal's and the form's windows (null: both headless),
    // which an engine made later takes at its construction.
    static void SetWindowProvider(BasicWindowProvider* pProvider) { s_pProvider.store(pProvider); }
    static BasicWindowProvider* GetWindowProvider() { return s_pProvider.load(); }
    // The process-wide procedure the interpreter thread calls at the end of every run (null: none).
    static void SetRunEndProc(BasicRunEndProc pProc) { s_pRunEnd.store(pProc); }
    // The terminal and the form take their windows from the provider (drop them for null). Not
    // while a script runs. User-interface thread.
    void AttachWindows(BasicWindowProvider* pProvider);

    // ---- c_engine_notifier (interpreter thread) ----
    // Posts to the host window; nothing without one.
    void PostToHost(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    bool IsStopRequested() const override { return m_bStopRequested.load(); }
    // Through the window provider, which returns when the tone has sounded; without one the
    // statement takes its time in silence.
    void Beep(int32_t nFrequency, int32_t nMilliseconds) override;

    // The number of built-in functions registered at construction.
    static constexpr int kBuiltinFunctionCount = 33;

private:
    int IsNameTaken(const char* pszName);
    static DWORD WINAPI ThreadProc(LPVOID pParameter);
    // The interpreter thread's end of a run: the program cleared, then (unless a stop that gave
    // up waiting has posted it already) 1027.
    void FinishRun();
    // Closes the handle of a thread that has ended its run (it has at most its last steps left);
    // false while a run is under way.
    bool ReapThread();
    // True when the host may read the call stack and the atoms now.
    bool MayInspect() const { return !m_bRunning.load() || IsHalted(); }

    c_source_reader m_reader;
    c_call_stack m_callStack;
    c_const_table m_constants;
    c_ext_func_table m_functions;
    cobject m_objectTable;
    c_atom_table m_table;
    c_token m_token;
    std::atomic<HWND> m_hHostWindow{nullptr};
    HANDLE m_hIoEvent; // made before the terminal and the form, which are given it
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadId = 0;
    c_terminal m_terminal;
    c_input_dialog m_inputDialog;
    std::atomic<bool> m_bRunning{false};       // from StartRun until the thread has cleared the program
    std::atomic<bool> m_bStopRequested{false}; // set by Stop, cleared when a thread starts
    std::atomic<bool> m_bFinishPosted{false};  // 1027 of this run taken by the thread or by Stop
    std::atomic<bool> m_bAbandoned{false};     // a stop gave up waiting for the running thread
    ErrorReport m_errorReport;

    static std::atomic<BasicPostProc> s_pPost;
    static std::atomic<BasicWindowProvider*> s_pProvider;
    static std::atomic<BasicRunEndProc> s_pRunEnd;
};
