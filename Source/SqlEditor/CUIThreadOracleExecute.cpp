// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the stored-unit save worker, and AOracleUtil::StartExecuteThread, which
// starts one.
#include "SqlEditor/CUIThreadOracleExecute.h"

#include "Frames/AChildFrm.h"
#include "Tree/ATreeElement.h"
#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleView.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "Base/AUtilText.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "DBUtilities/Base/AExecuteThread.h"

namespace
{
constexpr UINT IDS_UNIT_SAVED = 765; // "Stored Unit has been saved."

// Writes a line to the output bar as a compile error (kept while the bar is hidden).
void WritePending(const CString& text)
{
    // Without an application object or a main frame the text is dropped, so a caller can't count
    // on the line having been shown.
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame == nullptr)
        return;
    pFrame->SetCompileErrorsPending(TRUE);
    pFrame->WriteOutputText(text);
}
} // namespace

CUIThreadOracleExecute::CUIThreadOracleExecute() = default;

CUIThreadOracleExecute::~CUIThreadOracleExecute()
{
    // The cursor was made on the clone, so it goes first. After a finished Run both pointers are
    // already null and these calls do nothing.
    FreeCursor();
    ReleaseConnection();
}

void CUIThreadOracleExecute::SetParameters(AConnection* pConnection, const CString& statement,
                                           ATreeElement* pElement, CSampleView* pView, AChildFrm* pFrame,
                                           const CString* pSchema, const CString* pName, int nKind)
{
    m_pConnection = pConnection;
    m_strStatement = statement;
    m_pElement = pElement;
    m_pView = pView;
    m_pFrame = pFrame;
    // A null pointer and an empty string differ here: the flag records that the caller gave a
    // value, and Run then uses it even when it is empty.
    m_bSchema = pSchema != nullptr;
    m_strSchema = pSchema ? *pSchema : CString();
    m_bName = pName != nullptr;
    m_strName = pName ? *pName : CString();
    m_nKind = nKind;
    // The run works on its own clone, made here on the caller's thread. For another kind of
    // connection the cast gives null, and Run then ends at once with 0.
    if (pConnection)
        m_pClone = dynamic_cast<AOracleConnection*>(pConnection->clone(pConnection));
}

AOracleCursor* CUIThreadOracleExecute::GetCursor()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pCursor;
}

void CUIThreadOracleExecute::CancelStatement()
{
    // The flag is set before the lock is taken, so a cancel that finds no cursor yet isn't lost:
    // Run reads the flag after execute.
    m_bCancelled = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pCursor)
        m_pCursor->cancelQuery();
}

void CUIThreadOracleExecute::FreeCursor()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    delete m_pCursor;
    m_pCursor = nullptr;
}

void CUIThreadOracleExecute::ReleaseConnection()
{
    if (m_pClone == nullptr)
        return;
    if (m_pClone->isConnected())
        m_pClone->disconnect();
    delete m_pClone;
    m_pClone = nullptr;
}

void CUIThreadOracleExecute::ForgetEditor(CSampleView* pView)
{
    // Null matches whichever editor is held; another view than the held one changes nothing.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (pView != nullptr && pView != m_pView)
        return;
    m_pView = nullptr;
    m_pFrame = nullptr;
}

void CUIThreadOracleExecute::EndEditorRun()
{
    // The lock is held across the test and the calls, so ForgetEditor can't clear the pointers in
    // between. The mutex isn't recursive: callers must not hold it.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pView)
        m_pView->SetRunning(FALSE);
    if (m_pFrame)
        m_pFrame->SetCloseLockMessage(0);
}

void CUIThreadOracleExecute::ReleaseHeldCursor()
{
    if (AOracleCursor* pCursor = GetCursor())
        pCursor->ClearOpenState();
}

