// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the flat function interface and the process-wide engine pointer.
#include "basic/BasicApi.h"

#include "basic/c_engine.h"
#include "basic/c_engine_notifier.h"

namespace
{
c_engine* g_pEngine = nullptr;
HINSTANCE g_hInstance = nullptr; // for the engine's windows, once it has them
HFONT g_hTerminalFont = nullptr;
BasicPostProc g_pPost = nullptr;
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
    if (!g_pEngine)
        return;
    g_pEngine->Stop();
    delete g_pEngine;
    g_pEngine = nullptr;
}

void BasicStop()
{
    if (g_pEngine)
        g_pEngine->Stop();
}

int BasicLoadSource(const char* pszSource)
{
    if (!g_pEngine || pszSource == nullptr)
        return 0;
    g_pEngine->SetSource(pszSource);
    return 1;
}

int BasicRun(int, int)
{
    if (!g_pEngine || !g_pEngine->HasSource())
        return 0;
    // No interpreter yet: the script is over as soon as it starts.
    if (HWND hHost = g_pEngine->GetHostWindow(); hHost && g_pPost)
        g_pPost(hHost, c_engine_notifier::kFinishedMessage, 0, 0);
    return 1;
}

void BasicSetPostProc(BasicPostProc pProc)
{
    g_pPost = pProc;
}

void BasicSetHostWindow(HWND hWnd)
{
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
    return g_pEngine;
}
