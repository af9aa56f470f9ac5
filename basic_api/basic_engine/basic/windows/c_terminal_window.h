// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: c_terminal_window, what the terminal asks of its window on screen. The host's
// window provider (BasicWindowProvider) makes one for the engine's terminal; the window paints
// from the terminal's state and hands keys, scroll bar moves, size changes and its close box
// back to it. Every call comes on the user-interface thread, inside a carried call.
#pragma once

#include "core/WinTypes.h"

class c_terminal_window
{
public:
    virtual ~c_terminal_window() = default;

    // The window handle.
    virtual HWND GetHandle() const = 0;
    // Shows the window and brings it to the foreground.
    virtual void Present() = 0;
    virtual void Withdraw() = 0;
    // Moves the client area's content by dx, dy pixels; what comes uncovered is painted again.
    virtual void ScrollContent(int nDx, int nDy) = 0;
    // Erases and paints again a part of the client area; null for all of it.
    virtual void Redraw(const RECT* pRect) = 0;
    // Applies the terminal's scroll bar states (c_terminal::GetVerticalScroll, GetHorizontalScroll).
    virtual void UpdateScrollBars() = 0;
    // Applies the terminal's caret (c_terminal::GetCaret): shown at its place, or hidden.
    virtual void UpdateCaret() = 0;
    // Gives the window the keyboard focus (the caret is placed when it arrives).
    virtual void TakeFocus() = 0;
};
