// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CUserException.
#include "ui/CUserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

void AFXAPI AfxThrowUserException()
{
    throw new CUserException;
}
