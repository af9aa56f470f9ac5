// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMemoryException.
#include "core/CMemoryException.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemoryException, CException)

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    static const char text[] = "Out of memory.";
    const size_t n = std::min<size_t>(sizeof(text) - 1, nMaxError - 1);
    std::memcpy(lpszError, text, n);
    lpszError[n] = 0;
    return TRUE;
}

void AFXAPI AfxThrowMemoryException()
{
    throw new CMemoryException;
}
