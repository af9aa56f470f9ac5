// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: ARegistryKey holds one open registry key and forwards to the
// functions of RegistryAccess.h. Base of ARegistry; used directly for the editor's page set-up
// and the script hot keys. Callers make it a local object; user-interface thread.
#pragma once

#include "Registry/ARegistryValue.h"
#include "Registry/RegistryAccess.h"

#include "core/CString.h"
#include "core/Registry.h"
#include "core/WinTypes.h"

class ARegistryKey
{
public:
    // Holds no key.
    ARegistryKey() = default;
    ARegistryKey(const ARegistryKey&) = delete;
    ARegistryKey& operator=(const ARegistryKey&) = delete;
    // Closes the held key.
    ~ARegistryKey();

    // Open or create the key and hold it; the handle is also returned (null on failure, and then
    // no key is held). A key held before is replaced without being closed: Close it first.
    HKEY Open(HKEY root, LPCTSTR subkey, REGSAM access);
    HKEY Create(HKEY root, LPCTSTR subkey, REGSAM access);
    // Closes the held key, if any.
    void Close();
    // The held key, null when none.
    HKEY GetKey() const { return m_key; }

    // Each returns FALSE when no key is held. Reads write their out parameter only on success
    // (a string whose bytes cannot be read comes back empty).
    BOOL ReadDword(LPCTSTR name, DWORD& value);
    BOOL WriteDword(LPCTSTR name, DWORD value);
    BOOL DeleteValue(LPCTSTR name);
    BOOL ReadString(LPCTSTR name, CString& value);
    BOOL ReadSubKeyString(LPCTSTR subkey, LPCTSTR name, CString& value);
    BOOL WriteString(LPCTSTR name, LPCTSTR value);
    // Creates the subkey when missing.
    BOOL WriteSubKeyString(LPCTSTR subkey, LPCTSTR name, LPCTSTR value);

    // The value enumeration of the held key (process-wide, see RegistryAccess.h): name points
    // into a buffer shared by the whole program until the next GetFirstValue anywhere.
    BOOL GetFirstValue(LPCTSTR* name, ARegistryValue& value);
    BOOL GetNextValue(LPCTSTR* name, ARegistryValue& value);

private:
    HKEY m_key = nullptr;
};
