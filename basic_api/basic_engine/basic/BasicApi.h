// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the flat function interface over the one engine of the process. The workbench
// creates the engine at start-up, registers its host window, post procedure, terminal font,
// constants, host functions and host objects, and destroys it at exit; its script editor, the
// template tree and the script-file runner load, run, step, stop and inspect scripts through it.
// Every function first checks that the engine exists and otherwise returns at once with the
// result given below, without effect. User-interface thread only; the script runs on the
// engine's interpreter thread and reports to the host window with posted messages:
//   1025 (WM_USER+1)  an error; wParam: a BasicErrorRecord from malloc that the receiver frees
//   1026 (WM_USER+2)  halted before the statement at the 0-based line in wParam
//   1027 (WM_USER+3)  the run has ended and the program is cleared (every run needs a new load)
// Line numbers are 0-based: line n is the text after the n-th line end of the loaded text.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/extensions/c_ext_func_table.h"

#include "core/WinTypes.h"

#include <cstdint>

class BasicWindowProvider;
class c_engine;
class cobject;

// What message 1025 carries, 260 bytes: the line (-1 for none) and the text as the engine made
// it ("line : %4d error : %s" or "error : %s", at most 255 characters), terminated.
struct BasicErrorRecord
{
    int32_t nLine;
    char szText[256];
};
static_assert(sizeof(BasicErrorRecord) == 260, "the record the hosts free");

// Creates the engine with its built-in constants and functions; 0 when one exists already (the
// first stays untouched).
int BasicCreateEngine(HINSTANCE hInstance);
// 1 when the engine exists, else 0.
int BasicEngineExists();
// Stops a running script, deletes the engine with its host objects and empties the pointer. A
// stopped thread that is still inside a host function gets up to 5 s to return; when it does not,
// the engine is left alive under it (and traced) rather than deleted.
void BasicDestroyEngine();
// Stops the script within 500 ms and hides the terminal and the form; the host receives one 1027.
// Without a run under way a loaded program is cleared (and 1027 posted as well).
void BasicStop();
// Copies the script's text (every line ended by CR LF) and compiles it; each error is posted as
// 1025. 1 when it compiled and linked; 0 without engine, for a null text, while a script runs
// (nothing changes), or when it has errors (then no program is loaded).
int BasicLoadSource(const char* pszSource);
// Runs the loaded program on the interpreter thread in a mode: 1 run, halting at breakpoints;
// 2 run until the executing routine returns; 3 step into; 4 step over; 5 run to the line
// nArgument (else -1). Modes 2, 3 and 4 halt before the first statement. While halted, a new
// BasicRun continues in its mode. 1 started or continued; 0 without engine, for a mode outside 1
// to 5, without a loaded program (also after a finished or stopped run), and after a stop while
// the stopped thread has not yet returned from a host function.
int BasicRun(int nMode, int nArgument);
// 1 while a program runs (halted included), else 0.
int BasicIsRunning();
// 1 while the running program waits at a statement for the host, else 0.
int BasicIsStopped();
// 1 once the host asked the run under way to stop (BasicStop), until the next run starts; else 0.
// Any thread: host functions read it to leave a long wait early.
int BasicIsStopRequested();
// Called on the interpreter thread when a run has ended (finished or stopped), before the program
// is cleared and 1027 posted: the host closes what its functions opened for the run. Set once at
// start-up; null (the start value) calls nothing. Works with or without an engine.
typedef void (*BasicRunEndProc)();
void BasicSetRunEndProc(BasicRunEndProc pProc);
// The terminal's window; null without engine or while it has none (no window provider).
HWND BasicGetTerminalWindow();

// The variables of the routine that is executing (0 while the main program executes) and the
// global ones. Read only while the script is halted or no run is under way; while it runs
// freely the counts are 0 and the reads fail. BasicGetLocal and BasicGetGlobal assign the
// variable at the 0-based index to the value (BasicVariant::Assign) and copy its name: 1, or 0
// for an index outside the variables.
int BasicGetLocalCount();
int BasicGetLocal(int nIndex, BasicVariant* pValue);
int BasicGetGlobalCount();
int BasicGetGlobal(int nIndex, BasicVariant* pValue);
// Marks the first statement, in program order, whose line is at or after the line; returns that
// statement's line, -1 when there is none (or without engine, or while the script runs freely).
int BasicSetBreakpoint(int nLine);
// The same statement's mark inverted; *pnState receives 1 (now set) or 0 (now cleared), and is
// left untouched with the result -1.
int BasicToggleBreakpoint(int nLine, int* pnState);

// The window that receives the engine's notifications (1025 error, 1026 halted, 1027 finished);
// may change between runs. Null without engine.
void BasicSetHostWindow(HWND hWnd);
// How the engine posts its notifications to the host window (the window layer's PostMessage),
// set once at start-up; works with or without an engine. Without one the engine posts nothing.
// FALSE from the procedure means the message was not queued (the engine then frees a record).
typedef BOOL (*BasicPostProc)(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
void BasicSetPostProc(BasicPostProc pProc);
HWND BasicGetHostWindow();
// The windows of the terminal and the form of the dialog statement: the host's provider makes
// them and carries the statements' calls to its user-interface thread (BasicWindowProvider.h).
// Works with or without an engine: an engine made later takes the provider, an existing one
// replaces its windows (not while a script runs). Null, the start value, runs both headless.
// The caller keeps the provider alive while it is installed. User-interface thread.
void BasicSetWindowProvider(BasicWindowProvider* pProvider);
// Replaces the process-wide font of the terminal window; works with or without an engine. Null
// (the start value) stands for the stock fixed-pitch font. The caller keeps the font alive.
void BasicSetTerminalFont(HFONT hFont);
HFONT BasicGetTerminalFont();

// 1 added; 0 without engine or when the name is already a constant, an extension function or a
// host object (letter case does not count).
int BasicAddIntegerConstant(const char* pszName, int32_t nValue);
// 1 added; 0 without engine, when the name is taken (as above) or longer than 64 characters.
// nArgCount -1 accepts any number of arguments; lower values count as -1.
int BasicAddExtensionFunction(const char* pszName, int32_t nArgCount, BasicExtensionProc pProc);
// The root of the host object table, whose children the host adds (cobject::AddChild: 0 for an
// empty or taken name, else 1 and the table owns the object). Null without engine.
cobject* BasicGetObjectTable();

// The engine object, for the registry lookups of its users and tests; null without engine.
c_engine* BasicGetEngine();
