// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CSingleLock (see CSingleLock.h).
#include "core/CSingleLock.h"

#include "core/Diagnostics.h"

// Ties the lock on one CSyncObject to a scope: m_bAcquired records whether this object holds it,
// and both Unlock forms and the destructor release only while it is set.
CSingleLock::CSingleLock(CSyncObject* pObject, BOOL bInitialLock)
    : m_pObject(pObject), m_hObject(pObject ? pObject->m_hObject : nullptr)
{
    ASSERT(pObject != nullptr);
    if (bInitialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD dwTimeOut)
{
    SOFT_ASSERT(m_pObject && !m_bAcquired, return FALSE);
    m_bAcquired = m_pObject->Lock(dwTimeOut);
    return m_bAcquired;
}

BOOL CSingleLock::Unlock()
{
    // A failed release leaves m_bAcquired TRUE; with nothing held, nothing is released and the
    // result is TRUE.
    if (m_bAcquired && m_pObject)
        m_bAcquired = !m_pObject->Unlock();
    return !m_bAcquired;
}

BOOL CSingleLock::Unlock(LONG lCount, LPLONG lPrevCount)
{
    if (m_bAcquired && m_pObject)
        m_bAcquired = !m_pObject->Unlock(lCount, lPrevCount);
    return !m_bAcquired;
}
