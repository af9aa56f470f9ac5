// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: ARegistryKey, one held key over the registry functions.
#include "Registry/ARegistryKey.h"

ARegistryKey::~ARegistryKey()
{
    Close();
}

HKEY ARegistryKey::Open(HKEY root, LPCTSTR subkey, REGSAM access)
{
    m_key = RegistryOpenKey(root, subkey, access);
    return m_key;
}

HKEY ARegistryKey::Create(HKEY root, LPCTSTR subkey, REGSAM access)
{
    m_key = RegistryCreateKey(root, subkey, access);
    return m_key;
}

void ARegistryKey::Close()
{
    RegistryCloseKey(m_key);
    m_key = nullptr;
}

BOOL ARegistryKey::ReadDword(LPCTSTR name, DWORD& value)
{
    return m_key && RegistryReadDword(m_key, nullptr, name, value);
}

BOOL ARegistryKey::WriteDword(LPCTSTR name, DWORD value)
{
    return m_key && RegistryWriteDword(m_key, nullptr, name, value);
}

BOOL ARegistryKey::DeleteValue(LPCTSTR name)
{
    // Without a name the layer would delete the key's whole tree; a value delete never does.
    return m_key && name && RegistryDelete(m_key, nullptr, name);
}

BOOL ARegistryKey::ReadString(LPCTSTR name, CString& value)
{
    return m_key && RegistryReadString(m_key, nullptr, name, value);
}

BOOL ARegistryKey::ReadSubKeyString(LPCTSTR subkey, LPCTSTR name, CString& value)
{
    return m_key && RegistryReadString(m_key, subkey, name, value);
}

BOOL ARegistryKey::WriteString(LPCTSTR name, LPCTSTR value)
{
    return m_key && RegistryWriteString(m_key, nullptr, name, value);
}

BOOL ARegistryKey::WriteSubKeyString(LPCTSTR subkey, LPCTSTR name, LPCTSTR value)
{
    return m_key && RegistryWriteString(m_key, subkey, name, value);
}

BOOL ARegistryKey::GetFirstValue(LPCTSTR* name, ARegistryValue& value)
{
    return m_key && RegistryFirstValue(m_key, name, value);
}

BOOL ARegistryKey::GetNextValue(LPCTSTR* name, ARegistryValue& value)
{
    return m_key && RegistryNextValue(m_key, name, value);
}
