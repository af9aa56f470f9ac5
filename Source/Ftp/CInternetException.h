// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: CInternetException, thrown by pointer (new) where a session, an FTP connection or
// a remote file fails; m_dwError is one of the ERROR_INTERNET_ codes of WinInet.h, and the
// server's reply, when there was one, is the thread's last response (InternetGetLastResponseInfo).
#pragma once

#include "core/CException.h"
#include "core/CString.h"

class CInternetException : public CException
{
    DECLARE_DYNAMIC(CInternetException)
public:
    explicit CInternetException(DWORD dwError, DWORD_PTR dwContext = 1)
        : m_dwError(dwError), m_dwContext(dwContext)
    {
    }

    // One line saying what went wrong ("The operation timed out" ...); FALSE for a code of
    // no known meaning.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
    // The same line for any code (empty for an unknown one).
    static CString MessageFor(DWORD dwError);

    DWORD m_dwError;
    DWORD_PTR m_dwContext;
};
