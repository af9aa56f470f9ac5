// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_input_dialog_window, what the form of the dialog statement asks of its window
// on screen. The host's window provider (BasicWindowProvider) makes one for the engine's form;
// the window shows the form's rows and, when the user answers, hands each row's edited text and
// the answer back (c_input_dialog::SetRowText, Answer). Every call comes on the user-interface
// thread, inside a carried call.
#pragma once

#include "core/WinTypes.h"

class c_input_dialog_window
{
public:
    virtual ~c_input_dialog_window() = default;

    // The window handle.
    virtual HWND GetHandle() const = 0;
    // The window's caption.
    virtual void SetTitle(const char* pszTitle) = 0;
    // Lays the form's rows out (c_input_dialog::GetRowCount, GetLabel, GetValueText, and the
    // geometry it gives) and shows the window topmost.
    virtual void Present() = 0;
    virtual void Withdraw() = 0;
};
