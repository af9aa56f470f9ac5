// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CEvent (see CEvent.h).
#include "core/CEvent.h"

#include "core/Diagnostics.h"
#include "core/WinError.h"

// Wraps one event handle, made in the constructor and passed by each signalling method to the
// Win32 call of the same name.
IMPLEMENT_DYNAMIC(CEvent, CSyncObject)

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset, LPCTSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute)
    : CSyncObject(lpszName)
{
    m_hObject = ::CreateEvent(lpsaAttribute, bManualReset, bInitiallyOwn, lpszName);
    if (!m_hObject)
        TRACE("CEvent: the event could not be made (error %u)\n", GetLastError());
}

BOOL CEvent::SetEvent()
{
    // The leading :: picks the global function; without it the name would resolve to this member,
    // which takes no argument.
    return ::SetEvent(m_hObject);
}

BOOL CEvent::PulseEvent()
{
    return ::PulseEvent(m_hObject);
}

BOOL CEvent::ResetEvent()
{
    return ::ResetEvent(m_hObject);
}

BOOL CEvent::Unlock()
{
    return TRUE;
}
