// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: kernel objects behind HANDLE values (events, mutexes, semaphores, threads),
// the waits on them, critical sections, Sleep, and the wait-service hook through which a waiting
// user-interface thread keeps serving the calls other threads carry to it. Used by the MFC
// synchronisation classes, CWinThread, the libraries and the window layer.
//
// Handles. Every HANDLE is an entry in one process-wide table that holds a reference to its
// object; DuplicateHandle adds an entry, CloseHandle removes one, and the object lives while any
// handle or a running wait refers to it. Handle values are never reused, so a closed or made-up
// handle fails with ERROR_INVALID_HANDLE instead of touching another object.
//
// Names. Named events and semaphores, and named mutexes within the process, share one namespace
// per process: creating an existing name gives a new handle to the same object and sets
// ERROR_ALREADY_EXISTS; the name of an object of another kind fails with ERROR_INVALID_HANDLE.
// Named mutexes also work between the processes of one user (the single-instance guard relies on
// it). They live in the user's runtime folder: $XDG_RUNTIME_DIR/tarvik, or /tmp/tarvik-<uid>
// when that variable is not set; the folder has mode 0700 and must belong to the user (a folder
// of someone else or open to others is refused with ERROR_ACCESS_DENIED). Layout:
//   .guard          flock'ed exclusively for the moment a process opens a name, so that the
//                   "does anyone have it open" test and the taking of the open mark are one step
//   <name>.open     flock'ed shared by every process that has the name open ("exists")
//   <name>.mutex    flock'ed exclusively by the process whose thread owns the mutex; holds the
//                   owner's process id as decimal text while owned, empty once released, so a
//                   holder that died leaves its id behind and the next owner is told
//                   WAIT_ABANDONED
// <name> is the mutex name with every byte outside [A-Za-z0-9._-] written as %XX (long names are
// cut and end in a hash). The kernel drops the locks of a process that dies, so a crashed holder
// never keeps the mutex. The files stay behind (deleting a lock file races with its next user).
//
// Waits and the wait-service hook. A thread may register a service routine (the window layer
// does so for the user-interface thread). Another thread that has carried work to it calls
// AfxWakeThreadForService(threadId): if the registered thread is waiting in WaitForSingleObject,
// WaitForMultipleObjects, Sleep, CSingleLock/CMultiLock::Lock, CSyncObject::Lock or a socket wait
// (Sockets.h), the wait calls the routine and then goes on waiting; the time-out still counts
// from the start of the wait. A wake that arrives while the thread is not waiting is remembered
// and served at the start of its next wait. The routine runs on the waiting thread with no
// platform lock held; it may wait itself (the carried call then serves further calls, as nested
// SendMessage does on Windows). Critical sections never serve: they guard short stretches of code.
#pragma once

#include "core/WinTypes.h"

#include <pthread.h>

// ---- Wait results, access rights and limits ----------------------------------------------------
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_ABANDONED_0 0x00000080u
#define WAIT_TIMEOUT 258u
#define WAIT_FAILED 0xFFFFFFFFu
#define MAXIMUM_WAIT_OBJECTS 64
#define STATUS_WAIT_0 WAIT_OBJECT_0

#define SYNCHRONIZE 0x00100000L
#define STANDARD_RIGHTS_REQUIRED 0x000F0000L
#define EVENT_MODIFY_STATE 0x0002
#define EVENT_ALL_ACCESS (STANDARD_RIGHTS_REQUIRED | SYNCHRONIZE | 0x3)
#define MUTEX_MODIFY_STATE 0x0001
#define MUTEX_ALL_ACCESS (STANDARD_RIGHTS_REQUIRED | SYNCHRONIZE | 0x1)
#define SEMAPHORE_MODIFY_STATE 0x0002
#define SEMAPHORE_ALL_ACCESS (STANDARD_RIGHTS_REQUIRED | SYNCHRONIZE | 0x3)

#define DUPLICATE_CLOSE_SOURCE 0x00000001
#define DUPLICATE_SAME_ACCESS 0x00000002

// ---- Handles ------------------------------------------------------------------------------------
// Closes one handle. The object goes when its last handle is closed and no wait uses it.
// FALSE with ERROR_INVALID_HANDLE for NULL, a closed or an unknown handle. Pseudo handles
// (GetCurrentProcess, GetCurrentThread) close as a no-op.
BOOL CloseHandle(HANDLE hObject);

// The pseudo handle of the calling process, for DuplicateHandle.
HANDLE GetCurrentProcess();

// Makes a second handle to the same object (both processes must be GetCurrentProcess()).
// Duplicating GetCurrentThread() gives a real handle to the calling thread that other threads can
// wait on. With DUPLICATE_CLOSE_SOURCE the source handle is closed. Access rights are not checked.
BOOL DuplicateHandle(HANDLE hSourceProcessHandle, HANDLE hSourceHandle, HANDLE hTargetProcessHandle,
                     LPHANDLE lpTargetHandle, DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwOptions);

