// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMultiLock (see CMultiLock.h).
#include "core/CMultiLock.h"

#include "core/CCriticalSection.h"
#include "core/Diagnostics.h"

// Waits on several kernel objects in one call and remembers for each object whether that wait took
// it. The three vectors run parallel, so an index from WaitForMultipleObjects names the same entry
// in each. Lock sets flags, Unlock clears those it could release, and the destructor tries the
// rest; the objects are borrowed and must outlive this one.
CMultiLock::CMultiLock(CSyncObject* ppObjects[], DWORD dwCount, BOOL bInitialLock)
{
    ASSERT(ppObjects != nullptr && dwCount > 0 && dwCount <= MAXIMUM_WAIT_OBJECTS);
    for (DWORD i = 0; ppObjects && i < dwCount; ++i)
    {
        CSyncObject* object = ppObjects[i];
        ASSERT(object != nullptr && !object->IsKindOf(RUNTIME_CLASS(CCriticalSection)));
        m_objects.push_back(object);
        m_handles.push_back(object ? object->m_hObject : nullptr);
    }
    m_locked.assign(m_objects.size(), false);
    if (bInitialLock)
        Lock();
}

CMultiLock::~CMultiLock()
{
    Unlock();
}

DWORD CMultiLock::Lock(DWORD dwTimeOut, BOOL bWaitForAll, DWORD)
{
    const DWORD count = static_cast<DWORD>(m_handles.size());
    const DWORD result = WaitForMultipleObjects(count, m_handles.data(), bWaitForAll, dwTimeOut);
    // count stands for no object locked, as after a timeout or a failed wait. With 3 objects,
    // WAIT_ABANDONED_0 + 2 gives index 2, and an abandoned mutex does belong to the waiter.
    DWORD index = count;
    if (result < WAIT_OBJECT_0 + count) // WAIT_OBJECT_0 is 0
        index = result - WAIT_OBJECT_0;
    else if (result >= WAIT_ABANDONED_0 && result < WAIT_ABANDONED_0 + count)
        index = result - WAIT_ABANDONED_0;
    if (index < count)
    {
        if (bWaitForAll)
            m_locked.assign(count, true);
        else
            m_locked[index] = true;
    }
    return result;
}

BOOL CMultiLock::Unlock()
{
    BOOL all = TRUE;
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        if (!m_locked[i])
            continue;
        // The flag stays set when the release fails, so a later Unlock tries that object again.
        m_locked[i] = !m_objects[i]->Unlock();
        if (m_locked[i])
            all = FALSE;
    }
    return all;
}

BOOL CMultiLock::Unlock(LONG lCount, LPLONG lPrevCount)
{
    BOOL all = TRUE;
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        if (!m_locked[i])
            continue;
        m_locked[i] = !m_objects[i]->Unlock(lCount, lPrevCount);
        if (m_locked[i])
            all = FALSE;
    }
    return all;
}

BOOL CMultiLock::IsLocked(DWORD dwItem)
{
    return dwItem < m_locked.size() && m_locked[dwItem];
}
