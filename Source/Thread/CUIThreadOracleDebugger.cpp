// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadOracleDebugger, the PL/SQL debugger thread (see the header).
#include "Thread/CUIThreadOracleDebugger.h"

#include "CMainFrame.h"
#include "CMyGridView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AOracleDebugger.h"
#include "Kernel/AOracleConnection.h"

CUIThreadOracleDebugger::CUIThreadOracleDebugger()
{
    m_bAutoDelete = TRUE;
}

CUIThreadOracleDebugger::~CUIThreadOracleDebugger() = default;

std::recursive_mutex& CUIThreadOracleDebugger::GetLock()
{
    static std::recursive_mutex lock;
    return lock;
}

CUIThreadOracleDebugger* CUIThreadOracleDebugger::Start(CMyGridView* pGridView, CSampleView* pEditor,
                                                        AChildFrm* pFrame, AOracleConnection* pConnection,
                                                        const CString& statement, int nWatchdog,
                                                        HANDLE* phThread)
{
    if (pGridView == nullptr)
        return nullptr;
    auto* pThread = new CUIThreadOracleDebugger;
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(pThread);
    }
    pThread->AttachWindows(pGridView, pEditor, pFrame);
    pThread->SetSession(pConnection, statement, nWatchdog);
    if (!pThread->CreateThread(CREATE_SUSPENDED))
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        pGridView->SetDebuggerThread(nullptr);
        delete pThread;
        return nullptr;
    }
    if (phThread)
        ::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), phThread, 0,
                          FALSE, DUPLICATE_SAME_ACCESS);
    pThread->ResumeThread();
    return pThread;
}

void CUIThreadOracleDebugger::SetViews(CMyGridView* pGridView, CSampleView* pSourceView, AChildFrm* pFrame)
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    m_pGridView = pGridView;
    m_pSourceView = pSourceView;
    m_pSourceFrame = pFrame;
}

CMyGridView* CUIThreadOracleDebugger::GetGridView() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pGridView;
}

CSampleView* CUIThreadOracleDebugger::GetSourceView() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pSourceView;
}

AChildFrm* CUIThreadOracleDebugger::GetSourceFrame() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pSourceFrame;
}

void CUIThreadOracleDebugger::SetSession(AOracleConnection* pConnection, const CString& statement,
                                         int nWatchdog)
{
    m_pConnection = pConnection;
    m_strStatement = statement;
    m_nWatchdog = nWatchdog;
}

// ---- Forwarding ----------------------------------------------------------------------------------

void CUIThreadOracleDebugger::AttachWindows(CMyGridView* pGridView, CSampleView* pEditor, AChildFrm* pFrame)
{
    SetViews(pGridView, pEditor, pFrame);
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->AttachWindows(pGridView, pEditor, pFrame);
}

void CUIThreadOracleDebugger::SetCommand(int nCode)
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->SetCommand(nCode);
}

void CUIThreadOracleDebugger::SetAutoStep(BOOL bOn)
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->SetAutoStep(bOn);
}

BOOL CUIThreadOracleDebugger::IsAutoStepping()
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    return m_pSession ? m_pSession->IsAutoStepping() : FALSE;
}

int CUIThreadOracleDebugger::SetBreakpoint(int nLine, const CString& schema, const CString& name,
                                           const CString& kind, BOOL bDelete, BOOL bTemporary)
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    return m_pSession ? m_pSession->SetBreakpoint(nLine, schema, name, kind, bDelete, bTemporary) : 0;
}

void CUIThreadOracleDebugger::ShowExecutionLine()
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (m_pSession)
        m_pSession->ShowExecutionLine();
}

BOOL CUIThreadOracleDebugger::CanEvaluate()
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    return m_pSession && m_pSession->GetSessionConnection() != nullptr &&
           !m_pSession->IsStatementInProgress();
}

BOOL CUIThreadOracleDebugger::HasSession()
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    return m_pSession != nullptr;
}

CString CUIThreadOracleDebugger::Evaluate(const CString& schema, const CString& name, int nElementType,
                                          const CString& word)
{
    std::lock_guard<std::recursive_mutex> lock(GetLock());
    if (!m_pSession || !m_pSession->GetSessionConnection() || m_pSession->IsStatementInProgress())
        return CString();
    return m_pSession->Evaluate(schema, name, nElementType, word);
}

// ---- The run ---------------------------------------------------------------------------------------

int CUIThreadOracleDebugger::Run()
{
    m_bFinished = FALSE;
    CMyGridView* pGridView = GetGridView();
    auto onViewThread = [pGridView](const std::function<void()>& step)
    {
        if (pGridView)
            pGridView->RunOnViewThread(step);
        else
            step();
    };
    onViewThread(
        []
        {
            if (CTarvikApp* pApp = TarvikGetApp())
                if (CMainFrame* pMain = pApp->GetMainFrame())
                    pMain->SetCancelSqlEnabled(TRUE);
        });
    if (m_pConnection)
        m_pConnection->EnableDbmsOutput();
    m_bSessionRunning = TRUE;

    std::unique_ptr<AOracleDebugger> session = AOracleDebugger::Create(m_nWatchdog);
    if (session)
    {
        {
            std::lock_guard<std::recursive_mutex> lock(GetLock());
            m_pSession = session.get();
        }
        session->Run(m_pConnection, m_strStatement, pGridView, GetSourceView(), GetSourceFrame());
        {
            std::lock_guard<std::recursive_mutex> lock(GetLock());
            m_pSession = nullptr;
        }
        session.reset();
    }

    AOracleConnection* pConnection = m_pConnection;
    onViewThread(
        [pConnection]
        {
            if (pConnection)
                pConnection->ShowDbmsOutput();
        });
    {
        std::lock_guard<std::recursive_mutex> lock(GetLock());
        if (pGridView && pGridView->GetDebuggerThread() == this)
            pGridView->SetDebuggerThread(nullptr);
    }
    onViewThread(
        [pGridView]
        {
            CTarvikApp* pApp = TarvikGetApp();
            if (pApp && pApp->GetDebugGridView() == pGridView)
                pApp->SetDebugGridView(nullptr);
        });
    m_bSessionRunning = FALSE;
    m_bFinished = TRUE;
    return 0;
}
