// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CCriticalSection, a recursive lock for short stretches of code within the
// process (see CRITICAL_SECTION in KernelObjects.h). It has no HANDLE, so CMultiLock cannot take
// it, and waiting for it never serves carried calls.
#pragma once

#include "core/CSyncObject.h"

class CCriticalSection : public CSyncObject
{
    DECLARE_DYNAMIC(CCriticalSection)
public:
    CCriticalSection();
    ~CCriticalSection() override;

    operator CRITICAL_SECTION*() { return &m_sect; }

    // Enters the section (the owner may enter again and must leave as often).
    BOOL Lock();
    // As Lock, giving up after dwTimeout milliseconds (INFINITE: never; 0: only when free now).
    BOOL Lock(DWORD dwTimeout) override;
    // Leaves the section once. The calling thread must hold it.
    BOOL Unlock() override;
    using CSyncObject::Unlock;

    CRITICAL_SECTION m_sect;
};
