// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the SQL Server procedure save worker, and AMSSqlUtil::ExecuteInThread, which
// starts one.
#include "SqlEditor/CUIThreadMSSQLExecute.h"

#include "Frames/AChildFrm.h"
#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleView.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMSSQLCursor.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/Base/AExecuteThread.h"

#include <utility>

namespace
{
constexpr UINT IDS_UNIT_SAVED = 765;      // "Stored Unit has been saved."
constexpr UINT IDS_UNIT_NOT_SAVED = 1383; // "Stored Unit has not been saved."

// After an error the output lines are kept while the output bar is hidden (the editor's flush
// writes them), as the compile errors of a stored unit are.
void KeepOutputLines()
{
    if (AMainFrameServices* pFrame = TarvikMainFrame())
        pFrame->SetCompileErrorsPending(TRUE);
}
} // namespace

CUIThreadMSSQLExecute::CUIThreadMSSQLExecute() = default;

// The cursor was made on the clone, so it is deleted before the connection. ReleaseConnection
// stays outside the block because it locks m_mutex itself, and a std::mutex must not be locked
// twice by one thread.
CUIThreadMSSQLExecute::~CUIThreadMSSQLExecute()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        delete m_pCursor;
        m_pCursor = nullptr;
    }
    ReleaseConnection();
}

void CUIThreadMSSQLExecute::SetParameters(AConnection* pConnection, const CString& statement, int nValue,
                                          CSampleView* pView, AChildFrm* pFrame)
{
    // Takes no lock, so it has to be called before the thread starts, as ExecuteInThread does. For
    // a connection of another kind m_pClone stays null, and Run then reports the unit as not
    // saved.
    m_strStatement = statement;
    m_nValue = nValue;
    m_pView = pView;
    m_pFrame = pFrame;
    if (auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection))
        m_pClone = static_cast<AMSSQLConnection*>(pMSSQL->clone(pMSSQL));
}

AMSSQLCursor* CUIThreadMSSQLExecute::GetCursor()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pCursor;
}

void CUIThreadMSSQLExecute::ForgetEditor(CSampleView* pView)
{
    // Run touches the editor and its frame only under this mutex, so once this returns the worker
    // no longer uses them. A null pView drops whichever editor is set; a different editor changes
    // nothing.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (pView != nullptr && pView != m_pView)
        return;
    m_pView = nullptr;
    m_pFrame = nullptr;
}

void CUIThreadMSSQLExecute::RequestStop()
{
    // The lock is held across the cancel call so that ReleaseConnection cannot take and delete the
    // clone meanwhile. Run executes the statement without the lock, otherwise a stop would have to
    // wait for the statement's end.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pClone)
        m_pClone->CancelRunningStatement();
}

void CUIThreadMSSQLExecute::ReleaseConnection()
{
    AMSSQLConnection* pClone = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taking the pointer out under the lock gives the clone to one caller. Run and the
        // destructor both come here, and the later call finds null.
        std::swap(pClone, m_pClone);
    }
    if (pClone == nullptr)
        return;
    if (pClone->isConnected())
        pClone->disconnect();
    delete pClone;
}

int CUIThreadMSSQLExecute::Run()
{
    m_bRunning = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pView)
        {
            m_pView->SetSaveDone(FALSE);
            m_pView->SetSaveCancel(FALSE);
            m_pView->SetSaveFailed(FALSE);
            m_pView->SetSaveBusy(TRUE);
        }
    }
    // Stays 1, not saved, unless execute returns 0: a missing or unconnected clone and a refused
    // database switch all end with the failure message.
    int nResult = 1;
    CString switchError;
    if (m_pClone && m_pClone->isConnected() && !m_strDatabase.IsEmpty() &&
        !m_pClone->UseDatabase(m_strDatabase, &switchError))
    {
        // The procedure of the same name in the login's default database stays as it is.
        KeepOutputLines();
        AConnectionServices::WriteOutputText(switchError);
    }
    else if (m_pClone && m_pClone->isConnected())
    {
        CString statement = m_strStatement;
        AMSSQLCursor* pCursor = new AMSSQLCursor(m_pClone, &statement, 0, 0);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Publishes the cursor for GetCursor. From here until it is deleted below, m_pCursor
            // may be read by another thread, so both changes are made under the lock.
            m_pCursor = pCursor;
        }
        nResult = pCursor->execute(0);
        if (nResult != 0)
        {
            KeepOutputLines();
            AConnectionServices::WriteOutputText(*pCursor->GetErrorText());
        }
        pCursor->close();
        // This lock lasts to the end of the branch and is released before the next block locks the
        // same mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        delete m_pCursor;
        m_pCursor = nullptr;
    }
    {
        // The editor is no longer running and its frame may close.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pView)
            m_pView->SetRunning(FALSE);
        if (m_pFrame)
            m_pFrame->SetCloseLockMessage(0);
    }
    AConnectionServices::WriteOutputText(
        AConnectionServices::LoadText(nResult == 0 ? IDS_UNIT_SAVED : IDS_UNIT_NOT_SAVED));
    ReleaseConnection();
    m_bRunning = false;
    AExecuteThread::DeleteFinished();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pView)
    {
        // The result is set first so that whoever waits for the done mark finds it ready.
        m_pView->SetSaveFailed(nResult != 0);
        m_pView->SetSaveDone(TRUE);
    }
    return 0;
}

CUIThreadMSSQLExecute* AMSSqlUtil::ExecuteInThread(AConnection* pConnection, const CString& statement,
                                                   int nValue, CSampleView* pView, AChildFrm* pFrame,
                                                   const CString& database)
{
    // Cleared first, so after a failed start the member does not point to an earlier worker.
    m_pLastThread = nullptr;
    if (TarvikApp() == nullptr)
        return nullptr;
    auto* pThread = new CUIThreadMSSQLExecute;
    pThread->SetParameters(pConnection, statement, nValue, pView, pFrame);
    // Must come before Start, since Run reads the database name without a lock.
    pThread->SetDatabase(database);
    if (!AExecuteThread::Start(pThread))
        return nullptr;
    m_pLastThread = pThread;
    return pThread;
}
