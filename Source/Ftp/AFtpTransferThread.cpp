// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: what the transfer threads share: events, status posts, connection attempts with
// retries, the block copy, the result text and KillThread.
#include "Ftp/AFtpTransferThread.h"

#include "Ftp/CFtpConnection.h"
#include "Ftp/CInternetException.h"

#include "core/CFileException.h"
#include "core/KernelObjects.h"
#include "core/WinError.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"

#include <cstring>
#include <vector>

// Carries one FTP transfer on a worker thread and reports the outcome to a window through posted
// messages. RunInstance frames the job and hands the caller's transfer function to RunTransfer,
// which turns whatever Connect, CopyBlocks or the throw helpers raise into m_strStatus; a status
// still empty afterwards means nothing failed. The manual-reset kill event is the shared stop
// signal: the session's cancel check and CopyBlocks poll it, and the retry wait in Connect sleeps
// on it. KillThread runs on the owner's thread, sets that event, waits for the worker and deletes
// the object.
IMPLEMENT_DYNAMIC(AFtpTransferThread, CWinThread)

namespace
{
CString AgentName()
{
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->m_pszAppName ? CString(pApp->m_pszAppName) : CString("TarvikSQL");
}

// Only reads the exception; the caller still has to call Delete on it afterwards.
CString ExceptionText(CException* e)
{
    CString text;
    if (auto* pFile = dynamic_cast<CFileException*>(e))
        text.Format("File Error %d %s", pFile->m_cause, pFile->m_strFileName.GetString());
    else if (auto* pInternet = dynamic_cast<CInternetException*>(e))
    {
        text.Format("Internet Exception Error %d", pInternet->m_dwError);
        if (pInternet->m_dwError == ERROR_INTERNET_EXTENDED_ERROR)
        {
            DWORD dwCode = 0;
            char szResponse[1024] = {};
            DWORD dwLength = sizeof szResponse;
            if (InternetGetLastResponseInfo(&dwCode, szResponse, &dwLength))
                text += szResponse;
        }
    }
    else
    {
        char szMessage[1024] = {};
        if (e->GetErrorMessage(szMessage, sizeof szMessage))
            text = szMessage;
    }
    return text;
}
} // namespace

AFtpTransferThread::AFtpTransferThread() : m_session(AgentName(), 1, PRE_CONFIG_INTERNET_ACCESS)
{
    // KillThread alone deletes the object, so it still exists when Delete signals the dead event.
    m_bAutoDelete = FALSE;
    // Manual reset keeps both events signalled once set, so a repeated KillThread and each later
    // poll still see them.
    m_hEventDead = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    m_hEventKill = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    // Every call of the client ends within its wait step once the kill event is set.
    m_session.SetCancelCheck([this] { return IsKilled() != FALSE; });
}

AFtpTransferThread::~AFtpTransferThread()
{
    // The window was given the kill event's handle, so it goes before that handle is closed. The
    // connection goes before m_session, which is destroyed after this body.
    m_dlgProgress.DestroyProgressWindow();
    delete m_pConnection;
    if (m_hEventDead)
        ::CloseHandle(m_hEventDead);
    if (m_hEventKill)
        ::CloseHandle(m_hEventKill);
}

BOOL AFtpTransferThread::IsKilled() const
{
    // A zero time-out only polls the event and never blocks.
    return m_hEventKill && ::WaitForSingleObject(m_hEventKill, 0) == WAIT_OBJECT_0;
}

int AFtpTransferThread::ExitInstance()
{
    if (m_pConnection)
    {
        // The connection came from m_session, so it is closed first; the null pointer keeps the
        // destructor from deleting it again.
        m_pConnection->Close();
        delete m_pConnection;
        m_pConnection = nullptr;
    }
    m_session.Close();
    m_dlgProgress.DestroyProgressWindow();
    return CWinThread::ExitInstance();
}

void AFtpTransferThread::Delete()
{
    CWinThread::Delete();
    ::SetEvent(m_hEventDead);
}

