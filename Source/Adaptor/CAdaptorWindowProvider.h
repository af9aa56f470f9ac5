// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CAdaptorWindowProvider, the window provider the application installs with
// the script engine (BasicSetWindowProvider) before it creates the engine: it makes the engine's
// "Terminal" (CTerminalWnd) and dialog window (CInputDialogWnd), carries the interpreter's calls
// to the user-interface thread and sounds the beep statement's tone (the platform's Beep).
#pragma once

#include "basic/windows/BasicWindowProvider.h"

class CAdaptorWindowProvider : public BasicWindowProvider
{
public:
    // The one provider of the process.
    static CAdaptorWindowProvider& Instance();

    bool Carry(const std::function<void()>& fn) override;
    std::unique_ptr<c_terminal_window> CreateTerminalWindow(c_terminal& terminal) override;
    std::unique_ptr<c_input_dialog_window> CreateInputDialogWindow(c_input_dialog& dialog) override;
    void Beep(int32_t nFrequency, int32_t nMilliseconds) override;
};
