// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: AStandInLink, a test's hold on a stand-in client library. It loads the stand-in by
// the same path the code under test is given, so both share its state, keeps it loaded while the
// test runs, and passes scripts and the record of calls through the stand-in's own entry points
// "<prefix>_load_script", "_error", "_record", "_clear_record" and "_reset".
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AStandInLink
{
public:
    bool IsLoaded() const { return m_hModule != nullptr; }
    // Replaces the script; false with the reason in *pError.
    bool LoadScript(LPCTSTR script, CString* pError = nullptr);
    // The calls received since the reset or the last ClearRecord, one line each.
    std::vector<CString> Record() const;
    // The record's lines that begin with the entry point's name (and a blank or the line end).
    std::vector<CString> Calls(LPCTSTR entryPoint) const;
    void ClearRecord();
    // Waits, yielding, until the record holds the line (a stand-in holding a statement records
    // "held"); for a test whose statement runs on another thread.
    void WaitUntilRecorded(LPCTSTR line) const;
    // An entry point of the stand-in, for tests of the stand-in itself; null if missing.
    template <typename T> T Entry(LPCSTR name) const { return reinterpret_cast<T>(Address(name)); }

    AStandInLink(const AStandInLink&) = delete;
    AStandInLink& operator=(const AStandInLink&) = delete;

protected:
    // Loads the library and resolves the common entry points; unloaded when one is missing.
    AStandInLink(const CString& path, const CString& prefix);
    // Resets the stand-in (no script, empty record) and unloads it.
    ~AStandInLink();

    // Resolves an entry point of the stand-in by its name after the prefix ("sql" for
    // "<prefix>_sql"); a missing one unloads the stand-in.
    template <typename T> void Resolve(LPCSTR suffix, T& entry)
    {
        entry = reinterpret_cast<T>(Address(m_strPrefix + "_" + suffix));
        if (entry == nullptr)
            Unload();
    }
    // Resets the stand-in once every entry point is resolved.
    void Reset();
    // Runs a text through an entry point that answers 0 on failure; false with the stand-in's
    // reason in *pError.
    bool Pass(int (*pEntry)(const char*), LPCTSTR text, CString* pError);
    static std::vector<CString> Lines(const char* text);

private:
    FARPROC Address(LPCSTR name) const;
    void Unload();

    HMODULE m_hModule = nullptr;
    CString m_strPrefix;
    int (*m_pLoadScript)(const char*) = nullptr;
    const char* (*m_pError)() = nullptr;
    const char* (*m_pRecord)() = nullptr;
    void (*m_pClearRecord)() = nullptr;
    void (*m_pReset)() = nullptr;
};
