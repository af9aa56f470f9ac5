// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CResourceException.
#include "core/CResourceException.h"

IMPLEMENT_DYNAMIC(CResourceException, CException)

BOOL CResourceException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyErrorText("A required resource was unavailable.", lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowResourceException()
{
    throw new CResourceException;
}
