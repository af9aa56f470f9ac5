// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CSemaphore (see CSemaphore.h).
#include "core/CSemaphore.h"

#include "core/Diagnostics.h"
#include "core/WinError.h"

// Wraps a kernel semaphore: the constructor creates it under the handle m_hObject, and both Unlock
// forms release counts on that handle.
IMPLEMENT_DYNAMIC(CSemaphore, CSyncObject)

CSemaphore::CSemaphore(LONG lInitialCount, LONG lMaxCount, LPCTSTR pstrName,
                       LPSECURITY_ATTRIBUTES lpsaAttributes)
    : CSyncObject(pstrName)
{
    m_hObject = ::CreateSemaphore(lpsaAttributes, lInitialCount, lMaxCount, pstrName);
    if (!m_hObject)
        TRACE("CSemaphore: the semaphore could not be made (error %u)\n", GetLastError());
}

BOOL CSemaphore::Unlock()
{
    return Unlock(1, nullptr);
}

BOOL CSemaphore::Unlock(LONG lCount, LPLONG lprevCount)
{
    // All of lCount or nothing is added: at count 2 of maximum 3, releasing 2 fails and leaves 2.
    return ::ReleaseSemaphore(m_hObject, lCount, lprevCount);
}
