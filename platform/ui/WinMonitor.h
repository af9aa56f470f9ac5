// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: monitors (the desktop's screens) as Win32 offers them — MonitorFromRect and
// GetMonitorInfo, for windows that must stay on a screen (stored dialog placements). No Qt.
#pragma once

#include "core/WinTypes.h"

TARVIK_DECLARE_HANDLE(HMONITOR);
#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
#define MONITORINFOF_PRIMARY 0x00000001

typedef struct tagMONITORINFO
{
    DWORD cbSize;
    RECT rcMonitor; // the whole screen, in virtual-screen coordinates
    RECT rcWork;    // the screen less the desktop's panels
    DWORD dwFlags;  // MONITORINFOF_PRIMARY
} MONITORINFO, *LPMONITORINFO;

// The screen that the rectangle overlaps most; without overlap, by dwFlags: null, the primary
// screen, or the screen nearest to the rectangle. Null without any screen. UI thread.
HMONITOR MonitorFromRect(LPCRECT lprc, DWORD dwFlags);
// The screen's rectangles; FALSE for a handle that names no screen (any more).
BOOL GetMonitorInfo(HMONITOR hMonitor, LPMONITORINFO lpmi);
