// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: modules over dlopen/dlsym/dlclose (see Modules.h).
#include "core/Modules.h"

#include "core/WinError.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <unordered_map>

namespace
{
// Keeps the Win32 module calls working over the dynamic loader, with a table that counts how often
// LoadLibrary gave out each handle. A load adds to the count, and a free must find its handle
// there before dlclose is reached; lookups that only borrow a handle leave the table alone. Loader
// failures go through failWith, which keeps the loader's text per thread next to the Win32 error
// code, so the text must be read on the thread that failed. A successful call leaves the earlier
// text in place.
thread_local std::string t_lastModuleError;

// References LoadLibrary handed out per loader handle, so FreeLibrary can refuse a handle it
// does not own a reference for.
struct LoadedModules
{
    std::mutex lock;
    // Guarded by lock. An entry exists only while its count is at least 1, because FreeLibrary
    // erases it on reaching 0.
    std::unordered_map<void*, int> references;
};

LoadedModules& loadedModules()
{
    static LoadedModules* modules = new LoadedModules; // never destroyed: used until the last thread ends
    return *modules;
}

void failWith(DWORD code, const char* loaderText)
{
    // dlerror returns null when it has nothing to report, and a std::string must not be built from
    // null. The text is copied because the loader may overwrite its buffer later.
    t_lastModuleError = loaderText ? loaderText : "";
    SetLastError(code);
}

void* mainProgramHandle()
{
    static void* self = dlopen(nullptr, RTLD_NOW);
    return self;
}
} // namespace

HMODULE LoadLibrary(LPCTSTR lpLibFileName)
{
    if (!lpLibFileName || !*lpLibFileName)
    {
        failWith(ERROR_INVALID_PARAMETER, "no library name");
        return nullptr;
    }
    void* handle = dlopen(lpLibFileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        failWith(ERROR_MOD_NOT_FOUND, dlerror());
        return nullptr;
    }
    LoadedModules& modules = loadedModules();
    std::lock_guard<std::mutex> guard(modules.lock);
    // dlopen gives the same handle for a library that is already loaded, so two loads make the
    // count 2 and take two FreeLibrary calls. A new handle starts from the 0 that operator[]
    // inserts.
    ++modules.references[handle];
    return reinterpret_cast<HMODULE>(handle);
}

HMODULE AfxLoadLibrary(LPCTSTR lpszModuleName)
{
    return LoadLibrary(lpszModuleName);
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName)
{
    if (!hModule)
    {
        failWith(ERROR_INVALID_HANDLE, "no module");
        return nullptr;
    }
    if (IS_INTRESOURCE(lpProcName))
    {
        // Entry points are looked up by name only: the libraries we load have no ordinal table.
        failWith(ERROR_PROC_NOT_FOUND, "entry points are resolved by name, not by ordinal");
        return nullptr;
    }
    // Clears any earlier error, so that the dlerror call after dlsym reports on this lookup alone.
    dlerror();
    void* symbol = dlsym(reinterpret_cast<void*>(hModule), lpProcName);
    if (const char* error = dlerror())
    {
        failWith(ERROR_PROC_NOT_FOUND, error);
        return nullptr;
    }
    if (!symbol)
    {
        failWith(ERROR_PROC_NOT_FOUND, "the symbol's value is null");
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE hLibModule)
{
    void* handle = reinterpret_cast<void*>(hLibModule);
    {
        LoadedModules& modules = loadedModules();
        std::lock_guard<std::mutex> guard(modules.lock);
        auto it = handle ? modules.references.find(handle) : modules.references.end();
        if (it == modules.references.end())
        {
            failWith(ERROR_INVALID_HANDLE, "the module was not loaded by LoadLibrary");
            return FALSE;
        }
        if (--it->second == 0)
            modules.references.erase(it);
    }
    // Runs after the lock is released: dlclose may run the library's destructors, and one that
    // called LoadLibrary or FreeLibrary would otherwise block on the non-recursive mutex.
    if (dlclose(handle) != 0)
    {
        failWith(ERROR_INVALID_HANDLE, dlerror());
        return FALSE;
    }
    return TRUE;
}

BOOL AfxFreeLibrary(HMODULE hInstLib)
{
    return FreeLibrary(hInstLib);
}

HMODULE GetModuleHandle(LPCTSTR lpModuleName)
{
    if (!lpModuleName)
        return reinterpret_cast<HMODULE>(mainProgramHandle());
    void* handle = dlopen(lpModuleName, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
    {
        failWith(ERROR_MOD_NOT_FOUND, dlerror());
        return nullptr;
    }
    // RTLD_NOLOAD still counts a reference; give it back so the handle stays borrowed, as on
    // Windows. The library is loaded by someone else, so this never unloads it.
    dlclose(handle);
    return reinterpret_cast<HMODULE>(handle);
}

DWORD GetModuleFileName(HMODULE hModule, LPTSTR lpFilename, DWORD nSize)
{
    if (!lpFilename || nSize == 0)
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::string path;
    void* handle = reinterpret_cast<void*>(hModule);
    link_map* map = nullptr;
    // The program's own link map carries an empty name, so a null handle and the program's handle
    // are both left to the /proc/self/exe branch.
    if (handle && handle != mainProgramHandle() && dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map &&
        map->l_name && *map->l_name)
        path = map->l_name;
    else if (handle && handle != mainProgramHandle())
    {
        failWith(ERROR_MOD_NOT_FOUND, dlerror());
        return 0;
    }
    else
    {
        char buffer[MAX_PATH];
        const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n <= 0)
        {
            AfxSetLastErrorFromErrno();
            return 0;
        }
        path.assign(buffer, static_cast<size_t>(n));
    }
    // A path of 10 characters needs nSize 11. With nSize 10, 9 characters and the zero are written
    // and 10 is returned.
    if (path.size() + 1 > nSize)
    {
        std::memcpy(lpFilename, path.data(), nSize - 1);
        lpFilename[nSize - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(lpFilename, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

CString AfxGetLastModuleError()
{
    return CString(t_lastModuleError);
}
