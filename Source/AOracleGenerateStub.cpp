// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL tools: AOracleGenerateStub, the test-block generator (see AOracleGenerateStub.h).
#include "AOracleGenerateStub.h"

namespace
{
AOracleGenerateStub::Run& LastRun()
{
    static AOracleGenerateStub::Run run;
    return run;
}
} // namespace

void AOracleGenerateStub::Setup(AConnection* pConnection, const CString* pSchema, const CString* pName,
                                int nUnitKind, AOracleProcWizard1* pParameters,
                                AOracleProcWizard2* pEditorOptions, AOracleProcWizard3* pValues,
                                AOracleProcWizard4* pEntryPoint, BOOL bOpenInEditor)
{
    m_run = Run();
    m_run.pConnection = pConnection;
    m_run.strSchema = pSchema ? *pSchema : CString();
    m_run.strName = pName ? *pName : CString();
    m_run.nUnitKind = nUnitKind;
    m_run.pParameters = pParameters;
    m_run.pEditorOptions = pEditorOptions;
    m_run.pValues = pValues;
    m_run.pEntryPoint = pEntryPoint;
    m_run.bOpenInEditor = bOpenInEditor;
    m_run.bPackageMode = FALSE;
    m_declarations.RemoveAll();
    m_body.RemoveAll();
    m_output.RemoveAll();
}

int AOracleGenerateStub::Generate()
{
    LastRun() = m_run;
    return 1;
}

const AOracleGenerateStub::Run& AOracleGenerateStub::GetLastRun()
{
    return LastRun();
}

void AOracleGenerateStub::ForgetLastRun()
{
    LastRun() = Run();
}
