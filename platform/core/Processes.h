// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: child processes as kernel objects (KernelObjects.h). A process handle is
// signalled when the process ends and then gives its exit code, as a thread's does. Programs start
// from an argument vector with posix_spawn, never through a shell. Used by the compare tool's
// program starts.
#pragma once

#include "core/KernelObjects.h"
#include "core/Threads.h"

// Starts the program at lpPath (not searched for in PATH) with argv (argv[0] first, null-ended)
// and this process's environment, in lpCurrentDirectory (null: the current folder). Its standard
// handles are this process's. Returns the process's handle, or NULL with the last error
// (ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ...) when it cannot be started. A thread of the
// platform reaps the process when it ends, whether or not the handle is still open.
HANDLE AfxStartProcess(LPCTSTR lpPath, const char* const* argv, LPCTSTR lpCurrentDirectory);

// STILL_ACTIVE while the process runs; its exit status once it ended (128 + the signal's number
// when a signal ended it). FALSE with ERROR_INVALID_HANDLE for a handle of another kind.
BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode);

// The process's id, 0 for a handle of another kind.
DWORD GetProcessId(HANDLE hProcess);
