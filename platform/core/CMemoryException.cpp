// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMemoryException.
#include "core/CMemoryException.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemoryException, CException)

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyErrorText("Out of memory.", lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowMemoryException()
{
    throw new CMemoryException;
}
