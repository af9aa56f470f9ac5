// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: WindowClassRegistry, the process-wide table of window classes
// (RegisterClass, AfxRegisterWndClass and the classes MFC pre-registers: AfxWnd,
// AfxFrameOrView, AfxMDIFrame, AfxControlBar) and the standard controls (ControlClasses_p.h). A window keeps
// a pointer to its class record for its whole life; records are never freed, an unregistered class only stops
// being found. Thread-safe.
#pragma once

#include "core/CString.h"
#include "ui/WinUser.h"

namespace tarvik::ui
{
struct WindowClassInfo
{
    CString name;
    UINT style = 0;
    WNDPROC wndProc = nullptr; // nullptr: DefWindowProc
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr; // a brush, or (HBRUSH)(COLOR_xxx + 1)
    HICON icon = nullptr;
    ATOM atom = 0;
    bool registered = true;
};

class WindowClassRegistry
{
public:
    // The class of that name (ASCII case ignored), or nullptr.
    static const WindowClassInfo* Find(LPCTSTR lpszName);
    // Registers a class; 0 with ERROR_CLASS_ALREADY_EXISTS when the name is taken.
    static ATOM Register(const WNDCLASS& wc);
    static BOOL Unregister(LPCTSTR lpszName);
    // AfxRegisterWndClass: the same parameters give the same name.
    static CString RegisterAfx(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon);
};
} // namespace tarvik::ui
