// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: the last server reply of each thread (InternetGetLastResponseInfo).
#include "Ftp/WinInet.h"

#include "core/WinError.h"

#include <cstring>
#include <string>

namespace
{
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
    if (lpdwError)
        *lpdwError = t_dwLastCode;
    const DWORD length = DWORD(t_strLastResponse.size());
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
