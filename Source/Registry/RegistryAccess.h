// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: free functions over registry key handles, each taking a key, an
// optional subkey path and a value name. ARegistryKey forwards to them; nothing else in the
// program calls the Reg* functions. They show nothing and throw nothing: TRUE/FALSE or a null
// handle tell the caller what happened. User-interface thread (the value enumeration keeps
// process-wide state).
#pragma once

#include "Registry/ARegistryValue.h"

#include "core/CString.h"
#include "core/Registry.h"
#include "core/WinTypes.h"

// A subkey argument is a path below the given key ('\' between components); null or empty means
// the key itself. Every function that opens a subkey closes it again before it returns.

// RegOpenKeyEx; the new handle, or null on failure.
HKEY RegistryOpenKey(HKEY root, LPCTSTR subkey, REGSAM access);
// RegCreateKeyEx (non-volatile, no class, default security); an existing key is opened. The
// handle, or null on failure.
HKEY RegistryCreateKey(HKEY root, LPCTSTR subkey, REGSAM access);
// RegCloseKey when the key is not null.
void RegistryCloseKey(HKEY key);

// TRUE when a value of one of the six supported types was read into value; value then holds it
// alone (its old content freed). On FALSE value is unchanged.
BOOL RegistryReadValue(HKEY key, LPCTSTR subkey, LPCTSTR name, ARegistryValue& value);
// TRUE when the value exists with type REG_DWORD; result is written only then.
BOOL RegistryReadDword(HKEY key, LPCTSTR subkey, LPCTSTR name, DWORD& result);
// TRUE when the value exists with type REG_SZ, REG_EXPAND_SZ, REG_LINK or REG_MULTI_SZ and was
// read: text then holds the bytes up to the first zero (no expansion; a multi-string gives its
// first string). Missing value or other type: FALSE, text unchanged. A failure while reading
// the bytes: FALSE and text emptied.
BOOL RegistryReadString(HKEY key, LPCTSTR subkey, LPCTSTR name, CString& text);
// Writes REG_DWORD (4 bytes). A subkey is created when missing.
BOOL RegistryWriteDword(HKEY key, LPCTSTR subkey, LPCTSTR name, DWORD value);
// Writes REG_SZ: the text's bytes and its terminating zero. A subkey is created when missing.
BOOL RegistryWriteString(HKEY key, LPCTSTR subkey, LPCTSTR name, LPCTSTR text);
// With a name: deletes that value (of the subkey, or of the key). Without one: deletes the
// subkey with everything below it.
BOOL RegistryDelete(HKEY key, LPCTSTR subkey, LPCTSTR name);
// Deletes every subkey of the key with everything below them; TRUE when all are gone.
BOOL RegistryDeleteSubkeys(HKEY key);

// Value enumeration. One enumeration runs at a time in the whole program: RegistryFirstValue
// ends the one before, and the name pointer it hands out (a shared buffer) stays valid only
// until the next RegistryFirstValue anywhere. Enumeration is by index, so deleting a value
// meanwhile skips the one after it.
// Starts the enumeration of key; TRUE with the first value's name and typed value.
BOOL RegistryFirstValue(HKEY key, LPCTSTR* name, ARegistryValue& value);
// The next value; FALSE after the last one.
BOOL RegistryNextValue(HKEY key, LPCTSTR* name, ARegistryValue& value);
// Frees the record's buffer and empties it.
void RegistryFreeValue(ARegistryValue& value);
