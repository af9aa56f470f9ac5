// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the DDL generators: ARecordingDDL, a generator with the object kind, order and
// script a test gives it. Asked for its script it records the options it was given, the thread it
// ran on, the line end and the initial password it saw; it can first run a statement on its
// connection (a slow statement to cancel), wait for an event the test sets, and append further
// generators to the extract list (as a table appends its indexes). For the extract-run tests.
#pragma once

#include "DDLGenerator/ADDLGenerator.h"

#include "core/WinTypes.h"

#include <string>
#include <vector>

class ARecordingDDL : public ADDLGenerator
{
public:
    // What one GetCreateScript saw.
    struct Record
    {
        std::string name;     // "owner.name"
        std::string options;  // the eleven options in the dialog's order, "1"/"0" each
        DWORD dwThread = 0;   // the thread it ran on
        std::string lineEnd;  // GetLineEnd then
        std::string password; // GetInitialPassword then
    };

    ARecordingDDL(AConnection* pConnection, const CString& owner, const CString& name, int nKind = 0,
                  int nOrder = 0, const CString& script = CString());
    ~ARecordingDDL() override;

    // Records, sets m_hStarted, runs m_strStatement (errors shown), waits for m_hRelease, appends
    // m_appends, then returns NormalizeScript of the script.
    CString GetCreateScript() override;

    CString m_strScript;
    CString m_strStatement;      // run before the script is returned; empty: none
    HANDLE m_hStarted = nullptr; // set when GetCreateScript begins (not owned)
    HANDLE m_hRelease = nullptr; // waited for before the script is returned (not owned)
    std::vector<ADDLGenerator*>
        m_appends; // appended to the extract list by GetCreateScript (owned until then)

    // Every GetCreateScript since the last clear, in order; thread-safe.
    static std::vector<Record> Records();
    static void ClearRecords();
    // The number of ARecordingDDL objects that exist.
    static int Alive();
};