int CUIThreadOracleExecute::Run()
{
    m_bRunning = true;
    if (m_pClone == nullptr)
    {
        // Not an Oracle connection: nothing can run.
        m_bRunning = false;
        return 0;
    }
    // The cursor gets the address of this copy, which outlives it because both paths below free
    // the cursor before returning.
    CString statement = m_strStatement;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A cancel that came before the run started is kept: the request is cancelled.
        if (m_pView)
        {
            m_pView->SetSaveDone(FALSE);
            m_pView->SetSaveBusy(TRUE);
            // This also clears a cancel mark left in the view by an earlier save when this run has
            // not been cancelled.
            m_pView->SetSaveCancel(m_bCancelled.load());
        }
        m_pCursor = new AOracleCursor(m_pClone, &statement, FALSE);
    }
    // Runs without the lock; otherwise CancelStatement would wait for the statement's end instead
    // of interrupting it.
    const int nResult = m_pCursor->execute(0);

    bool bCancelled;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A cancel can come through the thread or through the view's own mark, and either one is
        // enough, whatever execute returned.
        bCancelled = m_bCancelled.load() || (m_pView && m_pView->IsSaveCancel());
    }
    if (bCancelled)
    {
        // The request ends here: cursor and clone go, the editor is released and told that the
        // request is finished, and its save poll reports the cancel.
        m_pCursor->close();
        FreeCursor();
        ReleaseConnection();
        EndEditorRun();
        m_bRunning = false;
        AOracleUtil::DeleteFinishedThreads();
        // Taken only now, since FreeCursor and EndEditorRun lock the same mutex themselves. The
        // view is tested again because it may have been forgotten meanwhile.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pView)
            m_pView->SetSaveDone(TRUE);
        return 0;
    }
    if (nResult != 0)
        WritePending(*m_pCursor->GetErrorText());
    m_pCursor->close();

    // The caller's value wins, then the element's. With pSchema null and an element of schema HR
    // the result is HR; with neither, it is empty.
    const CString schema = m_bSchema || m_pElement == nullptr ? m_strSchema : m_pElement->GetSchema();
    const CString name = m_bName || m_pElement == nullptr ? m_strName : m_pElement->GetObjectName();
    AOracleUtil util;
    // Reached after a failed execute too, and it still needs the clone, which is why the
    // connection is released only further down.
    if (!util.RecompileWithDebug(m_pClone, m_pElement, schema, name, m_nKind))
        util.ShowCompileErrors(m_pClone, schema, name, m_nKind, FALSE);
    FreeCursor();
    EndEditorRun();
    if (nResult == 0)
        WritePending(AConnectionServices::LoadText(IDS_UNIT_SAVED));
    ReleaseConnection();
    m_bRunning = false;
    AOracleUtil::DeleteFinishedThreads();
    {
        // Done is reported last, when the cursor and clone are gone and the editor has been
        // released.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pView)
            m_pView->SetSaveDone(TRUE);
    }
    return 0;
}

CUIThreadOracleExecute* AOracleUtil::StartExecuteThread(AConnection* pConnection, const CString& statement,
                                                        ATreeElement* pElement, CSampleView* pView,
                                                        AChildFrm* pFrame, const CString* pSchema,
                                                        const CString* pName, int nKind)
{
    // Cleared first, so after a failed start no earlier thread is taken for this one.
    m_pLastThread = nullptr;
    if (TarvikApp() == nullptr)
        return nullptr;
    auto* pThread = new CUIThreadOracleExecute;
    pThread->SetParameters(pConnection, statement, pElement, pView, pFrame, pSchema, pName, nKind);
    if (!AExecuteThread::Start(pThread))
        return nullptr;
    m_pLastThread = pThread;
    return pThread;
}

AExecuteThread* AOracleUtil::SaveStoredUnit(AConnection* pConnection, const CString& text,
                                            ATreeElement* pElement, CSampleView* pView, AChildFrm* pFrame,
                                            const CString* pSchema, const CString* pName, int nKind)
{
    CString statement;
    // The text must begin with the unit's kind: "PROCEDURE p IS" becomes "CREATE OR REPLACE
    // PROCEDURE p IS". It is passed as an argument, so percent signs in the source stay as they
    // are.
    statement.Format("CREATE OR REPLACE %s", text.GetString());
    AUtilText::NormalizeLineEnds(statement);
    return AOracleUtil().StartExecuteThread(pConnection, statement, pElement, pView, pFrame, pSchema, pName,
                                            nKind);
}
