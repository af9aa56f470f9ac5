// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibStandInLink, a test's hold on the stand-in. It loads the
// stand-in by the same path the code under test is given (LibraryPath), so both share its state,
// keeps it loaded while the test runs, and passes scripts and the record through.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class DbLibStandInLink
{
public:
    // Loads the stand-in and resets it (no script, empty record, no handlers).
    DbLibStandInLink();
    ~DbLibStandInLink();

    // The path of the stand-in library, to give to the code under test.
    static CString LibraryPath();

    bool IsLoaded() const { return m_hModule != nullptr; }
    // Replaces the script (layout in DbLibScript.h); false with the reason in *pError.
    bool LoadScript(LPCTSTR script, CString* pError = nullptr);
    // The calls received since the reset or the last ClearRecord, one line each.
    std::vector<CString> Record() const;
    // The record's lines that begin with the entry point's name (and a blank or the line end).
    std::vector<CString> Calls(LPCTSTR entryPoint) const;
    void ClearRecord();
    // A DB-Library entry point of the stand-in, for tests of the stand-in itself; null if missing.
    template <typename T> T Entry(LPCSTR name) const { return reinterpret_cast<T>(Address(name)); }

    DbLibStandInLink(const DbLibStandInLink&) = delete;
    DbLibStandInLink& operator=(const DbLibStandInLink&) = delete;

private:
    FARPROC Address(LPCSTR name) const;

    HMODULE m_hModule = nullptr;
    int (*m_pLoadScript)(const char*) = nullptr;
    const char* (*m_pError)() = nullptr;
    const char* (*m_pRecord)() = nullptr;
    void (*m_pClearRecord)() = nullptr;
    void (*m_pReset)() = nullptr;
};
