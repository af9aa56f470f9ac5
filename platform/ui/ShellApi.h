// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ShellExecute, opening a file, folder or URL with the desktop's handler for it
// (links from the forum and about boxes, exported files, folders). Nothing is ever run through
// a command shell: the URL goes to the desktop's opener, xdg-open, as its one argument. No Qt.
#pragma once

#include "core/WinTypes.h"

// ShellExecute's results up to 32 are errors.
#define SE_ERR_FNF 2 // file not found
#define SE_ERR_PNF 3 // folder not found
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31 // no handler for the file or the operation

// lpOperation NULL, "open" or "explore" (case ignored) opens lpFile: a URL with a scheme
// ("https://...", "mailto:...", "file://...") as it stands, anything else as a local path
// (relative to lpDirectory when given). lpParameters and nShowCmd are not used: the handler
// decides how to show it. Returns a value above 32 on success; SE_ERR_FNF for a local file that
// does not exist, SE_ERR_NOASSOC for another operation or when the desktop has no handler.
// Any thread (the request is carried to the user-interface thread). Tests see every request
// through ui/ShellTestHooks.h, and on a headless platform nothing is opened.
HINSTANCE ShellExecute(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters,
                       LPCTSTR lpDirectory, INT nShowCmd);
