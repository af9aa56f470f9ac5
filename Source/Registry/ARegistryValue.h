// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: one typed registry value as the registry functions of
// RegistryAccess.h read it. Used by the value enumeration of ARegistryKey (script hot keys).
#pragma once

#include "core/Registry.h"
#include "core/WinTypes.h"

// A value read from the registry with its type. Only REG_SZ, REG_EXPAND_SZ, REG_BINARY,
// REG_DWORD, REG_LINK and REG_MULTI_SZ are ever stored; type 0 means empty.
struct ARegistryValue
{
    DWORD type = REG_NONE; // registry type code, 0 while empty
    DWORD dword = 0;       // the value itself when type is REG_DWORD
    BYTE* data = nullptr;  // the other five types: the bytes exactly as read, owned by the record
    DWORD size = 0;        // length of data in bytes as the registry reported it

    ARegistryValue() = default;
    ARegistryValue(const ARegistryValue&) = delete;
    ARegistryValue& operator=(const ARegistryValue&) = delete;
    // Frees the buffer, as RegistryFreeValue does.
    ~ARegistryValue();

    // The data of a string-typed value as text (up to its first zero byte); "" for other types.
    // The buffer always holds two zero bytes past the reported size, so this never reads past
    // it even when the stored value lacks its terminating zero.
    LPCTSTR GetText() const;
};
