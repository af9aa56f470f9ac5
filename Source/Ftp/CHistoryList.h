// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CHistoryList, the stored entries of one history (the quick-connect hosts, say) in a
// registry key: values named the history's name and a decimal index from 0, each a text, kept
// dense (reading stops at the first missing or empty value).
#pragma once

#include "Ftp/CRegKey.h"

#include "core/CString.h"

class CHistoryList
{
public:
    CHistoryList() = default;
    virtual ~CHistoryList() = default;

    // Opens (creates) the key and takes the name as the values' prefix. FALSE when the key
    // cannot be opened.
    BOOL Open(HKEY hRoot, LPCTSTR lpszKeyPath, LPCTSTR lpszName);
    BOOL IsOpen() const { return m_key.m_hKey != nullptr; }
    // TRUE when a non-empty text of at most 259 characters was read.
    BOOL ReadEntry(int nIndex, CString& text);
    BOOL WriteEntry(int nIndex, const CString& text);
    BOOL DeleteEntry(int nIndex);
    // Deletes from index 0 upwards until one deletion fails.
    void DeleteAll();

    const CString& GetPrefix() const { return m_strPrefix; }

private:
    CString ValueName(int nIndex) const;

    CString m_strPrefix;
    CRegKey m_key;
};
