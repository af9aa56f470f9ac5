// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMutex (see CMutex.h).
#include "core/CMutex.h"

#include "core/Diagnostics.h"
#include "core/WinError.h"

IMPLEMENT_DYNAMIC(CMutex, CSyncObject)

CMutex::CMutex(BOOL bInitiallyOwn, LPCTSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute)
    : CSyncObject(lpszName)
{
    m_hObject = ::CreateMutex(lpsaAttribute, bInitiallyOwn, lpszName);
    if (!m_hObject)
        TRACE("CMutex: the mutex could not be made (error %u)\n", GetLastError());
}

BOOL CMutex::Unlock()
{
    return ::ReleaseMutex(m_hObject);
}