BOOL AFtpTransferThread::KillThread()
{
    ::SetEvent(m_hEventKill);
    // ResumeThread returns the suspend count before the call, so 0 or 1 means the thread runs now.
    // A count of 2 takes two rounds; 0xFFFFFFFF is a failure and ends the loop too.
    for (;;)
    {
        const DWORD dwPrevious = ResumeThread();
        if (dwPrevious == 0xFFFFFFFF || dwPrevious <= 1)
            break;
    }
    SetThreadPriority(THREAD_PRIORITY_ABOVE_NORMAL);
    // The longest a call of the client waits (the session's 30 s without a time-out of its own).
    const DWORD dwLimit = (m_dwTimeout != 0 ? m_dwTimeout : 30 * 1000) + 1000;
    // Both waits share one limit: with m_dwTimeout 3000 it is 4000 ms, and if the dead event took
    // 1500 ms, 2500 ms remain for the thread handle. The unsigned difference stays right when the
    // tick count wraps.
    const DWORD dwStart = ::GetTickCount();
    if (::WaitForSingleObject(m_hEventDead, dwLimit) != WAIT_OBJECT_0)
        return FALSE;
    const DWORD dwSpent = ::GetTickCount() - dwStart;
    // The dead event is set from within a method of this object, so the thread may still be using
    // it; only the signalled thread handle allows the delete.
    if (m_hThread &&
        ::WaitForSingleObject(m_hThread, dwSpent < dwLimit ? dwLimit - dwSpent : 0) != WAIT_OBJECT_0)
        return FALSE;
    delete this;
    return TRUE;
}

void AFtpTransferThread::PostStatus(LPCTSTR lpszText)
{
    // The message is read after this call has returned, so it carries its own copy. A successful
    // post hands the copy to the receiver; without a window, or when the post fails, it is freed
    // here.
    const size_t nLength = std::strlen(lpszText);
    char* pszCopy = new char[nLength + 1];
    std::memcpy(pszCopy, lpszText, nLength + 1);
    if (!m_pNotifyWnd || !::PostMessage(m_pNotifyWnd->GetSafeHwnd(), WM_TRANSFER_STATUS,
                                        reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(pszCopy)))
        delete[] pszCopy;
}

void AFtpTransferThread::PostFinished(UINT message, LPARAM lParam)
{
    if (m_pNotifyWnd)
        ::PostMessage(m_pNotifyWnd->GetSafeHwnd(), message, reinterpret_cast<WPARAM>(this), lParam);
}

CString AFtpTransferThread::Quoted(const CString& name, LPCTSTR lpszEnding)
{
    // The ending follows the closing quote directly, so it has to bring its own leading blank.
    return "\"" + name + "\"" + lpszEnding;
}

void AFtpTransferThread::OpenProgressWindow(int nAnimationId)
{
    m_dlgProgress.m_nAnimationId = nAnimationId;
    if (!m_dlgProgress.Create(nullptr, m_hEventKill))
        TRACE("FTP transfer %u: the progress window could not be made\n", unsigned(m_nThreadID));
}

BOOL AFtpTransferThread::RunInstance(UINT nMessage, LPCTSTR lpszCancelled, int nAnimationId,
                                     const std::function<void()>& transfer,
                                     const std::function<CString(LPARAM&)>& success)
{
    LPARAM lParam = 0;
    if (IsKilled())
    {
        m_strStatus = Quoted(m_strRemoteName, lpszCancelled);
        PostFinished(nMessage, lParam);
        return FALSE;
    }
    PostStatus("Initializing");
    OpenProgressWindow(nAnimationId);
    RunTransfer(transfer);
    // The order matters: an error text wins over a kill, and a kill over success. CopyBlocks
    // returns normally when killed, so the event has to be checked here before success() may run.
    if (!m_strStatus.IsEmpty())
        m_bError = TRUE;
    else if (IsKilled())
        m_strStatus = Quoted(m_strRemoteName, lpszCancelled);
    else
        m_strStatus = success(lParam);
    m_dlgProgress.Flush();
    // Posted last, because the receiver may read m_strStatus as soon as the message arrives.
    PostFinished(nMessage, lParam);
    return FALSE;
}

void AFtpTransferThread::RunTransfer(const std::function<void()>& transfer)
{
    // Set before transfer() runs, so that the connection attempts made in it already use these
    // limits.
    if (m_dwTimeout != 0)
    {
        m_session.SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, m_dwTimeout);
        m_session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, m_dwTimeout);
        m_session.SetOption(INTERNET_OPTION_SEND_TIMEOUT, m_dwTimeout);
    }
    try
    {
        transfer();
    }
    catch (const char* pszText)
    {
        m_strStatus = pszText;
    }
    catch (CException* e)
    {
        // A call that the kill event broke off: the transfer was cancelled, not failed.
        auto* pInternet = dynamic_cast<CInternetException*>(e);
        // Both conditions are needed: the code alone does not show that this thread's kill event
        // was the cause. When both hold, m_strStatus stays empty and RunInstance picks the
        // cancelled text.
        const bool bCancelled =
            pInternet && pInternet->m_dwError == ERROR_INTERNET_OPERATION_CANCELLED && IsKilled();
        if (!bCancelled)
            m_strStatus = ExceptionText(e);
        e->Delete();
    }
    // Makes the text a single line: "226 ok\r\nbye" becomes "226 ok bye".
    m_strStatus.Replace("\n", " ");
    m_strStatus.Remove('\r');
}

