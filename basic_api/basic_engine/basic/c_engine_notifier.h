// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_engine_notifier, what the interpreter loop (c_atom_table) needs of the engine
// object: posting the engine's messages to the host window, its error report, and the engine's
// stop flag. The engine implements it by posting to the window the host registered; tests play
// the host.
#pragma once

#include "core/WinTypes.h"

#include <cstdint>

class c_engine_notifier
{
public:
    // The messages the engine posts to its host window.
    static constexpr UINT kErrorMessage = 1025;    // WM_USER + 1: an error record
    static constexpr UINT kHaltedMessage = 1026;   // WM_USER + 2: halted before the line in wParam
    static constexpr UINT kFinishedMessage = 1027; // WM_USER + 3: the run ended

    virtual ~c_engine_notifier() = default;

    // Posts the message to the host window and returns at once; called on the interpreter thread.
    virtual void PostToHost(UINT nMessage, WPARAM wParam, LPARAM lParam) = 0;
    // Reports an error of the running script through the engine's error report (message 1025 with
    // an error record whose text is made with "line : %4d error : %s"); nLine is the statement's
    // 0-based line, or -2 for none. Called on the interpreter thread.
    virtual void ReportError(const char* pszText, int32_t nLine) = 0;
    // True once the host asked the running script to stop; the loop checks it between statements
    // (any thread may ask).
    virtual bool IsStopRequested() const = 0;
    // Sounds a tone (the beep statement: 1000 Hz for 100 ms) and returns when it has sounded.
    // Called on the interpreter thread.
    virtual void Beep(int32_t nFrequency, int32_t nMilliseconds) = 0;
};
