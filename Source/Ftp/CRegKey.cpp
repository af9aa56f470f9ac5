// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the registry key wrapper.
#include "Ftp/CRegKey.h"

#include "core/WinError.h"

#include <cstring>

CRegKey::~CRegKey()
{
    Close();
}

LONG CRegKey::Create(HKEY hKeyParent, LPCTSTR lpszKeyName, LPTSTR lpszClass, DWORD dwOptions,
                     REGSAM samDesired, LPSECURITY_ATTRIBUTES lpSecAttr, LPDWORD lpdwDisposition)
{
    HKEY hKey = nullptr;
    DWORD dwDisposition = 0;
    const LONG lResult = ::RegCreateKeyEx(hKeyParent, lpszKeyName, 0, lpszClass, dwOptions, samDesired,
                                          lpSecAttr, &hKey, &dwDisposition);
    if (lpdwDisposition)
        *lpdwDisposition = dwDisposition;
    if (lResult == ERROR_SUCCESS)
    {
        Close();
        m_hKey = hKey;
    }
    return lResult;
}

LONG CRegKey::Close()
{
    LONG lResult = ERROR_SUCCESS;
    if (m_hKey)
    {
        lResult = ::RegCloseKey(m_hKey);
        m_hKey = nullptr;
    }
    return lResult;
}

LONG CRegKey::QueryValue(LPTSTR szValue, LPCTSTR lpszValueName, DWORD* pdwCount)
{
    DWORD dwType = 0;
    const LONG lResult = ::RegQueryValueEx(m_hKey, lpszValueName, nullptr, &dwType,
                                           reinterpret_cast<LPBYTE>(szValue), pdwCount);
    if (lResult == ERROR_SUCCESS && dwType != REG_SZ && dwType != REG_EXPAND_SZ)
        return ERROR_INVALID_DATA;
    return lResult;
}

LONG CRegKey::SetValue(LPCTSTR lpszValue, LPCTSTR lpszValueName)
{
    return ::RegSetValueEx(m_hKey, lpszValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                           DWORD(std::strlen(lpszValue) + 1));
}

LONG CRegKey::DeleteValue(LPCTSTR lpszValue)
{
    return ::RegDeleteValue(m_hKey, lpszValue);
}
