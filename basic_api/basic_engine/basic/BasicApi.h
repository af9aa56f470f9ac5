// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the flat function interface over the one engine of the process. The workbench
// creates the engine at start-up, registers its host window, terminal font, constants, host
// functions and host objects, and destroys it at exit. Every function first checks that the
// engine exists and otherwise returns at once with the result given below, without effect.
// User-interface thread only.
//
// So far the engine keeps its registrations and the loaded source only; running ends at once
// (the interpreter comes later), stepping and inspecting come with it.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/extensions/c_ext_func_table.h"

#include "core/WinTypes.h"

#include <cstdint>

class c_engine;
class cobject;

// Creates the engine with its built-in constants and functions; 0 when one exists already (the
// first stays untouched).
int BasicCreateEngine(HINSTANCE hInstance);
// 1 when the engine exists, else 0.
int BasicEngineExists();
// Stops a running script, deletes the engine with its host objects and empties the pointer.
void BasicDestroyEngine();
// Stops the running script.
void BasicStop();
// Takes the text of a script as the program to run; 1 taken, 0 without engine or for a null text.
int BasicLoadSource(const char* pszSource);
// Runs the loaded script (mode 1: until a breakpoint; nArgument -1: none) in the engine's thread
// and posts 1027 (finished) to the host window when it ends. Until the interpreter exists a run
// ends at once. 1 started, 0 without engine or without a loaded script.
int BasicRun(int nMode, int nArgument);

// The window that receives the engine's notifications (1025 error, 1026 halted, 1027 finished);
// may change between runs. Null without engine.
void BasicSetHostWindow(HWND hWnd);
// How the engine posts its notifications to the host window (the window layer's PostMessage);
// works with or without an engine. Without one the engine posts nothing.
typedef BOOL (*BasicPostProc)(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
void BasicSetPostProc(BasicPostProc pProc);
HWND BasicGetHostWindow();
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