// Handles of other kinds (files, searches ...) that other parts of the platform hand out, so one
// CloseHandle serves them all: pfnClose(pObject) runs when the last handle to pObject is closed.
// Waiting on such a handle fails with ERROR_INVALID_HANDLE.
typedef BOOL (*AFX_HANDLE_CLOSE_PROC)(void* pObject);
HANDLE AfxNewForeignHandle(void* pObject, AFX_HANDLE_CLOSE_PROC pfnClose);
// pObject behind a handle made by AfxNewForeignHandle with that same close routine; NULL (with
// ERROR_INVALID_HANDLE) for any other handle.
void* AfxGetForeignHandleObject(HANDLE hObject, AFX_HANDLE_CLOSE_PROC pfnClose);

// ---- Events --------------------------------------------------------------------------------------
// A manual-reset event stays signalled until ResetEvent; an auto-reset event lets exactly one
// wait through and resets itself. Returns NULL on failure.
HANDLE CreateEvent(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState,
                   LPCTSTR lpName);
HANDLE OpenEvent(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCTSTR lpName);
BOOL SetEvent(HANDLE hEvent);
BOOL ResetEvent(HANDLE hEvent);
// Releases the waits under way (manual reset: all; auto reset: one) and leaves the event reset.
// Only waits for any one of their objects are released; a wait for all objects is not.
BOOL PulseEvent(HANDLE hEvent);

// ---- Mutexes -------------------------------------------------------------------------------------
// A mutex is owned by one thread at a time; the owner may wait on it again (recursion) and must
// release it as often. When an owner thread ends without releasing, the next wait that gets the
// mutex returns WAIT_ABANDONED (+ index). Named mutexes work between processes (see above).
// bInitialOwner is ignored when the name already exists (GetLastError() == ERROR_ALREADY_EXISTS).
HANDLE CreateMutex(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCTSTR lpName);
// Opens a named mutex that this or another process has open; NULL with ERROR_FILE_NOT_FOUND
// when nobody has that name open.
HANDLE OpenMutex(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCTSTR lpName);
// FALSE with ERROR_NOT_OWNER unless the calling thread owns the mutex.
BOOL ReleaseMutex(HANDLE hMutex);

// ---- Semaphores ----------------------------------------------------------------------------------
HANDLE CreateSemaphore(LPSECURITY_ATTRIBUTES lpSemaphoreAttributes, LONG lInitialCount, LONG lMaximumCount,
                       LPCTSTR lpName);
HANDLE OpenSemaphore(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCTSTR lpName);
// Adds lReleaseCount; FALSE with ERROR_TOO_MANY_POSTS (count unchanged) when that would pass the
// maximum. lpPreviousCount (may be NULL) receives the count before.
BOOL ReleaseSemaphore(HANDLE hSemaphore, LONG lReleaseCount, LPLONG lpPreviousCount);
#ifndef ERROR_TOO_MANY_POSTS
#define ERROR_TOO_MANY_POSTS 298L
#endif

// ---- Waits ---------------------------------------------------------------------------------------
// Waits until the object is signalled (and takes it: an auto-reset event resets, a semaphore
// counts down, a mutex becomes the caller's) or dwMilliseconds pass (INFINITE: no limit; 0:
// test only). Returns WAIT_OBJECT_0, WAIT_ABANDONED (a mutex whose owner thread ended),
// WAIT_TIMEOUT, or WAIT_FAILED with the last error set. Serves carried calls (see above).
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);

// bWaitAll FALSE: waits for any one object and returns WAIT_OBJECT_0 + its index (the lowest
// index when several are signalled), WAIT_ABANDONED_0 + index for an abandoned mutex. bWaitAll
// TRUE: takes all objects in one step once all are signalled; WAIT_OBJECT_0, or WAIT_ABANDONED_0 +
// the lowest index of an abandoned mutex among them. Up to MAXIMUM_WAIT_OBJECTS handles; the same
// object twice in a wait for all fails with ERROR_INVALID_PARAMETER.
DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds);

// Suspends the calling thread for dwMilliseconds, serving carried calls meanwhile. Sleep(0)
// gives up the rest of the time slice.
void Sleep(DWORD dwMilliseconds);

// ---- Wait-service hook ---------------------------------------------------------------------------
// The routine a thread runs when its wait is woken for service. Returns true when it did work.
typedef bool (*AFX_WAIT_SERVICE_PROC)();

// Registers serve for the calling thread (NULL removes it) and returns the previous routine.
// Only a thread with a routine can be woken; the registration ends with the thread.
AFX_WAIT_SERVICE_PROC AfxSetWaitServiceHook(AFX_WAIT_SERVICE_PROC serve);

// Asks thread dwThreadId (a GetCurrentThreadId value) to run its service routine: now if it is
// waiting, else at the start of its next wait. Callable from any thread, cheap, never blocks.
// Several wakes before the routine runs make one call. FALSE with ERROR_INVALID_PARAMETER when
// that thread has no routine registered.
BOOL AfxWakeThreadForService(DWORD dwThreadId);

// ---- Critical sections ---------------------------------------------------------------------------
// A recursive lock for short stretches of code within the process; not a HANDLE and not
// waitable. Waiting for it never serves carried calls.
typedef struct _RTL_CRITICAL_SECTION
{
    pthread_mutex_t mutex;
} CRITICAL_SECTION, *LPCRITICAL_SECTION;

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD dwSpinCount);
void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
// TRUE when the calling thread now holds the section (without waiting).
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
