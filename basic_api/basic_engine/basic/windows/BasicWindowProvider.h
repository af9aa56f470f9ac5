// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: BasicWindowProvider, how the engine's terminal and form reach windows on screen
// without the engine knowing any window layer. The host installs one with BasicSetWindowProvider
// (BasicApi.h) and keeps it alive while it is installed. The terminal and the form carry every
// operation the interpreter asks of them to the user-interface thread through Carry, so their
// state changes only there, where their windows live. Without a provider both run headless.
#pragma once

#include "core/WinTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

class c_input_dialog;
class c_input_dialog_window;
class c_terminal;
class c_terminal_window;

class BasicWindowProvider
{
public:
    virtual ~BasicWindowProvider() = default;

    // Runs fn on the user-interface thread and returns once it has run there (at once on that
    // thread). False, without running fn, when there is no user-interface thread any more.
    // Any thread.
    virtual bool Carry(const std::function<void()>& fn) = 0;
    // The window of the engine's terminal or form, created hidden; null when it cannot be made.
    // User-interface thread.
    virtual std::unique_ptr<c_terminal_window> CreateTerminalWindow(c_terminal& terminal) = 0;
    virtual std::unique_ptr<c_input_dialog_window> CreateInputDialogWindow(c_input_dialog& dialog) = 0;
    // Sounds a tone and returns when it has sounded (the beep statement). Any thread.
    virtual void Beep(int32_t nFrequency, int32_t nMilliseconds) = 0;
};
