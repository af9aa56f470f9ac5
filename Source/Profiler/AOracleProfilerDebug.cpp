// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL profiler: AOracleProfilerDebug, the profiling thread (see the header).
#include "Profiler/AOracleProfilerDebug.h"

#include "Services/ATarvikAppServices.h"
#include "Kernel/AOracleConnection.h"
#include "Profiler/AOracleDbmsDebugger.h"
#include "Profiler/AOracleDebugBlock.h"

#include <vector>

IMPLEMENT_DYNAMIC(AOracleProfilerDebug, CWinThread)

namespace
{
constexpr UINT kProfilerEnded = 304; // "Profiler ended - statistics has been generated."
constexpr int kReasonExit = 25;
} // namespace

AOracleProfilerDebug::AOracleProfilerDebug()
{
    m_bAutoDelete = FALSE;
}

void AOracleProfilerDebug::Setup(AOracleConnection*, AOracleConnection* pDebugConnection,
                                 const CString& sessionId, int bRecord)
{
    m_pDebugConnection = pDebugConnection;
    m_strSessionId = sessionId;
    m_bRecord = bRecord;
    CString block;
    block.Format(AOracleDebugBlock::kAttach, static_cast<LPCTSTR>(sessionId));
    std::vector<CString> none;
    AOracleDebugBlock::Run(m_pDebugConnection, block, none);
    m_bSynchronize = TRUE;
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ResetProfile();
}

void AOracleProfilerDebug::WaitForFinish()
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_finished.wait(lock, [this] { return m_bFinished.load(); });
}

void AOracleProfilerDebug::Abort()
{
    std::vector<CString> values(4);
    AOracleDebugBlock::Run(m_pDebugConnection, AOracleDebugBlock::kAbort, values);
}

int AOracleProfilerDebug::Run()
{
    ATarvikAppServices* pApp = TarvikApp();
    for (BOOL bGoOn = TRUE; bGoOn;)
    {
        if (m_bSynchronize)
        {
            std::vector<CString> values(4);
            AOracleDebugBlock::Run(m_pDebugConnection, AOracleDebugBlock::kSynchronize, values);
            m_bSynchronize = FALSE;
            bGoOn = Cycle(values[0]);
        }
        else
        {
            CString result;
            result.Format("%i", pApp ? pApp->GetDebugResult() : 0);
            bGoOn = Cycle(result);
        }
    }
    AOracleDbmsDebugger::WriteOutputLine(m_pGridView, AOracleDbmsDebugger::Text(kProfilerEnded));
    // Detached first, so the target session waits for no debugger afterwards.
    std::vector<CString> none;
    AOracleDebugBlock::Run(m_pDebugConnection, AOracleDebugBlock::kDetach, none);
    if (m_pDebugConnection && m_pDebugConnection->isConnected())
        m_pDebugConnection->disconnect();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bFinished = TRUE;
    }
    m_finished.notify_all();
    return 0;
}

BOOL AOracleProfilerDebug::Cycle(const CString& resultText)
{
    ATarvikAppServices* pApp = TarvikApp();
    const int nResult = AOracleDebugBlock::Number(resultText);
    if (nResult != 0)
    {
        if (pApp)
            pApp->SetDebugResult(nResult);
        Abort();
        return FALSE;
    }
    std::vector<CString> values(8);
    AOracleDebugBlock::Run(m_pDebugConnection, AOracleDebugBlock::kProfile, values);
    const int nReason = AOracleDebugBlock::Number(values[3]);
    if (nReason == kReasonExit)
    {
        if (pApp)
            pApp->SetDebugResult(0);
        Abort();
        return FALSE;
    }
    const int nCode = AOracleDebugBlock::ResultCode(values[0]);
    const BOOL bEvent = nReason == 6 || nReason == 7 || nReason == 8 || nReason == 9 || nReason == 16;
    if (bEvent && m_bRecord)
    {
        if (!m_strLine.IsEmpty() && pApp)
            pApp->ProfileStep(m_strOwner, m_strName, m_strNamespace, m_strLine);
        for (CString& value : values)
            value.Trim();
        m_strLine = values[1];
        m_strOwner = values[5];
        m_strName = values[4];
        m_strNamespace = values[7];
    }
    if (pApp)
        pApp->SetDebugResult(nCode);
    return TRUE;
}
