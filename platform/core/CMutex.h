// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMutex, a mutex object (see CreateMutex in KernelObjects.h) for MFC code; a
// named one also guards against the user's other processes.
#pragma once

#include "core/CSyncObject.h"

class CMutex : public CSyncObject
{
    DECLARE_DYNAMIC(CMutex)
public:
    // An object that cannot be made leaves m_hObject NULL (with a trace line); every call on it
    // then fails.
    explicit CMutex(BOOL bInitiallyOwn = FALSE, LPCTSTR lpszName = nullptr,
                    LPSECURITY_ATTRIBUTES lpsaAttribute = nullptr);

    // Releases one level of ownership; FALSE unless the calling thread owns the mutex.
    BOOL Unlock() override;
    using CSyncObject::Unlock;
};
