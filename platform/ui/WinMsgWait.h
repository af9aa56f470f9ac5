// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: MsgWaitForMultipleObjects, the wait for kernel objects that also ends when a
// message arrives in the calling thread's queue, so code that waits can keep its windows alive
// (AUtil::WaitWithMessageLoop). Any thread with a queue; on the user-interface thread the
// toolkit's input is collected into the queue while it waits.
#pragma once

#include "core/KernelObjects.h"
#include "core/WinTypes.h"
#include "ui/WinUser.h"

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
