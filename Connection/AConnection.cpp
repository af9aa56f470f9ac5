// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the base of every connection class, with client-library loading and its
// message. Built into the shared connection-interface library used by the program and the
// driver libraries.
#include "Connection/AConnection.h"

#include "Connection/AConnectionServices.h"

#include "core/Modules.h"
#include "core/Registry.h"

// Supplies the neutral answers of a kind that overrides nothing, and the shared way to load a
// client library. LoadResolvedClientLibrary chooses a path, loads the module through
// LoadClientLibrary and passes it to the virtual PrepareDynamicFunctions. The outcome stays in
// m_bLibraryUsable and m_bEntryPoints; both start TRUE, so they tell something only once a load
// was tried.
AConnection::AConnection() = default;

AConnection::~AConnection() = default;

int AConnection::disconnect()
{
    return 0;
}

void AConnection::display_error() {}

int AConnection::CheckBusy()
{
    return 0;
}

AConnection* AConnection::clone(AConnection*)
{
    return nullptr;
}

void AConnection::SetLibraryPath(CString* pPath)
{
    m_strLibraryPath = pPath ? *pPath : CString();
}

CString* AConnection::GetLibraryPath()
{
    return &m_strLibraryPath;
}

int AConnection::Commit()
{
    return 0;
}

int AConnection::Rollback()
{
    return 0;
}

void AConnection::ShowObjectDescription(AConnection*, CString*, CString*, int, int, CWnd*) {}

int AConnection::PrepareDynamicFunctions(HMODULE)
{
    // TakeResolvedClient calls this base version by its qualified name when an entry point is
    // missing, so a kind's override still ends here.
    m_bEntryPoints = FALSE;
    return 0;
}

CString AConnection::LiteralInside(const CString& value) const
{
    CString text = value;
    // O'Brien becomes O''Brien; every other character, a backslash included, passes unchanged.
    text.Replace("'", "''");
    return text;
}

BOOL AConnection::TakeForRun()
{
    return FALSE;
}

void AConnection::RunExecuted() {}

void AConnection::GiveBackAfterRun(BOOL) {}

BOOL AConnection::MakeDatabaseCurrent(const CString&, CString&)
{
    return TRUE;
}

BOOL AConnection::CommitBeforeRead(CString&)
{
    return TRUE;
}

BOOL AConnection::BreakOffStatement(ACursor*)
{
    return FALSE;
}

void AConnection::TidyAfterBreak() {}

HMODULE AConnection::LoadClientLibrary(const CString& path)
{
    // An empty path never reaches the loader but counts as a failed load, with the same box and
    // flag.
    HMODULE hModule = path.IsEmpty() ? nullptr : ::LoadLibrary(path);
    if (!hModule)
    {
        CString message;
        message.Format("Could not load library\n%s", path);
        CString trace;
        // The loader's own reason goes to the trace only; the box names just the path.
        trace.Format("AConnection::LoadClientLibrary -> %s: %s", path, AfxGetLastModuleError());
        AConnectionServices::Trace(trace);
        AConnectionServices::ShowError(message);
        m_bLibraryUsable = FALSE;
    }
    m_strLibraryPath = path;
    return hModule;
}

HMODULE AConnection::LoadClientLibrary(LPCTSTR path)
{
    return LoadClientLibrary(CString(path));
}

HMODULE AConnection::LoadResolvedClientLibrary(LPCTSTR pszLibraryPath, LPCTSTR pszSettingName,
                                               LPCTSTR pszDefaultLibrary, LPCTSTR pszWrongLibrary)
{
    CString path(pszLibraryPath);
    if (path.IsEmpty())
        path = LibraryPathSetting(pszSettingName);
    if (path.IsEmpty())
        path = pszDefaultLibrary;
    SetLibraryPath(&path);
    HMODULE hModule = LoadClientLibrary(path);
    // A library without its entry points stays loaded and its handle is returned, so the caller
    // still has to free it.
    if (hModule && !PrepareDynamicFunctions(hModule))
        AConnectionServices::ShowError(pszWrongLibrary);
    return hModule;
}

void AConnection::FreeClientLibrary(HMODULE hModule)
{
    // After a failed load the stored path therefore survives, and GetLibraryPath still names what
    // was tried.
    if (!hModule)
        return;
    ::FreeLibrary(hModule);
    m_strLibraryPath.Empty();
}

CString AConnection::LibraryPathSetting(LPCTSTR lpszValueName)
{
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Tarvik", 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return CString();
    CString path;
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer and only learns type and size; a value of another type,
    // such as REG_EXPAND_SZ, counts as not set.
    if (RegQueryValueEx(hKey, lpszValueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size > 0)
    {
        LPTSTR buffer = path.GetBuffer(static_cast<int>(size));
        // The value can change between the two queries. On failure the buffer is ended at once,
        // because ReleaseBuffer takes the length from the terminator.
        if (RegQueryValueEx(hKey, lpszValueName, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size) !=
            ERROR_SUCCESS)
            buffer[0] = 0;
        path.ReleaseBuffer();
    }
    RegCloseKey(hKey);
    return path.Trim();
}
