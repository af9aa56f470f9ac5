// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CException.
#include "core/CException.h"

#include <algorithm>
#include <cstring>

// Gives exceptions without a text a blank default message, and derived classes a shared bounded
// copy for theirs.
IMPLEMENT_DYNAMIC(CException, CObject)

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError && nMaxError > 0)
        *lpszError = 0;
    return FALSE;
}

BOOL CException::CopyErrorText(LPCTSTR lpszText, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    // One byte is kept for the terminator: with nMaxError 8, a 20-byte text is cut to 7 bytes and
    // the call still returns TRUE.
    const size_t n = std::min<size_t>(std::strlen(lpszText ? lpszText : ""), nMaxError - 1);
    std::memcpy(lpszError, lpszText, n);
    lpszError[n] = 0;
    return TRUE;
}
