// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OCI: OciStandInLink, a test's hold on the stand-in client library (scripts in
// the layout of OciScript.h). It loads the stand-in by the same path the code under test is given
// (LibraryPath), so both share its state, and passes database set-up through as well. Resets the
// stand-in when made and when it goes.
#pragma once

#include "AStandInLink.h"

#include <functional>

class OciStandInLink : public AStandInLink
{
public:
    OciStandInLink();

    // The path of the stand-in library, to give to AOracleConnection.
    static CString LibraryPath();

    // Runs SQLite statements on the stand-in's database; false with the reason in *pError.
    bool Sql(LPCTSTR sql, CString* pError = nullptr);
    // The rows of a SQLite query, one text per row with the values joined by '|' (NULL "\N").
    std::vector<CString> Query(LPCTSTR sql) const;
    // The statements that ran (not only described), in order, as the client received them; a
    // statement refused with 24333 for its iteration count did not run.
    std::vector<CString> Statements() const;
    // Off: the stand-in records nothing (a benchmark's long run); on again with true.
    void SetRecording(bool bOn);
    int BreakCount() const;
    int ResetCount() const;
    // Calls `call` before row `row` (from 1) of every execution of a query that `pattern`
    // matches (as the script's patterns do) is handed out, on the thread that fetches; an empty
    // call removes it. The link holds the call; the stand-in's reset (when the link goes) removes it.
    void SetRowHook(LPCTSTR pattern, int row, std::function<void()> call);

private:
    static void CallRowHook(void* context);

    std::function<void()> m_rowHook;
    void (*m_pSetRowHook)(const char*, int, void (*)(void*), void*) = nullptr;
    int (*m_pSql)(const char*) = nullptr;
    const char* (*m_pQuery)(const char*) = nullptr;
    int (*m_pBreakCount)() = nullptr;
    void (*m_pSetRecording)(int) = nullptr;
    int (*m_pResetCount)() = nullptr;
};
