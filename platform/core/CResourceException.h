// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CResourceException, thrown by pointer when a resource the program cannot do
// without is unavailable (a window class that cannot be registered, a GDI object that cannot be
// made).
#pragma once

#include "core/CException.h"

class CResourceException : public CException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() = default;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

// Throws a new CResourceException; the catcher calls Delete() on it.
[[noreturn]] void AFXAPI AfxThrowResourceException();
