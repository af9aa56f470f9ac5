// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciStandInLink, a test's hold on the stand-in client library. It loads
// the stand-in by the same path the code under test is given (LibraryPath), so both share its
// state, keeps it loaded while the test runs, and passes scripts, database set-up and the record
// through. Resets the stand-in when made and when it goes.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class OciStandInLink
{
public:
    OciStandInLink();
    ~OciStandInLink();

    // The path of the stand-in library, to give to AOracleConnection.
    static CString LibraryPath();

    bool IsLoaded() const { return m_hModule != nullptr; }
    // Replaces the script (layout in OciScript.h); false with the reason in *pError.
    bool LoadScript(LPCTSTR script, CString* pError = nullptr);
    // Runs SQLite statements on the stand-in's database; false with the reason in *pError.
    bool Sql(LPCTSTR sql, CString* pError = nullptr);
    // The rows of a SQLite query, one text per row with the values joined by '|' (NULL "\N").
    std::vector<CString> Query(LPCTSTR sql) const;
    // The calls received since the reset or the last ClearRecord, one line each.
    std::vector<CString> Record() const;
    // The record's lines that begin with the entry point's name (and a blank or the line end).
    std::vector<CString> Calls(LPCTSTR entryPoint) const;
    // The statements that ran (not only described), in order, as the client received them; a
    // statement refused with 24333 for its iteration count did not run.
    std::vector<CString> Statements() const;
    void ClearRecord();
    int BreakCount() const;
    int ResetCount() const;
    // An entry point of the stand-in, for tests of the stand-in itself; null if missing.
    template <typename T> T Entry(LPCSTR name) const { return reinterpret_cast<T>(Address(name)); }

    OciStandInLink(const OciStandInLink&) = delete;
    OciStandInLink& operator=(const OciStandInLink&) = delete;

private:
    template <typename T> void Resolve(LPCSTR name, T& entry);
    FARPROC Address(LPCSTR name) const;

    HMODULE m_hModule = nullptr;
    int (*m_pLoadScript)(const char*) = nullptr;
    const char* (*m_pError)() = nullptr;
    const char* (*m_pRecord)() = nullptr;
    void (*m_pClearRecord)() = nullptr;
    int (*m_pSql)(const char*) = nullptr;
    const char* (*m_pQuery)(const char*) = nullptr;
    int (*m_pBreakCount)() = nullptr;
    int (*m_pResetCount)() = nullptr;
    void (*m_pReset)() = nullptr;
};
