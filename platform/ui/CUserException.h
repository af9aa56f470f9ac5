// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CUserException, thrown by pointer to stop an operation after the user has been
// told why (a data-exchange check that failed). UpdateData catches it. No Qt.
#pragma once

#include "core/CException.h"

class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() = default;
};

// Throws a new CUserException; the catcher calls Delete() on it.
[[noreturn]] void AFXAPI AfxThrowUserException();
