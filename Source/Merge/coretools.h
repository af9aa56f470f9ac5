// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: the small helpers the compare windows and the main window's check-out
// and backup commands share — splitting a path into folder, name and extension, a file's
// modification time, a case-blind suffix test, stepping over characters, and starting an
// external program. Platform core only; any thread.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTypes.h"

#include <cstdint>

// Splits the path at its last "/" or "\" (a colon is an ordinary character) and at the last full
// stop after it. The folder is the text before the separator ("" for a file directly in the root
// folder, "/a.txt"); the name the text after it, less its extension when the extension output is
// given too. A path without a separator leaves the folder untouched; a name that only begins with
// a full stop (".profile") has no extension. Null outputs are skipped; an output the path gives no
// value for keeps what it held.
void SplitPathName(const char* path, CString* folder, CString* name, CString* extension);

// The file's last-modification time in seconds since 1970-01-01 (64-bit); 0 for a null or empty
// path or when the status cannot be read.
int64_t GetFileModifiedTime(const char* path);

// True when the suffix is not empty, the text is at least as long and ends in it, ASCII letters
// compared without regard to case.
bool EndsWithNoCase(const char* text, const char* suffix);

// The position count characters further (single bytes: the position plus count).
const char* AdvanceChars(const char* position, int count);

// Starts the program at path (not searched for) with the arguments, each handed to it as it
// stands — never through a shell or one command-line text — in the current folder with this
// process's environment. The two flags mean nothing here. Returns the process's handle, which
// WaitForSingleObject and GetExitCodeProcess serve and CloseHandle closes, or
// INVALID_HANDLE_VALUE when the process cannot be started.
HANDLE StartProgram(const char* program, const CStringArray& arguments, BOOL minimized, BOOL newConsole);
