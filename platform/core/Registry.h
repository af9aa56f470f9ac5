// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the Win32 registry functions (RegOpenKeyEx, RegQueryValueEx ...) and their
// constants, over the settings-folder file store of RegistryStore.h. Used by the program's
// settings code and ARegistryKey. Every function is thread-safe; results are Win32 error codes.
#pragma once

#include "core/CString.h"
#include "core/WinError.h"
#include "core/WinTypes.h"

typedef DWORD REGSAM;
typedef LONG LSTATUS;
struct _FILETIME;
typedef struct _FILETIME* PFILETIME;

// ---- Root keys --------------------------------------------------------------------------------
// Each of HKEY_CLASSES_ROOT, HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE has its own store file;
// HKEY_USERS is the same store as HKEY_CURRENT_USER (one user per settings folder).
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))

// ---- Value types ------------------------------------------------------------------------------
#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_DWORD_LITTLE_ENDIAN 4
#define REG_DWORD_BIG_ENDIAN 5
#define REG_LINK 6
#define REG_MULTI_SZ 7
#define REG_QWORD 11
#define REG_QWORD_LITTLE_ENDIAN 11

// ---- Access rights ----------------------------------------------------------------------------
// Accepted everywhere; a handle opened without KEY_SET_VALUE cannot set or delete values and one
// without KEY_CREATE_SUB_KEY cannot create subkeys (ERROR_ACCESS_DENIED). Reads are not checked.
#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_CREATE_LINK 0x0020
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ 0x20019
#define KEY_EXECUTE 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F
#ifndef MAXIMUM_ALLOWED
#define MAXIMUM_ALLOWED 0x02000000
#endif

// ---- Options and dispositions -----------------------------------------------------------------
#define REG_OPTION_RESERVED 0x0000
#define REG_OPTION_NON_VOLATILE 0x0000
#define REG_OPTION_VOLATILE 0x0001 // accepted; the key is kept like any other
#define REG_CREATED_NEW_KEY 0x0001
#define REG_OPENED_EXISTING_KEY 0x0002

// ---- Keys -------------------------------------------------------------------------------------
// Sub-key paths separate components with '\'; names compare case-insensitively and keep the case
// they were created with. A name may not start with '\' nor hold an empty component
// (ERROR_BAD_PATHNAME) nor a line break (ERROR_INVALID_PARAMETER). A key more than 512 levels
// below its root cannot be created (ERROR_BAD_PATHNAME). On failure *phkResult is NULL.
// A handle whose key was deleted meanwhile gives ERROR_KEY_DELETED; a root whose store file is
// damaged gives ERROR_REGISTRY_CORRUPT (see AfxGetRegistryStoreProblem).

// Opens an existing key; ERROR_FILE_NOT_FOUND when it is missing. An empty or NULL lpSubKey opens
// a new handle to hKey's own key.
LONG RegOpenKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult);
// As RegOpenKeyEx with all access, except that an empty or NULL lpSubKey returns hKey itself.
LONG RegOpenKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult);
// Opens the key, creating it and any missing parents. *lpdwDisposition (when given) receives
// REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY. Classes and security attributes are ignored.
LONG RegCreateKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD Reserved, LPTSTR lpClass, DWORD dwOptions,
                    REGSAM samDesired, const LPSECURITY_ATTRIBUTES lpSecurityAttributes, PHKEY phkResult,
                    LPDWORD lpdwDisposition);
LONG RegCreateKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult);
// Closes a handle; root keys need no closing. ERROR_INVALID_HANDLE for an unknown handle.
LONG RegCloseKey(HKEY hKey);
// Changes are on disk when each call returns; this only reports a damaged store or deleted key.
LONG RegFlushKey(HKEY hKey);

// Deletes a key that has no subkeys (ERROR_ACCESS_DENIED when it has some), with its values.
// An empty lpSubKey deletes hKey's own key.
LONG RegDeleteKey(HKEY hKey, LPCTSTR lpSubKey);
// Deletes the key lpSubKey and everything below it; with a NULL or empty lpSubKey deletes
// everything below hKey (subkeys and values) and keeps the key itself.
LONG RegDeleteTree(HKEY hKey, LPCTSTR lpSubKey);
// Deletes the key pszSubKey and everything below it (an empty pszSubKey: hKey's own key).
LSTATUS SHDeleteKey(HKEY hKey, LPCTSTR pszSubKey);

// Subkeys in case-insensitive alphabetical order; ERROR_NO_MORE_ITEMS past the last one.
// *lpcchName is the buffer size in bytes with the terminating zero on input and the name's
// length without it on output; ERROR_MORE_DATA when the name does not fit. Keys have no class
// (empty) and no last-write time (lpftLastWriteTime is left alone).
LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPTSTR lpName, LPDWORD lpcchName, LPDWORD lpReserved,
                  LPTSTR lpClass, LPDWORD lpcchClass, PFILETIME lpftLastWriteTime);
LONG RegEnumKey(HKEY hKey, DWORD dwIndex, LPTSTR lpName, DWORD cchName);
// Counts and longest lengths (bytes, without terminating zeros) of subkey names, value names and
// value data. Any pointer may be NULL.
LONG RegQueryInfoKey(HKEY hKey, LPTSTR lpClass, LPDWORD lpcchClass, LPDWORD lpReserved, LPDWORD lpcSubKeys,
                     LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                     LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                     PFILETIME lpftLastWriteTime);

// ---- Values -----------------------------------------------------------------------------------
// A NULL or empty value name is the key's default value. Data is stored and returned byte for
// byte, whatever the type says; nothing is added or converted.

// Reads a value. With lpData NULL only the type and size are returned. When *lpcbData is smaller
// than the data: ERROR_MORE_DATA with the needed size in *lpcbData. ERROR_FILE_NOT_FOUND when
// the value does not exist.
LONG RegQueryValueEx(HKEY hKey, LPCTSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                     LPDWORD lpcbData);
// Sets a value to cbData bytes of lpData with type dwType, replacing one of the same name
// (which keeps its place in the creation order).
LONG RegSetValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                   DWORD cbData);
LONG RegDeleteValue(HKEY hKey, LPCTSTR lpValueName);
// Values in creation order; ERROR_NO_MORE_ITEMS past the last one. The name buffer works as in
// RegEnumKeyEx; the data buffer as in RegQueryValueEx (lpData may be NULL).
LONG RegEnumValue(HKEY hKey, DWORD dwIndex, LPTSTR lpValueName, LPDWORD lpcchValueName, LPDWORD lpReserved,
                  LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData);

// The old style: the default value of the subkey lpSubKey (hKey's own when NULL or empty) as a
// string. RegQueryValue gives an empty string for a key without a default value and
// ERROR_INVALID_DATA for one that is not a string; *lpcbData counts the terminating zero.
// RegSetValue creates the subkey as needed; dwType must be REG_SZ and cbData is ignored.
LONG RegQueryValue(HKEY hKey, LPCTSTR lpSubKey, LPTSTR lpData, LONG* lpcbData);
LONG RegSetValue(HKEY hKey, LPCTSTR lpSubKey, DWORD dwType, LPCTSTR lpData, DWORD cbData);

// ---- Store health -----------------------------------------------------------------------------
// When the store file behind hRoot (a root key or any handle under it) is damaged or cannot be
// read, returns TRUE with a text for the user that names the file and the line at fault;
// otherwise FALSE with message empty. The program shows it; nothing here talks to the user.
BOOL AfxGetRegistryStoreProblem(HKEY hRoot, CString& message);
