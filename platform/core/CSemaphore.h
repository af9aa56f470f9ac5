// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CSemaphore, a counting semaphore (see CreateSemaphore in KernelObjects.h) for
// MFC code.
#pragma once

#include "core/CSyncObject.h"

class CSemaphore : public CSyncObject
{
    DECLARE_DYNAMIC(CSemaphore)
public:
    // An object that cannot be made (bad counts) leaves m_hObject NULL (with a trace line); every
    // call on it then fails.
    explicit CSemaphore(LONG lInitialCount = 1, LONG lMaxCount = 1, LPCTSTR pstrName = nullptr,
                        LPSECURITY_ATTRIBUTES lpsaAttributes = nullptr);

    // Gives back one count.
    BOOL Unlock() override;
    // Gives back lCount; FALSE when that would pass the maximum.
    BOOL Unlock(LONG lCount, LPLONG lprevCount = nullptr) override;
};
