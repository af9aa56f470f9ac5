// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: the last server reply of each thread (InternetGetLastResponseInfo) and the URL
// parser AfxParseURL.
#include "Ftp/WinInet.h"

#include "core/CString.h"
#include "core/WinError.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// The code and text are kept per thread, so transfers running on different threads do not
// overwrite each other's reply. InternetSetLastResponseInfo replaces both together.
thread_local DWORD t_dwLastCode = 0;
thread_local std::string t_strLastResponse;
} // namespace

void InternetSetLastResponseInfo(DWORD dwCode, const char* lpszText)
{
    t_dwLastCode = dwCode;
    t_strLastResponse = lpszText ? lpszText : "";
}

BOOL InternetGetLastResponseInfo(LPDWORD lpdwError, LPTSTR lpszBuffer, LPDWORD lpdwBufferLength)
{
    if (!lpdwBufferLength)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The code is handed out before the size check, so a caller gets it even when the buffer turns
    // out too small.
    if (lpdwError)
        *lpdwError = t_dwLastCode;
    const DWORD length = DWORD(t_strLastResponse.size());
    // The buffer needs one byte more than the length for the terminating zero: a reply of 10
    // characters fails with 10 and fits with 11.
    if (!lpszBuffer || *lpdwBufferLength <= length)
    {
        *lpdwBufferLength = length;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(lpszBuffer, t_strLastResponse.c_str(), length + 1);
    *lpdwBufferLength = length;
    return TRUE;
}

BOOL AfxParseURL(LPCTSTR pstrURL, DWORD& dwServiceType, CString& strServer, CString& strObject,
                 INTERNET_PORT& nPort)
{
    const CString url = pstrURL ? pstrURL : "";
    const int nScheme = url.Find("://");
    // Refuses a missing "://" and also an empty scheme, where the position is 0.
    if (nScheme <= 0)
        return FALSE;
    CString scheme = url.Left(nScheme);
    scheme.MakeLower();
    DWORD dwType = AFX_INET_SERVICE_UNK;
    int nDefaultPort = 0;
    if (scheme == "ftp")
        dwType = AFX_INET_SERVICE_FTP, nDefaultPort = 21;
    else if (scheme == "ftps")
        dwType = AFX_INET_SERVICE_FTPS, nDefaultPort = 21;
    else if (scheme == "http")
        dwType = AFX_INET_SERVICE_HTTP, nDefaultPort = 80;
    else if (scheme == "https")
        dwType = AFX_INET_SERVICE_HTTPS, nDefaultPort = 443;
    CString rest = url.Mid(nScheme + 3);
    const int nSlash = rest.Find('/');
    CString authority = nSlash < 0 ? rest : rest.Left(nSlash);
    const CString object = nSlash < 0 ? CString("/") : rest.Mid(nSlash);
    // The user part ends at the last "@" of the authority (a password may hold one).
    const int nAt = authority.ReverseFind('@');
    // For "joe:p@ss@host:2121" this leaves "host:2121".
    if (nAt >= 0)
        authority = authority.Mid(nAt + 1);
    CString host = authority;
    int nPortNumber = nDefaultPort;
    // A colon counts as the port separator only after any "]": "[::1]:2121" has a port, while in
    // "[::1]" the last colon belongs to the address.
    if (const int nColon = authority.ReverseFind(':'); nColon >= 0 && authority.Find(']') < nColon)
    {
        host = authority.Left(nColon);
        const CString digits = authority.Mid(nColon + 1);
        // The limit of five digits keeps atoi within range; "99999" gets through here and fails
        // the range check below.
        if (digits.IsEmpty() || digits.SpanIncluding("0123456789") != digits || digits.GetLength() > 5)
            return FALSE;
        nPortNumber = std::atoi(digits);
        if (nPortNumber < 1 || nPortNumber > 65535)
            return FALSE;
    }
    if (host.IsEmpty() && dwType == AFX_INET_SERVICE_UNK)
        return FALSE;
    // The outputs are written only after the last check, so a refused URL leaves them untouched.
    dwServiceType = dwType;
    strServer = host;
    strObject = object;
    nPort = INTERNET_PORT(nPortNumber);
    return TRUE;
}
