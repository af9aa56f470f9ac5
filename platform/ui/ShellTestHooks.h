// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, for tests: what ShellExecute, WinHelp and HtmlHelp were asked to open, a hook
// that answers instead of the desktop, and a stand-in for the desktop's opener. Only tests use
// this header. No Qt.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>
#include <vector>

struct AFX_SHELL_REQUEST
{
    CString strSource;    // "ShellExecute", "WinHelp" or "HtmlHelp"
    CString strOperation; // ShellExecute's operation ("" for NULL)
    CString strFile;      // the file, URL or help file as given
    CString strParameters;
    CString strDirectory;
    UINT nCommand = 0;    // the help command
    ULONG_PTR dwData = 0; // the help context id
    CString strUrl;       // what the desktop was (or would have been) asked to open
};

// Called instead of the desktop for every request; returns TRUE for "opened". An empty function
// removes the hook; without one a headless platform records and reports success, a real desktop
// opens. Returns the hook installed before.
typedef std::function<BOOL(const AFX_SHELL_REQUEST& request)> AFX_SHELL_HOOK;
AFX_SHELL_HOOK AfxSetShellHook(AFX_SHELL_HOOK hook);

// The program that opens a URL on the desktop in place of xdg-open, run with the URL as its one
// argument and no shell between. A test names a stand-in that records what it was given; while
// one is named it runs on a headless platform too (unless the hook above answers first). NULL
// or "" restores xdg-open. Returns the program named before ("" for xdg-open).
CString AfxSetDesktopOpener(LPCTSTR lpszProgram);

// Every request since the last clear, oldest first. Thread-safe.
std::vector<AFX_SHELL_REQUEST> AfxGetShellRequests();
void AfxClearShellRequests();
