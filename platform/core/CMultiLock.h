// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMultiLock, which waits for several CSyncObjects at once (any one or all), for
// MFC code. Critical sections cannot take part (they have no HANDLE).
#pragma once

#include "core/CSyncObject.h"

#include <vector>

class CMultiLock
{
public:
    // dwCount objects (at most MAXIMUM_WAIT_OBJECTS). bInitialLock: Lock() at once.
    CMultiLock(CSyncObject* ppObjects[], DWORD dwCount, BOOL bInitialLock = FALSE);
    // Unlocks whatever is still locked.
    ~CMultiLock();

    // WaitForMultipleObjects on the objects and returns its result. bWaitForAll TRUE: all are
    // locked after WAIT_OBJECT_0 (or WAIT_ABANDONED_0 + n); FALSE: the object at the returned
    // index is. dwWakeMask (waking for window messages) is not supported yet and is ignored;
    // carried calls are served meanwhile in any case.
    DWORD Lock(DWORD dwTimeOut = INFINITE, BOOL bWaitForAll = TRUE, DWORD dwWakeMask = 0);
    // Unlocks every locked object; TRUE when all could be unlocked.
    BOOL Unlock();
    BOOL Unlock(LONG lCount, LPLONG lPrevCount = nullptr);
    // FALSE for an index out of range.
    BOOL IsLocked(DWORD dwItem);

protected:
    std::vector<CSyncObject*> m_objects;
    std::vector<HANDLE> m_handles;
    std::vector<bool> m_locked;

private:
    CMultiLock(const CMultiLock&) = delete;
    CMultiLock& operator=(const CMultiLock&) = delete;
};
