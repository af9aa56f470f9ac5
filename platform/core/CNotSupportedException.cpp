// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CNotSupportedException.
#include "core/CNotSupportedException.h"

#include <algorithm>
#include <cstring>

// Gives the exception for unsupported requests its fixed message text and one function that throws
// it from the heap, so handlers catch a pointer.
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyErrorText("An unsupported operation was attempted.", lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}
