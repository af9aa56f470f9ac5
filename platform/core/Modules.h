// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: modules. LoadLibrary, GetProcAddress and FreeLibrary over dlopen/dlsym/dlclose,
// for the code that loads the vendor client libraries and for the libraries of our own.
// Entry points are resolved by name only; an ordinal is never resolved.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

// Loads a shared library (path or library name as dlopen takes it) with every symbol bound at
// once and kept local to the library. Returns NULL with ERROR_MOD_NOT_FOUND when it cannot be
// loaded (missing, not a library, an unresolved dependency); AfxGetLastModuleError then gives
// the loader's own text. Each successful call must be paired with FreeLibrary.
HMODULE LoadLibrary(LPCTSTR lpLibFileName);
HMODULE AfxLoadLibrary(LPCTSTR lpszModuleName);

// Resolves an entry point by name. NULL with ERROR_PROC_NOT_FOUND when the module has no such
// symbol or lpProcName is an ordinal (MAKEINTRESOURCE), NULL with ERROR_INVALID_HANDLE for a NULL
// module. Cast the result to the entry point's own type before calling it.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);

// GetProcAddress into a pointer of the entry point's own type (a function pointer type):
// true when the module has it; function is null otherwise.
template <class Function> bool AfxGetProcAddress(HMODULE hModule, LPCSTR lpProcName, Function& function)
{
    function = reinterpret_cast<Function>(::GetProcAddress(hModule, lpProcName));
    return function != nullptr;
}

// Drops one reference taken by LoadLibrary; the library is unloaded with the last one.
// FALSE with ERROR_INVALID_HANDLE for NULL or for a handle that LoadLibrary did not give out (or
// that was already freed as often as it was loaded), so a double free cannot unload a library
// that other code still uses.
BOOL FreeLibrary(HMODULE hLibModule);
BOOL AfxFreeLibrary(HMODULE hInstLib);

// NULL: the program itself. A name: the library of that name (or path) when it is already
// loaded, NULL with ERROR_MOD_NOT_FOUND otherwise. Takes no reference (do not FreeLibrary it).
HMODULE GetModuleHandle(LPCTSTR lpModuleName);

// Writes the full path of a module (NULL: the program) into lpFilename, truncated to nSize bytes
// with the terminating zero as Windows does. Returns the length written without the zero, nSize
// with ERROR_INSUFFICIENT_BUFFER when truncated, 0 on failure.
DWORD GetModuleFileName(HMODULE hModule, LPTSTR lpFilename, DWORD nSize);

// The loader's text for the calling thread's last failed LoadLibrary/GetProcAddress/FreeLibrary
// (for trace lines next to the program's own message); empty when there was none.
CString AfxGetLastModuleError();
