// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the window provider of the script engine.
#include "Adaptor/CAdaptorWindowProvider.h"

#include "Adaptor/CInputDialogWnd.h"
#include "Adaptor/CTerminalWnd.h"

#include "ui/UiThreadCalls.h"
#include "ui/WinSound.h"

CAdaptorWindowProvider& CAdaptorWindowProvider::Instance()
{
    static CAdaptorWindowProvider provider;
    return provider;
}

bool CAdaptorWindowProvider::Carry(const std::function<void()>& fn)
{
    return AfxRunOnUiThread(fn) != FALSE;
}

std::unique_ptr<c_terminal_window> CAdaptorWindowProvider::CreateTerminalWindow(c_terminal& terminal)
{
    auto pWindow = std::make_unique<CTerminalWnd>(terminal);
    if (!pWindow->Create())
        return nullptr;
    return pWindow;
}

std::unique_ptr<c_input_dialog_window> CAdaptorWindowProvider::CreateInputDialogWindow(c_input_dialog& dialog)
{
    auto pWindow = std::make_unique<CInputDialogWnd>(dialog);
    if (!pWindow->Create())
        return nullptr;
    return pWindow;
}

void CAdaptorWindowProvider::Beep(int32_t nFrequency, int32_t nMilliseconds)
{
    ::Beep(static_cast<DWORD>(nFrequency), static_cast<DWORD>(nMilliseconds > 0 ? nMilliseconds : 0));
}
