// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: stand-ins for the handle-based window functions of WindowFunctions.h until the
// window layer that defines them is part of this library. Weak, so that the real definitions
// take over; this file goes when they arrive.
#include "ui/WindowFunctions.h"

__attribute__((weak)) LRESULT SendMessage(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

__attribute__((weak)) BOOL PostMessage(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

__attribute__((weak)) BOOL PostThreadMessage(DWORD, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

__attribute__((weak)) BOOL IsWindow(HWND)
{
    return FALSE;
}

__attribute__((weak)) SHORT GetKeyState(int)
{
    return 0;
}

__attribute__((weak)) SHORT GetAsyncKeyState(int)
{
    return 0;
}
