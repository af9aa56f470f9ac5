// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: Win32 threads over pthreads. A thread is a kernel object (KernelObjects.h): its
// handle is signalled when the thread ends and then gives the exit code. Used by CWinThread and
// by code that starts plain threads.
#pragma once

#include "core/KernelObjects.h"

#define STILL_ACTIVE 259
#define CREATE_SUSPENDED 0x00000004
#define STACK_SIZE_PARAM_IS_A_RESERVATION 0x00010000

#define THREAD_PRIORITY_IDLE (-15)
#define THREAD_PRIORITY_LOWEST (-2)
#define THREAD_PRIORITY_BELOW_NORMAL (-1)
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_ABOVE_NORMAL 1
#define THREAD_PRIORITY_HIGHEST 2
#define THREAD_PRIORITY_TIME_CRITICAL 15
#define THREAD_PRIORITY_ERROR_RETURN 0x7FFFFFFF

typedef DWORD(WINAPI* LPTHREAD_START_ROUTINE)(LPVOID lpThreadParameter);

// Starts a thread running lpStartAddress(lpParameter); its return value is the exit code.
// dwStackSize 0 takes the default, anything else is rounded up to what the system accepts.
// CREATE_SUSPENDED: the thread exists (and has its id) but runs only after ResumeThread.
// lpThreadId (may be NULL) receives the id. Returns the handle (close it with CloseHandle; the
// thread runs on regardless), NULL with the last error on failure.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, SIZE_T dwStackSize,
                    LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter, DWORD dwCreationFlags,
                    LPDWORD lpThreadId);

// Lowers the suspend count of a thread created suspended; at 0 it starts. Returns the count
// before (0 for a running thread), (DWORD)-1 with the last error on failure.
DWORD ResumeThread(HANDLE hThread);
// pthreads cannot stop a running thread from outside, so only a thread that was created
// suspended and has not started yet can be suspended (further). For a running thread this
// returns (DWORD)-1 with ERROR_NOT_SUPPORTED.
DWORD SuspendThread(HANDLE hThread);

// The priority is stored and given back; the scheduler is not told (unprivileged processes may
// not raise priorities on Linux anyway). FALSE with ERROR_INVALID_PARAMETER for a value that is
// not one of the THREAD_PRIORITY_ constants.
BOOL SetThreadPriority(HANDLE hThread, int nPriority);
// THREAD_PRIORITY_ERROR_RETURN on failure.
int GetThreadPriority(HANDLE hThread);

// STILL_ACTIVE while the thread runs (or has not started), its exit code once it ended.
BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);

// Killing a thread from outside leaves its locks held and its memory half-written, and pthreads
// offers no safe way; always FALSE with ERROR_NOT_SUPPORTED. Ask the thread to end instead (an
// event it waits on).
BOOL TerminateThread(HANDLE hThread, DWORD dwExitCode);

// Ends the calling thread with dwExitCode by unwinding its stack to where it was started, so
// destructors run. Code between here and there must not swallow the unwinding with catch (...).
// On a thread the platform did not start it falls back to pthread_exit.
[[noreturn]] void ExitThread(DWORD dwExitCode);

// A small number that identifies the calling thread for its lifetime (the kernel's thread id).
DWORD GetCurrentThreadId();
// The lowest and the highest address of the calling thread's stack (the stack grows down to
// *LowLimit). Both 0 when the system cannot tell. Cheap after the first call on a thread.
void GetCurrentThreadStackLimits(ULONG_PTR* LowLimit, ULONG_PTR* HighLimit);
// The pseudo handle that means "the calling thread" (DuplicateHandle it for other threads).
HANDLE GetCurrentThread();
// The id of the thread behind a handle; 0 with the last error on failure.
DWORD GetThreadId(HANDLE hThread);
DWORD GetCurrentProcessId();
