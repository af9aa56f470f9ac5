// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CEvent, an event object (see CreateEvent in KernelObjects.h) for MFC code.
#pragma once

#include "core/CSyncObject.h"

class CEvent : public CSyncObject
{
    DECLARE_DYNAMIC(CEvent)
public:
    // bInitiallyOwn: starts signalled. An object that cannot be made leaves m_hObject NULL (with
    // a trace line); every call on it then fails.
    explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE, LPCTSTR lpszName = nullptr,
                    LPSECURITY_ATTRIBUTES lpsaAttribute = nullptr);

    BOOL SetEvent();
    BOOL PulseEvent();
    BOOL ResetEvent();
    // An event has nothing to give back: TRUE.
    BOOL Unlock() override;
    using CSyncObject::Unlock;
};