void AFtpTransferThread::ThrowText(const CString& text)
{
    // The throw carries only a pointer, so the text must outlive this call; a member buffer does,
    // a local string would not. Text beyond 1023 characters is cut, and strncpy then writes no
    // terminator, hence the next line.
    std::strncpy(m_szBuffer, text.GetString(), sizeof m_szBuffer - 1);
    m_szBuffer[sizeof m_szBuffer - 1] = '\0';
    throw static_cast<const char*>(m_szBuffer);
}

void AFtpTransferThread::ThrowLastResponse()
{
    // Read first, since the calls below may change the last error.
    const DWORD dwError = ::GetLastError();
    DWORD dwCode = 0;
    char szResponse[256] = {};
    DWORD dwLength = sizeof szResponse;
    CString text;
    if (InternetGetLastResponseInfo(&dwCode, szResponse, &dwLength))
        text = szResponse;
    text.Remove('\r');
    text.Remove('\n');
    // No reply (the connection broke, a name was refused here): the error's own text.
    if (text.IsEmpty() || dwError != ERROR_INTERNET_EXTENDED_ERROR)
    {
        // The reply text is kept if this error has no message of its own.
        const CString message = CInternetException::MessageFor(dwError);
        if (!message.IsEmpty())
            text = message;
    }
    ThrowText(text);
}

void AFtpTransferThread::Connect()
{
    const int nAttempts = m_nRetries < 1 ? 1 : m_nRetries;
    int n = nAttempts;
    CString line;
    while (n > 0)
    {
        --n;
        // With three attempts n runs 2, 1, 0 here, which gives attempts 1, 2 and 3.
        const int nAttempt = nAttempts - n;
        line.Format("Connecting to %s (Attempt %d of %d)", m_strHost.GetString(), nAttempt, nAttempts);
        m_dlgProgress.SetStatus(line);
        try
        {
            m_pConnection = m_session.GetFtpConnection(m_strHost, m_strUser, m_strPassword,
                                                       INTERNET_PORT(m_nPort), m_bPassive);
            n = 0;
        }
        catch (CInternetException* e)
        {
            m_pConnection = nullptr;
            // Rethrown without Delete, because RunTransfer still examines the exception and
            // deletes it.
            if (e->m_dwError == ERROR_INTERNET_OPERATION_CANCELLED && IsKilled())
                throw; // cancelled during the attempt
            e->GetErrorMessage(m_szBuffer, sizeof m_szBuffer);
            e->Delete();
            if (n == 0)
                throw static_cast<const char*>(m_szBuffer);
            line.Format("Failed to connect to %s (Attempt %d of %d)", m_strHost.GetString(), nAttempt,
                        nAttempts);
            m_dlgProgress.SetStatus(line);
            line.Format("Retrying after %d seconds...", m_nRetryDelay);
            m_dlgProgress.SetSubStatus(line);
            m_dlgProgress.Flush();
            std::strncpy(m_szBuffer, line.GetString(), sizeof m_szBuffer - 1);
            const DWORD dwWait = m_nRetryDelay > 0 ? DWORD(m_nRetryDelay) * 1000 : 0;
            // The wait doubles as the pause between attempts: a delay of 10 waits 10000 ms, but a
            // kill ends it at once. A delay of 0 or less only polls the event.
            if (::WaitForSingleObject(m_hEventKill, dwWait) == WAIT_OBJECT_0)
                throw static_cast<const char*>(m_szBuffer);
            PostStatus("Retrying");
            m_dlgProgress.SetSubStatus("");
        }
    }
}

ULONGLONG AFtpTransferThread::CopyBlocks(LPCTSTR lpszName, const std::function<UINT(char*, UINT)>& read,
                                         const std::function<void(const char*, UINT)>& write)
{
    std::vector<char> buffer(kBlockSize);
    ULONGLONG nTotal = 0;
    CString line;
    // To the end of the data: a short read is not the end, only an empty one is.
    while (!IsKilled())
    {
        // The buffer is reused for the next block, so write must be finished with the bytes when
        // it returns.
        const UINT nRead = read(buffer.data(), kBlockSize);
        if (nRead == 0)
            break;
        write(buffer.data(), nRead);
        nTotal += nRead;
        line.Format("%s (%d of %d  bytes transferred)", lpszName, nTotal, m_dwFileSize);
        m_dlgProgress.SetStatus(line);
        // For 150000 bytes in full blocks the bar shows 43, 87 and 100. An unknown size of 0 would
        // divide by zero, so the bar stays at 0.
        m_dlgProgress.SetPos(m_dwFileSize > 0 ? static_cast<int>(nTotal * 100 / m_dwFileSize) : 0);
    }
    return nTotal;
}
