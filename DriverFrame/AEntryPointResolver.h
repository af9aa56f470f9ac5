// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Driver libraries: AEntryPointResolver looks the entry points of a loaded client library up by
// name in the order a driver lists them and stops at the first missing one. Used by the
// PrepareDynamicFunctions of the drivers that load their client at run time (Db2Gate, SybaseGate).
#pragma once

#include "core/CString.h"
#include "core/Modules.h"
#include "core/WinTypes.h"

class AEntryPointResolver
{
public:
    explicit AEntryPointResolver(HMODULE hModule) : m_hModule(hModule) {}

    // Stores the entry point in entry; after the first missing name (or without a module) every
    // later call stores null and fails as well, so a driver never runs on half a client.
    template <typename T> bool Resolve(LPCSTR name, T& entry)
    {
        entry = nullptr;
        if (!m_bComplete)
            return false;
        FARPROC address = m_hModule ? ::GetProcAddress(m_hModule, name) : nullptr;
        if (!address)
        {
            m_bComplete = false;
            m_strMissing = name;
            return false;
        }
        entry = reinterpret_cast<T>(address);
        return true;
    }

    // True while every name asked for so far was found.
    bool IsComplete() const { return m_bComplete; }
    // The first name that was not found; empty while complete.
    const CString& Missing() const { return m_strMissing; }

private:
    HMODULE m_hModule;
    bool m_bComplete = true;
    CString m_strMissing;
};
