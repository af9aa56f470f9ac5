// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the flat function interface and the process-wide engine pointer.
#include "basic/BasicApi.h"

#include "basic/c_engine.h"

#include "core/Diagnostics.h"

namespace
{
// Owned here: BasicCreateEngine fills it and BasicDestroyEngine empties it. Null is the one sign
// of "no engine" that the functions below test.
c_engine* g_pEngine = nullptr;
HINSTANCE g_hInstance = nullptr; // given at creation; the window provider makes the windows
// Kept outside the engine, so a font set before creation or between two engines is not lost. The
// handle is borrowed and never deleted here.
HFONT g_hTerminalFont = nullptr;
// How long the exit waits for a stopped thread that is still inside a host function.
constexpr DWORD kExitWait = 5000;
} // namespace

int BasicCreateEngine(HINSTANCE hInstance)
{
    if (g_pEngine)
        return 0;
    g_hInstance = hInstance;
    g_pEngine = new c_engine;
    return 1;
}

int BasicEngineExists()
{
    return g_pEngine ? 1 : 0;
}

void BasicDestroyEngine()
{
    // A second call, or one without any engine, has no effect.
    if (!g_pEngine)
        return;
    c_engine* pEngine = g_pEngine;
    g_pEngine = nullptr;
    if (pEngine->IsRunning())
        pEngine->Stop();
    // The wait takes place whether or not a run was found above, because the engine may be deleted
    // only once its thread no longer uses it.
    if (!pEngine->WaitForThread(kExitWait))
    {
        // Deleting it would pull the program out from under the thread.
        TRACE("script engine: the interpreter thread is still inside a host function; the engine is left to "
              "it\n");
        // The pointer is already null at this point, so the engine left behind can't be reached
        // through these functions and BasicCreateEngine can make a new one.
        return;
    }
    delete pEngine;
}

void BasicStop()
{
    if (g_pEngine)
        g_pEngine->Stop();
}

int BasicLoadSource(const char* pszSource)
{
    return g_pEngine ? g_pEngine->Load(pszSource) : 0;
}

int BasicRun(int nMode, int nArgument)
{
    return g_pEngine ? g_pEngine->StartRun(nMode, nArgument) : 0;
}

int BasicIsRunning()
{
    return g_pEngine ? g_pEngine->IsRunning() : 0;
}

int BasicIsStopped()
{
    return g_pEngine ? g_pEngine->IsHalted() : 0;
}

int BasicIsStopRequested()
{
    c_engine* pEngine = g_pEngine;
    return pEngine && pEngine->IsStopRequested() ? 1 : 0;
}

void BasicSetRunEndProc(BasicRunEndProc pProc)
{
    // A static member of the engine class takes the procedure, which is why no engine has to
    // exist.
    c_engine::SetRunEndProc(pProc);
}

HWND BasicGetTerminalWindow()
{
    return g_pEngine ? g_pEngine->GetTerminal().GetWindow() : nullptr;
}

int BasicGetLocalCount()
{
    return g_pEngine ? g_pEngine->GetLocalCount() : 0;
}

int BasicGetLocal(int nIndex, BasicVariant* pValue)
{
    // A null pValue fails like a bad index, since the engine takes the value by reference.
    return g_pEngine && pValue ? g_pEngine->GetLocal(nIndex, *pValue) : 0;
}

int BasicGetGlobalCount()
{
    return g_pEngine ? g_pEngine->GetGlobalCount() : 0;
}

int BasicGetGlobal(int nIndex, BasicVariant* pValue)
{
    return g_pEngine && pValue ? g_pEngine->GetGlobal(nIndex, *pValue) : 0;
}

int BasicSetBreakpoint(int nLine)
{
    // The failure value is -1 because 0 is a valid line.
    return g_pEngine ? g_pEngine->SetBreakpoint(nLine) : -1;
}

int BasicToggleBreakpoint(int nLine, int* pnState)
{
    return g_pEngine ? g_pEngine->ToggleBreakpoint(nLine, pnState) : -1;
}

void BasicSetPostProc(BasicPostProc pProc)
{
    c_engine::SetPostProc(pProc);
}

void BasicSetWindowProvider(BasicWindowProvider* pProvider)
{
    c_engine::SetWindowProvider(pProvider);
    if (g_pEngine)
        g_pEngine->AttachWindows(pProvider);
}

void BasicSetHostWindow(HWND hWnd)
{
    // Without an engine the handle is dropped, not remembered. Unlike the font, the host window
    // must therefore be set after BasicCreateEngine.
    if (g_pEngine)
        g_pEngine->SetHostWindow(hWnd);
}

HWND BasicGetHostWindow()
{
    return g_pEngine ? g_pEngine->GetHostWindow() : nullptr;
}

void BasicSetTerminalFont(HFONT hFont)
{
    g_hTerminalFont = hFont;
}

HFONT BasicGetTerminalFont()
{
    return g_hTerminalFont;
}

int BasicAddIntegerConstant(const char* pszName, int32_t nValue)
{
    return g_pEngine ? g_pEngine->AddIntegerConstant(pszName, nValue) : 0;
}

int BasicAddExtensionFunction(const char* pszName, int32_t nArgCount, BasicExtensionProc pProc)
{
    return g_pEngine ? g_pEngine->AddExtensionFunction(pszName, nArgCount, pProc) : 0;
}

cobject* BasicGetObjectTable()
{
    return g_pEngine ? g_pEngine->GetObjectTable() : nullptr;
}

c_engine* BasicGetEngine()
{
    // A borrowed pointer: callers must not keep it beyond BasicDestroyEngine.
    return g_pEngine;
}
