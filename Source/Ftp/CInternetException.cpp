// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: the error texts of CInternetException.
#include "Ftp/CInternetException.h"

#include "Ftp/WinInet.h"

IMPLEMENT_DYNAMIC(CInternetException, CException)

CString CInternetException::MessageFor(DWORD dwError)
{
    switch (dwError)
    {
    case ERROR_INTERNET_TIMEOUT:
        return "The operation timed out";
    case ERROR_INTERNET_EXTENDED_ERROR:
        return "The server returned extended information";
    case ERROR_INTERNET_INTERNAL_ERROR:
        return "An internal error occurred";
    case ERROR_INTERNET_INVALID_URL:
        return "The URL is invalid";
    case ERROR_INTERNET_NAME_NOT_RESOLVED:
        return "The server name could not be resolved";
    case ERROR_INTERNET_INCORRECT_PASSWORD:
        return "The login was refused by the server";
    case ERROR_INTERNET_LOGIN_FAILURE:
        return "The login request was denied";
    case ERROR_INTERNET_OPERATION_CANCELLED:
        return "The operation was canceled";
    case ERROR_INTERNET_CANNOT_CONNECT:
        return "A connection with the server could not be established";
    case ERROR_INTERNET_CONNECTION_ABORTED:
        return "The connection with the server was terminated abnormally";
    case ERROR_INTERNET_CONNECTION_RESET:
        return "The connection with the server was reset";
    case ERROR_INTERNET_INVALID_CA:
        return "The server's certificate is not trusted";
    case ERROR_INTERNET_SECURITY_CHANNEL_ERROR:
        return "A secure connection with the server could not be made";
    case ERROR_FTP_TRANSFER_IN_PROGRESS:
        return "There is already an FTP request in progress on this session";
    default:
        return CString();
    }
}

BOOL CInternetException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    const CString text = MessageFor(m_dwError);
    if (text.IsEmpty())
    {
        if (lpszError && nMaxError > 0)
            *lpszError = '\0';
        return FALSE;
    }
    return CopyErrorText(text, lpszError, nMaxError, pnHelpContext);
}
