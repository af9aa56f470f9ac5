// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWinApp — the profile settings in the registry store (layout in CWinApp.h).
#include "ui/CWinApp.h"

#include "core/StringTable.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// Closes a registry key when it goes out of scope.
class KeyHolder
{
public:
    // Takes over the handle, which may be null when the open failed; get() only lends it, so
    // callers must not close it themselves.
    explicit KeyHolder(HKEY hKey) : m_hKey(hKey) {}
    ~KeyHolder()
    {
        if (m_hKey)
            RegCloseKey(m_hKey);
    }
    // A copy would close the same handle a second time.
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;
    HKEY get() const { return m_hKey; }

private:
    HKEY m_hKey;
};
} // namespace

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    ::free(const_cast<char*>(m_pszRegistryKey));
    // Both members hold strdup copies, matching the free calls here, so the caller's buffer need
    // not outlive the call. Null drops the registry-key level from the path.
    m_pszRegistryKey = lpszRegistryKey ? ::strdup(lpszRegistryKey) : nullptr;
    // The profile is then named after the application.
    const CString name = m_pszAppName ? CString(m_pszAppName) : GetProfileNameOrDefault();
    ::free(const_cast<char*>(m_pszProfileName));
    m_pszProfileName = ::strdup(name.GetString());
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    AfxLoadString(nIDRegistryKey, key);
    SetRegistryKey(key.GetString());
}

namespace
{
// HKEY_CURRENT_USER\Software\<registry key>\<profile>[\<section>] made in one call: keys that are
// missing are all created with one write of the registry store (MFC's level-by-level creation
// writes it once for each level on a first start).
HKEY CreateProfileKey(LPCTSTR lpszRegistryKey, const CString& profile, LPCTSTR lpszSection)
{
    CString path = "Software";
    // With key "Vendor", profile "App" and section "Main" the path is Software\Vendor\App\Main; a
    // null or empty key gives Software\App\Main, with no doubled backslash.
    if (lpszRegistryKey && *lpszRegistryKey)
        path += CString("\\") + lpszRegistryKey;
    path += "\\" + profile;
    if (lpszSection)
        path += CString("\\") + lpszSection;
    HKEY hKey = nullptr;
    // Opens the key if it exists and creates it otherwise, so even a read of a missing section
    // leaves that section behind. Asking for both rights lets one handle serve the getters and the
    // setters.
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                       nullptr, &hKey, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return hKey;
}
} // namespace

HKEY CWinApp::GetAppRegistryKey()
{
    return CreateProfileKey(m_pszRegistryKey, GetProfileNameOrDefault(), nullptr);
}

HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection)
{
    // An empty name is refused here because CreateProfileKey leaves the section out only for null.
    if (!lpszSection || !*lpszSection)
        return nullptr;
    return CreateProfileKey(m_pszRegistryKey, GetProfileNameOrDefault(), lpszSection);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    KeyHolder section(GetSectionKey(lpszSection));
    if (!section.get())
        return static_cast<UINT>(nDefault);
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    // The type test matters even when the size fits: the string "abc" with its zero also takes
    // four bytes, but must yield the default.
    if (RegQueryValueEx(section.get(), lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return static_cast<UINT>(nDefault);
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    KeyHolder section(GetSectionKey(lpszSection));
    if (!section.get())
        return FALSE;
    // Negative numbers keep their bits: -1 is stored as 0xFFFFFFFF, and GetProfileInt's result
    // cast back to int is -1 again.
    const DWORD value = static_cast<DWORD>(nValue);
    return RegSetValueEx(section.get(), lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                         sizeof value) == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const CString fallback(lpszDefault ? lpszDefault : "");
    KeyHolder section(GetSectionKey(lpszSection));
    if (!section.get())
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    // With no buffer the query reports just the type and the byte count, which sizes the buffer
    // below.
    if (RegQueryValueEx(section.get(), lpszEntry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return fallback;
    // The spare zero byte ends a value stored without one: "abc" in three bytes gets a buffer of
    // four. The second query is still told three, so it cannot overwrite that byte.
    std::vector<BYTE> data(size + 1, 0);
    if (RegQueryValueEx(section.get(), lpszEntry, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return fallback;
    // Stored strings end with their zero; a value written without one is read as it stands.
    return CString(reinterpret_cast<const char*>(data.data()));
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    // Must come before the delete branch: RegDeleteTree with a null subkey would empty the whole
    // profile key.
    if (!lpszSection || !*lpszSection)
        return FALSE;
    // A null entry deletes the whole section, a null value just that entry. The section is deleted
    // through its parent key, and one already missing counts as success.
    if (!lpszEntry)
    {
        KeyHolder app(GetAppRegistryKey());
        if (!app.get())
            return FALSE;
        const LONG result = RegDeleteTree(app.get(), lpszSection);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    KeyHolder section(GetSectionKey(lpszSection));
    if (!section.get())
        return FALSE;
    if (!lpszValue)
    {
        const LONG result = RegDeleteValue(section.get(), lpszEntry);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    // The length includes the closing zero, so "abc" is stored as four bytes and "" as one; an
    // empty string is therefore kept, not deleted.
    return RegSetValueEx(section.get(), lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                         static_cast<DWORD>(std::strlen(lpszValue) + 1)) == ERROR_SUCCESS;
}

// On success the caller owns *ppData and must release it with delete[]; on failure the outputs,
// where both were given, are null and 0.
BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    if (!ppData || !pBytes)
        return FALSE;
    *ppData = nullptr;
    *pBytes = 0;
    KeyHolder section(GetSectionKey(lpszSection));
    if (!section.get())
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(section.get(), lpszEntry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_BINARY)
        return FALSE;
    // At least one byte is allocated, so an empty value succeeds with a non-null pointer and a
    // count of 0.
    auto* data = new BYTE[size > 0 ? size : 1];
    if (RegQueryValueEx(section.get(), lpszEntry, nullptr, &type, data, &size) != ERROR_SUCCESS)
    {
        delete[] data;
        return FALSE;
    }
    *ppData = data;
    *pBytes = size;
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    KeyHolder section(GetSectionKey(lpszSection));
    // Null data is accepted only with a count of 0, which stores an empty value.
    if (!section.get() || (!pData && nBytes > 0))
        return FALSE;
    return RegSetValueEx(section.get(), lpszEntry, 0, REG_BINARY, pData, nBytes) == ERROR_SUCCESS;
}
