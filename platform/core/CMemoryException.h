// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMemoryException, thrown by pointer when memory runs out (collections that
// cannot grow, allocations the program makes through the platform).
#pragma once

#include "core/CException.h"

class CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() = default;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

// Throws a new CMemoryException; the catcher calls Delete() on it.
[[noreturn]] void AFXAPI AfxThrowMemoryException();
