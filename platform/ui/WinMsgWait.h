// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: MsgWaitForMultipleObjects and MsgWaitForMultipleObjectsEx, the waits for kernel
// objects that also end when a message arrives in the calling thread's queue, so code that waits
// can keep its windows alive (AUtil::WaitWithMessageLoop, AUtil::RunInWorker). Any thread with a
// queue. On the user-interface thread the waits paint the windows that need it and serve the
// calls other threads carry to it, and the toolkit's input is collected into the queue (not
// dispatched) while they wait.
#pragma once

#include "core/KernelObjects.h"
#include "core/WinTypes.h"
#include "ui/WinUser.h"

// Flags of MsgWaitForMultipleObjectsEx.
#ifndef MWMO_WAITALL
#define MWMO_WAITALL 0x0001
#endif
#ifndef MWMO_INPUTAVAILABLE
#define MWMO_INPUTAVAILABLE 0x0004
#endif

#ifndef QS_HOTKEY
#define QS_HOTKEY 0x0080
#endif
#ifndef QS_ALLINPUT
#define QS_ALLINPUT (QS_ALLEVENTS | QS_SENDMESSAGE | QS_HOTKEY)
#endif

// Waits as WaitForMultipleObjects does, and also ends with WAIT_OBJECT_0 + nCount as soon as a
// message is waiting in the calling thread's queue (any message when dwWakeMask is not 0; a
// pending quit request does not count). Returns WAIT_OBJECT_0 + index, WAIT_ABANDONED_0 + index,
// WAIT_OBJECT_0 + nCount, WAIT_TIMEOUT, or WAIT_FAILED (ERROR_INVALID_PARAMETER for more than
// MAXIMUM_WAIT_OBJECTS - 1 handles, a bad handle). Input is looked for every few milliseconds;
// nCount 0 waits for a message alone.
DWORD MsgWaitForMultipleObjects(DWORD nCount, const HANDLE* pHandles, BOOL fWaitAll, DWORD dwMilliseconds,
                                DWORD dwWakeMask);

// The same with the flags of Windows: MWMO_WAITALL waits for all objects; without
// MWMO_INPUTAVAILABLE only a message queued since the queue was last looked at (GetMessage,
// PeekMessage, or this wait returning for a message) ends the wait, so messages a caller leaves
// in the queue on purpose do not wake it again and again; with it any waiting message does.
DWORD MsgWaitForMultipleObjectsEx(DWORD nCount, const HANDLE* pHandles, DWORD dwMilliseconds,
                                  DWORD dwWakeMask, DWORD dwFlags);
