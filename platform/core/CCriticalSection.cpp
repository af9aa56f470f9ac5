// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CCriticalSection (see CCriticalSection.h).
#include "core/CCriticalSection.h"

#include <cerrno>
#include <ctime>

// Forwards locking to one embedded CRITICAL_SECTION that lives exactly as long as the object, and
// builds the timed wait directly on its mutex.
IMPLEMENT_DYNAMIC(CCriticalSection, CSyncObject)

CCriticalSection::CCriticalSection() : CSyncObject(nullptr)
{
    ::InitializeCriticalSection(&m_sect);
}

CCriticalSection::~CCriticalSection()
{
    ::DeleteCriticalSection(&m_sect);
}

BOOL CCriticalSection::Lock()
{
    ::EnterCriticalSection(&m_sect);
    return TRUE;
}

BOOL CCriticalSection::Lock(DWORD dwTimeout)
{
    if (dwTimeout == INFINITE)
        return Lock();
    if (dwTimeout == 0)
        return ::TryEnterCriticalSection(&m_sect);
    // pthread_mutex_timedlock takes an absolute real-time deadline, so the milliseconds are split:
    // 1500 adds 1 s and 500000000 ns. A nanosecond sum of 1200000000 then carries into 1 s and
    // 200000000 ns, as tv_nsec must stay below one second.
    timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += dwTimeout / 1000;
    until.tv_nsec += static_cast<long>(dwTimeout % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L)
    {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000L;
    }
    int rc;
    do
        rc = pthread_mutex_timedlock(&m_sect.mutex, &until);
    while (rc == EINTR);
    return rc == 0;
}

BOOL CCriticalSection::Unlock()
{
    ::LeaveCriticalSection(&m_sect);
    return TRUE;
}
