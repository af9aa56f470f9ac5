// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: AFtpTransferThread, what the download and the upload thread (CDownloadThread,
// CUploadThread) share: the thread's own Internet session and connection, the site and file
// parameters the transfer manager fills in, the kill and dead events, the progress window, the
// connection attempts with their retry wait, the status posts to the manager and the result text.
//
// Life: the manager makes the object with new, CreateThread(CREATE_SUSPENDED), fills in the
// members, resumes it; InitInstance does the whole transfer on the worker and posts exactly one
// finish message (1083 or 1085) whatever happens; the object is never deleted by the thread
// machinery: the manager ends it with KillThread, which waits for the thread and deletes it.
//
// Messages to m_pNotifyWnd (posted, never waited for):
//     1083  a download ended          wParam the CDownloadThread*   lParam 0
//     1084  a status text             wParam the thread object      lParam a char* from new[],
//                                                                   NUL-terminated; the receiver
//                                                                   frees it with delete[]
//     1085  an upload ended           wParam the CUploadThread*     lParam 1 on success, else 0
#pragma once

#include "Ftp/CInternetSession.h"
#include "Ftp/CProgressDlg.h"
#include "Ftp/WinInet.h"

#include "core/CFile.h"
#include "core/CString.h"
#include "core/CWinThread.h"

#include <functional>

class CFtpConnection;
class CWnd;

class AFtpTransferThread : public CWinThread
{
    DECLARE_DYNAMIC(AFtpTransferThread)
public:
    enum : UINT
    {
        WM_DOWNLOAD_ENDED = WM_USER + 59,  // 1083
        WM_TRANSFER_STATUS = WM_USER + 60, // 1084
        WM_UPLOAD_ENDED = WM_USER + 61,    // 1085
    };
    // Bytes moved per block of the copy loop.
    static constexpr UINT kBlockSize = 64 * 1024;

    ~AFtpTransferThread() override;

    // Owner's thread: asks the thread to stop, lets a thread that never ran start (it then only
    // reports its cancelled text), waits for it to end and deletes this object; TRUE. The wait
    // serves carried calls and lasts at most the connection time-out and a second more (a thread
    // ends within a second of its kill event): a thread still running then is not deleted and
    // FALSE is returned; the caller keeps the object and may call again.
    BOOL KillThread();
    // The result text (valid once the finish message was posted).
    CString GetStatusText() const { return m_strStatus; }

    // ---- Set by the manager before the thread is resumed ----
    CWnd* m_pNotifyWnd = nullptr;
    CString m_strRemoteFolder;
    CString m_strLocalPath;
    CString m_strRemoteName;
    CString m_strPassword;
    CString m_strUser;
    CString m_strHost;
    int m_nRetries = 1;     // connection attempts; below 1 counts as 1
    int m_nRetryDelay = 10; // seconds between attempts
    int m_nPort = INTERNET_DEFAULT_FTP_PORT;
    BOOL m_bPassive = FALSE;
    DWORD m_dwTimeout = 0; // milliseconds (a download starts at 3000); 0 leaves the session's
                           // default of 30 s: no call ever waits without end
    DWORD m_dwTransferType = FTP_TRANSFER_TYPE_BINARY;
    ULONGLONG m_dwFileSize = 0; // download: the expected size (0: ask the server); upload: the
                                // local file's size, kFolderCreated after a folder was made

    // ---- Results ----
    CString m_strStatus;
    BOOL m_bError = FALSE;

    HANDLE m_hEventDead = nullptr; // manual reset; signalled when the thread's work is over
    HANDLE m_hEventKill = nullptr; // manual reset; signalled to ask the thread to stop

    // m_dwFileSize of an upload that created a folder.
    static constexpr ULONGLONG kFolderCreated = 0xFFFFFFFFull;

protected:
    AFtpTransferThread();

    int ExitInstance() override;
    // Signals m_hEventDead (the base does nothing: m_bAutoDelete is FALSE).
    void Delete() override;

    // Posts the status text as message 1084.
    void PostStatus(LPCTSTR lpszText);
    // Posts the finish message.
    void PostFinished(UINT message, LPARAM lParam);
    BOOL IsKilled() const;

    // What InitInstance does for both: a thread cancelled before its start only reports
    // lpszCancelled after the remote name; otherwise "Initializing", the progress window
    // (nAnimationId), the transfer (RunTransfer), then the result: the error text, the cancelled
    // text, or success() (which returns the success text and sets the finish message's lParam).
    // Posts the finish message nMessage once in every case and returns FALSE.
    BOOL RunInstance(UINT nMessage, LPCTSTR lpszCancelled, int nAnimationId,
                     const std::function<void()>& transfer, const std::function<CString(LPARAM&)>& success);
    // Sets the time-outs, runs the transfer and turns what it throws into m_strStatus: a thrown
    // text, a CFileException ("File Error %d %s") or a CInternetException ("Internet Exception
    // Error %d", with the server's reply for 12003). A call broken off by the kill event leaves
    // the text empty (the transfer was cancelled). Line feeds become blanks, carriage returns go.
    void RunTransfer(const std::function<void()>& transfer);

    // Connection attempts (m_nRetries, m_nRetryDelay seconds apart), leaving m_pConnection set.
    // Throws the error text of the last attempt, the retry line when the kill event ends a retry
    // wait, or the CInternetException of an attempt the kill event broke off.
    void Connect();
    // Throws the server's last reply (line breaks removed), or the error text of the last error
    // when there was no reply.
    [[noreturn]] void ThrowLastResponse();
    [[noreturn]] void ThrowText(const CString& text);
    // Copies from one side to the other in blocks until the source's end or the kill event;
    // read returns the bytes read (0 at the end), write takes them. The first line shows lpszName
    // and the counts, the bar the percentage of the expected size. Returns the bytes copied.
    ULONGLONG CopyBlocks(LPCTSTR lpszName, const std::function<UINT(char*, UINT)>& read,
                         const std::function<void(const char*, UINT)>& write);
    // "\"<name>\"<ending>".
    static CString Quoted(const CString& name, LPCTSTR lpszEnding);
    // Makes the progress window (on the user-interface thread); the transfer runs without one
    // when it cannot be made.
    void OpenProgressWindow(int nAnimationId);

    CInternetSession m_session;
    CFtpConnection* m_pConnection = nullptr;
    CFile m_file;
    CProgressDlg m_dlgProgress;
    char m_szBuffer[1024] = {};
};
