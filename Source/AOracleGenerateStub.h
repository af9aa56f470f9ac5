// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL tools: AOracleGenerateStub, the test-block generator that writes an anonymous PL/SQL
// block calling one stored unit, built and destroyed by an Oracle tree node around one run of
// its call wizard: Setup (the inputs), SetPackageMode for a package member, Generate. So far
// Generate records its inputs (GetLastRun) and returns 1; it builds no block and opens no window
// yet. The pages are the caller's and only borrowed. User-interface thread only.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTypes.h"

class AConnection;
class AOracleProcWizard1;
class AOracleProcWizard2;
class AOracleProcWizard3;
class AOracleProcWizard4;

class AOracleGenerateStub
{
public:
    // What one Generate was given.
    struct Run
    {
        AConnection* pConnection = nullptr; // not owned
        CString strSchema;
        CString strName;
        int nUnitKind = 0; // the node's element type (105 function, 118 procedure, ...)
        AOracleProcWizard1* pParameters = nullptr;
        AOracleProcWizard2* pEditorOptions = nullptr;
        AOracleProcWizard3* pValues = nullptr;
        AOracleProcWizard4* pEntryPoint = nullptr;
        BOOL bOpenInEditor = FALSE;
        BOOL bPackageMode = FALSE;
    };

    AOracleGenerateStub() = default;

    // Stores the inputs of the next Generate, clears the package mode and empties the lines.
    void Setup(AConnection* pConnection, const CString* pSchema, const CString* pName, int nUnitKind,
               AOracleProcWizard1* pParameters, AOracleProcWizard2* pEditorOptions,
               AOracleProcWizard3* pValues, AOracleProcWizard4* pEntryPoint, BOOL bOpenInEditor);
    // TRUE: the arguments are those of the member chosen on the entry-point page.
    void SetPackageMode(BOOL bPackage) { m_run.bPackageMode = bPackage; }
    // Records the inputs as the last run; 1.
    int Generate();

    // The inputs of the last Generate of the program (all empty before the first).
    static const Run& GetLastRun();
    static void ForgetLastRun();

private:
    Run m_run;
    CStringArray m_declarations, m_body, m_output; // the block's parts
};
