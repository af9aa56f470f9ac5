// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CSingleLock, which locks one CSyncObject for the lifetime of a scope (or until
// Unlock), for MFC code.
#pragma once

#include "core/CSyncObject.h"

class CSingleLock
{
public:
    // bInitialLock: locks at once, waiting as long as it takes.
    explicit CSingleLock(CSyncObject* pObject, BOOL bInitialLock = FALSE);
    // Unlocks when still locked.
    ~CSingleLock();

    // Waits for the object (CSyncObject::Lock); TRUE when it is now locked. Not while already locked.
    BOOL Lock(DWORD dwTimeOut = INFINITE);
    // Gives the object back when locked; TRUE when it is no longer locked.
    BOOL Unlock();
    BOOL Unlock(LONG lCount, LPLONG lPrevCount = nullptr);
    BOOL IsLocked() const { return m_bAcquired; }

protected:
    CSyncObject* m_pObject;
    HANDLE m_hObject;
    BOOL m_bAcquired = FALSE;

private:
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
};
