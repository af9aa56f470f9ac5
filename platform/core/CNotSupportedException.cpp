// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CNotSupportedException.
#include "core/CNotSupportedException.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    static const char text[] = "An unsupported operation was attempted.";
    const size_t n = std::min<size_t>(sizeof(text) - 1, nMaxError - 1);
    std::memcpy(lpszError, text, n);
    lpszError[n] = 0;
    return TRUE;
}

void AFXAPI AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}
