// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CSyncObject, the base of the MFC synchronisation classes (CEvent, CMutex,
// CSemaphore, CCriticalSection) that CSingleLock and CMultiLock take.
#pragma once

#include "core/CObject.h"
#include "core/KernelObjects.h"

class CSyncObject : public CObject
{
    DECLARE_DYNAMIC(CSyncObject)
public:
    // pstrName is kept for nothing but the derived classes' creation of a named object.
    explicit CSyncObject(LPCTSTR pstrName);
    // Closes m_hObject.
    ~CSyncObject() override;

    operator HANDLE() const { return m_hObject; }

    // Waits for the object like WaitForSingleObject (serving carried calls meanwhile). TRUE when
    // the caller got it, including a mutex whose last owner ended without releasing it (the
    // caller owns it now and must unlock it); FALSE on time-out or failure.
    virtual BOOL Lock(DWORD dwTimeout = INFINITE);
    virtual BOOL Unlock() = 0;
    // Semaphores give back lCount; the other classes ignore it and return TRUE.
    virtual BOOL Unlock(LONG lCount, LPLONG lpPrevCount = nullptr);

    HANDLE m_hObject = nullptr; // NULL for a critical section, or when the object could not be made
};
