// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CRegKey, a registry key held open: thin wrappers of the registry functions that
// return their error code (0 on success). The destructor closes the key.
#pragma once

#include "core/Registry.h"

class CRegKey
{
public:
    CRegKey() = default;
    virtual ~CRegKey();
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;

    // Creates or opens the sub-key; on success the key held so far is closed and the new one kept.
    LONG Create(HKEY hKeyParent, LPCTSTR lpszKeyName, LPTSTR lpszClass = nullptr, DWORD dwOptions = 0,
                REGSAM samDesired = KEY_ALL_ACCESS, LPSECURITY_ATTRIBUTES lpSecAttr = nullptr,
                LPDWORD lpdwDisposition = nullptr);
    LONG Close();
    // A text value into szValue (at most *pdwCount bytes, the terminating zero included); a
    // longer value fails.
    LONG QueryValue(LPTSTR szValue, LPCTSTR lpszValueName, DWORD* pdwCount);
    // A REG_SZ value of the text with its terminating zero.
    LONG SetValue(LPCTSTR lpszValue, LPCTSTR lpszValueName);
    LONG DeleteValue(LPCTSTR lpszValue);

    HKEY m_hKey = nullptr;
};
