// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CNotSupportedException, thrown by pointer for a request an object cannot carry
// out. The collections also throw it after an ASSERT for an index or POSITION outside them.
#pragma once

#include "core/CException.h"

class CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException() = default;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

// Throws a new CNotSupportedException; the catcher calls Delete() on it.
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
