// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the stored entries of a history.
#include "Ftp/CHistoryList.h"

#include "core/WinError.h"

BOOL CHistoryList::Open(HKEY hRoot, LPCTSTR lpszKeyPath, LPCTSTR lpszName)
{
    m_strPrefix = lpszName;
    return m_key.Create(hRoot, lpszKeyPath) == ERROR_SUCCESS;
}

CString CHistoryList::ValueName(int nIndex) const
{
    CString name;
    name.Format("%s%d", m_strPrefix.GetString(), nIndex);
    return name;
}

BOOL CHistoryList::ReadEntry(int nIndex, CString& text)
{
    if (!IsOpen())
        return FALSE;
    char szValue[260] = {};
    DWORD dwCount = sizeof szValue;
    if (m_key.QueryValue(szValue, ValueName(nIndex), &dwCount) != ERROR_SUCCESS)
        return FALSE;
    szValue[sizeof szValue - 1] = '\0';
    text = szValue;
    return !text.IsEmpty();
}

BOOL CHistoryList::WriteEntry(int nIndex, const CString& text)
{
    return IsOpen() && m_key.SetValue(text, ValueName(nIndex)) == ERROR_SUCCESS;
}

BOOL CHistoryList::DeleteEntry(int nIndex)
{
    return IsOpen() && m_key.DeleteValue(ValueName(nIndex)) == ERROR_SUCCESS;
}

void CHistoryList::DeleteAll()
{
    for (int i = 0; DeleteEntry(i); ++i)
    {
    }
}
